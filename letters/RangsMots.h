// Le rang de fréquence des mots de la liste (data/rangs.txt) : l'ordinateur d'un niveau
// moindre ne connaît que les mots les plus courants, comme un joueur qui n'a pas appris
// le dictionnaire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RangsMots {

class TableRangs {
public:
    // Un mot a-z par ligne, le plus fréquent d'abord ; les lignes vides et celles qui
    // commencent par « # » sont sautées. Rend la faute, en français, si une ligne n'est pas
    // un mot de 2 à 9 lettres ou si un mot revient.
    static std::optional<TableRangs> lis(std::string_view texte, std::string& erreur);

    // 1 pour le mot le plus fréquent ; 0 pour un mot absent de la table.
    int rang(std::string_view mot) const;
    int taille() const { return static_cast<int>(rangs_.size()); }

    // Au-delà, le fichier n'est pas une table de rangs : on ne le lit pas.
    static constexpr std::size_t TailleMax = 4u << 20;

private:
    // Un mot tient dans un entier (cinq bits par lettre) : la table est un tableau trié
    // de paires (mot, rang), cherché par dichotomie.
    std::vector<std::pair<std::uint64_t, std::int32_t>> rangs_;
};

// Le mot de l'ordinateur qui ne connaît que les `motsConnus` mots les plus fréquents : le
// premier des mots trouvés (numérotés de 1 à NbMots dans l'ordre du jeu, les plus longs
// d'abord) dont le rang ne dépasse pas `motsConnus`. Rend sa place, ou 0 s'il n'en connaît
// aucun.
int placeMotConnu(const std::vector<std::string>& MotsTrouvés, int NbMots, const TableRangs& rangs,
    int motsConnus);

} // namespace RangsMots
