// Un tirage choisi par le joueur (un tirage de journal, de club) : ce que le jeu aurait pu
// tirer, et rien d'autre. Le tour suivant de ce genre le joue, puis les tirages redeviennent
// ceux du hasard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TirageImpose {

// Neuf lettres, et les tuiles du sac qui les portent, dans l'ordre du tirage.
struct Lettres {
    std::string lettres; // en capitales
    std::array<int, 9> tuiles {};
    bool operator==(const Lettres&) const = default;
};

// Six plaques de la réserve, dans l'ordre donné, et une cible de 100 à 999.
struct Chiffres {
    std::array<int, 6> plaques {};
    int cible = 0;
    bool operator==(const Chiffres&) const = default;
};

// Lit neuf lettres de a à z, en capitales ou non, les blancs ignorés. Le sac doit pouvoir
// les donner toutes ensemble. Sinon rien, et la raison en français dans `erreur`.
std::optional<Lettres> lisLettres(std::string_view texte, std::string& erreur);

// Lit six plaques (séparées par des blancs, des virgules ou des points-virgules) et une
// cible. Sinon rien, et la raison en français dans `erreur`.
std::optional<Chiffres> lisChiffres(
    std::string_view plaques, std::string_view cible, std::string& erreur);

} // namespace TirageImpose
