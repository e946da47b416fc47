// Réserve des plaques du jeu de chiffres : contrôle d'un tirage et tirage au hasard.
#include "Plaques.h"

#include <algorithm>
#include <cmath>

namespace ReservePlaques {

// Each value is counted among entries 1 to 27 and within the draw itself. A value missing from the
// reserve, including 0, or drawn more often than it appears there, such as three 75s, gives false.
// An empty draw gives true.
bool tirageDeLaReserve(std::span<const int> plaques)
{
    for (const int valeur : plaques) {
        const auto dansLaReserve = std::count(Réserve.begin() + 1, Réserve.end(), valeur);
        const auto dansLeTirage = std::count(plaques.begin(), plaques.end(), valeur);
        if (dansLaReserve == 0 || dansLeTirage > dansLaReserve)
            return false;
    }
    return true;
}

// For h in [0, 1), floor(h × 27 + 1) falls in 1 to 27, and an entry already taken is drawn again.
// The target floor(h × 900) + 100 lies in 100 to 999.
void tireChiffres(const std::function<double()>& hasard, std::array<std::int32_t, 7>& Plaques,
    std::int16_t& Cible)
{
    std::array<bool, 28> PlaqueSortie {};
    Plaques[0] = 0;
    for (int i = 1; i <= 6; ++i) {
        int k = 0;
        do
            k = static_cast<int>(std::floor(hasard() * 27 + 1));
        while (PlaqueSortie[k]);
        Plaques[i] = Réserve[k];
        PlaqueSortie[k] = true;
    }
    Cible = static_cast<std::int16_t>(std::floor(hasard() * 900) + 100);
}

// Each value takes the first unused reserve entry that holds it. Midpoints make tireChiffres land
// on exactly that entry: for k = 27, 26.5 / 27 × 27 + 1 = 27.5 gives 27.
std::vector<double> hasardPourTirage(std::span<const int> plaques, int cible)
{
    std::vector<double> valeurs;
    std::array<bool, 28> prise {};
    for (const int valeur : plaques) {
        int k = 1;
        while (k < static_cast<int>(Réserve.size()) && (Réserve[k] != valeur || prise[k]))
            ++k;
        if (k == static_cast<int>(Réserve.size()))
            return {};
        prise[k] = true;
        // Le milieu de l'intervalle qui donne l'entrée k.
        valeurs.push_back((k - 1 + 0.5) / 27.0);
    }
    valeurs.push_back((cible - 100 + 0.5) / 900.0);
    return valeurs;
}

} // namespace ReservePlaques
