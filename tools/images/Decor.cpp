// Le décor : image de titre, logo, icônes de l'application et panneaux de
// l'avis hors connexion.
#include "Atelier.h"

#include <QPainterPath>

namespace {

// Texte en relief doré : ombre portée, contour brun, dégradé or.
void texteDore(
    QPainter& p, const QPointF& origine, const QString& texte, const QFont& f, double contour)
{
    // Builds the letter outlines once as a path and paints it three times, in an order that
    // matters: a translucent shadow shifted 2.5 right and 3.5 down, then the brown outline, then
    // the gold fill. A pen stroke is centred on the path, so the fill laid last hides the inner
    // half of the outline and only its outer half shows as a rim.
    QPainterPath chemin;
    chemin.addText(origine, f, texte);
    // The path's own bounds set the gradient span, so the gold bands follow the letters whatever
    // the font size or origin.
    const QRectF r = chemin.boundingRect();
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow pen is two pixels wider than the outline so the shadow reaches past the rim; the
    // same translucent black brush fills the letter interiors.
    p.setPen(QPen(QColor(0, 0, 0, 110), contour + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(chemin.translated(2.5, 3.5));
    p.setPen(QPen(QColor(0x3a, 0x1e, 0x04), contour, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0xff, 0xf6, 0xc8));
    g.setColorAt(0.45, Palette::Or);
    g.setColorAt(0.55, QColor(0xe0, 0x9a, 0x22));
    g.setColorAt(1.0, QColor(0xff, 0xd0, 0x60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(chemin);
}

// Trait d'ornement terminé par un losange.
void ornement(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A diamond 7 pixels across, centred on each end point, is drawn after the line and covers its
    // round caps.
    for (const QPointF& m : { a, b }) {
        QPolygonF l;
        l << m + QPointF(0, -3.5) << m + QPointF(3.5, 0) << m + QPointF(0, 3.5)
          << m + QPointF(-3.5, 0);
        p.drawPolygon(l);
    }
}

QImage titre()
{
    QImage image = imageVide(600, 150, true);
    QPainter p(&image);
    QFont f = police(96, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    const QString nom = QStringLiteral("QUARNEL");
    // Centres the title on x 300 from its measured advance, with its baseline at y 92.
    const double largeur = QFontMetricsF(f).horizontalAdvance(nom);
    texteDore(p, QPointF(300 - largeur / 2 + 3, 92), nom, f, 5.0);
    QFont sous = police(24, true);
    sous.setItalic(true);
    sous.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QString devise = QStringLiteral("Lettres et chiffres");
    // The motto's width only places the ornaments: each runs from 110 to 16 pixels outside the
    // text edge on its side, at y 123 inside the 104..140 band. For a width of 200, the left one
    // spans x 90..184 and the right one x 416..510.
    const double ls = QFontMetricsF(sous).horizontalAdvance(devise);
    p.setRenderHint(QPainter::Antialiasing);
    texteCentre(p, QRectF(0, 104, 600, 36), devise, sous, Palette::Ivoire, QColor(0, 0, 0, 180));
    const QColor orn(0xf0, 0xc0, 0x50);
    ornement(p, QPointF(300 - ls / 2 - 110, 123), QPointF(300 - ls / 2 - 16, 123), orn);
    ornement(p, QPointF(300 + ls / 2 + 16, 123), QPointF(300 + ls / 2 + 110, 123), orn);
    return image;
}

// Emblème commun au logo et à l'icône : une tuile Q penchée et un disque 9.
void embleme(QPainter& p, const QPointF& centre, double echelle)
{
    // The outer save and restore undo the move and scale for the caller; each inner pair rotates
    // one piece about its own centre. Coordinates are unscaled, so at scale 0.4 the 118 × 154 tile
    // is about 47 × 62 pixels.
    p.save();
    p.translate(centre);
    p.scale(echelle, echelle);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage disque = dessineDisque(112, QStringLiteral("9"));
    const QImage tuile = dessineTuile(118, 154, QStringLiteral("Q"));
    p.save();
    p.translate(46, 22);
    p.rotate(10);
    // The disc is drawn first so the tile overlaps it; -56 is half its diameter.
    p.drawImage(QPointF(-56, -56), disque);
    p.restore();
    p.save();
    p.translate(-34, -6);
    p.rotate(-9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(-57, -73, 118, 154), 10, 10);
    p.drawImage(QPointF(-59, -77), tuile);
    p.restore();
    p.restore();
}

// A brass frame, then a teal panel inset 4 pixels whose corner radius is three less, so rayon must
// exceed 3 (callers pass 8 and 44).
void plaque(QPainter& p, const QRectF& r, double rayon)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient cadre = degradeLaiton(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(cadre);
    p.drawRoundedRect(r, rayon, rayon);
    const QRectF dedans = r.adjusted(4, 4, -4, -4);
    QRadialGradient fond(dedans.center() - QPointF(0, dedans.height() * 0.3), dedans.width() * 0.8);
    fond.setColorAt(0.0, QColor(0x24, 0x6a, 0x72));
    fond.setColorAt(1.0, QColor(0x0a, 0x2c, 0x32));
    p.setPen(QPen(QColor(0x3a, 0x24, 0x06), 1.0));
    p.setBrush(fond);
    p.drawRoundedRect(dedans, rayon - 3, rayon - 3);
}

QImage logo()
{
    // Opaque and filled with the felt colour first, so the corners outside the rounded plaque
    // match the window background.
    QImage image = imageVide(156, 118, false);
    image.fill(Palette::Feutre);
    QPainter p(&image);
    plaque(p, QRectF(0.5, 0.5, 155, 117), 8);
    embleme(p, QPointF(80, 45), 0.4);
    QFont f = police(25, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const double l = QFontMetricsF(f).horizontalAdvance(QStringLiteral("QUARNEL"));
    texteDore(p, QPointF(78 - l / 2 + 1, 102), QStringLiteral("QUARNEL"), f, 2.2);
    return image;
}

// Unlike the logo, the icon stays transparent outside the plaque.
QImage icone()
{
    QImage image = imageVide(256, 256, true);
    QPainter p(&image);
    plaque(p, QRectF(8.5, 8.5, 239, 239), 44);
    embleme(p, QPointF(128, 126), 1.0);
    return image;
}

// Prise débranchée, pour l'avis hors connexion.
void priseDebranchee(QPainter& p, const QRectF& zone)
{
    p.save();
    p.translate(zone.topLeft());
    // The drawing is laid out in a 56 × 56 box and stretched to the zone, so a zone that isn't
    // square distorts it; nonConnecte passes 56 × 56, a scale of 1.
    p.scale(zone.width() / 56.0, zone.height() / 56.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::Contour, 1.2));
    QRadialGradient g(QPointF(22, 20), 34);
    g.setColorAt(0.0, QColor(0xff, 0xe8, 0xa0));
    g.setColorAt(1.0, QColor(0xd8, 0x98, 0x28));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 54, 54));
    // Câble et fiche, puis la prise murale, séparés par un éclair.
    p.setPen(QPen(Palette::Encre, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 40), QPointF(16, 32));
    p.setPen(QPen(Palette::Encre, 1.0));
    p.setBrush(QColor(0x4a, 0x50, 0x58));
    // Plug and socket are each drawn in a frame rotated -45° about its own centre; fillRect
    // ignores the brush and paints the prongs and holes in ink.
    p.save();
    p.translate(20, 28);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-5, -6, 10, 12), 2, 2);
    p.fillRect(QRectF(-3.5, -10, 2, 4), Palette::Encre);
    p.fillRect(QRectF(1.5, -10, 2, 4), Palette::Encre);
    p.restore();
    p.save();
    p.translate(38, 18);
    p.rotate(-45);
    p.setBrush(QColor(0xf6, 0xf0, 0xe0));
    p.drawRoundedRect(QRectF(-8, -5, 16, 12), 2, 2);
    p.fillRect(QRectF(-3.5, -2, 2, 4), Palette::Encre);
    p.fillRect(QRectF(1.5, -2, 2, 4), Palette::Encre);
    p.restore();
    // The red zigzag is a polyline with the brush cleared, so it is stroked and never filled.
    p.setPen(QPen(QColor(0xc0, 0x20, 0x10), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF eclair;
    eclair << QPointF(27, 36) << QPointF(31, 29) << QPointF(26, 28) << QPointF(30, 20);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(eclair);
    p.restore();
}

// Fond de l'avis hors connexion (473 × 241) : icône en haut à gauche, le
// texte à sa droite (x 96..452, y 20..104), le logo dans l'encart creusé
// (150 × 100 à x 24, y 118) et le bouton OK en bas à droite.
QImage nonConnecte()
{
    QImage image = imageVide(473, 241, false);
    image.fill(Palette::Feutre);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient cadre = degradeLaiton(QPointF(0, 0), QPointF(0, 241));
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(cadre);
    p.drawRoundedRect(QRectF(0.5, 0.5, 472, 240), 10, 10);
    QLinearGradient papier(0, 0, 0, 241);
    papier.setColorAt(0.0, QColor(0xfd, 0xf6, 0xe4));
    papier.setColorAt(1.0, QColor(0xee, 0xdf, 0xba));
    p.setPen(QPen(QColor(0x7a, 0x52, 0x14), 1.0));
    p.setBrush(papier);
    p.drawRoundedRect(QRectF(6.5, 6.5, 460, 228), 7, 7);
    p.setPen(QPen(QColor(0xc8, 0xa4, 0x5a, 140), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10.5, 10.5, 452, 220), 5, 5);
    priseDebranchee(p, QRectF(24, 24, 56, 56));
    // Encart creusé du logo.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x6a, 0x3a, 90));
    // A darker rectangle, then a lighter one shifted 2 right and 3 down, leaves a dark rim on the
    // top and left only, which reads as a recess around the logo slot.
    p.drawRoundedRect(QRectF(21, 115, 156, 106), 4, 4);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(23, 118, 154, 104), 4, 4);
    // Filet sous la zone du texte.
    ornement(p, QPointF(104, 110), QPointF(440, 110), QColor(0xc8, 0xa4, 0x5a));
    return image;
}

QImage logoFond()
{
    QImage image = imageVide(150, 100, false);
    QPainter p(&image);
    QLinearGradient g(0, 0, 150, 100);
    g.setColorAt(0.0, QColor(0x1e, 0x5c, 0x64));
    g.setColorAt(1.0, QColor(0x0c, 0x30, 0x36));
    p.fillRect(image.rect(), g);
    // Filigrane de lettres et de chiffres.
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(police(15, true));
    Hasard h(61);
    const QString signes = QStringLiteral("AQRNEL0123456789+×=");
    // Rows fall at y 14, 34, 54, 74 and 94; rows where y / 20 is odd (34 and 74) start 12 pixels
    // further right. Columns go on while x is below 160, so signs near the 150-pixel edge are cut
    // off. The fixed seed picks the same signs on every run.
    for (int y = 14; y < 110; y += 20)
        for (int x = (y / 20 % 2) * 12; x < 160; x += 24) {
            p.setPen(QColor(0xff, 0xe8, 0xa8, 26));
            p.drawText(QPointF(x, y), signes.at(int(h.suivant() % unsigned(signes.size()))));
        }
    p.setPen(QPen(Palette::Laiton, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 148, 98));
    return image;
}

} // namespace

void fabriqueDecor(Atelier& atelier)
{
    atelier.enregistre(QStringLiteral("titre"), titre());
    atelier.enregistre(QStringLiteral("logo"), logo());
    // The 256-pixel icon is painted once and reduced with smooth filtering to 64 and 48 pixels;
    // ignoring the aspect ratio is harmless since it is square.
    const QImage grande = icone();
    atelier.enregistre(QStringLiteral("icone"), grande);
    for (int taille : { 64, 48 })
        atelier.enregistre(QStringLiteral("icone-%1").arg(taille),
            grande.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    atelier.enregistre(QStringLiteral("non-connecte"), nonConnecte());
    atelier.enregistre(QStringLiteral("logo-fond"), logoFond());
}
