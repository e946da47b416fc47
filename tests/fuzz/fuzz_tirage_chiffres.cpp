// La ligne d'un tirage de chiffres du solveur : un tirage accepté est jouable, un refus
// s'explique en un message court et lisible.
#include "Exige.h"
#include "LectureTirages.h"
#include "Plaques.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view ligne(reinterpret_cast<const char*>(donnees), taille);
    std::string erreur;
    const auto tirage = LectureTirages::lisTirageChiffres(ligne, erreur);
    if (tirage) {
        exige(erreur.empty(), "un tirage accepté avec une erreur");
        exige(
            ReservePlaques::tirageDeLaReserve(std::span<const int>(tirage->Plaques.data() + 1, 6)),
            "des plaques hors de la réserve");
        exige(ReservePlaques::cibleValide(tirage->Cible), "une cible hors de 100..999");
        return 0;
    }
    exige(!erreur.empty(), "un refus sans explication");
    exige(erreur.size() <= 400, "une explication démesurée");
    exige(utf8Valide(erreur), "une explication qui n'est pas de l'UTF-8");
    return 0;
}
