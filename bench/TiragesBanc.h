// Les tirages des mesures, toujours les mêmes d'une exécution à l'autre, et les centiles
// qu'on en tire.
#pragma once

#include "Plaques.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace TiragesBanc {

// Des tirages comme en jeu : voyelle ou consonne au hasard, tuile prise sans remise
// dans le sac (A18 E30 I16 O12 U12 Y1 ; B4 C6 D6 F4 G4 H2 J1 K1 L10 M10 N12 P5 Q1 R12
// S12 T12 V4 W1 X1 Z1).
inline std::vector<std::string> tiragesDuSac(int nombre)
{
    constexpr std::string_view Voyelles = "aeiouy";
    constexpr std::array<int, 6> NbVoyelles = { 18, 30, 16, 12, 12, 1 };
    constexpr std::string_view Consonnes = "bcdfghjklmnpqrstvwxz";
    constexpr std::array<int, 20> NbConsonnes
        = { 4, 6, 6, 4, 4, 2, 1, 1, 10, 10, 12, 5, 1, 12, 12, 12, 4, 1, 1, 1 };
    std::string sacVoyelles, sacConsonnes;
    for (std::size_t i = 0; i < Voyelles.size(); ++i)
        sacVoyelles.append(static_cast<std::size_t>(NbVoyelles[i]), Voyelles[i]);
    for (std::size_t i = 0; i < Consonnes.size(); ++i)
        sacConsonnes.append(static_cast<std::size_t>(NbConsonnes[i]), Consonnes[i]);

    std::mt19937 hasard(1234567);
    std::vector<std::string> tirages;
    for (int n = 0; n < nombre; ++n) {
        std::string voyelles = sacVoyelles, consonnes = sacConsonnes, tirage;
        while (tirage.size() < 9) {
            std::string& tas = hasard() % 2 ? voyelles : consonnes;
            const std::size_t k = hasard() % tas.size();
            tirage += tas[k];
            tas.erase(k, 1);
        }
        tirages.push_back(tirage);
    }
    return tirages;
}

struct Tirage {
    std::array<std::int32_t, 7> Plaques {};
    std::int16_t Cible = 0;
};

// Toujours les mêmes tirages, d'une exécution à l'autre.
inline std::vector<Tirage> tiragesAuHasard(int nombre)
{
    std::mt19937_64 generateur(20240611);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    const auto hasard = [&] { return uniforme(generateur); };
    std::vector<Tirage> tirages(nombre);
    for (Tirage& t : tirages)
        ReservePlaques::tireChiffres(hasard, t.Plaques, t.Cible);
    return tirages;
}

inline double centile(std::vector<double> mesures, double fraction)
{
    std::sort(mesures.begin(), mesures.end());
    const auto rang = static_cast<std::size_t>(fraction * static_cast<double>(mesures.size() - 1));
    return mesures[rang];
}

} // namespace TiragesBanc
