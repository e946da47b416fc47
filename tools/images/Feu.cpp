// Le feu d'une case vidée quand le mot est refusé : 17 images de 71 × 100.
// Le jeu les montre dans l'ordre 8..16 puis 0..7 : les images 8 à 16 font
// naître et grandir les flammes, les images 0 à 7 les éteignent jusqu'aux
// braises et à un filet de fumée.
#include "Atelier.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int NbImages = 17;
constexpr double Base = 86.0; // hauteur du foyer, au pied de la case
constexpr double Milieu = 35.5;

// Rang d'affichage (0..16) de l'image d'indice i.
int rang(int i)
{
    return i >= 8 ? i - 8 : i + 9;
}

// Langue de feu : goutte pointue qui ondule vers le haut.
QPainterPath langue(double x, double largeur, double hauteur, double balancement)
{
    QPainterPath chemin;
    const QPointF pointe(x + balancement, Base - hauteur);
    chemin.moveTo(x - largeur / 2.0, Base - largeur * 0.25);
    chemin.cubicTo(QPointF(x - largeur * 0.55, Base - hauteur * 0.45),
        QPointF(x + balancement * 0.2 - largeur * 0.2, Base - hauteur * 0.75), pointe);
    chemin.cubicTo(QPointF(x + balancement * 0.2 + largeur * 0.25, Base - hauteur * 0.7),
        QPointF(x + largeur * 0.55, Base - hauteur * 0.4),
        QPointF(x + largeur / 2.0, Base - largeur * 0.25));
    chemin.arcTo(QRectF(x - largeur / 2.0, Base - largeur * 0.5, largeur, largeur * 0.5), 0, -180);
    chemin.closeSubpath();
    return chemin;
}

// Flamme complète d'intensité v (0..1) : trois langues, quatre couches de
// couleur du rouge au blanc-jaune.
void flamme(QPainter& p, double v, double rougeoiement, Hasard& h, int r)
{
    if (v <= 0.02)
        return;
    const double hauteur = 14.0 + 72.0 * v;
    const double largeur = 14.0 + 34.0 * v;
    struct Langue {
        double dx, l, hau, bal;
    };
    const Langue langues[] = {
        { 0.0, 1.0, 1.0, 5.0 * std::sin(r * 1.7) + h.entre(-2, 2) },
        { -largeur * 0.28, 0.6, 0.62 + 0.1 * std::sin(r * 2.3), -4.0 + h.entre(-2, 2) },
        { largeur * 0.3, 0.55, 0.55 + 0.12 * std::cos(r * 2.9), 4.0 + h.entre(-2, 2) },
    };
    const QColor couches[] = {
        melange(QColor(0xe8, 0x3a, 0x14), QColor(0xa8, 0x1c, 0x08), rougeoiement),
        melange(QColor(0xff, 0x8a, 0x18), QColor(0xe0, 0x4a, 0x10), rougeoiement),
        melange(QColor(0xff, 0xd0, 0x40), QColor(0xff, 0x86, 0x20), rougeoiement),
        melange(QColor(0xff, 0xf8, 0xd0), QColor(0xff, 0xc0, 0x50), rougeoiement),
    };
    const double echelles[] = { 1.0, 0.74, 0.5, 0.27 };
    for (int c = 0; c < 4; ++c) {
        p.setPen(c == 0 ? QPen(QColor(0x5a, 0x10, 0x04), 1.2) : QPen(Qt::NoPen));
        p.setBrush(couches[c]);
        for (const Langue& l : langues) {
            const double e = echelles[c];
            p.drawPath(langue(Milieu + l.dx * e, largeur * l.l * e,
                hauteur * l.hau * (0.35 + 0.65 * e), l.bal * e));
        }
    }
}

void fumee(QPainter& p, double quantite, int r, Hasard& h)
{
    for (int k = 0; k < 5; ++k) {
        const double age = quantite - k * 0.16;
        if (age <= 0.0)
            continue;
        const double y = Base - 34.0 - 44.0 * std::min(1.0, age);
        const double rayon = 4.0 + 7.0 * std::min(1.0, age);
        const double x = Milieu + 6.0 * std::sin(r * 0.9 + k * 2.1) + h.entre(-1.5, 1.5);
        const int gris = 0x68 + 10 * k;
        p.setPen(QPen(QColor(0x30, 0x2c, 0x2a), 1.0));
        p.setBrush(QColor(gris, gris - 4, gris - 8));
        p.drawEllipse(QPointF(x, std::max(rayon + 1.0, y)), rayon, rayon * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(gris + 30, gris + 26, gris + 22));
        p.drawEllipse(QPointF(x - rayon * 0.3, std::max(rayon + 1.0, y) - rayon * 0.3), rayon * 0.4,
            rayon * 0.32);
    }
}

QImage image(int i)
{
    const int r = rang(i);
    QImage dessin = imageVide(71, 100, true);
    QPainter p(&dessin);
    p.setRenderHint(QPainter::Antialiasing);
    Hasard h(std::uint32_t(700 + r));

    // Intensité : montée sur les rangs 0..8, déclin sur 9..16.
    const double intensite = r <= 8 ? (r + 1) / 9.0 : std::max(0.0, 1.0 - (r - 8) / 7.0);
    const double rougeoiement = r <= 8 ? 0.0 : (r - 8) / 8.0;

    // Trace de brûlure au pied, qui s'étend puis reste.
    const double brulure = std::min(1.0, r / 6.0);
    if (r >= 1) {
        p.setPen(QPen(QColor(0x1a, 0x10, 0x0a), 1.0));
        p.setBrush(QColor(0x3a, 0x24, 0x16));
        p.drawEllipse(QPointF(Milieu, Base + 2.0), 8.0 + 18.0 * brulure, 3.0 + 3.0 * brulure);
    }
    if (r >= 9)
        fumee(p, (r - 8) / 5.0, r, h);
    flamme(p, intensite, rougeoiement, h, r);

    // Étincelles au plus fort, braises à la fin.
    const int etincelles = r <= 8 ? r : std::max(0, 14 - r);
    for (int k = 0; k < etincelles; ++k) {
        const QPointF e(Milieu + h.entre(-22, 22), Base - h.entre(20, 20 + 70 * intensite));
        p.setPen(Qt::NoPen);
        p.setBrush(h.entre(0, 1) < 0.5 ? QColor(0xff, 0xd0, 0x40) : QColor(0xff, 0x80, 0x20));
        p.drawEllipse(e, 1.3, 1.3);
    }
    if (r >= 11) {
        for (int k = 0; k < 7; ++k) {
            const QPointF b(Milieu + h.entre(-20, 20), Base + h.entre(-1, 4));
            p.setPen(QPen(QColor(0x2a, 0x0c, 0x04), 0.8));
            p.setBrush(k % 2 ? QColor(0xff, 0x5a, 0x14) : QColor(0xc8, 0x28, 0x0c));
            p.drawEllipse(b, 1.8, 1.4);
        }
    }
    return dessin;
}

} // namespace

void fabriqueFeu(Atelier& atelier)
{
    for (int i = 0; i < NbImages; ++i)
        atelier.enregistre(QStringLiteral("feu-masque"), QStringLiteral("feu-sprite"),
            QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), decoupeSprite(image(i)));
}
