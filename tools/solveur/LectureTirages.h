// La lecture d'une ligne de tirage du solveur, pour ses deux sous-commandes : ce qu'elle
// accepte et, sinon, l'explication en français, citée sans danger.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LectureTirages {

// Un tirage de chiffres, numéroté comme dans le jeu : plaques 1 à 6.
struct TirageChiffres {
    std::array<std::int32_t, 7> Plaques {};
    std::int16_t Cible = 0;
};

// Les mots d'une ligne, séparés par des espaces, tabulations ou retours chariot.
std::vector<std::string_view> decoupe(std::string_view ligne);

// Lit « p1 p2 p3 p4 p5 p6 cible » ; en cas de faute, rend std::nullopt et l'explique dans
// `erreur`.
std::optional<TirageChiffres> lisTirageChiffres(std::string_view ligne, std::string& erreur);

// Le tirage de lettres d'une ligne, sans blancs et en minuscules ; en cas de faute,
// std::nullopt et l'explication dans `erreur`.
std::optional<std::string> lisTirageLettres(std::string_view ligne, std::string& erreur);

} // namespace LectureTirages
