// La lecture ligne à ligne d'un texte déjà en mémoire, commune aux fichiers de données.
#pragma once

#include <algorithm>
#include <string_view>

namespace Lignes {

// Retire de `reste` sa première ligne et la rend, sans sa fin de ligne (« \n » ou « \r\n »).
inline std::string_view prochaineLigne(std::string_view& reste)
{
    const std::size_t fin = std::min(reste.find('\n'), reste.size());
    std::string_view ligne = reste.substr(0, fin);
    reste.remove_prefix(std::min(fin + 1, reste.size()));
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    return ligne;
}

} // namespace Lignes
