// Les pièces du jeu : tuiles de lettres, disques des plaques, anneau de
// repère, boutons à légende, signes d'opération et bouton d'annulation.
#include "Atelier.h"

#include <QPainterPath>

namespace {

// Couleurs d'un bouton : haut et bas du dégradé, légende et son ombre.
struct Teinte {
    // bord is the 1.2-pixel outline of the body; ombre goes to texteCentre with the caption and
    // fills a copy of each arrow one pixel lower, and in Dore it is a light tone rather than a
    // dark one.
    QColor haut, bas, bord, legende, ombre;
};

const Teinte Dore { QColor(0xff, 0xe2, 0x8a), QColor(0xc8, 0x86, 0x1e), QColor(0x5a, 0x36, 0x08),
    QColor(0x3a, 0x20, 0x06), QColor(0xff, 0xf4, 0xc8, 200) };
const Teinte Vert { QColor(0x8e, 0xe0, 0x7a), QColor(0x2a, 0x86, 0x3a), QColor(0x10, 0x3c, 0x18),
    QColor(0xff, 0xff, 0xf0), QColor(0x0c, 0x30, 0x10, 220) };
const Teinte Rouge { QColor(0xf4, 0x8a, 0x6a), QColor(0xa8, 0x2a, 0x1c), QColor(0x48, 0x0e, 0x08),
    QColor(0xff, 0xf6, 0xe8), QColor(0x40, 0x08, 0x04, 220) };
const Teinte Sarcelle { QColor(0x7a, 0xd0, 0xd0), QColor(0x1c, 0x6c, 0x78),
    QColor(0x08, 0x2c, 0x32), QColor(0xff, 0xff, 0xf4), QColor(0x04, 0x24, 0x2a, 220) };

// Corps d'un bouton bombé : contour sombre, dégradé, reflet en haut.
void corpsBouton(QPainter& p, const QRectF& r, double rayon, const Teinte& t)
{
    // Each layer covers the last: a translucent shadow 1.5 pixels lower, the gradient body with
    // its outline, a white highlight over the top 42 %, then an inner rim inset 1.5. The highlight
    // radius is rayon - 2, so rayon must exceed 2; callers pass 9 and 12. Antialiasing stays on
    // for whatever the caller draws next.
    p.setRenderHint(QPainter::Antialiasing);
    // Ombre portée sous le bouton.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(0, 1.5), rayon, rayon);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, t.haut);
    g.setColorAt(1.0, t.bas);
    p.setPen(QPen(t.bord, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, rayon, rayon);
    // Reflet : demi-pilule claire sur le haut.
    const QRectF reflet(r.left() + 3, r.top() + 2, r.width() - 6, r.height() * 0.42);
    QLinearGradient gr(reflet.topLeft(), reflet.bottomLeft());
    gr.setColorAt(0.0, QColor(255, 255, 255, 150));
    gr.setColorAt(1.0, QColor(255, 255, 255, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(gr);
    p.drawRoundedRect(reflet, rayon - 2, rayon - 2);
    // Liseré intérieur.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), rayon - 1.5, rayon - 1.5);
}

// The tip lies 0.55 × taille ahead of centre and the base 0.45 × taille behind, 1.2 × taille tall;
// for taille 10 pointing right, the tip is at +5.5, the base at -4.5 and 12 pixels high.
void triangle(QPainter& p, const QPointF& centre, double taille, bool versGauche, const QColor& c)
{
    const double s = versGauche ? -1.0 : 1.0;
    QPolygonF poly;
    poly << centre + QPointF(s * taille * 0.55, 0)
         << centre + QPointF(-s * taille * 0.45, -taille * 0.6)
         << centre + QPointF(-s * taille * 0.45, taille * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(poly);
}

// Bouton 100 × 40 ; fleche : -1 flèche à gauche, 1 à droite, 0 aucune.
QImage bouton(const QString& legende, const Teinte& t, int fleche = 0)
{
    QImage image = imageVide(100, 40, true);
    QPainter p(&image);
    corpsBouton(p, QRectF(1.5, 1.5, 97, 35.5), 9, t);
    QFont f = police(17, true);
    const QFontMetricsF mesure(f);
    const double largeurTexte = mesure.horizontalAdvance(legende);
    // The caption and, if present, one arrow with 16 pixels for it are centred as a group on x 50.
    // A 60-pixel caption with a left arrow gives place 76 and x 12: the arrow is centred at 17 and
    // the caption starts at 28. With a right arrow the caption spans 12..72 and the arrow sits at
    // 83.
    const double place = fleche != 0 ? largeurTexte + 16 : largeurTexte;
    double x = 50.0 - place / 2.0;
    // The band matches the body vertically, so caption and arrows centre on the body and not on
    // its shadow.
    const QRectF bande(0, 1.5, 100, 35.5);
    if (fleche < 0) {
        // Each arrow is drawn twice, the ombre copy one pixel lower first, so the caption colour
        // covers all but its bottom edge.
        triangle(p, QPointF(x + 5, bande.center().y() + 1), 10, true, t.ombre);
        triangle(p, QPointF(x + 5, bande.center().y()), 10, true, t.legende);
        x += 16;
    }
    texteCentre(
        p, QRectF(x, bande.top(), largeurTexte, bande.height()), legende, f, t.legende, t.ombre);
    if (fleche > 0) {
        const double xf = x + largeurTexte + 11;
        triangle(p, QPointF(xf, bande.center().y() + 1), 10, false, t.ombre);
        triangle(p, QPointF(xf, bande.center().y()), 10, false, t.legende);
    }
    return image;
}

// Trace un signe d'opération centré dans un carré de côté c.
void signe(QPainter& p, char op, double c, const QColor& couleur, double epaisseur)
{
    // Every sign is centred in the square with half-length l = 0.28 × c; for c = 40, l = 11.2, so
    // the plus arms span 22.4 pixels. The brush, in the same colour, is used only by the division
    // dots.
    const QPointF m(c / 2.0, c / 2.0);
    const double l = c * 0.28;
    p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(couleur);
    switch (op) {
    case '+':
        p.drawLine(m - QPointF(l, 0), m + QPointF(l, 0));
        p.drawLine(m - QPointF(0, l), m + QPointF(0, l));
        break;
    case '-':
        p.drawLine(m - QPointF(l, 0), m + QPointF(l, 0));
        break;
    // Each axis uses 0.78 × l, so a diagonal is about 1.1 × 2l long, close to the plus arms.
    case 'x':
        p.drawLine(m - QPointF(l * 0.78, l * 0.78), m + QPointF(l * 0.78, l * 0.78));
        p.drawLine(m - QPointF(l * 0.78, -l * 0.78), m + QPointF(l * 0.78, -l * 0.78));
        break;
    // The dots are drawn with the pen cleared, so radius 0.62 × epaisseur is their whole size.
    case '/': {
        p.drawLine(m - QPointF(l, 0), m + QPointF(l, 0));
        p.setPen(Qt::NoPen);
        const double r = epaisseur * 0.62;
        p.drawEllipse(m - QPointF(0, l * 0.78), r, r);
        p.drawEllipse(m + QPointF(0, l * 0.78), r, r);
        break;
    }
    // Any character other than the four above lands here and gives the equals sign, bars at ±0.42
    // × l.
    default: // '='
        p.drawLine(m + QPointF(-l, -l * 0.42), m + QPointF(l, -l * 0.42));
        p.drawLine(m + QPointF(-l, l * 0.42), m + QPointF(l, l * 0.42));
        break;
    }
}

// Grand signe : un bouton rond doré de 40 × 40.
QImage signeGrand(char op)
{
    // The translations add up: a thicker light copy is drawn 0.5 pixels up and the dark caption
    // colour 1.5 up, so the light copy shows as a rim, widest along the bottom edge.
    QImage image = imageVide(40, 40, true);
    QPainter p(&image);
    corpsBouton(p, QRectF(1.5, 1.5, 37, 36), 12, Dore);
    p.translate(0, -0.5);
    signe(p, op, 40, QColor(0xff, 0xf4, 0xc8, 200), 4.6);
    p.translate(0, -1);
    signe(p, op, 40, Dore.legende, 4.2);
    return image;
}

// Petit signe 20 × 20 posé sur le plateau : ivoire cerné de brun.
QImage signePetit(char op)
{
    // The ink strokes are 4.6 pixels wide and the ivory ones 2.4, leaving a 1.1-pixel dark border
    // on every side.
    QImage image = imageVide(20, 20, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    signe(p, op, 20, Palette::Encre, 4.6);
    signe(p, op, 20, Palette::Ivoire, 2.4);
    return image;
}

// Petit bouton d'annulation : pastille rouge et flèche de retour.
QImage annule()
{
    QImage image = imageVide(20, 20, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(8, 7), 11);
    g.setColorAt(0.0, QColor(0xff, 0x9a, 0x7a));
    g.setColorAt(1.0, QColor(0xa8, 0x22, 0x14));
    p.setPen(QPen(QColor(0x48, 0x0e, 0x08), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(10, 10), 8.8, 8.8);
    QPainterPath arc;
    arc.moveTo(13.6, 13.4);
    // arcTo first draws a straight line from the current point to the arc start at -40°, near
    // (13.7, 12.8), then sweeps 200° counterclockwise over the top to near (5.5, 8.4); the
    // triangle below that end, tip at (5.4, 13.2), is the arrowhead.
    arc.arcTo(QRectF(5.2, 5.4, 9.6, 9.0), -40, 200);
    p.setPen(QPen(QColor(0xff, 0xf6, 0xe8), 1.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPolygonF pointe;
    pointe << QPointF(2.9, 9.3) << QPointF(8.2, 9.3) << QPointF(5.4, 13.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf6, 0xe8));
    p.drawPolygon(pointe);
    return image;
}

// Anneau de repère autour d'un disque : or vif et halo.
QImage cercle(int diametre)
{
    QImage image = imageVide(diametre, diametre, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(diametre / 2.0, diametre / 2.0);
    // All four strokes share radius d/2 - 3, so the widest, the 6-pixel halo, just reaches the
    // edge: at 56, r = 25 and the halo spans 22..28. Each thinner stroke leaves a ring of the one
    // before, and the last arc lights 50° to 130°, across the top.
    const double r = diametre / 2.0 - 3.0;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xc0, 0x30, 80), 6.0));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x5a, 0x30, 0x04), 4.2));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xff, 0xcc, 0x3a), 2.6));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xff, 0xf4, 0xb8), 0.9));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
    return image;
}

