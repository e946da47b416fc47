// Copies d'images pixel à pixel.
#include "CopieImage.h"

#include <QPainter>

void BitBlt(QImage& cible, int x, int y, int largeur, int hauteur, const QImage& source, int xs,
    int ys, Rop operation)
{
    // Nothing is drawn when either image is null.
    if (cible.isNull() || source.isNull())
        return;
    QPainter p(&cible);
    switch (operation) {
    // SrcCopy replaces target pixels outright; the other two combine source and target bit by bit,
    // as AND and XOR.
    case Rop::SrcCopy:
        p.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    case Rop::SrcAnd:
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case Rop::SrcInvert:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    }
    // Les opérations logiques ne valent que sur des pixels opaques de même format.
    const QImage opaque = source.format() == QImage::Format_RGB32
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    // Only the rectangle (xs, ys, largeur, hauteur) of the source is drawn, placed at (x, y);
    // whatever falls outside the target is clipped.
    p.drawImage(QPoint(x, y), opaque, QRect(xs, ys, largeur, hauteur));
}

void pave(QImage& cible, const QImage& texture)
{
    if (texture.isNull())
        return;
    const int w = texture.width();
    const int h = texture.height();
    // The <= bounds draw the last partial tile: a 250-pixel-wide target with a 100-pixel texture
    // gets tiles at 0, 100 and 200, the last clipped at 250.
    for (int i = 0; i <= cible.width() / w; ++i) {
        for (int j = 0; j <= cible.height() / h; ++j)
            BitBlt(cible, i * w, j * h, w, h, texture, 0, 0, Rop::SrcCopy);
    }
}

QImage composeImage(const QImage& fond, const QImage& masque, const QImage& dessin)
{
    // L'image part du blanc : le ET du fond la rend égale au fond.
    QImage image(fond.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    BitBlt(image, 0, 0, image.width(), image.height(), fond, 0, 0, Rop::SrcAnd);
    // Where the mask is black, the AND zeroes the pixel and the XOR then writes the drawing there.
    // Where the mask is white, the background is kept, and an XOR with black drawing pixels leaves
    // it unchanged.
    BitBlt(image, 0, 0, image.width(), image.height(), masque, 0, 0, Rop::SrcAnd);
    BitBlt(image, 0, 0, image.width(), image.height(), dessin, 0, 0, Rop::SrcInvert);
    return image;
}
