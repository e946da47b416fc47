// Les afficheurs : chiffres à segments de l'horloge, des totaux et du
// pourcentage, leurs panneaux, et les chiffres des rouleaux du compte.
#include "Atelier.h"

#include <QPainterPath>

#include <array>

namespace {

constexpr int LargeurChiffre = 16;
constexpr int HauteurChiffre = 22;

struct StyleSegments {
    QColor allume;
    QColor coeur; // centre plus clair du segment allumé
};

// Segments a (haut), b, c (droite), d (bas), e, f (gauche), g (milieu) de chaque chiffre.
constexpr std::array<const char*, 10> Segments { "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg",
    "acdefg", "abc", "abcdefg", "abcdfg" };

// Contour d'un segment dans une case de 16 × 22, penché comme un afficheur.
QPainterPath segment(char s)
{
    const double g = 3.0, d = 13.0, h = 2.5, m = 11.0,
                 b = 19.5; // gauche, droite, haut, milieu, bas
    const double e = 2.4; // épaisseur
    const double r = e / 2.0;
    QPolygonF poly;
    auto horizontal = [&](double y) {
        poly << QPointF(g + 0.9, y) << QPointF(g + 0.9 + r, y - r) << QPointF(d - 0.9 - r, y - r)
             << QPointF(d - 0.9, y) << QPointF(d - 0.9 - r, y + r) << QPointF(g + 0.9 + r, y + r);
    };
    auto vertical = [&](double x, double y0, double y1) {
        poly << QPointF(x, y0 + 0.9) << QPointF(x + r, y0 + 0.9 + r) << QPointF(x + r, y1 - 0.9 - r)
             << QPointF(x, y1 - 0.9) << QPointF(x - r, y1 - 0.9 - r)
             << QPointF(x - r, y0 + 0.9 + r);
    };
    switch (s) {
    case 'a':
        horizontal(h);
        break;
    case 'g':
        horizontal(m);
        break;
    case 'd':
        horizontal(b);
        break;
    case 'b':
        vertical(d, h, m);
        break;
    case 'c':
        vertical(d, m, b);
        break;
    case 'e':
        vertical(g, m, b);
        break;
    default:
        vertical(g, h, m);
        break;
    }
    // Penché de 6 % vers la droite, autour du milieu.
    QTransform penche(1.0, 0.0, -0.06, 1.0, 0.06 * m, 0.0);
    QPainterPath chemin;
    chemin.addPolygon(penche.map(poly));
    chemin.closeSubpath();
    return chemin;
}

void dessineSegments(QPainter& p, const QString& allumes, const StyleSegments& style)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Segments éteints : juste devinés, comme sur un vrai afficheur.
    p.setBrush(melange(Palette::Ecran, style.allume, 0.13));
    for (char s : QByteArrayLiteral("abcdefg"))
        if (!allumes.contains(QLatin1Char(s)))
            p.drawPath(segment(s));
    // Halo puis segment puis coeur clair.
    for (char s : allumes.toLatin1()) {
        const QPainterPath chemin = segment(s);
        QColor halo = style.allume;
        halo.setAlpha(70);
        p.strokePath(chemin, QPen(halo, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(chemin, style.allume);
    }
    p.setPen(QPen(style.coeur, 0.7, Qt::SolidLine, Qt::RoundCap));
    for (char s : allumes.toLatin1()) {
        const QRectF r = segment(s).boundingRect();
        if (r.width() > r.height())
            p.drawLine(
                QPointF(r.left() + 2.2, r.center().y()), QPointF(r.right() - 2.2, r.center().y()));
        else
            p.drawLine(QPointF(r.center().x() + 0.3, r.top() + 2.2),
                QPointF(r.center().x() - 0.3, r.bottom() - 2.2));
    }
}

QImage chiffre(int valeur, const StyleSegments& style)
{
    QImage image = imageVide(LargeurChiffre, HauteurChiffre, false);
    image.fill(Palette::Ecran);
    QPainter p(&image);
    dessineSegments(p, QString::fromLatin1(Segments[std::size_t(valeur)]), style);
    return image;
}

// Deux-points de l'horloge : ils tiennent dans la moitié gauche (8 px), car
// les dizaines de secondes chevauchent la moitié droite ; celle-ci reste
// transparente.
QImage separateur(const StyleSegments& style)
{
    QImage image = imageVide(LargeurChiffre, HauteurChiffre, true);
    QPainter p(&image);
    p.fillRect(0, 0, 8, HauteurChiffre, Palette::Ecran);
    p.setRenderHint(QPainter::Antialiasing);
    for (double y : { 7.5, 15.0 }) {
        QColor halo = style.allume;
        halo.setAlpha(70);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(4.0, y), 2.4, 2.4);
        p.setBrush(style.allume);
        p.drawEllipse(QPointF(4.0, y), 1.6, 1.6);
        p.setBrush(style.coeur);
        p.drawEllipse(QPointF(3.8, y - 0.3), 0.6, 0.6);
    }
    return image;
}

// Panneau 73 × 33 : cadre de laiton et écran sombre où se posent quatre
// chiffres (x = 4 + 16 k, y = 5).
QImage panneau(const StyleSegments* pourcent)
{
    QImage image = imageVide(73, 33, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient cadre = degradeLaiton(QPointF(0, 0), QPointF(0, 33));
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(cadre);
    p.drawRoundedRect(QRectF(0.5, 0.5, 72, 32), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Ecran.lighter(180));
    p.drawRoundedRect(QRectF(2.5, 2.5, 68, 28), 2, 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(3, 3, 67, 27), Palette::Ecran);
    // Reflet de vitre en haut, hors de la bande des chiffres.
    p.fillRect(QRect(4, 3, 65, 1), Palette::Ecran.lighter(160));
    if (pourcent) {
        // Signe % sur la droite ; les trois chiffres vont à x = 4, 20, 36.
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = police(15, true);
        p.setFont(f);
        p.setPen(pourcent->allume);
        p.drawText(QRectF(52, 5, 17, 22), Qt::AlignCenter, QStringLiteral("%"));
    }
    return image;
}

// Chiffre de rouleau 33 × 40 : tambour sombre légèrement bombé, chiffre crème.
QImage chiffreRouleau(int valeur)
{
    QImage image = imageVide(33, 40, false);
    QPainter p(&image);
    QLinearGradient tambour(0, 0, 0, 40);
    tambour.setColorAt(0.0, QColor(0x16, 0x18, 0x1c));
    tambour.setColorAt(0.22, QColor(0x2e, 0x31, 0x36));
    tambour.setColorAt(0.5, QColor(0x38, 0x3b, 0x40));
    tambour.setColorAt(0.78, QColor(0x2e, 0x31, 0x36));
    tambour.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    p.fillRect(image.rect(), tambour);
    // Flancs du tambour.
    p.fillRect(QRect(0, 0, 1, 40), QColor(0x0c, 0x0d, 0x10));
    p.fillRect(QRect(32, 0, 1, 40), QColor(0x0c, 0x0d, 0x10));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    texteCentre(p, QRectF(0, 0, 33, 41), QString::number(valeur), police(34, true, true),
        QColor(0xf6, 0xec, 0xd2), QColor(0, 0, 0, 160));
    return image;
}

// Cadre des trois rouleaux : fenêtres de 33 × 40 à x = 8, 45, 82 et y = 8.
QImage cadreRouleaux()
{
    QImage image = imageVide(123, 56, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient cadre = degradeLaiton(QPointF(0, 0), QPointF(0, 56), 0.45);
    p.setPen(QPen(Palette::Contour, 1.2));
    p.setBrush(cadre);
    p.drawRoundedRect(QRectF(0.6, 0.6, 121.8, 54.8), 7, 7);
    p.setPen(QPen(QColor(0xff, 0xf0, 0xb0, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, 118, 51), 5, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int x : { 8, 45, 82 }) {
        p.fillRect(QRect(x - 2, 6, 37, 44), Palette::LaitonSombre.darker(150));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRect(x, 8, 33, 40), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Vis aux quatre coins.
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPointF c : { QPointF(5, 5), QPointF(118, 5), QPointF(5, 51), QPointF(118, 51) }) {
        p.setPen(QPen(Palette::Contour, 0.6));
        p.setBrush(QColor(0xf0, 0xd8, 0x90));
        p.drawEllipse(c, 1.6, 1.6);
    }
    return image;
}

} // namespace

void fabriqueAfficheurs(Atelier& atelier)
{
    const StyleSegments horloge { QColor(0xff, 0x3a, 0x2a), QColor(0xff, 0xc8, 0xb8) };
    const StyleSegments totaux { QColor(0xff, 0xb0, 0x1c), QColor(0xff, 0xf0, 0xb8) };
    const StyleSegments pourcentage { QColor(0x48, 0xf0, 0x62), QColor(0xd8, 0xff, 0xdc) };
    const std::array<const StyleSegments*, 3> styles { &horloge, &totaux, &pourcentage };
    for (int s = 0; s < 3; ++s)
        for (int d = 0; d < 10; ++d)
            atelier.enregistre(QStringLiteral("chiffre%1").arg(s * 10 + d, 2, 10, QLatin1Char('0')),
                chiffre(d, *styles[std::size_t(s)]));
    atelier.enregistre(QStringLiteral("separateur"), separateur(horloge));
    atelier.enregistre(QStringLiteral("panneau"), panneau(nullptr));
    atelier.enregistre(QStringLiteral("panneau-pourcent"), panneau(&pourcentage));
    for (int d = 0; d < 10; ++d)
        atelier.enregistre(QStringLiteral("compte-chiffre%1").arg(d), chiffreRouleau(d));
    atelier.enregistre(QStringLiteral("compte-cadre"), cadreRouleaux());
}
