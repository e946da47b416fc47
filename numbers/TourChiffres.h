// L'état d'un tour de chiffres : tirage, rouleaux, relevé du solveur, solutions
// parcourues et calcul du joueur. Une simple valeur, remise à zéro d'un seul coup à
// chaque tirage (`chiffres = {}`).
#pragma once

#include "CalculBorne.h"
#include "CalculChiffres.h"
#include "Rouleaux.h"
#include "SolutionsDistinctes.h"
#include "Solveur.h"

#include <array>
#include <cstdint>

struct TourChiffres {
    // Tirage : les six plaques (1 à 6, triées par le solveur, la plus grande d'abord)
    // et la cible.
    std::array<std::int32_t, 7> Plaques {};
    std::int16_t Cible = 0;

    // Les rouleaux de la cible : arrêts, pas, chiffres, décalages, minuteries.
    RouleauxCible::Rouleaux rouleaux;
    // L'instant du départ des rouleaux, en millisecondes de l'horloge du système.
    double departRouleaux = 0;

    // Relevé du solveur, puis liste des solutions distinctes que le joueur parcourt.
    RechercheChiffres::ResultatSolveur relevé;
    Distinctes::ListeSolutions solutions; // SolutionsDistinctes, NbSolutionsDistinctes
    std::int32_t SolutionAffichée = 0; // au-delà de 32767 : un tirage en relève plus de 16 000
    // La réponse de l'ordinateur, à son niveau : le tour se compte face à elle.
    RechercheChiffres::ReponseOrdinateur ordinateur;

    // Le calcul du joueur, et le clignotement d'une ligne refusée.
    CalculChiffres calcul;
    std::int16_t CompteClignote = 0;
};
