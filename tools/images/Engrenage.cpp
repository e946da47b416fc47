// L'engrenage du coin de l'horloge : deux roues de laiton qui s'entraînent.
// Trois images par dent de la grande roue : en boucle 1, 2, 3, 1… la rotation
// paraît continue.
#include "Atelier.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

double radians(double degres)
{
    return degres * Pi / 180.0;
}

// Profil d'une roue dentée (dents trapézoïdales), évidée de rayons et percée
// d'un moyeu ; les évidements laisseront passer le fond.
QPainterPath roue(const QPointF& centre, int dents, double rayonPrimitif, double module,
    double angleDegres, int evidements)
{
    const double exterieur = rayonPrimitif + 0.85 * module;
    const double pied = rayonPrimitif - 0.95 * module;
    const double pas = 2.0 * Pi / dents;
    QPolygonF profil;
    for (int k = 0; k < dents; ++k) {
        const double a = radians(angleDegres) + k * pas;
        auto point = [&](double angle, double r) {
            return centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        };
        profil << point(a - pas * 0.5, pied) << point(a - pas * 0.3, pied)
               << point(a - pas * 0.22, exterieur - module * 0.3)
               << point(a - pas * 0.15, exterieur) << point(a + pas * 0.15, exterieur)
               << point(a + pas * 0.22, exterieur - module * 0.3) << point(a + pas * 0.3, pied);
    }
    QPainterPath chemin;
    chemin.addPolygon(profil);
    chemin.closeSubpath();
    // Évidements ronds entre le moyeu et la jante.
    const double rMoyeu = rayonPrimitif * 0.30;
    const double rJante = pied - module * 0.6;
    const double rTrou = (rJante - rMoyeu) * 0.42;
    const double rCentre = (rJante + rMoyeu) / 2.0;
    for (int k = 0; k < evidements; ++k) {
        const double milieu = radians(angleDegres) + (k + 0.5) * 2.0 * Pi / evidements;
        chemin.addEllipse(
            centre + QPointF(std::cos(milieu), std::sin(milieu)) * rCentre, rTrou, rTrou);
    }
    chemin.setFillRule(Qt::OddEvenFill);
    return chemin;
}

void peintRoue(QPainter& p, const QPainterPath& chemin, const QPointF& centre, double rayon)
{
    // Lumière fixe venue d'en haut à gauche : elle ne tourne pas avec la roue.
    QRadialGradient g(centre + QPointF(-rayon * 0.4, -rayon * 0.45), rayon * 1.5);
    g.setColorAt(0.0, QColor(0xff, 0xee, 0xb0));
    g.setColorAt(0.45, Palette::Laiton);
    g.setColorAt(1.0, QColor(0x8a, 0x5c, 0x16));
    p.setPen(QPen(Palette::Contour, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(chemin);
    // Couronne gravée et moyeu.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x10, 150), 1.0));
    p.drawEllipse(centre, rayon * 0.76, rayon * 0.76);
    QRadialGradient moyeu(centre + QPointF(-1.5, -1.5), rayon * 0.3);
    moyeu.setColorAt(0.0, QColor(0xf4, 0xf0, 0xe6));
    moyeu.setColorAt(1.0, QColor(0x5a, 0x60, 0x68));
    p.setPen(QPen(Palette::Contour, 1.2));
    p.setBrush(moyeu);
    p.drawEllipse(centre, rayon * 0.24, rayon * 0.24);
    p.setBrush(QColor(0x22, 0x22, 0x26));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, rayon * 0.08, rayon * 0.08);
}

QImage image(int etape)
{
    QImage dessin = imageVide(83, 104, true);
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    const double module = 4.8;
    const int dentsGrande = 12;
    const int dentsPetite = 8;
    const double rGrande = module * dentsGrande / 2.0;
    const double rPetite = module * dentsPetite / 2.0;
    const QPointF cGrande(49.5, 36.0);
    const double direction = radians(120.0);
    const QPointF cPetite
        = cGrande + QPointF(std::cos(direction), std::sin(direction)) * (rGrande + rPetite + 0.6);
    // Un tiers de dent par image ; la petite roue tourne en sens inverse,
    // plus vite, avec une dent décalée d'un demi-pas pour engrener.
    const double pasGrande = 360.0 / dentsGrande;
    const double pasPetite = 360.0 / dentsPetite;
    const double aGrande = 120.0 + etape * pasGrande / 3.0;
    const double aPetite = 300.0 + pasPetite / 2.0 - etape * pasPetite / 3.0;
    peintRoue(p, roue(cPetite, dentsPetite, rPetite, module, aPetite, 4), cPetite, rPetite);
    peintRoue(p, roue(cGrande, dentsGrande, rGrande, module, aGrande, 5), cGrande, rGrande);
    return dessin;
}

} // namespace

void fabriqueEngrenage(Atelier& atelier)
{
    for (int k = 0; k < 3; ++k)
        atelier.enregistre(QStringLiteral("engrenage-masque"), QStringLiteral("engrenage-sprite"),
            QString::number(k), decoupeSprite(image(k)));
}
