// La vue à l'échelle d'un petit écran.
#include "VueReduite.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>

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

void VueReduite::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (Fermeture)
        Fermeture();
}
