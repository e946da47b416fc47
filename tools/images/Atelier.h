// L'atelier du fabricant d'images : palette commune, bruit périodique pour les
// textures, découpe masque/sprite et écriture des PNG.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <vector>

namespace Palette {
// Feutre sarcelle du fond de fenêtre.
inline const QColor Feutre { 0x16, 0x4a, 0x52 };
// Noyer des plateaux.
inline const QColor Noyer { 0x6b, 0x3f, 0x22 };
// Ivoire des tuiles et des plaques.
inline const QColor Ivoire { 0xf6, 0xec, 0xd2 };
// Encre des lettres et contours des sprites (jamais le noir pur : il serait transparent).
inline const QColor Encre { 0x1c, 0x14, 0x10 };
inline const QColor Contour { 0x16, 0x12, 0x10 };
// Laiton et or des cadres et des boutons.
inline const QColor Laiton { 0xd8, 0xa8, 0x3c };
inline const QColor LaitonSombre { 0x7a, 0x52, 0x14 };
inline const QColor Or { 0xff, 0xd2, 0x5a };
// Fond des écrans à chiffres.
inline const QColor Ecran { 0x0e, 0x12, 0x14 };
} // namespace Palette

// Générateur pseudo-aléatoire à graine fixe : mêmes images sur toute machine.
class Hasard {
public:
    explicit Hasard(std::uint32_t graine)
        : etat(graine * 2654435761u + 0x9e3779b9u)
    {
    }
    std::uint32_t suivant();
    // Réel uniforme dans [a, b).
    double entre(double a, double b);

private:
    std::uint32_t etat;
};

// Bruit de valeurs lissé et périodique (période largeur × hauteur en pixels),
// pour que les textures se raccordent bord à bord.
class BruitPeriodique {
public:
    BruitPeriodique(int largeur, int hauteur, int pasX, int pasY, std::uint32_t graine);
    // Valeur dans [0, 1] au point (x, y), périodique.
    double valeur(double x, double y) const;

private:
    int nx, ny;
    double pasX, pasY;
    std::vector<double> grille;
};

// Somme de plusieurs octaves de bruit périodique, normalisée dans [0, 1].
double bruitOctaves(const std::vector<BruitPeriodique>& octaves, double x, double y);

// Masque et sprite d'une image de sprite animée (composition ET puis OU exclusif).
struct Sprite {
    QImage masque; // blanc : le fond passe ; noir : le sprite couvre
    QImage sprite; // noir : transparent ; couleurs du sprite ailleurs
};

// Découpe une image ARGB dessinée sur fond transparent : un pixel appartient à
// la silhouette si son alpha atteint la moitié. Bords nets, même silhouette
// dans le masque et le sprite ; le noir pur intérieur est éclairci d'un cran.
Sprite decoupeSprite(const QImage& dessin);

// Police de l'interface (Liberation Sans, installée sous le nom « arial »).
QFont police(int pixels, bool gras = true, bool etroite = false);

// Nouvelle image transparente ou opaque, prête à peindre.
QImage imageVide(int largeur, int hauteur, bool transparente);

// Le dégradé des cadres de laiton, de l'or en haut au laiton sombre en bas, entre
// deux points ; milieu place le laiton clair.
QLinearGradient degradeLaiton(QPointF haut, QPointF bas, qreal milieu = 0.5);

// Mélange linéaire de deux couleurs (t = 0 : a, t = 1 : b).
QColor melange(const QColor& a, const QColor& b, double t);

// Écrit les PNG dans un dossier et garde la liste de ce qui a été fait.
class Atelier {
public:
    explicit Atelier(const QString& dossier);
    void enregistre(const QString& nom, const QImage& image);
    void enregistre(const QString& prefixeMasque, const QString& prefixeSprite,
        const QString& suffixe, const Sprite& s);
    bool ok() const { return reussi; }

private:
    QDir dossier;
    bool reussi = true;
};

// Les familles d'images ; chacune enregistre ses fichiers dans l'atelier.
void fabriqueTextures(Atelier& atelier);
void fabriqueAfficheurs(Atelier& atelier);
void fabriquePieces(Atelier& atelier);
void fabriqueDecor(Atelier& atelier);
void fabriqueEngrenage(Atelier& atelier);
void fabriqueDezoz(Atelier& atelier);
void fabriqueFeu(Atelier& atelier);

// Dessins partagés entre familles.
QImage dessineTuile(int largeur, int hauteur, const QString& lettre);
QImage dessineDisque(int diametre, const QString& nombre);
void texteCentre(QPainter& p, const QRectF& zone, const QString& texte, const QFont& f,
    const QColor& couleur, const QColor& ombre);

// Planche de revue : toutes les images d'un dossier, et une maquette de fenêtre.
bool fabriquePlanche(const QString& dossierImages, const QString& sortie);
bool fabriqueMaquette(const QString& dossierImages, const QString& sortie);
