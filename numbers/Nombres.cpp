// Les nombres du plateau des chiffres : écriture, relecture, acceptation, police.
#include "Nombres.h"

#include <charconv>
#include <cmath>

namespace Nombres {

std::string ecritNombre(double x, char separateur)
{
    // Le format fixe sans précision donne le plus court qui se relit exactement,
    // tous les chiffres écrits : jamais de « 3.51562e+10 ».
    char tampon[400];
    const auto [fin, erreur]
        = std::to_chars(std::begin(tampon), std::end(tampon), x, std::chars_format::fixed);
    if (erreur != std::errc())
        return std::string();
    std::string texte(tampon, fin);
    for (char& c : texte)
        if (c == '.')
            c = separateur;
    return texte;
}

std::optional<double> litNombre(std::string_view legende)
{
    if (legende.empty() || legende.size() > 400)
        return std::nullopt;
    std::string texte(legende);
    for (char& c : texte)
        if (c == ',')
            c = '.';
    double valeur = 0;
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    const auto [arret, erreur] = std::from_chars(debut, fin, valeur, std::chars_format::fixed);
    if (erreur != std::errc() || arret != fin || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

bool resultatAccepte(double y)
{
    return y >= 1 && std::trunc(y) == y;
}

double coupeAuxCentiemes(double x)
{
    // Les centièmes se prennent sur x × 100 écrit avec quinze chiffres significatifs,
    // comme un nombre qu'on lit : 23 ÷ 5 × 100 vaut 459,99999999999994 en binaire, qui
    // s'écrit 460, et le résultat montré est 4,6, pas 4,59.
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(
        std::begin(tampon), std::end(tampon), x * 100, std::chars_format::general, 15);
    double centiemes = x * 100;
    if (erreur == std::errc())
        std::from_chars(tampon, fin, centiemes);
    return std::floor(centiemes) / 100;
}

StyleNombre styleNombre(std::size_t longueur)
{
    if (longueur <= 4)
        return { "arial", 16, true, 15 };
    if (longueur <= 7)
        return { "arial", 10, true, 60 };
    if (longueur <= 9)
        return { "arial", 8, true, 75 };
    return { "arial narrow", 8, false, 60 };
}

} // namespace Nombres
