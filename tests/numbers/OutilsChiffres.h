// Outils communs aux tests du jeu de chiffres : tirages au hasard reproductibles et lecture
// des nombres d'un texte de solution.
#pragma once

#include "Plaques.h"
#include "Solveur.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct TirageTest {
    std::array<std::int32_t, 7> Plaques {};
    std::int16_t Cible = 0;
};

// Des tirages de la vraie réserve, toujours les mêmes pour une graine donnée.
inline std::vector<TirageTest> tiragesAuHasard(int nombre, std::uint64_t graine)
{
    std::mt19937_64 generateur(graine);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    const auto hasard = [&] { return uniforme(generateur); };
    std::vector<TirageTest> tirages(static_cast<std::size_t>(nombre));
    for (TirageTest& t : tirages)
        ReservePlaques::tireChiffres(hasard, t.Plaques, t.Cible);
    return tirages;
}

// Les nombres écrits dans un texte de solution, dans l'ordre : ce sont ses plaques.
inline std::vector<std::int64_t> nombresDuTexte(std::string_view texte)
{
    std::vector<std::int64_t> nombres;
    for (std::size_t p = 0; p < texte.size(); ++p) {
        if (texte[p] < '0' || texte[p] > '9')
            continue;
        std::int64_t n = 0;
        for (; p < texte.size() && texte[p] >= '0' && texte[p] <= '9'; ++p)
            n = n * 10 + (texte[p] - '0');
        nombres.push_back(n);
    }
    return nombres;
}

inline int plaquesDuTexte(std::string_view texte)
{
    return static_cast<int>(nombresDuTexte(texte).size());
}

// Cherche un tirage neuf avec un relevé remis à zéro, comme le fait la fenêtre.
inline RechercheChiffres::ResultatSolveur cherche(RechercheChiffres::Solveur& solveur,
    std::array<std::int32_t, 7>& Plaques, std::int16_t Cible,
    RechercheChiffres::SuiviRecherche* suivi = nullptr)
{
    RechercheChiffres::ResultatSolveur relevé;
    relevé.remetAZero();
    solveur.ChiffresCherche(Plaques, Cible, relevé, suivi);
    return relevé;
}
