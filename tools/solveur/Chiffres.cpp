// Sous-commande « chiffres » : un tirage par ligne, la solution choisie développée en lignes
// ou le relevé complet en JSON.
#include "Chiffres.h"
#include "Json.h"
#include "LectureTirages.h"
#include "Sortie.h"

#include "CalculBorne.h"
#include "Developpement.h"
#include "Niveaux.h"
#include "Plaques.h"
#include "SolutionsDistinctes.h"
#include "Solveur.h"

#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// La réponse de l'ordinateur au niveau demandé : celle de la recherche complète en expert.
RechercheChiffres::ReponseOrdinateur reponse(const LectureTirages::TirageChiffres& t,
    const RechercheChiffres::ResultatSolveur& r, Niveaux::Niveau niveau)
{
    // Only a limit of 6 plates can reuse the full search's record; smaller limits are worked out
    // again by meilleurCalcul with that cap.
    const int plaquesMax = Niveaux::regle(niveau).plaquesMax;
    return plaquesMax >= 6 ? RechercheChiffres::reponseDuReleve(r, t.Cible)
                           : RechercheChiffres::meilleurCalcul(t.Plaques, t.Cible, plaquesMax);
}

// Le relevé tel quel, solutions dans l'ordre de la recherche et doublons compris.
std::string enJson(const LectureTirages::TirageChiffres& t,
    const RechercheChiffres::ResultatSolveur& r, const RechercheChiffres::ReponseOrdinateur& o)
{
    std::string s = "{\"plaques\":[";
    // Plates are read from indexes 1 to 6 of t.Plaques.
    for (int i = 1; i <= 6; ++i) {
        if (i > 1)
            s += ',';
        s += std::to_string(t.Plaques[i]);
    }
    s += "],\"cible\":" + std::to_string(t.Cible);
    s += ",\"nb_solutions\":" + std::to_string(r.NbSolutions);
    s += ",\"solution_choisie\":" + std::to_string(r.SolutionChoisie);
    s += ",\"plaques_solution\":" + std::to_string(r.PlaquesSolution);
    s += ",\"ecart\":" + std::to_string(r.Écart);
    // Index 0 of SolutionValeur and SolutionTexte holds the closest result, and the solutions
    // themselves are at indexes 1 to NbSolutions.
    s += ",\"proche\":{\"valeur\":" + std::to_string(r.SolutionValeur[0]) + ",\"texte\":";
    Json::ecrisChaineJson(r.SolutionTexte[0], s);
    s += ",\"plaques\":" + std::to_string(r.PlaquesProche) + "},\"solutions\":[";
    for (std::int32_t k = 1; k <= r.NbSolutions; ++k) {
        if (k > 1)
            s += ',';
        Json::ecrisChaineJson(r.SolutionTexte[k], s);
    }
    s += "],\"ordinateur\":{\"valeur\":" + std::to_string(o.valeur) + ",\"texte\":";
    Json::ecrisChaineJson(o.texte, s);
    s += ",\"plaques\":" + std::to_string(o.plaques) + ",\"ecart\":" + std::to_string(o.écart);
    s += "}}\n";
    return s;
}

void ecrisLignes(std::string_view texte, std::ostream& sortie)
{
    const auto lignes = Developpement::developpe(texte);
    // When the text cannot be expanded into steps, it is printed unchanged on one line.
    if (!lignes) {
        sortie << texte << '\n';
        return;
    }
    for (const Developpement::LigneSolution& l : *lignes)
        sortie << l.gauche << ' ' << l.opérateur << ' ' << l.droite << " = " << l.résultat << '\n';
}

std::string enClair(const LectureTirages::TirageChiffres& t,
    const RechercheChiffres::ResultatSolveur& r,
    const std::optional<RechercheChiffres::ReponseOrdinateur>& o, std::string_view niveau)
{
    std::ostringstream sortie;
    sortie << "Plaques :";
    for (int i = 1; i <= 6; ++i)
        sortie << ' ' << t.Plaques[i];
    sortie << "   Cible : " << t.Cible << '\n';
    // The distinct count is built from the whole record, including its duplicates.
    const Distinctes::ListeSolutions liste = Distinctes::construitSolutionsDistinctes(r);
    if (r.NbSolutions >= 1) {
        // SolutionChoisie is an index into the same 1-based solution texts.
        ecrisLignes(r.SolutionTexte[r.SolutionChoisie], sortie);
        sortie << "Solutions distinctes : " << liste.NbSolutionsDistinctes << '\n';
    } else {
        sortie << "AUCUNE SOLUTION !\n";
        ecrisLignes(r.SolutionTexte[0], sortie);
        sortie << "Le plus proche : " << r.SolutionValeur[0] << ", à " << r.Écart
               << " de la cible\n";
        sortie << "Solutions distinctes : 0\n";
    }
    // The computer's line appears only when --niveau was given, because lanceChiffres passes an
    // empty optional otherwise.
    if (o) {
        sortie << "Ordinateur (niveau " << niveau << ") : " << o->texte << " = " << o->valeur;
        if (o->écart == 0)
            sortie << ", exact";
        else
            sortie << ", à " << o->écart << " de la cible";
        sortie << ", " << o->plaques << " plaques\n";
    }
    return sortie.str();
}

} // namespace

