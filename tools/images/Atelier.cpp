// L'atelier du fabricant d'images : hasard reproductible, bruit périodique,
// découpe masque/sprite, polices et écriture des fichiers.
#include "Atelier.h"

#include <QPainterPath>
#include <QTextStream>

#include <cmath>

// Xorshift32 steps the state in place. A zero state stays zero, so a seed must be non-zero for the
// sequence to vary.
std::uint32_t Hasard::suivant()
{
    // xorshift32 : court, rapide, et identique partout.
    etat ^= etat << 13;
    etat ^= etat >> 17;
    etat ^= etat << 5;
    return etat;
}

double Hasard::entre(double a, double b)
{
    // Dividing by 2^32 rather than 2^32−1 keeps the fraction below 1, so the result lies in [a,
    // b). For example, suivant() = 2^31 gives the midpoint of a and b.
    return a + (b - a) * (suivant() / 4294967296.0);
}

// The step is recomputed so that a whole number of cells (at least one) spans the image, which
// makes the noise wrap exactly at the edges. For example, largeur 100 with pasX 30 gives nx = 3
// and pasX = 33.33.
BruitPeriodique::BruitPeriodique(int largeur, int hauteur, int pasX, int pasY, std::uint32_t graine)
    : nx(std::max(1, largeur / pasX))
    , ny(std::max(1, hauteur / pasY))
    , pasX(double(largeur) / std::max(1, largeur / pasX))
    , pasY(double(hauteur) / std::max(1, hauteur / pasY))
{
    Hasard h(graine);
    // The grid holds nx × ny values in [0, 1), drawn in order from the seed, so the same seed
    // always yields the same texture.
    grille.resize(std::size_t(nx) * std::size_t(ny));
    for (double& v : grille)
        v = h.entre(0.0, 1.0);
}

double BruitPeriodique::valeur(double x, double y) const
{
    const double gx = x / pasX;
    const double gy = y / pasY;
    const double fx0 = std::floor(gx);
    const double fy0 = std::floor(gy);
    // Smoothstep easing removes the visible creases at cell borders: t = 0.5 stays 0.5, while t =
    // 0.25 becomes 0.15625.
    auto lisse = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = lisse(gx - fx0);
    const double ty = lisse(gy - fy0);
    // The index wraps even for negative cells. For v = −1 and n = 3, ((−1 % 3) + 3) % 3 = 2, so x
    // and x + largeur sample the same value.
    auto indice = [](long v, int n) { return int(((v % n) + n) % n); };
    const int x0 = indice(long(fx0), nx);
    const int x1 = indice(long(fx0) + 1, nx);
    const int y0 = indice(long(fy0), ny);
    const int y1 = indice(long(fy0) + 1, ny);
    auto g = [this](int i, int j) {
        return grille[std::size_t(j) * std::size_t(nx) + std::size_t(i)];
    };
    // Bilinear blend of the four surrounding grid values: first along x on both rows, then between
    // the rows along y.
    const double haut = g(x0, y0) + (g(x1, y0) - g(x0, y0)) * tx;
    const double bas = g(x0, y1) + (g(x1, y1) - g(x0, y1)) * tx;
    return haut + (bas - haut) * ty;
}

double bruitOctaves(const std::vector<BruitPeriodique>& octaves, double x, double y)
{
    double somme = 0.0;
    double poids = 1.0;
    double total = 0.0;
    for (const BruitPeriodique& o : octaves) {
        somme += poids * o.valeur(x, y);
        total += poids;
        // Each octave weighs 0.55 of the one before it. Dividing by the summed weights (1 + 0.55 =
        // 1.55 for two octaves) keeps the result in [0, 1).
        poids *= 0.55;
    }
    return somme / total;
}

