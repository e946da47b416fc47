// Le dialogue « Tirage imposé » : neuf lettres, ou six plaques et une cible, que le
// prochain tour de ce genre jouera. Ce que le jeu ne pourrait pas tirer est refusé, la
// raison dite dans le dialogue, qui reste ouvert avec ce qui a été tapé.
#pragma once

#include "TirageImpose.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

class DialogueTirage : public QDialog {
public:
    DialogueTirage(QWidget* parent, const std::optional<TirageImpose::Lettres>& lettres,
        const std::optional<TirageImpose::Chiffres>& chiffres);

    // « OK » sur un tirage valable : ce qui a été donné (l'un, l'autre ou les deux).
    std::function<void(
        const std::optional<TirageImpose::Lettres>&, const std::optional<TirageImpose::Chiffres>&)>
        Accepte;

    // Le texte d'une saisie tel que les règles le lisent : les lettres accentuées
    // ramenées à leur lettre (é → e, ç → c, œ → oe).
    static std::string texteDeBase(const QString& saisie);

    QLineEdit* Lettres = nullptr;
    QLineEdit* Plaques = nullptr;
    QLineEdit* Cible = nullptr;
    QLabel* Erreur = nullptr;

private:
    void valide();
};
