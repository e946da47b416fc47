// La fenêtre du jeu réduite à la hauteur d'un écran trop petit dont le mode ne peut pas
// changer : tout le plateau, dessins et clics compris, passe par une vue à l'échelle.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

#include <functional>

class QGraphicsProxyWidget;

class VueReduite : public QGraphicsView {
public:
    // `fenetre` (sans parent) s'y loge ; elle lui est rendue quand la vue disparaît.
    VueReduite(QWidget* fenetre, double echelle);
    ~VueReduite() override;

    // Fermer la vue, c'est fermer le jeu.
    std::function<void()> Fermeture;

    // Se montre sur toute la place que le bureau lui donne ; le plateau s'y met à l'échelle,
    // centré, avec des bandes autour.
    void occupeLaPlace();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QGraphicsScene scene_;
    QGraphicsProxyWidget* logement_ = nullptr;
    bool suitLaPlace_ = false;
};
