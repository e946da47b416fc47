// Liste des solutions distinctes du jeu de chiffres : doublons retirés, ordre de la recherche.
#include "SolutionsDistinctes.h"

#include <string_view>
#include <unordered_set>

namespace Distinctes {

ListeSolutions construitSolutionsDistinctes(
    const RechercheChiffres::ResultatSolveur& relevé, const std::function<void()>& rendLaMain)
{
    ListeSolutions liste;
    liste.SolutionsDistinctes.emplace_back();
    if (relevé.NbSolutions < 1) {
        liste.SolutionsDistinctes.push_back(relevé.SolutionTexte[0]);
        return liste;
    }
    // Un tirage peut relever des milliers de solutions : un ensemble des textes déjà pris
    // remplace la comparaison avec toute la liste.
    std::unordered_set<std::string_view> dejaPris;
    dejaPris.reserve(static_cast<std::size_t>(relevé.NbSolutions) * 2);
    const std::string& choisie = relevé.SolutionTexte[relevé.SolutionChoisie];
    liste.SolutionsDistinctes.push_back(choisie);
    dejaPris.insert(choisie);
    for (std::int32_t i = 1; i <= relevé.NbSolutions; ++i) {
        if (rendLaMain)
            rendLaMain();
        const std::string& texte = relevé.SolutionTexte[i];
        if (dejaPris.insert(texte).second)
            liste.SolutionsDistinctes.push_back(texte);
    }
    liste.NbSolutionsDistinctes = static_cast<std::int32_t>(liste.SolutionsDistinctes.size()) - 1;
    return liste;
}

void recopieSolutionsDistinctes(
    const ListeSolutions& liste, RechercheChiffres::ResultatSolveur& relevé)
{
    for (std::int32_t k = 1; k <= liste.NbSolutionsDistinctes; ++k)
        relevé.SolutionTexte[k] = liste.SolutionsDistinctes[k];
}

} // namespace Distinctes
