// Les niveaux de l'ordinateur. À chacun, sa réponse se tire de règles simples qu'un joueur
// peut vérifier : aux lettres, il ne connaît que les mots les plus courants ; aux chiffres,
// il ne calcule pas avec plus d'un certain nombre de plaques. L'expert est l'ordinateur du
// jeu sans réglage : tous les mots, toutes les plaques.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Niveaux {

enum class Niveau : std::uint8_t { Expert, Confirmé, Amateur, Débutant };

struct Regle {
    Niveau niveau;
    std::string_view clé; // la valeur écrite dans les réglages et sur la ligne de commande
    std::string_view nom; // le nom que voit le joueur
    int motsConnus; // 0 : toute la liste
    int plaquesMax;
};

inline constexpr Regle Regles[] = {
    { Niveau::Expert, "expert", "Expert", 0, 6 },
    { Niveau::Confirmé, "confirme", "Confirmé", 40000, 5 },
    { Niveau::Amateur, "amateur", "Amateur", 20000, 4 },
    { Niveau::Débutant, "debutant", "Débutant", 8000, 3 },
};

constexpr const Regle& regle(Niveau niveau)
{
    for (const Regle& r : Regles) {
        if (r.niveau == niveau)
            return r;
    }
    return Regles[0];
}

constexpr std::optional<Niveau> depuisCle(std::string_view clé)
{
    for (const Regle& r : Regles) {
        if (r.clé == clé)
            return r.niveau;
    }
    return std::nullopt;
}

} // namespace Niveaux
