/*
 * Keeps a game's score across tours. commenceTour opens a tour, termineTour adds its points once,
 * and nouvelle resets everything except the time policy, the last kind of tour and the pending
 * chosen draws.
 */
#include "Partie.h"

#include "Points.h"

void Partie::nouvelle()
{
    // Le genre du dernier tour reste : les murs qui tombent en dépendent.
    // Les tirages choisis attendent toujours leur tour.
    const Temps::PolitiqueTemps politique = politique_;
    // These are copied out first because assigning a fresh Partie below wipes every field,
    // including totals, counters and the clock.
    const Jeu jeu = jeu_;
    // The letters are moved rather than copied, since the reset replaces them anyway.
    auto lettres = std::move(lettresImposées_);
    auto chiffres = chiffresImposés_;
    *this = Partie();
    politique_ = politique;
    jeu_ = jeu;
    lettresImposées_ = std::move(lettres);
    chiffresImposés_ = chiffres;
}

void Partie::commenceTour(Jeu jeu)
{
    jeu_ = jeu;
    if (jeu == Jeu::Lettres)
        ++NbTiragesLettres_;
    else if (jeu == Jeu::Chiffres)
        ++NbTiragesChiffres_;
    horloge_.arrête();
    // Clearing tourFini_ arms termineTour. The flag starts true, so a termineTour before any tour
    // adds nothing.
    tourFini_ = false;
}

void Partie::termineTour(const ResultatTour& résultat)
{
    // A second call for the same tour returns here, so its points are never added twice.
    if (tourFini_)
        return;
    tourFini_ = true;
    horloge_.arrête();
    PointsJoueur_ = résultat.pointsJoueur;
    PointsOrdinateur_ = résultat.pointsOrdinateur;
    TotalJoueur_ = Points::ajoute(TotalJoueur_, PointsJoueur_);
    TotalOrdinateur_ = Points::ajoute(TotalOrdinateur_, PointsOrdinateur_);
}

std::int32_t Partie::Pourcentage() const
{
    return Points::pourcentage(TotalJoueur_, TotalOrdinateur_);
}
