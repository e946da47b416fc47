// Les textures qui se raccordent bord à bord : feutre du fond de fenêtre,
// rideau d'acier des murs, noyer des plateaux et sa version dorée.
#include "Atelier.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

QRgb teinte(const QColor& c, double facteur, double ajout = 0.0)
{
    auto canal
        = [&](double v) { return std::clamp(int(std::lround(v * facteur + ajout)), 0, 255); };
    return qRgb(canal(c.red()), canal(c.green()), canal(c.blue()));
}

// Feutre sarcelle : nuages doux, grain fin et sergé diagonal discret.
QImage feutre()
{
    const int n = 128;
    QImage image(n, n, QImage::Format_RGB32);
    const std::vector<BruitPeriodique> nuages { { n, n, 32, 32, 11 }, { n, n, 16, 16, 12 },
        { n, n, 8, 8, 13 } };
    Hasard grain(14);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double nuage = bruitOctaves(nuages, x, y);
            const double serge = ((x + y) % 4 < 2) ? 1.03 : 0.97;
            const double g = grain.entre(-5.0, 5.0);
            image.setPixel(x, y, teinte(Palette::Feutre, (0.82 + 0.36 * nuage) * serge, g));
        }
    }
    // Quelques fibres plus claires, reportées de l'autre côté du bord.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Hasard fibres(15);
    for (int i = 0; i < 70; ++i) {
        const QPointF a(fibres.entre(0, n), fibres.entre(0, n));
        const double angle = fibres.entre(0, 2 * Pi);
        const double longueur = fibres.entre(3, 8);
        const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * longueur;
        p.setPen(QPen(QColor(180, 230, 225, int(fibres.entre(14, 34))), 0.8));
        for (int dx = -n; dx <= n; dx += n)
            for (int dy = -n; dy <= n; dy += n)
                p.drawLine(a + QPointF(dx, dy), b + QPointF(dx, dy));
    }
    return image;
}

// Rideau d'acier : lames bombées de 24 px, métal brossé, rivets sur une lame
// sur quatre.
QImage rideau()
{
    const int largeur = 128;
    const int hauteur = 96;
    const int lame = 24;
    const QColor acier(0x74, 0x82, 0x8e);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    const BruitPeriodique brossage(largeur, hauteur, 16, 1, 21);
    const std::vector<BruitPeriodique> usure { { largeur, hauteur, 32, 24, 22 },
        { largeur, hauteur, 16, 12, 23 } };
    Hasard grain(24);
    for (int y = 0; y < hauteur; ++y) {
        const int v = y % lame;
        // Profil d'une lame : rainure sombre, bombé clair, ombre en bas, lèvre.
        double profil;
        if (v < 2)
            profil = 0.38 + 0.1 * v;
        else if (v == lame - 1)
            profil = 1.18;
        else {
            const double t = (v - 2) / double(lame - 3);
            profil = 0.78 + 0.42 * std::sin(Pi * std::pow(t, 0.7)) - 0.18 * t;
        }
        for (int x = 0; x < largeur; ++x) {
            const double b = brossage.valeur(x, y) - 0.5;
            const double u = bruitOctaves(usure, x, y) - 0.5;
            image.setPixel(
                x, y, teinte(acier, profil * (1.0 + 0.16 * b + 0.18 * u), grain.entre(-3, 3)));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int x : { 20, 84 }) {
        const QPointF centre(x + 0.5, 12.5);
        QRadialGradient g(centre + QPointF(-1.2, -1.2), 4.0);
        g.setColorAt(0.0, QColor(0xe8, 0xee, 0xf2));
        g.setColorAt(0.6, QColor(0x8a, 0x96, 0xa0));
        g.setColorAt(1.0, QColor(0x3a, 0x42, 0x4a));
        p.setPen(QPen(QColor(0x20, 0x26, 0x2c), 0.8));
        p.setBrush(g);
        p.drawEllipse(centre, 3.2, 3.2);
    }
    return image;
}

// Veinage de bois horizontal, dans [0, 1] (sombre → clair). Les lattes ont
// 64 px de haut ; un joint fin les sépare.
double veinage(int x, int y)
{
    static const std::vector<BruitPeriodique> deformation { { 128, 128, 64, 16, 31 },
        { 128, 128, 32, 8, 32 } };
    static const BruitPeriodique fibres(128, 128, 32, 1, 33);
    static const BruitPeriodique noeuds(128, 128, 64, 32, 34);
    const double d = bruitOctaves(deformation, x, y);
    const double cernes = 0.5 + 0.5 * std::sin((y + 22.0 * d) * 2.0 * Pi / 16.0);
    double v = 0.42 + 0.3 * std::pow(cernes, 3.0) + 0.28 * fibres.valeur(x, y)
        - 0.12 * noeuds.valeur(x, y);
    const int dansLatte = y % 64;
    if (dansLatte == 0)
        v *= 0.45;
    else if (dansLatte == 1)
        v = v * 0.8 + 0.15;
    return std::clamp(v, 0.0, 1.0);
}

QImage bois(const QColor& sombre, const QColor& moyen, const QColor& clair, double reflet)
{
    const int n = 128;
    QImage image(n, n, QImage::Format_RGB32);
    Hasard grain(35);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double v = veinage(x, y);
            QColor c = v < 0.5 ? melange(sombre, moyen, v * 2.0)
                               : melange(moyen, clair, (v - 0.5) * 2.0);
            // Reflet en diagonale, périodique sur la tuile.
            const double lustre
                = reflet * std::pow(0.5 + 0.5 * std::sin((x + y) * 2.0 * Pi / 128.0), 6.0);
            image.setPixel(x, y, teinte(c, 1.0 + lustre, grain.entre(-2, 2)));
        }
    }
    return image;
}

} // namespace

void fabriqueTextures(Atelier& atelier)
{
    atelier.enregistre(QStringLiteral("fond"), feutre());
    atelier.enregistre(QStringLiteral("mur"), rideau());
    atelier.enregistre(QStringLiteral("accueil"),
        bois(QColor(0x3a, 0x20, 0x10), Palette::Noyer, QColor(0x9a, 0x64, 0x38), 0.06));
    // Le plateau s'illumine quand le joueur égale l'ordinateur : même bois,
    // passé à l'or clair.
    atelier.enregistre(QStringLiteral("accueil2"),
        bois(QColor(0xb0, 0x74, 0x1c), QColor(0xe8, 0xb0, 0x40), QColor(0xff, 0xe8, 0x9a), 0.22));
}
