// Dezoz, la mascotte du jeu : un petit hibou orange qui jongle avec trois
// tuiles de lettres. Trente images en boucle (3 s à 100 ms l'image) ; quand
// le joueur perd pied, la minuterie s'emballe et Dezoz jongle à toute allure.
#include "Atelier.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int NbImages = 30;

const QColor Plumage(0xf2, 0x8a, 0x26);
const QColor PlumageSombre(0xc0, 0x56, 0x12);
const QColor Ventre(0xff, 0xe4, 0xb0);
const QColor Bec(0xff, 0xc4, 0x1e);

// Mains : la gauche rattrape au bord (x 19), relance vers l'intérieur (x 29) ;
// la droite de même, en miroir.
constexpr double ExterieurG = 19.0, InterieurG = 29.0;
constexpr double ExterieurD = 81.0, InterieurD = 71.0;
constexpr double HauteurMain = 60.0;
constexpr double Sommet = 17.0;

struct Position {
    QPointF point;
    double angle; // rotation de la tuile en vol, en degrés
};

// Une tuile fait le tour en 30 images : lancée de gauche (φ = 0), rattrapée
// à droite (0,4), relancée (0,5), rattrapée à gauche (0,9).
Position tuileEn(double phi)
{
    auto vol = [](double t, double x0, double x1, double sens) {
        const double x = x0 + (x1 - x0) * t;
        const double y = HauteurMain - 4.0 * (HauteurMain - Sommet) * t * (1.0 - t);
        return Position { QPointF(x, y), sens * 360.0 * t };
    };
    auto creux = [](double t, double x0, double x1) {
        // Dans la main : glisse de l'extérieur vers l'intérieur en plongeant.
        const double x = x0 + (x1 - x0) * t;
        return Position { QPointF(x, HauteurMain + 3.0 * std::sin(Pi * t)), 0.0 };
    };
    if (phi < 0.4)
        return vol(phi / 0.4, InterieurG, ExterieurD, 1.0);
    if (phi < 0.5)
        return creux((phi - 0.4) / 0.1, ExterieurD, InterieurD);
    if (phi < 0.9)
        return vol((phi - 0.5) / 0.4, InterieurD, ExterieurG, -1.0);
    return creux((phi - 0.9) / 0.1, ExterieurG, InterieurG);
}

// Main vide : retourne de l'intérieur vers l'extérieur pour la prochaine prise.
QPointF main(double temps, bool gauche)
{
    // La gauche rattrape à l'image 7 (modulo 10) et relance à l'image 10 ;
    // la droite cinq images plus tard.
    const double t = std::fmod(temps - (gauche ? 7.0 : 2.0) + 20.0, 10.0);
    const double exterieur = gauche ? ExterieurG : ExterieurD;
    const double interieur = gauche ? InterieurG : InterieurD;
    if (t < 3.0) {
        const double u = t / 3.0;
        return QPointF(
            exterieur + (interieur - exterieur) * u, HauteurMain + 3.0 * std::sin(Pi * u));
    }
    const double u = (t - 3.0) / 7.0;
    return QPointF(interieur + (exterieur - interieur) * u, HauteurMain - 4.0 * std::sin(Pi * u));
}

void tuileVolante(QPainter& p, const Position& pos, const QString& lettre)
{
    p.save();
    p.translate(pos.point + QPointF(0, -6.5));
    p.rotate(pos.angle);
    p.setPen(QPen(Palette::Contour, 1.1));
    p.setBrush(Palette::Ivoire);
    p.drawRoundedRect(QRectF(-6, -7, 12, 14), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xb0, 0x80));
    p.drawRect(QRectF(-5.2, 4.6, 10.4, 1.6));
    texteCentre(
        p, QRectF(-6, -7.5, 12, 13), lettre, police(10, true), Palette::Encre, QColor(0, 0, 0, 0));
    p.restore();
}

