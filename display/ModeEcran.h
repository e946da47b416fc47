// Le mode d'écran : ce que le jeu lit au démarrage, et les règles qui décident du
// mode à appliquer quand on en change un ou plusieurs aspects.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ReglesEcran {

// Un mode d'affichage tel que le système le décrit.
struct ModeAffichage {
    std::int16_t largeur = 0;
    std::int16_t hauteur = 0;
    std::int16_t profondeur = 0; // bits par pixel
    std::int16_t frequence = 0; // hertz
    friend bool operator==(const ModeAffichage&, const ModeAffichage&) = default;
};

// La fenêtre du jeu a 768 lignes : un écran plus petit doit changer de mode.
inline constexpr int LignesFenetre = 768;
inline constexpr int ColonnesFenetre = 1024;
constexpr bool changementNecessaire(const ModeAffichage& mode)
{
    return mode.hauteur < LignesFenetre;
}

// L'échelle qui fait tenir la fenêtre sur un écran de `lignes` lignes quand son mode ne
// peut pas changer ; 1 s'il est assez grand.
constexpr double echellePourLignes(int lignes)
{
    return lignes > 0 && lignes < LignesFenetre ? double(lignes) / LignesFenetre : 1.0;
}

// Les règles selon les entrées nulles : un zéro garde la valeur appliquée en dernier.
enum class RegleMode { Aucune, ChangeResol, ChangeColor, ChangeFreq, ChangeAll };
std::string_view nomRegle(RegleMode regle);

// Le module de changement de mode : l'enregistrement passé au système, le mode trouvé au
// démarrage et le dernier mode appliqué (tout à 0 avant le premier changement).
struct ModChangeRes {
    ModeAffichage ModeEcran;
    ModeAffichage ModeInitial;
    ModeAffichage DernierMode;

    // L'enregistrement à appliquer pour ces quatre valeurs, ou rien quand toutes sont
    // nulles. Une combinaison qu'aucune règle ne nomme laisse l'enregistrement tel quel,
    // et il est appliqué tel quel.
    std::optional<ModeAffichage> ChangeRes(std::int16_t largeur, std::int16_t hauteur,
        std::int16_t profondeur, std::int16_t frequence);

    // Retient dans DernierMode les valeurs que la règle a posées.
    void MémoriseMode(std::int16_t largeur, std::int16_t hauteur, std::int16_t profondeur,
        std::int16_t frequence, RegleMode regle);
};

} // namespace ReglesEcran