QImage dosTuile()
{
    QImage image = imageVide(59, 77, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 59, 77);
    g.setColorAt(0.0, QColor(0x2a, 0x7a, 0x80));
    g.setColorAt(1.0, QColor(0x0e, 0x3a, 0x42));
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 58, 76), 5, 5);
    p.setPen(QPen(Palette::Laiton, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, 50, 68), 3, 3);
    // Losanges en semis, puis le Q du jeu au centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xa8, 0x3c, 70));
    // Seven rows from y 10 to 70, every other one shifted 5 pixels right; columns stop before x
    // 52, inside the brass border.
    for (int y = 10; y < 72; y += 10)
        for (int x = 10 + (y / 10 % 2) * 5; x < 52; x += 10) {
            QPolygonF losange;
            losange << QPointF(x, y - 2) << QPointF(x + 2, y) << QPointF(x, y + 2)
                    << QPointF(x - 2, y);
            p.drawPolygon(losange);
        }
    p.setBrush(QColor(0x14, 0x44, 0x4a));
    p.drawEllipse(QPointF(29.5, 38.5), 15, 15);
    texteCentre(p, QRectF(0, 0, 59, 77), QStringLiteral("Q"), police(26, true), Palette::Or,
        QColor(0, 0, 0, 150));
    return image;
}

} // namespace

