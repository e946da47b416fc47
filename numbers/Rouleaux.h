// Les trois rouleaux de la cible, comme un compteur mécanique : chacun descend d'un
// pixel par pas, clique à chaque chiffre, ralentit avant son arrêt et s'arrête sur
// son chiffre de la cible.
#pragma once

#include <array>
#include <cstdint>

namespace RouleauxCible {

inline constexpr int HauteurChiffreRouleau = 40; // pixels
inline constexpr int LargeurChiffreRouleau = 33;

// Indices 1 à 3 : centaines, dizaines, unités ; l'entrée 0 reste vide.
struct Rouleaux {
    std::array<std::int16_t, 4> CompteCible {}; // le pas où le rouleau s'arrête
    std::array<std::int16_t, 4> ComptePas {}; // pas faits depuis le tirage
    std::array<std::uint8_t, 4> CompteChiffre {}; // chiffre dans la fenêtre du rouleau
    std::array<std::uint8_t, 4> CompteDécalage {}; // décalage, en pixels, dans ce chiffre

    // Les minuteries des rouleaux telles que les pas les règlent : intervalle en
    // millisecondes, marche ou arrêt.
    std::array<int, 4> intervalle {};
    std::array<bool, 4> actif {};
    // L'instant où le prochain pas de chaque rouleau est dû, en millisecondes depuis le
    // départ, au rythme exact des intervalles.
    std::array<double, 4> echeance {};
};

// Les arrêts des rouleaux pour cette cible : le rouleau k fait k tours de dix chiffres
// (quatre pour les unités quand la cible finit par 70, 80, 81, 82, 90, 91, 92 ou 93),
// puis son chiffre. Les trois rouleaux reviennent sur 0, à l'arrêt.
void prepareRouleaux(Rouleaux& r, int Cible);

// Les trois minuteries à 1 ms, et le premier rouleau en marche à l'instant 0.
void lanceRouleaux(Rouleaux& r);

struct PasRouleau {
    bool clic = false; // un chiffre de plus est passé
    bool arret = false; // le rouleau vient de s'arrêter
};

// Le pas du rouleau k (1 à 3), fait à son échéance. Le premier rouleau met en marche
// le deuxième au pas 40 et le troisième au pas 80 ; près de leur arrêt, les rouleaux
// allongent les intervalles (les leurs et ceux des suivants). Changer l'intervalle
// d'une minuterie la fait repartir de l'instant du pas.
PasRouleau avanceRouleau(Rouleaux& r, int k);

// Durée, en millisecondes, du départ à l'arrêt du dernier rouleau quand chaque pas
// tombe exactement à son échéance.
double dureeNominaleRouleaux(int Cible);

} // namespace RouleauxCible
