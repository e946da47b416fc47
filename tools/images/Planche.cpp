// Planche de revue : toutes les images d'un dossier sur une seule feuille
// (les sprites déjà composés sur leur fond), et une maquette de la fenêtre
// de jeu pour juger l'ensemble d'un coup d'oeil.
#include "Atelier.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QImage charge(const QDir& dossier, const QString& nom)
{
    // Loads `<nom>.png` from the folder and converts it to premultiplied ARGB32. A missing or
    // unreadable file gives a null image, and only the two textures in fabriquePlanche are checked
    // for that.
    return QImage(dossier.filePath(nom + QStringLiteral(".png")))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void pave(QPainter& p, const QRect& zone, const QImage& texture)
{
    // The clip rectangle is saved and restored so it does not leak into later drawing on the same
    // painter.
    p.save();
    p.setClipRect(zone);
    // Tiles start at the zone's top-left corner, and the clip cuts the last row and column. For
    // example, a 128 px texture over a 300 px wide zone is drawn at x offsets 0, 128 and 256, and
    // the last copy is cut to 44 px.
    for (int y = zone.top(); y < zone.bottom(); y += texture.height())
        for (int x = zone.left(); x < zone.right(); x += texture.width())
            p.drawImage(x, y, texture);
    p.restore();
}

// La composition du jeu : fond, puis ET du masque, puis OU exclusif du sprite.
QImage compose(const QImage& fond, const QImage& masque, const QImage& sprite)
{
    // Raster operations work bit by bit on the colour words, so all three images are brought to
    // RGB32 first. White is then all ones and black all zeros.
    QImage image = fond.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    // Where the mask is white, the AND keeps the background. Where it is black, the AND clears the
    // pixel to black.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, 0, masque.convertToFormat(QImage::Format_RGB32));
    // XOR then writes the sprite colour into the cleared pixels. A black sprite pixel leaves the
    // background untouched.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(0, 0, sprite.convertToFormat(QImage::Format_RGB32));
    return image;
}

QImage fondSous(const QImage& texture, const QSize& taille)
{
    // The image is not filled first; pave covers every pixel as long as the texture is not empty.
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    pave(p, image.rect(), texture);
    return image;
}

} // namespace

bool fabriquePlanche(const QString& dossierImages, const QString& sortie)
{
    const QDir dossier(dossierImages);
    const QImage feutre = charge(dossier, QStringLiteral("fond"));
    const QImage bois = charge(dossier, QStringLiteral("accueil"));
    // Sprites are composed on these two textures and every cell is backed with the felt, so the
    // sheet cannot be built without them.
    if (feutre.isNull() || bois.isNull())
        return false;
    const int largeur = 1280;
    // The sheet starts tall and is cropped to the used height when saved.
    QImage planche(largeur, 2400, QImage::Format_RGB32);
    planche.fill(QColor(0x26, 0x26, 0x2a));
    QPainter p(&planche);
    p.setRenderHint(QPainter::TextAntialiasing);
    int x = 12, y = 12, hauteurLigne = 0;
    // Group 1 is the family prefix and group 2 the sprite number. For example, "feu-sprite12"
    // gives "feu" and "12", and its mask is loaded as "feu-masque12".
    const QRegularExpression sprite(QStringLiteral("^(.*)-sprite(\\d+)$"));
    QString familleAvant;
    const QStringList fichiers
        = dossier.entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    for (const QString& fichier : fichiers) {
        const QString nom = QFileInfo(fichier).completeBaseName();
        // Masks get no cell of their own; they are only used when composing their sprite.
        if (nom.contains(QStringLiteral("-masque")))
            continue;
        QImage image = charge(dossier, nom);
        const auto m = sprite.match(nom);
        if (m.hasMatch()) {
            const QImage masque
                = charge(dossier, m.captured(1) + QStringLiteral("-masque") + m.captured(2));
            // Fire sprites are shown over the wood texture, and every other sprite over the felt.
            const QImage& texture = m.captured(1) == QStringLiteral("feu") ? bois : feutre;
            image = compose(fondSous(texture, image.size()), masque, image);
        }
        // Les petites images sont montrées au double.
        const int echelle = image.height() <= 40 ? 2 : 1;
        // For example, a 24×32 image is shown at 48×64, while a 60 px tall image keeps its size.
        const QSize taille = image.size() * echelle;
        // The family is the name up to the first hyphen or digit. "chiffre04" gives "chiffre" and
        // "engrenage-sprite0" gives "engrenage". A name with neither keeps the whole name, because
        // left(-1) returns the full string.
        const QString famille = nom.left(nom.indexOf(QRegularExpression(QStringLiteral("[-\\d]"))));
        // A new row starts when the image would cross the right margin, or when a new family
        // begins with an image wider than 200 px and the row is not already empty.
        if (x + taille.width() > largeur - 12
            || (famille != familleAvant && x > 12 && taille.width() > 200)) {
            x = 12;
            // The 22 px step leaves room for the 14 px label under the tallest image of the row.
            y += hauteurLigne + 22;
            hauteurLigne = 0;
        }
        familleAvant = famille;
        const QRect cadre(QPoint(x, y), taille);
        // The felt is drawn behind every cell, so transparent areas show the game's background.
        pave(p, cadre, feutre);
        p.drawImage(cadre, image);
        p.setPen(QColor(0xd8, 0xd0, 0xc0));
        p.setFont(police(10, false));
        p.drawText(QRect(x - 4, y + taille.height() + 2, std::max(taille.width() + 8, 40), 14),
            Qt::AlignLeft | Qt::AlignTop, nom);
        // The advance is at least 56 px, so the labels of narrow images do not run into each
        // other.
        x += std::max(taille.width(), 56) + 10;
        hauteurLigne = std::max(hauteurLigne, taille.height());
    }
    p.end();
    // The crop keeps the last row plus its label and a margin below it.
    return planche.copy(0, 0, largeur, y + hauteurLigne + 24).save(sortie, "PNG");
}

