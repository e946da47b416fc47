/*
 * Turns the text a caller-supplied reader returns for each key into a Choix, and gives back every
 * key with its written form for saving. Each key starts from the Choix default and keeps it when
 * the key is absent or its text is rejected; a rejection also produces one line through the
 * optional warning callback. `lis` needs a non-empty Lecture, while `avertit` may be empty.
 * `politique` derives a turn's timing from the chosen duration.
 */
#include "Reglages.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Reglages {

namespace {

// Trims only spaces and tabs, from both ends, and returns a view into the same text, so it must
// not outlive it: "  42\t" gives "42".
std::string_view sansBlancs(std::string_view texte)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

// Un entier écrit seul, espaces autour permis ; rien d'autre.
std::optional<int> entier(std::string_view texte)
{
    texte = sansBlancs(texte);
    int valeur = 0;
    // The whole trimmed text must be one integer: " 45 " gives 45, but "4 5" fails because `fin`
    // stops at the inner space. Overflow, an empty text or a leading '+' also give nothing.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

// Comme le fichier de réglages les écrit : true ou false ; 1 et 0 aussi, écrits à la main.
std::optional<bool> booleen(std::string_view texte)
{
    texte = sansBlancs(texte);
    // Exactly these four spellings are accepted and case matters, so "True" is rejected.
    if (texte == "true" || texte == "1")
        return true;
    if (texte == "false" || texte == "0")
        return false;
    return std::nullopt;
}

std::string texteBooleen(bool valeur)
{
    return valeur ? "true" : "false";
}

// Lit une clé : absente, le défaut reste sans un mot ; écartée, il reste aussi, et la ligne
// dit la clé, la valeur écrite, ce qui est permis et ce qui vaut à la place.
template <class Valeur, class Lis>
void lisCle(const Lecture& lecture, const Avertissement& avertit, std::string_view clé,
    Valeur& valeur, const Lis& lisValeur, std::string_view permis, const std::string& défaut)
{
    // Absent key: nothing changes and nothing is said.
    const std::optional<std::string> écrit = lecture(clé);
    if (!écrit)
        return;
    // `valeur` is written only on a successful read, so the Choix default survives every other
    // case.
    if (const std::optional<Valeur> lue = lisValeur(*écrit)) {
        valeur = *lue;
        return;
    }
    // With no callback, a rejected value is dropped silently.
    if (avertit) {
        avertit("Quarnel : réglage " + std::string(clé) + " : « " + *écrit + " » n'est pas "
            + std::string(permis) + " ; " + défaut + ".");
    }
}

} // namespace

Choix lis(const Lecture& lecture, const Avertissement& avertit)
{
    Choix c;
    // The default text is built before the call, while `c.durée` still holds 300, so the line says
    // "le tour dure 300 s".
    lisCle(
        lecture, avertit, CleDuree, c.durée,
        [](std::string_view t) -> std::optional<int> {
            // It must be one of DureesPermises exactly: "90" parses but is rejected.
            const std::optional<int> d = entier(t);
            if (d
                && std::find(std::begin(DureesPermises), std::end(DureesPermises), *d)
                    != std::end(DureesPermises))
                return d;
            return std::nullopt;
        },
        "une durée permise (300, 180, 120, 60, 45, ou 0 pour sans limite)",
        "le tour dure " + std::to_string(c.durée) + " s");
    lisCle(
        lecture, avertit, CleNiveau, c.niveau,
        [](std::string_view t) { return Niveaux::depuisCle(sansBlancs(t)); },
        "un niveau (expert, confirme, amateur ou debutant)", "l'ordinateur joue en expert");
    lisCle(lecture, avertit, CleSonActif, c.sonActif, booleen, "true ou false",
        "les bruitages restent actifs");
    lisCle(
        lecture, avertit, CleVolume, c.volume,
        [](std::string_view t) -> std::optional<int> {
            const std::optional<int> v = entier(t);
            // Both bounds are inclusive: 0 and 100 pass, while 101 and -1 are rejected.
            if (v && *v >= 0 && *v <= 100)
                return v;
            return std::nullopt;
        },
        "un volume de 0 à 100", "le volume reste à " + std::to_string(c.volume));
    lisCle(lecture, avertit, CleBulle, c.bulle, booleen, "true ou false",
        "la bulle de définition reste montrée");
    lisCle(lecture, avertit, ClePleinEcran, c.pleinEcran, booleen, "true ou false",
        "le jeu reste dans sa fenêtre");
    return c;
}

std::vector<std::pair<std::string_view, std::string>> ecrit(const Choix& choix)
{
    // Booleans are written as true/false, and `booleen` reads them back. The level is written as
    // its key, which is the form `lis` reads.
    return {
        { CleDuree, std::to_string(choix.durée) },
        { CleNiveau, std::string(Niveaux::regle(choix.niveau).clé) },
        { CleSonActif, texteBooleen(choix.sonActif) },
        { CleVolume, std::to_string(choix.volume) },
        { CleBulle, texteBooleen(choix.bulle) },
        { ClePleinEcran, texteBooleen(choix.pleinEcran) },
    };
}

Temps::PolitiqueTemps politique(int durée)
{
    // Zero or negative gives an unlimited turn with no automatic draw.
    if (durée <= 0)
        return { 0, 0 };
    // Integer fifth: 300 gives 60, 180 gives 36, and 45 gives 9.
    return { durée, durée / 5 };
}

} // namespace Reglages
