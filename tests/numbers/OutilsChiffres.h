// Outils communs aux tests du jeu de chiffres : tirages au hasard reproductibles et lecture
// des nombres d'un texte de solution.
#pragma once

#include "Plaques.h"
#include "Solveur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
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

namespace OutilsChiffres {

// Tous les calculs, essayés un à un : deux nombres de la liste deviennent un seul, tant
// qu'aucun ne compte plus de `plaquesMax` plaques. Rend (écart, plaques) du meilleur.
struct Nombre {
    std::int64_t valeur;
    int plaques;
};
inline void essaieTout(std::vector<Nombre>& nombres, std::int64_t cible, int plaquesMax,
    std::pair<std::int64_t, int>& meilleur)
{
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        for (std::size_t j = i + 1; j < nombres.size(); ++j) {
            const Nombre a = nombres[i];
            const Nombre b = nombres[j];
            const int plaques = a.plaques + b.plaques;
            if (plaques > plaquesMax)
                continue;
            const std::int64_t x = std::max(a.valeur, b.valeur);
            const std::int64_t y = std::min(a.valeur, b.valeur);
            std::vector<std::int64_t> valeurs { x + y };
            if (x > y)
                valeurs.push_back(x - y);
            if (y != 1) {
                valeurs.push_back(x * y);
                if (x % y == 0)
                    valeurs.push_back(x / y);
            }
            for (std::int64_t v : valeurs) {
                meilleur = std::min(meilleur, { std::abs(v - cible), plaques });
                std::vector<Nombre> reste;
                for (std::size_t k = 0; k < nombres.size(); ++k) {
                    if (k != i && k != j)
                        reste.push_back(nombres[k]);
                }
                reste.push_back({ v, plaques });
                essaieTout(reste, cible, plaquesMax, meilleur);
            }
        }
    }
}

inline std::pair<std::int64_t, int> meilleurNaif(const TirageTest& t, int plaquesMax)
{
    std::vector<Nombre> nombres;
    for (int i = 1; i <= 6; ++i)
        nombres.push_back({ t.Plaques[i], 1 });
    std::pair<std::int64_t, int> meilleur { 1'000'000'000, 0 };
    essaieTout(nombres, t.Cible, plaquesMax, meilleur);
    return meilleur;
}

} // namespace OutilsChiffres
