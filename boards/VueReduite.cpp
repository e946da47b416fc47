// La vue à l'échelle d'un petit écran.
#include "VueReduite.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>

#include <algorithm>
#include <cmath>

VueReduite::VueReduite(QWidget* fenetre, double echelle)
{
    logement_ = scene_.addWidget(fenetre);
    scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(fenetre->size())));
    setScene(&scene_);
    scale(echelle, echelle);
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

VueReduite::~VueReduite()
{
    // La fenêtre du jeu appartient à qui l'a créée, pas au logement de la scène.
    if (logement_)
        logement_->setWidget(nullptr);
}

void VueReduite::occupeLaPlace()
{
    suitLaPlace_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(Qt::black);
    showMaximized();
}

void VueReduite::resizeEvent(QResizeEvent* evenement)
{
    QGraphicsView::resizeEvent(evenement);
    if (!suitLaPlace_)
        return;
    const QSizeF plateau = scene_.sceneRect().size();
    if (plateau.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // Jamais plus grand que le plateau lui-même : la vue ne sert qu'à réduire.
    const double echelle
        = std::min({ 1.0, width() / plateau.width(), height() / plateau.height() });
    setTransform(QTransform::fromScale(echelle, echelle));
}

void VueReduite::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (Fermeture)
        Fermeture();
}
