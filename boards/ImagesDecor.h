// Les images du décor, compilées dans le programme depuis data/images.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// L'image nommée, en pixels opaques pour les copies logiques. Une image absente
// est remplacée par un aplat de la taille prévue : le plateau reste jouable.
QImage imageDecor(const QString& nom, QSize taille, QColor siAbsente = QColor(90, 90, 90));

// L'image nommée telle quelle, transparence comprise.
QPixmap pixmapDecor(const QString& nom, QSize taille);

// Le bouton nommé ; s'il manque, un bouton dessiné portant sa légende.
QPixmap boutonDecor(const QString& nom, const QString& legende);

// La police du plateau, en gras, à la taille donnée en pixels.
QFont policeJeu(int pixels);