bool fabriqueMaquette(const QString& dossierImages, const QString& sortie)
{
    const QDir d(dossierImages);
    auto img = [&](const QString& nom) { return charge(d, nom); };
    QImage fenetre(1024, 768, QImage::Format_RGB32);
    QPainter p(&fenetre);
    // Everything drawn below lands on the felt. The sprites and the fire copy what is already
    // painted under them, so this order matters.
    pave(p, fenetre.rect(), img(QStringLiteral("fond")));
    // Panneaux web (hors du jeu) : simples encarts sombres.
    p.fillRect(QRect(796, 0, 228, 768), QColor(0, 0, 0, 70));
    p.fillRect(QRect(0, 580, 796, 188), QColor(0, 0, 0, 70));

    p.drawImage(0, 0, img(QStringLiteral("logo")));
    auto sprite = [&](const QString& prefixe, const QString& n, const QPoint& ou) {
        const QImage s = img(prefixe + QStringLiteral("-sprite") + n);
        // The window's current pixels under the sprite serve as its background, so the logo and
        // panels drawn before it show through.
        const QImage fond = fenetre.copy(QRect(ou, s.size()));
        p.drawImage(ou, compose(fond, img(prefixe + QStringLiteral("-masque") + n), s));
    };
    sprite(QStringLiteral("engrenage"), QStringLiteral("0"), QPoint(208, 16));
    sprite(QStringLiteral("dezoz"), QStringLiteral("07"), QPoint(456, 32));

    // Scores : joueur en haut, ordinateur en bas ; pourcentage à droite.
    auto nombre = [&](int valeur, int decalage, const QPoint& panneau, int places) {
        const QString t = QString::number(valeur);
        // Numbers are right-aligned in a fixed number of 16 px places. For 47 in 4 places at x
        // 296, x0 = 296 + 4 + 16·2 = 332, and the digits use "chiffre14" and "chiffre17" because
        // the offset is 10 and names are padded to two digits.
        const int x0 = panneau.x() + 4 + 16 * (places - int(t.size()));
        for (int k = 0; k < t.size(); ++k)
            p.drawImage(x0 + 16 * k, panneau.y() + 5,
                img(QStringLiteral("chiffre%1")
                        .arg(decalage + t.at(k).digitValue(), 2, 10, QLatin1Char('0'))));
    };
    p.drawImage(296, 32, img(QStringLiteral("panneau")));
    nombre(47, 10, QPoint(296, 32), 4);
    p.drawImage(296, 72, img(QStringLiteral("panneau")));
    nombre(52, 10, QPoint(296, 72), 4);
    p.drawImage(376, 32, img(QStringLiteral("panneau-pourcent")));
    // For 90 with offset 20 and 3 places, x0 = 376 + 4 + 16 = 396, and the images are "chiffre29"
    // then "chiffre20".
    nombre(90, 20, QPoint(376, 32), 3);
    p.drawImage(376, 72, img(QStringLiteral("panneau")));
    // Horloge 4:37.
    p.drawImage(568, 54, img(QStringLiteral("panneau")));
    p.drawImage(568 + 8, 59, img(QStringLiteral("chiffre04")));
    p.drawImage(568 + 32, 59, img(QStringLiteral("chiffre03")));
    p.drawImage(568 + 48, 59, img(QStringLiteral("chiffre07")));
    // The separator sits in the gap left between the hour at +8 and the minutes at +32.
    p.drawImage(568 + 24, 59, img(QStringLiteral("separateur")));

    // Plateau des chiffres : plaques, rouleaux, signes, une ligne de calcul.
    const QRect chiffres(8, 136, 661, 197);
    pave(p, chiffres, img(QStringLiteral("accueil")));
    p.setRenderHint(QPainter::Antialiasing);
    const int plaques[] = { 25, 50, 4, 7, 9, 100 };
    for (int k = 0; k < 6; ++k)
        p.drawImage(chiffres.left() + 14 + 62 * k, chiffres.top() + 12,
            dessineDisque(56, QString::number(plaques[k])));
    const QPoint cadre(chiffres.left() + 400, chiffres.top() + 12);
    for (int k = 0; k < 3; ++k)
        p.drawImage(cadre + QPoint(8 + 37 * k, 8),
            img(QStringLiteral("compte-chiffre%1").arg("742"[k] - '0')));
    // The frame is drawn after the three digits so that it lies over them.
    p.drawImage(cadre, img(QStringLiteral("compte-cadre")));
    const char* ops[] = { "op-plus", "op-moins", "op-fois", "op-divise" };
    for (int k = 0; k < 4; ++k)
        p.drawImage(chiffres.left() + 540 + 44 * (k % 2), chiffres.top() + 14 + 44 * (k / 2),
            img(QLatin1String(ops[k])));
    const QPoint ligne(chiffres.left() + 14, chiffres.top() + 96);
    p.drawImage(ligne, dessineDisque(40, QStringLiteral("25")));
    p.drawImage(ligne + QPoint(44, 10), img(QStringLiteral("op-fois-petit")));
    p.drawImage(ligne + QPoint(68, 0), dessineDisque(40, QStringLiteral("4")));
    p.drawImage(ligne + QPoint(112, 10), img(QStringLiteral("egal-petit")));
    p.drawImage(ligne + QPoint(136, 0), dessineDisque(40, QStringLiteral("100")));
    // The circle is offset by 8 px up and left so it surrounds the 40 px disc showing the result.
    p.drawImage(ligne + QPoint(136 - 8, -8), img(QStringLiteral("cercle")));
    p.drawImage(ligne + QPoint(184, 10), img(QStringLiteral("annule")));
    // Mur intérieur du côté des solutions, fermé.
    pave(p, QRect(chiffres.left() + 1 + 410, chiffres.top() + 100, 249, 96),
        img(QStringLiteral("mur")));

    // Plateau des lettres : mot en haut, tirage en bas.
    const QRect lettres(8, 356, 661, 197);
    pave(p, lettres, img(QStringLiteral("accueil")));
    const QString tirage = QStringLiteral("QUARNELSI");
    const QString mot = QStringLiteral("RAINES");
    for (int k = 0; k < 9; ++k) {
        // The first six positions draw the word's letters on the top row. Positions 6 to 8 draw
        // the remaining draw letters on the bottom row at the same columns.
        const bool dansLeMot = k < mot.size();
        if (dansLeMot)
            p.drawImage(
                lettres.left() + 12 + 72 * k, lettres.top() + 12, dessineTuile(59, 77, mot.at(k)));
        else
            p.drawImage(lettres.left() + 12 + 72 * k, lettres.top() + 108,
                dessineTuile(59, 77, tirage.at(k)));
    }
    const QImage feu = img(QStringLiteral("feu-sprite12"));
    // The fire sits on the top row in column 6, just after the six-letter word.
    const QPoint ouFeu(lettres.left() + 10 + 72 * 6, lettres.top() + 10);
    p.drawImage(ouFeu,
        compose(fenetre.copy(QRect(ouFeu, feu.size())), img(QStringLiteral("feu-masque12")), feu));

    // Colonne des boutons.
    const struct {
        const char* nom;
        int haut;
    } boutons[] = { { "bouton-quitter", 16 }, { "bouton-rejouer", 56 }, { "bouton-reglages", 96 },
        { "bouton-effacer", 136 }, { "bouton-valider", 176 }, { "bouton-chiffres", 288 },
        { "bouton-lettres", 360 }, { "bouton-consonne", 464 }, { "bouton-voyelle", 504 } };
    for (const auto& b : boutons)
        p.drawImage(684, b.haut, img(QLatin1String(b.nom)));
    p.end();
    return fenetre.save(sortie, "PNG");
}
