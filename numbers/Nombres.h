// Les nombres du plateau des chiffres : ils n'existent que comme légendes, écrites
// et relues ici, et leur police dépend de leur longueur.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Nombres {

// Écrit x sous sa forme décimale la plus courte qui se relit exactement, sans
// exposant (100 × 75 × 75 × 50 × 50 × 25 s'écrit 35156250000), avec `separateur`
// comme virgule décimale.
std::string ecritNombre(double x, char separateur);

// Relit une légende écrite par ecritNombre, quelle qu'ait été sa virgule (« , » ou
// « . ») ; std::nullopt si ce n'est pas un nombre.
std::optional<double> litNombre(std::string_view legende);

// Un résultat de ligne est accepté s'il est entier et au moins égal à 1.
bool resultatAccepte(double y);

// Le résultat refusé tel qu'on le montre : coupé aux centièmes, vers le bas, sur sa
// valeur écrite (les 15 chiffres significatifs d'un nombre qu'on lit).
double coupeAuxCentiemes(double x);

// La police d'une légende de nombre, selon sa longueur en caractères ; `haut` est le
// décalage vertical de l'étiquette dans son disque, en twips.
struct StyleNombre {
    const char* police;
    int taille; // en points
    bool gras;
    int haut;
    bool operator==(const StyleNombre&) const = default;
};
StyleNombre styleNombre(std::size_t longueur);

} // namespace Nombres
