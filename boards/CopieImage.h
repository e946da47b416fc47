// Copies d'images pixel à pixel, avec les trois opérations du jeu : copie, ET
// (fond et masque) et OU exclusif (le dessin d'un personnage).
#pragma once

#include <QImage>

enum class Rop { SrcCopy, SrcAnd, SrcInvert };

// Copie le rectangle (xs, ys, largeur, hauteur) de la source en (x, y) de la cible.
void BitBlt(QImage& cible, int x, int y, int largeur, int hauteur, const QImage& source, int xs,
    int ys, Rop operation);

// Pave la cible de la texture, de gauche à droite et de haut en bas depuis l'origine.
void pave(QImage& cible, const QImage& texture);

// Compose une image d'animation : le fond sous le personnage, puis son masque
// (ET) et son dessin (OU exclusif). Le personnage apparaît sur le fond.
QImage composeImage(const QImage& fond, const QImage& masque, const QImage& dessin);