QImage dessineTuile(int largeur, int hauteur, const QString& lettre)
{
    QImage image = imageVide(largeur, hauteur, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The full rectangle painted first becomes the darker edge; the face is shorter by 5 % of the
    // width, so the edge shows as a band at the bottom. For 59 × 77, rayon is about 5.3 and the
    // band about 4 pixels deep. The inner line's radius rayon - 2 stays positive only for widths
    // above about 22.
    const QRectF r(0.5, 0.5, largeur - 1.0, hauteur - 1.0);
    const double rayon = largeur * 0.09;
    // Tranche de la tuile (plus sombre), visible en bas.
    p.setPen(QPen(QColor(0x4a, 0x34, 0x1c), 1.0));
    p.setBrush(QColor(0xb8, 0xa0, 0x72));
    p.drawRoundedRect(r, rayon, rayon);
    // Face : ivoire, un peu plus claire en haut.
    const QRectF face(1.5, 1.5, largeur - 3.0, hauteur - 3.0 - largeur * 0.05);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0.0, QColor(0xff, 0xfa, 0xec));
    g.setColorAt(0.55, Palette::Ivoire);
    g.setColorAt(1.0, QColor(0xe6, 0xd6, 0xb0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, rayon - 1, rayon - 1);
    // Reflet en haut à gauche et filet gravé discret.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawLine(QPointF(face.left() + rayon, face.top() + 0.5),
        QPointF(face.right() - rayon, face.top() + 0.5));
    p.setPen(QPen(QColor(0xa0, 0x84, 0x58, 80), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(3, 3, -3, -3), rayon - 2, rayon - 2);
    // An empty letter leaves the face blank; the letter size is 42 % of the height, 32 pixels for
    // a 77-pixel tile.
    if (!lettre.isEmpty())
        texteCentre(p, face, lettre, police(int(hauteur * 0.42), true), Palette::Encre,
            QColor(255, 255, 255, 160));
    return image;
}

QImage dessineDisque(int diametre, const QString& nombre)
{
    QImage image = imageVide(diametre, diametre, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(diametre / 2.0, diametre / 2.0);
    // r is one pixel under the half-diameter; the ivory face has radius r - 3.5, leaving a
    // 3.5-pixel brass ring around it.
    const double r = diametre / 2.0 - 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(c + QPointF(0, 1.2), r, r);
    // Bord de laiton, puis la face ivoire légèrement creusée.
    QLinearGradient bord(0, 0, 0, diametre);
    bord.setColorAt(0.0, Palette::Or);
    bord.setColorAt(1.0, Palette::LaitonSombre);
    p.setPen(QPen(Palette::Contour, 1.0));
    p.setBrush(bord);
    p.drawEllipse(c, r, r);
    QRadialGradient face(c + QPointF(-r * 0.3, -r * 0.35), r * 1.1);
    face.setColorAt(0.0, QColor(0xff, 0xfc, 0xf2));
    face.setColorAt(0.7, Palette::Ivoire);
    face.setColorAt(1.0, QColor(0xd8, 0xc6, 0x9c));
    p.setPen(QPen(QColor(0x7a, 0x52, 0x14, 150), 0.8));
    p.setBrush(face);
    p.drawEllipse(c, r - 3.5, r - 3.5);
    // An empty number leaves the face blank; the size is 38 % of the diameter, 21 pixels at 56 and
    // 42 at 112.
    if (!nombre.isEmpty())
        texteCentre(p, QRectF(0, 0, diametre, diametre), nombre, police(int(diametre * 0.38), true),
            Palette::Encre, QColor(255, 255, 255, 150));
    return image;
}

void fabriquePieces(Atelier& atelier)
{
    // The plain tile and disc get empty text, so both are saved blank.
    atelier.enregistre(QStringLiteral("tuile"), dessineTuile(59, 77, QString()));
    atelier.enregistre(QStringLiteral("tuile-dos"), dosTuile());
    atelier.enregistre(QStringLiteral("disque"), dessineDisque(56, QString()));
    atelier.enregistre(QStringLiteral("cercle"), cercle(56));

    // Each entry pairs a file name and caption with a pointer to one of the file-scope teintes and
    // the arrow direction bouton expects.
    struct Legende {
        const char* fichier;
        QString texte;
        const Teinte* teinte;
        int fleche;
    };
    const Legende boutons[] = {
        { "bouton-quitter", QStringLiteral("Quitter"), &Rouge, 0 },
        { "bouton-rejouer", QStringLiteral("Rejouer"), &Dore, 0 },
        { "bouton-reglages", QStringLiteral("Réglages"), &Sarcelle, 0 },
        { "bouton-defi", QStringLiteral("Défi du jour"), &Vert, 0 },
        { "bouton-lettres", QStringLiteral("Lettres"), &Sarcelle, 0 },
        { "bouton-chiffres", QStringLiteral("Chiffres"), &Sarcelle, 0 },
        { "bouton-consonne", QStringLiteral("Consonne"), &Dore, 0 },
        { "bouton-voyelle", QStringLiteral("Voyelle"), &Dore, 0 },
        { "bouton-auto", QStringLiteral("Auto"), &Dore, 0 },
        { "bouton-valider", QStringLiteral("Valider"), &Vert, 0 },
        { "bouton-annuler", QStringLiteral("Annuler"), &Rouge, 0 },
        { "bouton-effacer", QStringLiteral("Effacer"), &Rouge, 0 },
        { "bouton-precedente", QStringLiteral("Préc."), &Dore, -1 },
        { "bouton-suivante", QStringLiteral("Suiv."), &Dore, 1 },
    };
    for (const Legende& b : boutons)
        atelier.enregistre(QLatin1String(b.fichier), bouton(b.texte, *b.teinte, b.fleche));

    // Each sign yields two files, the 40-pixel one under its name and the 20-pixel one with -petit
    // appended; 'x' draws the times sign and '=' reaches signe's default branch.
    const struct {
        const char* nom;
        char op;
    } signes[] = { { "op-plus", '+' }, { "op-moins", '-' }, { "op-fois", 'x' },
        { "op-divise", '/' }, { "egal", '=' } };
    for (const auto& s : signes) {
        atelier.enregistre(QLatin1String(s.nom), signeGrand(s.op));
        atelier.enregistre(QLatin1String(s.nom) + QStringLiteral("-petit"), signePetit(s.op));
    }
    // A fully transparent image the size of the small signs.
    atelier.enregistre(QStringLiteral("rien"), imageVide(20, 20, true));
    atelier.enregistre(QStringLiteral("annule"), annule());
}
