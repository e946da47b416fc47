// Les images du décor.
#include "ImagesDecor.h"

#include <QPainter>

namespace {

QString chemin(const QString& nom)
{
    // Names a PNG in the Qt resource system under :/images/.
    return QStringLiteral(":/images/") + nom + QStringLiteral(".png");
}

} // namespace

// taille is used only when the image is missing; a loaded image keeps its own size. Either way the
// result is RGB32, the format BitBlt's logical operations work on.
QImage imageDecor(const QString& nom, QSize taille, QColor siAbsente)
{
    QImage image(chemin(nom));
    if (image.isNull()) {
        image = QImage(taille, QImage::Format_RGB32);
        image.fill(siAbsente);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QPixmap pixmapDecor(const QString& nom, QSize taille)
{
    QPixmap image(chemin(nom));
    if (image.isNull()) {
        image = QPixmap(taille);
        // A missing picture becomes a transparent one of the requested size, so its widget shows
        // nothing.
        image.fill(Qt::transparent);
    }
    return image;
}

QPixmap boutonDecor(const QString& nom, const QString& legende)
{
    QPixmap image(chemin(nom));
    if (!image.isNull())
        return image;
    // With no image, a 100 × 40 button is drawn instead: a blue rounded rectangle with a gold
    // border and the caption centred in white.
    image = QPixmap(100, 40);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 90, 140));
    p.setPen(QPen(QColor(230, 200, 120), 2));
    p.drawRoundedRect(QRectF(1, 1, 98, 38), 8, 8);
    p.setPen(Qt::white);
    p.setFont(policeJeu(15));
    p.drawText(image.rect(), Qt::AlignCenter, legende);
    return image;
}

QFont policeJeu(int pixels)
{
    // Liberation Sans a les mesures de la police « arial » que le plateau demande.
    QFont police(QStringLiteral("Liberation Sans"));
    // Bold, sized in pixels rather than points, so text size does not depend on screen resolution.
    police.setBold(true);
    police.setPixelSize(pixels);
    return police;
}
