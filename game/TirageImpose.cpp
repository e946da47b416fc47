/*
 * Checks a draw the player imposes against what the game itself could draw. `lisLettres` folds
 * letters to capitals and gives each one its own tile from a freshly filled bag, failing when the
 * bag lacks enough copies of a letter. `lisChiffres` splits both texts into integers, checks the
 * plate count and each value's count against the reserve, then checks that there is exactly one
 * target and that it is valid. Both functions stop at the first problem, write a French sentence
 * into `erreur` and return nothing; on success `erreur` is left as it was.
 */
#include "TirageImpose.h"

#include "Plaques.h"
#include "SacLettres.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace TirageImpose {

namespace {

bool blanc(char c)
{
    // Commas and semicolons count as blanks, so "a,b;c" and "1, 2; 3" read the same as with
    // spaces.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';';
}

// Le caractère entier qui commence en `i`, même écrit sur plusieurs octets.
std::string_view caractere(std::string_view texte, std::size_t i)
{
    // Continuation bytes (10xxxxxx) are taken in, so a multi-byte character such as 'é' is quoted
    // whole. The quote is capped at 8 bytes.
    std::size_t fin = i + 1;
    while (fin < texte.size() && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80)
        ++fin;
    return texte.substr(i, std::min<std::size_t>(fin - i, 8));
}

// « n'en a qu'un », « n'en a que deux »…
std::string nEnAQue(int n, bool féminin)
{
    // Only 1 has a feminine form, 2 is spelled out, and larger counts stay in digits.
    if (n == 1)
        return féminin ? "n'en a qu'une" : "n'en a qu'un";
    return "n'en a que " + (n == 2 ? std::string("deux") : std::to_string(n));
}

} // namespace

std::optional<Lettres> lisLettres(std::string_view texte, std::string& erreur)
{
    Lettres tirage;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (blanc(c))
            continue;
        // Only ASCII letters are allowed, so any accented letter ends the reading with the quoted
        // character.
        if (c >= 'a' && c <= 'z') {
            tirage.lettres += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            tirage.lettres += c;
        } else {
            erreur = "« " + std::string(caractere(texte, i)) + " » n'est pas une lettre de A à Z.";
            return std::nullopt;
        }
    }
    // `tuiles` holds 9 entries, so exactly nine letters must remain once blanks are skipped.
    if (tirage.lettres.size() != tirage.tuiles.size()) {
        erreur = "Il faut neuf lettres (" + std::to_string(tirage.lettres.size()) + " données).";
        return std::nullopt;
    }
    // Slot 0 stays unused: tiles are numbered 1 to NbTuiles, and each slot holds its letter's
    // number with A as 1, matching `numero` below.
    std::array<std::uint8_t, SacLettres::NbTuiles + 1> sac {};
    SacLettres::remplitSac(sac);
    std::array<bool, SacLettres::NbTuiles + 1> prise {};
    for (std::size_t k = 0; k < tirage.lettres.size(); ++k) {
        const auto numero = static_cast<std::uint8_t>(tirage.lettres[k] - 'A' + 1);
        int tuile = 0;
        // Takes the lowest-numbered tile carrying this letter that is not yet taken, so repeated
        // letters get distinct tiles.
        for (int t = 1; t <= SacLettres::NbTuiles && tuile == 0; ++t) {
            if (sac.at(t) == numero && !prise.at(t))
                tuile = t;
        }
        // No free tile is left for this letter. The message counts every occurrence in the draw:
        // if the bag holds 2 of a letter and 3 are asked, the third one fails with "2" and "3
        // demandés".
        if (tuile == 0) {
            const auto dansLeSac = std::count(sac.begin() + 1, sac.end(), numero);
            const auto demandees
                = std::count(tirage.lettres.begin(), tirage.lettres.end(), tirage.lettres[k]);
            erreur = "Trop de " + std::string(1, tirage.lettres[k]) + " : le sac "
                + nEnAQue(static_cast<int>(dansLeSac), false) + " (" + std::to_string(demandees)
                + " demandés).";
            return std::nullopt;
        }
        // Marking the tile taken keeps a later copy of the same letter from reusing it.
        prise.at(tuile) = true;
        tirage.tuiles.at(k) = tuile;
    }
    return tirage;
}

std::optional<Chiffres> lisChiffres(
    std::string_view plaques, std::string_view cible, std::string& erreur)
{
    // Les nombres d'un texte : un mot qui n'en est pas un est cité tel quel.
    const auto nombres = [&erreur](std::string_view texte, std::vector<int>& lus) {
        // Splits on blanks. Each word must parse whole as an int and is appended to `lus`; the
        // first bad word stops reading, and at most 12 bytes of it are quoted.
        std::size_t p = 0;
        while (p < texte.size()) {
            while (p < texte.size() && blanc(texte[p]))
                ++p;
            const std::size_t debut = p;
            while (p < texte.size() && !blanc(texte[p]))
                ++p;
            // An empty word only happens at the end, after trailing blanks, and the loop then
            // exits.
            if (p == debut)
                continue;
            const std::string_view mot = texte.substr(debut, p - debut);
            int n = 0;
            const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), n);
            if (ec != std::errc() || fin != mot.data() + mot.size()) {
                erreur = "« " + std::string(mot.substr(0, 12)) + " » n'est pas un nombre entier.";
                return false;
            }
            lus.push_back(n);
        }
        return true;
    };
    std::vector<int> lues;
    if (!nombres(plaques, lues))
        return std::nullopt;
    if (lues.size() != 6) {
        erreur = "Il faut six plaques (" + std::to_string(lues.size()) + " données).";
        return std::nullopt;
    }
    const auto& réserve = ReservePlaques::Réserve;
    for (const int valeur : lues) {
        // Skips index 0, as with the bag, and counts how many plates of this value the reserve
        // holds.
        const auto dansLaReserve = std::count(réserve.begin() + 1, réserve.end(), valeur);
        if (dansLaReserve == 0) {
            erreur = "La plaque " + std::to_string(valeur)
                + " n'est pas dans la réserve (1 à 10, 25, 50, 75 et 100).";
            return std::nullopt;
        }
        // Checked for each plate read: three 100s fail if the reserve holds fewer than three.
        const auto demandees = std::count(lues.begin(), lues.end(), valeur);
        if (demandees > dansLaReserve) {
            erreur = "Trop de " + std::to_string(valeur) + " : la réserve "
                + nEnAQue(static_cast<int>(dansLaReserve), true) + " (" + std::to_string(demandees)
                + " demandées).";
            return std::nullopt;
        }
    }
    std::vector<int> lueCible;
    // Read with the same splitter, so " 500 " is accepted and "500 600" fails the count test
    // below.
    if (!nombres(cible, lueCible))
        return std::nullopt;
    if (lueCible.size() != 1) {
        erreur = "Il faut une cible, un seul nombre de 100 à 999.";
        return std::nullopt;
    }
    if (!ReservePlaques::cibleValide(lueCible.front())) {
        erreur = "La cible " + std::to_string(lueCible.front()) + " n'est pas entre 100 et 999.";
        return std::nullopt;
    }
    Chiffres tirage;
    // Plates keep the order they were given in.
    std::copy(lues.begin(), lues.end(), tirage.plaques.begin());
    tirage.cible = lueCible.front();
    return tirage;
}

} // namespace TirageImpose
