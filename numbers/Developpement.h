// Développement d'une solution du jeu de chiffres : son texte devient les lignes du tableau.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Developpement {

// Une ligne du tableau des solutions : opérande gauche, opérateur, opérande droite, résultat.
struct LigneSolution {
    std::int64_t gauche = 0;
    char opérateur = '+';
    std::int64_t droite = 0;
    std::int64_t résultat = 0;

    bool operator==(const LigneSolution&) const = default;
};

// Lit un texte de solution de gauche à droite, sans priorité entre opérateurs, chaque groupe
// entre parenthèses étant calculé d'abord (le dernier ouvert en premier) puis tenant lieu de
// nombre. Rend les lignes dans l'ordre où elles se forment ; l'opérande gauche de chaque ligne
// après la première d'une même chaîne est le résultat précédent. Rend std::nullopt pour un
// texte mal formé (caractère inconnu, parenthèses boiteuses, plus de trois groupes, division
// par zéro, opérande manquant).
std::optional<std::vector<LigneSolution>> developpe(std::string_view texte);

} // namespace Developpement
