// Les points d'un tour de chiffres.
#pragma once

#include "CalculBorne.h"
#include "Solveur.h"

#include <cstdint>

namespace PointsChiffres {

struct PointsTour {
    std::uint8_t joueur = 0;
    std::uint8_t ordinateur = 0;
    bool operator==(const PointsTour&) const = default;
};

// 8 et 8 si le joueur atteint la cible ; 6 et 6 s'il est aussi près que le meilleur
// résultat de l'ordinateur ; sinon 4 pour le joueur, et 8 ou 6 pour l'ordinateur selon
// qu'il a trouvé une solution exacte ou non.
PointsTour pointsChiffres(
    double valeurJoueur, int Cible, const RechercheChiffres::ResultatSolveur& relevé);

// Face à l'ordinateur d'un niveau moindre, qui peut manquer la cible quand le joueur
// l'atteint : chacun a 8 s'il l'atteint, sinon 6 s'il en est au moins aussi près que
// l'autre, sinon 4. Face à l'expert, ces points sont ceux de `pointsChiffres`.
PointsTour pointsFaceA(
    double valeurJoueur, int Cible, const RechercheChiffres::ReponseOrdinateur& ordinateur);

} // namespace PointsChiffres