Sprite decoupeSprite(const QImage& dessin)
{
    const QImage source = dessin.convertToFormat(QImage::Format_ARGB32);
    Sprite s;
    s.masque = QImage(source.size(), QImage::Format_RGB32);
    s.sprite = QImage(source.size(), QImage::Format_RGB32);
    const QRgb quasiNoir = qRgb(0x10, 0x10, 0x10);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* masque = reinterpret_cast<QRgb*>(s.masque.scanLine(y));
        QRgb* sprite = reinterpret_cast<QRgb*>(s.sprite.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = ligne[x];
            // Alpha at or above 128 counts as opaque: black in the mask, colour in the sprite.
            // Anything lower gives a white mask and a black sprite, the pair the game combines by
            // AND then XOR.
            if (qAlpha(c) >= 128) {
                masque[x] = qRgb(0, 0, 0);
                // Format non prémultiplié : la teinte du bord est déjà pleine.
                QRgb plein = qRgb(qRed(c), qGreen(c), qBlue(c));
                // Pure black in the sprite marks a transparent pixel, so opaque black is nudged to
                // 0x101010.
                if ((plein & 0xffffff) == 0)
                    plein = quasiNoir;
                sprite[x] = plein | 0xff000000u;
            } else {
                masque[x] = qRgb(255, 255, 255);
                sprite[x] = qRgb(0, 0, 0);
            }
        }
    }
    return s;
}

QFont police(int pixels, bool gras, bool etroite)
{
    QFont f(etroite ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QImage imageVide(int largeur, int hauteur, bool transparente)
{
    QImage image(largeur, hauteur,
        transparente ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparente ? Qt::transparent : Qt::black);
    return image;
}

QColor melange(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void texteCentre(QPainter& p, const QRectF& zone, const QString& texte, const QFont& f,
    const QColor& couleur, const QColor& ombre)
{
    // Save and restore leave the caller's font and pen unchanged.
    p.save();
    p.setFont(f);
    // The shadow is drawn 1 px lower and underneath the text. It is skipped entirely when its
    // alpha is zero.
    if (ombre.alpha() > 0) {
        p.setPen(ombre);
        p.drawText(zone.translated(0, 1), Qt::AlignCenter, texte);
    }
    p.setPen(couleur);
    p.drawText(zone, Qt::AlignCenter, texte);
    p.restore();
}

Atelier::Atelier(const QString& chemin)
    : dossier(chemin)
{
    if (!dossier.exists())
        reussi = QDir().mkpath(chemin);
}

void Atelier::enregistre(const QString& nom, const QImage& image)
{
    // Les images sans transparence sont écrites en RVB : plus petites, et
    // les copies ET/OU exclusif du jeu n'ont que faire d'un alpha.
    QImage aEcrire = image;
    if (!image.hasAlphaChannel())
        aEcrire = image.convertToFormat(QImage::Format_RGB888);
    else
        aEcrire = image.convertToFormat(QImage::Format_ARGB32);
    const QString chemin = dossier.filePath(nom + QStringLiteral(".png"));
    // A failed write is reported and recorded in reussi, but the remaining images are still
    // written.
    if (!aEcrire.save(chemin, "PNG")) {
        QTextStream(stderr) << "écriture impossible : " << chemin << '\n';
        reussi = false;
    }
}

void Atelier::enregistre(const QString& prefixeMasque, const QString& prefixeSprite,
    const QString& suffixe, const Sprite& s)
{
    enregistre(prefixeMasque + suffixe, s.masque);
    enregistre(prefixeSprite + suffixe, s.sprite);
}

QLinearGradient degradeLaiton(QPointF haut, QPointF bas, qreal milieu)
{
    QLinearGradient degrade(haut, bas);
    // Gold at the top, brass at milieu (0.45 for the reel frame), dark brass at the bottom.
    degrade.setColorAt(0.0, Palette::Or);
    degrade.setColorAt(milieu, Palette::Laiton);
    degrade.setColorAt(1.0, Palette::LaitonSombre);
    return degrade;
}
