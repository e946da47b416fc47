// La réponse de l'ordinateur au jeu de chiffres : celle de la recherche complète, ou, à un
// niveau moindre, le meilleur calcul qui ne prend pas plus d'un certain nombre de plaques.
#pragma once

#include "Solveur.h"

#include <array>
#include <cstdint>
#include <string>

namespace RechercheChiffres {

struct ReponseOrdinateur {
    std::int64_t valeur = 0;
    // Le calcul, écrit comme les solutions de la recherche complète (il se développe en
    // lignes de la même façon) ; vide quand aucun calcul n'a été trouvé.
    std::string texte;
    int plaques = 0;
    std::int64_t écart = 1000;

    bool exacte() const { return écart == 0 && !texte.empty(); }
    bool operator==(const ReponseOrdinateur&) const = default;
};

// La réponse que donne le relevé d'une recherche complète, lu juste après elle : la
// solution choisie, ou le résultat le plus proche.
ReponseOrdinateur reponseDuReleve(const ResultatSolveur& relevé, int Cible);

// Le meilleur résultat de tous les calculs de deux à `plaquesMax` plaques (au plus six) :
// la cible si un calcul l'atteint, sinon le plus proche. À écart égal, le moins de plaques
// l'emporte, comme dans la recherche complète, puis le premier rencontré. Toute valeur
// compte, même petite : c'est la réponse d'un joueur qui calcule moins loin, pas un
// raccourci de recherche. Les règles d'une ligne sont celles du jeu : un entier d'au moins
// 1, jamais de multiplication ni de division par 1. `Plaques` est numéroté de 1 à 6.
ReponseOrdinateur meilleurCalcul(
    const std::array<std::int32_t, 7>& Plaques, int Cible, int plaquesMax);

} // namespace RechercheChiffres
