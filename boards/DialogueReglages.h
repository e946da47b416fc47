// Le dialogue « Réglages » : la durée d'un tour, le niveau de l'ordinateur, les bruitages,
// la bulle des définitions, le plein écran, et l'accès au tirage imposé. Il montre des
// choix et rend ceux du joueur ; il ne lit ni n'écrit aucun fichier.
#pragma once

#include "Reglages.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QCheckBox;
class QSlider;
class QLabel;

class DialogueReglages : public QDialog {
public:
    DialogueReglages(QWidget* parent, const Reglages::Choix& choix);

    // Les choix tels que le joueur les a laissés, tenus à jour à chaque changement.
    const Reglages::Choix& choix() const { return choix_; }

    // « OK » : les choix du joueur. « Annuler », Échap ou la case de fermeture : rien.
    std::function<void(const Reglages::Choix&)> Accepte;
    // « Tirage imposé… » : le dialogue qui le demande.
    std::function<void()> DemandeTirage;

    // Les contrôles, pour les essais qui les manient comme un joueur.
    QComboBox* Duree = nullptr;
    QComboBox* Niveau = nullptr;
    QCheckBox* SonActif = nullptr;
    QSlider* Volume = nullptr;
    QCheckBox* Bulle = nullptr;
    QCheckBox* PleinEcran = nullptr;

private:
    Reglages::Choix choix_;
    QLabel* volumeLu_ = nullptr;
};
