// Les contrôles du plateau.
#include "Controles.h"

#include <QPainter>

BoiteImage::BoiteImage(QWidget* parent)
    : EnTwips<QWidget>(parent)
{
    // The paint event fills every pixel, so Qt skips clearing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& BoiteImage::surface()
{
    // The surface follows the widget's pixel size lazily. On a size change, a new black image
    // receives the old content at its top-left, so drawings survive a resize. expandedTo keeps a
    // zero-sized widget from producing a null image.
    if (surface_.size() != size()) {
        QImage nouvelle(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        nouvelle.fill(Qt::black);
        if (!surface_.isNull()) {
            QPainter p(&nouvelle);
            p.drawImage(0, 0, surface_);
        }
        surface_ = nouvelle;
    }
    return surface_;
}

void BoiteImage::setPicture(const QPixmap& image)
{
    image_ = image;
    // A picture may contain transparency, so the widget is not opaque while it holds one and its
    // parent shows through. Clearing the picture restores opaque painting of the surface.
    setAttribute(Qt::WA_OpaquePaintEvent, image_.isNull());
    update();
}

void BoiteImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (image_.isNull())
        p.drawImage(0, 0, surface());
    else
        p.drawPixmap(0, 0, image_);
}

void BoiteImage::resizeEvent(QResizeEvent*)
{
    // Resizes the surface at once, so code drawing on it before the next paint already sees the
    // new size.
    surface();
}

Image::Image(QWidget* parent)
    : EnTwips<QWidget>(parent)
{
}

void Image::setPicture(const QPixmap& image)
{
    image_ = image;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    // With no picture nothing is drawn, and the parent stays visible.
    if (image_.isNull())
        return;
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.45);
    p.drawPixmap(0, 0, image_);
    // Une image qui prend le focus (un bouton de dialogue) le montre d'un liseré, même
    // tant que sa fenêtre n'est pas encore active : c'est elle que le clavier pressera.
    if (focusPolicy() != Qt::NoFocus && window()->focusWidget() == this) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x2a, 0x1d, 0x10), 2, Qt::DashLine));
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 6, 6);
    }
}

Etiquette::Etiquette(QWidget* parent)
    : EnTwips<QLabel>(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

ListeMots::ListeMots(QWidget* parent)
    : EnTwips<QListWidget>(parent)
{
}

void ListeMots::marqueMotOrdinateur(int ligne, const QString& niveau)
{
    QListWidgetItem* element = item(ligne);
    // A row outside the list yields no item and changes nothing.
    if (element == nullptr)
        return;
    QFont gras = element->font();
    gras.setBold(true);
    element->setFont(gras);
    element->setForeground(QColor(0x90, 0x10, 0x10));
    element->setText(element->text() + QStringLiteral(" \u25C4"));
    element->setToolTip(QStringLiteral("Le mot de l'ordinateur (niveau %1)").arg(niveau));
}

PanneauWeb::PanneauWeb(QWidget* parent)
    : EnTwips<QTextBrowser>(parent)
{
    // Clicked links are not followed inside the browser.
    setOpenLinks(false);
}

QVariant PanneauWeb::loadResource(int type, const QUrl& nom)
{
    if (!ressourcesFermees_)
        return EnTwips<QTextBrowser>::loadResource(type, nom);
    // Une réponse vide mais valide : sans elle, QTextDocument irait lire lui-même un
    // fichier local du même nom.
    if (type == QTextDocument::ImageResource) {
        QImage vide(1, 1, QImage::Format_ARGB32);
        vide.fill(Qt::transparent);
        return vide;
    }
    // Any other resource type gets an empty string.
    return QString();
}
