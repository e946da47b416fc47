// Ce que les deux plateaux ont en commun : un fond qui clignote quand le joueur égale
// l'ordinateur, et des animations menées par la plateforme, avec leurs bruitages.
#pragma once

#include "Choregraphie.h"
#include "Controles.h"
#include "CopieImage.h"
#include "Murs.h"

#include <utility>

class PlateauJeu : public BoiteImage {
public:
    // Le fond tel qu'il est, ou celui d'une égalité.
    void clignote(bool allume)
    {
        pave(surface(), allume ? fondEgalite_ : fond_);
        Refresh();
    }

protected:
    // `fond` pave le plateau ; `fondEgalite` est celui d'un plateau qui clignote.
    PlateauJeu(QWidget* parent, Plateforme& plateforme, Murs::Bruitage joue, const QImage& fond,
        const QImage& fondEgalite)
        : BoiteImage(parent)
        , plateforme_(&plateforme)
        , joue_(std::move(joue))
        , fond_(fond)
        , fondEgalite_(fondEgalite)
    {
    }

    Chorégraphie choregraphie() { return Chorégraphie(*plateforme_); }
    const QImage& fond() const { return fond_; }

    Plateforme* plateforme_;
    Murs::Bruitage joue_;

private:
    QImage fond_, fondEgalite_;
};
