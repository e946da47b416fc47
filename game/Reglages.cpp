#include "Reglages.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Reglages {

namespace {

// Un entier écrit seul, espaces autour permis ; rien d'autre.
std::optional<int> entier(std::string_view texte)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

} // namespace

Choix lis(const Lecture& lecture, const Avertissement& avertit)
{
    Choix choix;
    if (const std::optional<std::string> écrit = lecture(CleDuree)) {
        const std::optional<int> durée = entier(*écrit);
        if (durée
            && std::find(std::begin(DureesPermises), std::end(DureesPermises), *durée)
                != std::end(DureesPermises)) {
            choix.durée = *durée;
        } else if (avertit) {
            avertit("Quarnel : réglage " + std::string(CleDuree) + " : « " + *écrit
                + " » n'est pas une durée permise (300, 180, 120, 60, 45, ou 0 pour sans "
                  "limite) ; le tour dure "
                + std::to_string(choix.durée) + " s.");
        }
    }
    return choix;
}

Temps::PolitiqueTemps politique(int durée)
{
    if (durée <= 0)
        return { 0, 0 };
    return { durée, durée / 5 };
}

} // namespace Reglages
