// La fenêtre du jeu dans une vue à l'échelle : réduite à la hauteur d'un écran trop petit
// dont le mode ne peut pas changer, ou agrandie à tout l'écran. Tout le plateau, dessins et
// clics compris, passe par la vue ; les textes et les formes s'y dessinent à l'échelle de
// l'écran, nets à toute taille.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

#include <functional>

class QGraphicsProxyWidget;

class VueEchelle : public QGraphicsView {
public:
    // `fenetre` (sans parent) s'y loge ; elle lui est rendue quand la vue disparaît.
    VueEchelle(QWidget* fenetre, double echelle);
    ~VueEchelle() override;

    // Fermer la vue, c'est fermer le jeu.
    std::function<void()> Fermeture;

    // Se montre sur toute la place que le bureau lui donne ; le plateau s'y met à l'échelle,
    // centré, avec des bandes autour.
    void occupeLaPlace();

    // Tout l'écran, le plateau agrandi autant qu'il tient en gardant sa forme, des bandes
    // noires autour ; ou le retour à la vue d'avant.
    void pleinEcran(bool plein);
    // L'échelle du plateau pour une vue de cette taille : jamais plus que 1 hors du plein
    // écran, où la vue ne sert qu'à réduire.
    static double echellePour(QSizeF plateau, QSizeF vue, bool agrandit);

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QGraphicsScene scene_;
    QGraphicsProxyWidget* logement_ = nullptr;
    bool suitLaPlace_ = false;
    bool pleinEcran_ = false;
    double echelleInitiale_ = 1.0;
};
