// Les points d'un tour de chiffres : le joueur face à la cible et au solveur.
#include "PointsChiffres.h"

#include <cmath>
#include <cstdlib>

namespace PointsChiffres {

PointsTour pointsChiffres(
    double valeurJoueur, int Cible, const RechercheChiffres::ResultatSolveur& relevé)
{
    if (valeurJoueur == Cible)
        return { 8, 8 };
    const double ecartJoueur = std::fabs(valeurJoueur - Cible);
    const int ecartOrdinateur = std::abs(relevé.SolutionValeur[relevé.SolutionChoisie] - Cible);
    if (ecartJoueur == ecartOrdinateur)
        return { 6, 6 };
    // L'ordinateur a une solution exacte dès qu'il en a relevé une : la case 1 n'existe
    // pas autrement.
    return { 4, static_cast<std::uint8_t>(relevé.NbSolutions >= 1 ? 8 : 6) };
}

PointsTour pointsFaceA(
    double valeurJoueur, int Cible, const RechercheChiffres::ReponseOrdinateur& ordinateur)
{
    const double écartJoueur = std::fabs(valeurJoueur - Cible);
    const auto écartOrdinateur = static_cast<double>(ordinateur.écart);
    const auto points = [](double écart, double autre) -> std::uint8_t {
        if (écart == 0)
            return 8;
        return écart <= autre ? 6 : 4;
    };
    return { points(écartJoueur, écartOrdinateur), points(écartOrdinateur, écartJoueur) };
}

} // namespace PointsChiffres