void aile(QPainter& p, const QPointF& epaule, const QPointF& bout)
{
    p.setPen(QPen(Palette::Contour, 6.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(epaule, bout);
    p.setPen(QPen(PlumageSombre, 3.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(epaule, bout);
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(Plumage);
    p.drawEllipse(bout, 3.4, 3.0);
}

QImage image(int k)
{
    QImage dessin = imageVide(100, 75, true);
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const std::array<QString, 3> lettres { QStringLiteral("A"), QStringLiteral("Z"),
        QStringLiteral("E") };
    std::array<Position, 3> tuiles;
    for (int b = 0; b < 3; ++b)
        tuiles[std::size_t(b)] = tuileEn(std::fmod(k + 10.0 * b, NbImages) / NbImages);

    // Petit rebond du corps à chaque lancer (toutes les cinq images).
    const double rebond = (k % 5 == 0 || k % 5 == 1) ? 1.0 : 0.0;
    const QPointF corps(50.0, 55.0 + rebond);

    // Pattes.
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(QColor(0xe8, 0xa0, 0x20));
    for (double dx : { -7.0, 7.0 })
        p.drawEllipse(QPointF(corps.x() + dx, 71.5), 4.2, 2.4);

    // Corps rond, ventre clair, aigrettes.
    QPainterPath aigrettes;
    for (double s : { -1.0, 1.0 }) {
        aigrettes.moveTo(corps + QPointF(s * 6.0, -13.0));
        aigrettes.lineTo(corps + QPointF(s * 15.0, -21.0 - rebond));
        aigrettes.lineTo(corps + QPointF(s * 13.5, -8.0));
        aigrettes.closeSubpath();
    }
    p.setPen(QPen(Palette::Contour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(PlumageSombre);
    p.drawPath(aigrettes);
    QRadialGradient plume(corps + QPointF(-5, -8), 22);
    plume.setColorAt(0.0, QColor(0xff, 0xb8, 0x5a));
    plume.setColorAt(0.7, Plumage);
    plume.setColorAt(1.0, PlumageSombre);
    p.setBrush(plume);
    p.drawEllipse(corps, 17.5, 16.0 - rebond * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Ventre);
    p.drawEllipse(corps + QPointF(0, 7.5), 10.5, 7.5);
    // Plumes du ventre : trois petits chevrons.
    p.setPen(QPen(QColor(0xe0, 0xa8, 0x60), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF d : { QPointF(-4, 6), QPointF(4, 6), QPointF(0, 10) })
        p.drawArc(QRectF(corps + d - QPointF(2, 1), QSizeF(4, 3)), 200 * 16, 140 * 16);

    // Yeux : ils suivent la tuile la plus haute. Clignement vers la fin.
    const Position* plusHaute = &tuiles[0];
    for (const Position& t : tuiles)
        if (t.point.y() < plusHaute->point.y())
            plusHaute = &t;
    const bool cligne = (k == 24 || k == 25);
    for (double s : { -1.0, 1.0 }) {
        const QPointF oeil = corps + QPointF(s * 6.8, -5.5);
        p.setPen(QPen(Palette::Contour, 1.1));
        p.setBrush(QColor(0xff, 0xff, 0xfa));
        p.drawEllipse(oeil, 5.8, 6.0);
        if (cligne) {
            p.setBrush(Plumage);
            p.drawChord(QRectF(oeil - QPointF(5.8, 6.0), QSizeF(11.6, 12.0)), 0, 180 * 16);
            p.setPen(QPen(Palette::Contour, 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(oeil + QPointF(-4.6, 0.4), oeil + QPointF(4.6, 0.4));
            continue;
        }
        QPointF regard = plusHaute->point - oeil;
        const double n = std::hypot(regard.x(), regard.y());
        regard = n > 0 ? regard / n * 2.3 : QPointF();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x18, 0x12));
        p.drawEllipse(oeil + regard, 3.0, 3.2);
        p.setBrush(Qt::white);
        p.drawEllipse(oeil + regard + QPointF(-1.0, -1.2), 1.0, 1.0);
    }
    // Joues roses et bec.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x70, 0x60, 150));
    for (double s : { -1.0, 1.0 })
        p.drawEllipse(corps + QPointF(s * 12.0, 1.5), 2.6, 1.6);
    QPolygonF bec;
    bec << corps + QPointF(-2.6, -0.8) << corps + QPointF(2.6, -0.8) << corps + QPointF(0, 3.6);
    p.setPen(QPen(Palette::Contour, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Bec);
    p.drawPolygon(bec);

    // Les tuiles, puis les ailes qui les tiennent par-dessous.
    for (int b = 0; b < 3; ++b)
        tuileVolante(p, tuiles[std::size_t(b)], lettres[std::size_t(b)]);
    aile(p, corps + QPointF(-14, 2), main(k, true) + QPointF(0, 1.5));
    aile(p, corps + QPointF(14, 2), main(k, false) + QPointF(0, 1.5));
    return dessin;
}

} // namespace

void fabriqueDezoz(Atelier& atelier)
{
    for (int k = 0; k < NbImages; ++k)
        atelier.enregistre(QStringLiteral("dezoz-masque"), QStringLiteral("dezoz-sprite"),
            QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), decoupeSprite(image(k)));
}