void aideChiffres(std::ostream& sortie)
{
    sortie << "quarnel-solveur chiffres [--json] [--niveau N] [p1 p2 p3 p4 p5 p6 cible]\n"
              "  Cherche tous les calculs qui atteignent la cible avec les plaques, comme le jeu.\n"
              "  Sans plaques sur la ligne de commande, lit un tirage par ligne sur l'entrée\n"
              "  standard. Sans --json, montre la solution choisie ligne par ligne (ou le\n"
              "  résultat le plus proche) et le nombre de solutions distinctes ; avec --json,\n"
              "  écrit un objet JSON par tirage avec toutes les solutions relevées, et\n"
              "  \"ordinateur\" : {valeur, texte, plaques, ecart}, la réponse de l'ordinateur.\n"
              "  --niveau N (expert, confirme, amateur, debutant ; défaut expert) : la réponse\n"
              "  de l'ordinateur à ce niveau, qui ne calcule qu'avec 6, 5, 4 ou 3 plaques au\n"
              "  plus ; en clair, une ligne de plus la dit.\n";
}

int lanceChiffres(int argc, char** argv)
{
    bool json = false;
    std::optional<Niveaux::Niveau> niveau;
    // Un argument vide compte comme un tirage donné (et fautif), comme pour les lettres.
    bool tirageEnArguments = false;
    std::string arguments;
    for (int k = 0; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--niveau" || arg.starts_with("--niveau=")) {
            std::string_view valeur;
            // The 9 characters skipped are the length of "--niveau=".
            if (arg != "--niveau")
                valeur = arg.substr(9);
            else if (k + 1 < argc)
                valeur = argv[++k];
            niveau = Niveaux::depuisCle(valeur);
            if (!niveau) {
                std::cerr << "quarnel-solveur chiffres : niveau inconnu « "
                          << SortieSolveur::cite(valeur)
                          << " » (expert, confirme, amateur ou debutant)\n";
                return 2;
            }
        } else if (arg == "--aide" || arg == "--help" || arg == "-h") {
            return SortieSolveur::ecrisAide(
                std::cout, aideChiffres, std::cerr, "quarnel-solveur chiffres : ");
        } else if (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9')) {
            std::cerr << "quarnel-solveur chiffres : option inconnue « " << SortieSolveur::cite(arg)
                      << " »\n";
            aideChiffres(std::cerr);
            return 2;
        } else {
            tirageEnArguments = true;
            // All remaining arguments are joined with spaces into one line, read like a line from
            // standard input.
            arguments += arg;
            arguments += ' ';
        }
    }

    RechercheChiffres::Solveur solveur;
    RechercheChiffres::ResultatSolveur relevé;
    // The lambda handles one draw line. The solver and the record are shared by every line of the
    // batch.
    const SortieSolveur::Lot lot { std::cout, std::cerr, "quarnel-solveur chiffres : ", json,
        [&](std::string_view ligne, std::string& erreur) -> std::optional<std::string> {
            const auto tirage = LectureTirages::lisTirageChiffres(ligne, erreur);
            if (!tirage)
                return std::nullopt;
            LectureTirages::TirageChiffres t = *tirage;
            // The record is cleared before each search so that solutions from the previous draw do
            // not remain in it.
            relevé.remetAZero();
            solveur.ChiffresCherche(t.Plaques, t.Cible, relevé);
            // With no --niveau, the computer answers at expert level, but that answer is shown
            // only in JSON.
            const Niveaux::Niveau n = niveau.value_or(Niveaux::Niveau::Expert);
            const RechercheChiffres::ReponseOrdinateur o = reponse(t, relevé, n);
            if (json)
                return enJson(t, relevé, o);
            return enClair(
                t, relevé, niveau ? std::optional(o) : std::nullopt, Niveaux::regle(n).clé);
        } };
    // With draw arguments, only that single line is processed; otherwise lines are read from
    // standard input.
    return SortieSolveur::traiteLot(
        lot, tirageEnArguments ? std::optional(arguments) : std::nullopt, std::cin);
}
