// Le dialogue d'accord au changement de mode d'écran.
#include "AfficheForm.h"

#include "CopieImage.h"
#include "ImagesDecor.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

namespace {

// The dialog's size is given in twips and turned into pixels by Constantes::enPixels, like every
// position passed to place below.
constexpr int Largeur = 7200; // twips
constexpr int Hauteur = 3600;

// Un bouton de laiton à sa légende, à la taille voulue.
QPixmap boutonDialogue(const QString& legende, QSize taille)
{
    // The image starts transparent so that the corners outside the rounded rectangle show whatever
    // is behind the button.
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient laiton(0, 0, 0, taille.height());
    laiton.setColorAt(0, QColor(0xff, 0xd2, 0x5a));
    laiton.setColorAt(1, QColor(0xd8, 0xa8, 0x3c));
    p.setBrush(laiton);
    p.setPen(QPen(QColor(0x7a, 0x52, 0x14), 2));
    // The rectangle is inset by one pixel on each side so that the 2-pixel outline is not clipped
    // at the image's edges.
    p.drawRoundedRect(QRectF(1, 1, taille.width() - 2, taille.height() - 2), 8, 8);
    p.setPen(QColor(0x2a, 0x1d, 0x10));
    p.setFont(policeJeu(14));
    p.drawText(image.rect(), Qt::AlignCenter, legende);
    return image;
}

} // namespace

AfficheForm::AfficheForm(const QString& dossier)
    : QWidget(nullptr, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Quarnel"));
    setFixedSize(Constantes::enPixels(Largeur), Constantes::enPixels(Hauteur));
    // The background is tiled once into fond_ at the fixed size set just above, and paintEvent
    // only copies it.
    fond_ = QImage(size(), QImage::Format_RGB32);
    pave(fond_, imageDecor(QStringLiteral("accueil"), { 64, 64 }, QColor(58, 32, 16)));

    LogoFondPic = place(new BoiteImage(this), 240, 240, 2250, 1500);
    pave(LogoFondPic->surface(),
        imageDecor(QStringLiteral("logo-fond"), { 150, 100 }, QColor(30, 40, 60)));
    // LogoWeb is a child of LogoFondPic, so its position is relative to the logo frame and not to
    // the dialog.
    LogoWeb = place(new PanneauWeb(LogoFondPic), 75, 75, 2100, 1350);
    LogoWeb->setStyleSheet(
        QStringLiteral("QTextBrowser { background: transparent; border: none; }"));
    LogoWeb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogoWeb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString page = dossier + QStringLiteral("/logovel200.htm");
    // If the logo page is missing from dossier, a short inline HTML title is shown instead.
    if (QFileInfo::exists(page))
        LogoWeb->setSource(QUrl::fromLocalFile(page));
    else
        LogoWeb->setHtml(QStringLiteral(
            "<p align=center style='color:#ffd25a; font-size:22px'><b>QUARNEL</b></p>"));

    // Every label shares the same column and size, and only its top edge changes.
    const auto etiquette = [this](int top, const QString& texte) {
        Etiquette* e = place(new Etiquette(this), 2700, top, 4260, 720);
        e->setWordWrap(true);
        e->setFont(policeJeu(15));
        e->setStyleSheet(QStringLiteral("color: #f6ecd2;"));
        e->setCaption(texte);
        return e;
    };
    Label1 = etiquette(300, QStringLiteral("La résolution doit être changée en 1024 X 768"));
    Label2 = etiquette(1080, QStringLiteral("Elle sera restituée en sortant du programme"));

    // The pixmap size uses the same twips as the widgets placed below, so each button image
    // matches its widget exactly.
    const QSize bouton(Constantes::enPixels(3150), Constantes::enPixels(600));
    OkOuiCmd = place(new Image(this), 240, 2520, 3150, 600);
    OkOuiCmd->setPicture(boutonDialogue(QStringLiteral("Je suis d'accord"), bouton));
    OkNonCmd = place(new Image(this), 3810, 2520, 3150, 600);
    OkNonCmd->setPicture(boutonDialogue(QStringLiteral("Je ne suis pas d'accord"), bouton));
    OkOuiCmd->setAccessibleName(QStringLiteral("Je suis d'accord"));
    OkNonCmd->setAccessibleName(QStringLiteral("Je ne suis pas d'accord"));
    for (Image* b : { OkOuiCmd, OkNonCmd }) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
    }
    // Tab ne va que d'un bouton à l'autre : le logo n'est qu'une image.
    LogoWeb->setFocusPolicy(Qt::NoFocus);
    setTabOrder(OkOuiCmd, OkNonCmd);
    // primaryScreen can return null, and then the dialog keeps its default position.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void AfficheForm::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    // Fermeture is optional, and the close is accepted whether or not it is set.
    if (Fermeture)
        Fermeture();
}

void AfficheForm::keyPressEvent(QKeyEvent* evenement)
{
    Image* bouton = nullptr;
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Confirming keys press whichever button has focus, and any focus other than OkNonCmd
        // counts as OkOuiCmd.
        bouton = focusWidget() == OkNonCmd ? OkNonCmd : OkOuiCmd;
        break;
    case Qt::Key_Escape:
        // Escape always means refusal, whatever has focus.
        bouton = OkNonCmd;
        break;
    default:
        QWidget::keyPressEvent(evenement);
        return;
    }
    // A button with no Click handler makes the key do nothing.
    if (bouton->Click)
        bouton->Click();
}

void AfficheForm::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    // Focus goes to the accept button on each show, so Return accepts by default.
    OkOuiCmd->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void AfficheForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, fond_);
}
