// La vue à l'échelle d'un petit écran, ou de tout l'écran.
#include "VueEchelle.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QScreen>

#include <algorithm>
#include <cmath>

VueEchelle::VueEchelle(QWidget* fenetre, double echelle)
{
    logement_ = scene_.addWidget(fenetre);
    // Une fenêtre déjà placée à l'écran garderait sa place dans la scène : le plateau part
    // de l'origine, où la vue l'attend.
    logement_->setPos(0, 0);
    scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(fenetre->size())));
    setScene(&scene_);
    scale(echelle, echelle);
    echelleInitiale_ = echelle;
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    setFixedSize(
        int(std::ceil(fenetre->width() * echelle)), int(std::ceil(fenetre->height() * echelle)));
    setWindowTitle(fenetre->windowTitle());
    // Les touches vont au plateau dès l'ouverture, sans clic préalable.
    setFocusPolicy(Qt::StrongFocus);
    scene_.setFocusItem(logement_);
}

VueEchelle::~VueEchelle()
{
    // La fenêtre du jeu appartient à qui l'a créée, pas au logement de la scène.
    if (logement_)
        logement_->setWidget(nullptr);
}

void VueEchelle::occupeLaPlace()
{
    suitLaPlace_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(Qt::black);
    showMaximized();
}

void VueEchelle::pleinEcran(bool plein)
{
    if (plein == pleinEcran_)
        return;
    pleinEcran_ = plein;
    if (plein) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setAlignment(Qt::AlignCenter);
        setBackgroundBrush(Qt::black);
        // Sans gestionnaire de fenêtres, personne n'agrandit la fenêtre plein écran : elle
        // prend d'elle-même la taille de son écran.
        if (const QScreen* ecran = screen())
            setGeometry(ecran->geometry());
        showFullScreen();
        return;
    }
    if (suitLaPlace_) {
        showMaximized();
        return;
    }
    // La vue d'un petit écran reprend sa taille fixe et son échelle.
    setBackgroundBrush(QBrush());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransform(QTransform::fromScale(echelleInitiale_, echelleInitiale_));
    const QSizeF plateau = scene_.sceneRect().size();
    setFixedSize(int(std::ceil(plateau.width() * echelleInitiale_)),
        int(std::ceil(plateau.height() * echelleInitiale_)));
    showNormal();
}

double VueEchelle::echellePour(QSizeF plateau, QSizeF vue, bool agrandit)
{
    if (plateau.isEmpty() || vue.isEmpty())
        return 1.0;
    const double tient = std::min(vue.width() / plateau.width(), vue.height() / plateau.height());
    return agrandit ? tient : std::min(1.0, tient);
}

void VueEchelle::resizeEvent(QResizeEvent* evenement)
{
    QGraphicsView::resizeEvent(evenement);
    if (!suitLaPlace_ && !pleinEcran_)
        return;
    const QSizeF plateau = scene_.sceneRect().size();
    if (plateau.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const double echelle = echellePour(plateau, QSizeF(size()), pleinEcran_);
    setTransform(QTransform::fromScale(echelle, echelle));
    // Une taille passagère plus petite a pu faire défiler la vue : le plateau revient au
    // centre.
    centerOn(scene_.sceneRect().center());
}

void VueEchelle::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (Fermeture)
        Fermeture();
}
