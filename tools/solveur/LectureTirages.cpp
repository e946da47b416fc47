// Lecture des lignes de tirage du solveur.
#include "LectureTirages.h"
#include "Sortie.h"

#include "Plaques.h"
#include "RechercheMots.h"

#include <charconv>

namespace LectureTirages {

// The words are views into ligne, so ligne must outlive the result. Runs of blanks produce no
// empty words, and an empty or all-blank line gives an empty vector.
std::vector<std::string_view> decoupe(std::string_view ligne)
{
    std::vector<std::string_view> mots;
    std::size_t p = 0;
    while (p < ligne.size()) {
        while (p < ligne.size() && (ligne[p] == ' ' || ligne[p] == '\t' || ligne[p] == '\r'))
            ++p;
        const std::size_t debut = p;
        while (p < ligne.size() && ligne[p] != ' ' && ligne[p] != '\t' && ligne[p] != '\r')
            ++p;
        if (p > debut)
            mots.push_back(ligne.substr(debut, p - debut));
    }
    return mots;
}

std::optional<TirageChiffres> lisTirageChiffres(std::string_view ligne, std::string& erreur)
{
    const auto mots = decoupe(ligne);
    // Exactly seven numbers are required, six plates then the target, whatever the spacing between
    // them.
    if (mots.size() != 7) {
        erreur = "il faut six plaques puis une cible, par exemple « 75 25 10 9 8 7 100 » ("
            + std::to_string(mots.size()) + " nombre(s) lu(s))";
        return std::nullopt;
    }
    std::array<int, 7> nombres {};
    for (std::size_t k = 0; k < 7; ++k) {
        const std::string_view mot = mots[k];
        const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), nombres[k]);
        // out_of_range with the whole word consumed means only digits, just too many of them, such
        // as "99999999999". That case gets its own message instead of "not an integer".
        if (ec == std::errc::result_out_of_range && fin == mot.data() + mot.size()) {
            erreur = "« " + SortieSolveur::cite(mot)
                + " » est bien trop grand pour une plaque ou une cible";
            return std::nullopt;
        }
        // A word with trailing characters, such as "12a", stops from_chars before the 'a', so fin
        // falls short of the end and the word is refused.
        if (ec != std::errc() || fin != mot.data() + mot.size()) {
            erreur = "« " + SortieSolveur::cite(mot) + " » n'est pas un nombre entier";
            return std::nullopt;
        }
    }
    const std::array<int, 6> plaques { nombres[0], nombres[1], nombres[2], nombres[3], nombres[4],
        nombres[5] };
    // The plates are checked against the reserve before the target, so a line that breaks both
    // rules reports the plates.
    if (!ReservePlaques::tirageDeLaReserve(plaques)) {
        erreur = "ces plaques ne sortent pas de la réserve (1 à 10, 25, 50 et 75 deux fois "
                 "chacune, 100 une seule fois)";
        return std::nullopt;
    }
    if (!ReservePlaques::cibleValide(nombres[6])) {
        erreur = "la cible " + std::to_string(nombres[6]) + " n'est pas entre 100 et 999";
        return std::nullopt;
    }
    TirageChiffres t;
    // Plates go to indexes 1 to 6; index 0 keeps the zero it was initialised with.
    for (int i = 1; i <= 6; ++i)
        t.Plaques[i] = plaques[i - 1];
    t.Cible = static_cast<std::int16_t>(nombres[6]);
    return t;
}

// Blanks anywhere are skipped and capitals are lowered, so "ABC DEF GHI" reads as "abcdefghi".
std::optional<std::string> lisTirageLettres(std::string_view ligne, std::string& erreur)
{
    std::string tirage;
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == ' ' || c == '\t' || c == '\r')
            continue;
        if (c >= 'A' && c <= 'Z') {
            tirage += static_cast<char>(c - 'A' + 'a');
        } else if (c >= 'a' && c <= 'z') {
            tirage += c;
        } else {
            // Le caractère entier, même écrit sur plusieurs octets (lettre accentuée).
            std::size_t fin = i + 1;
            // UTF-8 continuation bytes have the form 10xxxxxx. They are taken along so that "é",
            // two bytes long, is quoted whole rather than cut in half.
            while (fin < ligne.size() && (static_cast<unsigned char>(ligne[fin]) & 0xC0) == 0x80)
                ++fin;
            erreur = "« " + SortieSolveur::cite(ligne.substr(i, fin - i))
                + " » n'est pas une lettre de a à z";
            return std::nullopt;
        }
    }
    // The length is checked only after every character has been accepted, so a bad character is
    // reported before a wrong count.
    if (tirage.size() != RechercheMots::NbLettresTirage) {
        erreur = "il faut neuf lettres, par exemple « ABCDEFGHI » (" + std::to_string(tirage.size())
            + " lue(s))";
        return std::nullopt;
    }
    return tirage;
}

} // namespace LectureTirages
