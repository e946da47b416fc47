// Les règles du changement de mode d'écran.
#include "ModeEcran.h"

namespace ReglesEcran {

// Returns the rule's name as text. Aucune, or any value outside the four named rules, falls
// through to an empty view.
std::string_view nomRegle(RegleMode regle)
{
    switch (regle) {
    case RegleMode::ChangeResol:
        return "ChangeResol";
    case RegleMode::ChangeColor:
        return "ChangeColor";
    case RegleMode::ChangeFreq:
        return "ChangeFreq";
    case RegleMode::ChangeAll:
        return "ChangeAll";
    case RegleMode::Aucune:
        break;
    }
    return {};
}

// A zero argument keeps the value from DernierMode, but only four patterns count: width with
// height, depth alone, frequency alone, or all four. For example, with DernierMode at 800×600, 16
// bits, 60 Hz, the call (0, 0, 32, 0) gives 800×600, 32 bits, 60 Hz.
std::optional<ModeAffichage> ModChangeRes::ChangeRes(
    std::int16_t largeur, std::int16_t hauteur, std::int16_t profondeur, std::int16_t frequence)
{
    const bool l = largeur != 0, h = hauteur != 0, p = profondeur != 0, f = frequence != 0;
    if (!l && !h && !p && !f)
        return std::nullopt;

    // Any other pattern, such as a width without a height, keeps Aucune. ModeEcran comes back as
    // the previous call left it, and DernierMode stays untouched.
    RegleMode regle = RegleMode::Aucune;
    if (l && h && !p && !f) {
        regle = RegleMode::ChangeResol;
        ModeEcran = { largeur, hauteur, DernierMode.profondeur, DernierMode.frequence };
    } else if (!l && !h && p && !f) {
        regle = RegleMode::ChangeColor;
        ModeEcran = { DernierMode.largeur, DernierMode.hauteur, profondeur, DernierMode.frequence };
    } else if (!l && !h && !p && f) {
        regle = RegleMode::ChangeFreq;
        ModeEcran = { DernierMode.largeur, DernierMode.hauteur, DernierMode.profondeur, frequence };
    } else if (l && h && p && f) {
        regle = RegleMode::ChangeAll;
        ModeEcran = { largeur, hauteur, profondeur, frequence };
    }
    if (regle != RegleMode::Aucune)
        MémoriseMode(largeur, hauteur, profondeur, frequence, regle);
    return ModeEcran;
}

// Only the fields the rule set are copied, so later zero arguments fall back to them.
void ModChangeRes::MémoriseMode(std::int16_t largeur, std::int16_t hauteur, std::int16_t profondeur,
    std::int16_t frequence, RegleMode regle)
{
    switch (regle) {
    case RegleMode::ChangeResol:
        DernierMode.largeur = largeur;
        DernierMode.hauteur = hauteur;
        break;
    case RegleMode::ChangeColor:
        DernierMode.profondeur = profondeur;
        break;
    case RegleMode::ChangeFreq:
        DernierMode.frequence = frequence;
        break;
    case RegleMode::ChangeAll:
        DernierMode = { largeur, hauteur, profondeur, frequence };
        break;
    case RegleMode::Aucune:
        break;
    }
}

} // namespace ReglesEcran
