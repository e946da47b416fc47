// La ligne d'un tirage de lettres du solveur : un tirage accepté a neuf lettres de a à z,
// un refus s'explique en un message court et lisible.
#include "Exige.h"
#include "LectureTirages.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view ligne(reinterpret_cast<const char*>(donnees), taille);
    std::string erreur;
    const auto tirage = LectureTirages::lisTirageLettres(ligne, erreur);
    if (tirage) {
        exige(erreur.empty(), "un tirage accepté avec une erreur");
        exige(tirage->size() == 9, "un tirage qui n'a pas neuf lettres");
        for (const char c : *tirage)
            exige(c >= 'a' && c <= 'z', "une lettre hors de a..z");
        return 0;
    }
    exige(!erreur.empty(), "un refus sans explication");
    exige(erreur.size() <= 400, "une explication démesurée");
    exige(utf8Valide(erreur), "une explication qui n'est pas de l'UTF-8");
    return 0;
}
