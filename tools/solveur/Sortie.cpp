// Citations sûres et écritures vérifiées du solveur.
#include "Sortie.h"

#include <cerrno>
#include <sstream>

namespace SortieSolveur {

namespace {

// Counted in shown characters, not bytes: a printable ASCII byte, a whole valid UTF-8 sequence or
// one escaped byte each count as one.
constexpr std::size_t CitationMax = 60;

// La longueur de la suite UTF-8 valide qui commence en `i`, ou 0. Le deuxième octet a
// ses propres bornes : elles écartent les formes trop longues, les moitiés de paires UTF-16
// et ce qui dépasse U+10FFFF, qu'un terminal montrerait de travers.
std::size_t longueurUtf8(std::string_view t, std::size_t i)
{
    // Reads bytes as unsigned so comparisons against 0x80 and above hold even where char is
    // signed.
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = octet(i);
    std::size_t n = 0;
    unsigned char min = 0x80, max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            min = 0xA0;
        else if (c == 0xED)
            max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            min = 0x90;
        else if (c == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is rejected before its bytes are read. Example:
    // "é" is C3 A9, so n is 2 and A9 falls within 80..BF, giving 2.
    if (i + n > t.size() || octet(i + 1) < min || octet(i + 1) > max)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((octet(i + k) & 0xC0) != 0x80)
            return 0;
    return n;
}

} // namespace

std::string cite(std::string_view texte)
{
    static constexpr char Hexa[] = "0123456789abcdef";
    std::string s;
    std::size_t caracteres = 0;
    // The limit is checked at the top of each turn, so the ellipsis is added only when bytes
    // remain: a text of exactly 60 characters ends with no ellipsis.
    for (std::size_t i = 0; i < texte.size(); ++caracteres) {
        if (caracteres == CitationMax) {
            s += "…";
            break;
        }
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? longueurUtf8(texte, i) : 0; n > 0) {
            s.append(texte.substr(i, n));
            i += n;
        } else {
            s += "\\x";
            s += Hexa[c >> 4];
            s += Hexa[c & 0xF];
            ++i;
        }
    }
    return s;
}

bool ecrisTout(
    std::ostream& sortie, std::string_view texte, std::ostream& erreurs, std::string_view prefixe)
{
    // Cleared first, so that ENOSPC or EPIPE is reported only when set by this write or flush.
    errno = 0;
    sortie.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    sortie.flush();
    if (sortie)
        return true;
    const int cause = errno;
    erreurs << prefixe << "écriture impossible sur la sortie"
            << (cause == ENOSPC         ? " (plus de place)"
                       : cause == EPIPE ? " (plus personne ne lit)"
                                        : "")
            << " : arrêt\n";
    return false;
}

int ecrisAide(std::ostream& sortie, void (*aide)(std::ostream&), std::ostream& erreurs,
    std::string_view prefixe)
{
    // The help is built in memory first, so that it goes out through a single checked write.
    std::ostringstream texte;
    aide(texte);
    return ecrisTout(sortie, texte.str(), erreurs, prefixe) ? 0 : 1;
}

int traiteLot(const Lot& lot, const std::optional<std::string>& arguments, std::istream& entree)
{
    bool fautes = false;
    bool premier = true;
    bool ecritureRatee = false;
    const auto traite = [&](std::string_view tirage, const std::string& origine) {
        std::string erreur;
        const std::optional<std::string> reponse = lot.resous(tirage, erreur);
        if (!reponse) {
            lot.erreurs << lot.prefixe << origine << " : " << erreur << '\n';
            fautes = true;
            return;
        }
        // The first successful reply gets no separator, since a failed draw leaves `premier` set.
        // JSON replies are never separated.
        const std::string separation = lot.json || premier ? "" : "\n";
        ecritureRatee = !ecrisTout(lot.sortie, separation + *reponse, lot.erreurs, lot.prefixe);
        premier = false;
    };

    if (arguments) {
        traite(*arguments, "arguments");
    } else {
        std::string ligne;
        // `numero` also counts blank lines, so reported numbers match the input lines.
        for (long numero = 1; !ecritureRatee && std::getline(entree, ligne); ++numero) {
            if (ligne.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            traite(ligne, "ligne " + std::to_string(numero));
        }
    }
    return ecritureRatee || fautes ? 1 : 0;
}

} // namespace SortieSolveur
