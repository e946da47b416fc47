// Le dialogue qui demande l'accord du joueur avant de passer l'écran en 1024 × 768.
#pragma once

#include "Controles.h"

#include <functional>

class AfficheForm : public QWidget {
public:
    // `dossier` : le dossier de l'application, d'où vient la page du logo.
    explicit AfficheForm(const QString& dossier);

    Etiquette* Label1 = nullptr;
    Etiquette* Label2 = nullptr;
    Image* OkOuiCmd = nullptr;
    Image* OkNonCmd = nullptr;
    BoiteImage* LogoFondPic = nullptr;
    PanneauWeb* LogoWeb = nullptr;

    // Fermer le dialogue par sa case revient à refuser.
    std::function<void()> Fermeture;

protected:
    void closeEvent(QCloseEvent* evenement) override;
    // Au clavier : Entrée et Espace pressent le bouton qui a le focus (« Je suis d'accord »
    // d'abord), Échap refuse, Tab passe d'un bouton à l'autre.
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    QImage fond_;
};
