// Liste des solutions distinctes du jeu de chiffres, que le joueur parcourt après avoir joué.
#pragma once

#include "Solveur.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Distinctes {

struct ListeSolutions {
    // Cases 1 à NbSolutionsDistinctes ; la case 0 reste vide. Sans solution exacte, la case 1
    // garde le résultat le plus proche et NbSolutionsDistinctes vaut 0.
    std::vector<std::string> SolutionsDistinctes;
    std::int32_t NbSolutionsDistinctes = 0;
};

// Réduit les solutions du relevé à leurs textes distincts : la solution choisie d'abord, puis
// chaque autre texte à sa première apparition. `rendLaMain`, s'il est donné, est appelé une
// fois par solution relevée pour que la fenêtre reste vivante.
ListeSolutions construitSolutionsDistinctes(
    const RechercheChiffres::ResultatSolveur& relevé, const std::function<void()>& rendLaMain = {});

// Recopie la liste distincte sur les cases 1 à NbSolutionsDistinctes des textes du relevé, qui
// servent ensuite au parcours des solutions.
void recopieSolutionsDistinctes(
    const ListeSolutions& liste, RechercheChiffres::ResultatSolveur& relevé);

} // namespace Distinctes
