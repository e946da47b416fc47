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
    void paintEvent(QPaintEvent* evenement) override;

private:
    QImage fond_;
};
