// Sous-commande « chiffres » : un tirage par ligne, la solution choisie développée en lignes
// ou le relevé complet en JSON.
#include "Chiffres.h"
#include "Json.h"
#include "Sortie.h"

#include "Developpement.h"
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

struct Tirage {
    std::array<std::int32_t, 7> Plaques {};
    std::int16_t Cible = 0;
};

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

// Lit « p1 p2 p3 p4 p5 p6 cible » ; en cas de faute, rend std::nullopt et l'explique dans
// `erreur`.
std::optional<Tirage> lisTirage(std::string_view ligne, std::string& erreur)
{
    const auto mots = decoupe(ligne);
    if (mots.size() != 7) {
        erreur = "il faut six plaques puis une cible, par exemple « 75 25 10 9 8 7 100 » ("
            + std::to_string(mots.size()) + " nombre(s) lu(s))";
        return std::nullopt;
    }
    std::array<int, 7> nombres {};
    for (std::size_t k = 0; k < 7; ++k) {
        const std::string_view mot = mots[k];
        const auto [fin, ec] = std::from_chars(mot.data(), mot.data() + mot.size(), nombres[k]);
        if (ec == std::errc::result_out_of_range && fin == mot.data() + mot.size()) {
            erreur = "« " + cite(mot) + " » est bien trop grand pour une plaque ou une cible";
            return std::nullopt;
        }
        if (ec != std::errc() || fin != mot.data() + mot.size()) {
            erreur = "« " + cite(mot) + " » n'est pas un nombre entier";
            return std::nullopt;
        }
    }
    const std::array<int, 6> plaques { nombres[0], nombres[1], nombres[2], nombres[3], nombres[4],
        nombres[5] };
    if (!tirageDeLaReserve(plaques)) {
        erreur = "ces plaques ne sortent pas de la réserve (1 à 10, 25, 50 et 75 deux fois "
                 "chacune, 100 une seule fois)";
        return std::nullopt;
    }
    if (!cibleValide(nombres[6])) {
        erreur = "la cible " + std::to_string(nombres[6]) + " n'est pas entre 100 et 999";
        return std::nullopt;
    }
    Tirage t;
    for (int i = 1; i <= 6; ++i)
        t.Plaques[i] = plaques[i - 1];
    t.Cible = static_cast<std::int16_t>(nombres[6]);
    return t;
}

// Le relevé tel quel, solutions dans l'ordre de la recherche et doublons compris.
std::string enJson(const Tirage& t, const ResultatSolveur& r)
{
    std::string s = "{\"plaques\":[";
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
    s += ",\"proche\":{\"valeur\":" + std::to_string(r.SolutionValeur[0]) + ",\"texte\":";
    ecrisChaineJson(r.SolutionTexte[0], s);
    s += ",\"plaques\":" + std::to_string(r.PlaquesProche) + "},\"solutions\":[";
    for (std::int32_t k = 1; k <= r.NbSolutions; ++k) {
        if (k > 1)
            s += ',';
        ecrisChaineJson(r.SolutionTexte[k], s);
    }
    s += "]}\n";
    return s;
}

void ecrisLignes(std::string_view texte, std::ostream& sortie)
{
    const auto lignes = developpe(texte);
    if (!lignes) {
        sortie << texte << '\n';
        return;
    }
    for (const LigneSolution& l : *lignes)
        sortie << l.gauche << ' ' << l.opérateur << ' ' << l.droite << " = " << l.résultat << '\n';
}

std::string enClair(const Tirage& t, const ResultatSolveur& r)
{
    std::ostringstream sortie;
    sortie << "Plaques :";
    for (int i = 1; i <= 6; ++i)
        sortie << ' ' << t.Plaques[i];
    sortie << "   Cible : " << t.Cible << '\n';
    const ListeSolutions liste = construitSolutionsDistinctes(r);
    if (r.NbSolutions >= 1) {
        ecrisLignes(r.SolutionTexte[r.SolutionChoisie], sortie);
        sortie << "Solutions distinctes : " << liste.NbSolutionsDistinctes << '\n';
    } else {
        sortie << "AUCUNE SOLUTION !\n";
        ecrisLignes(r.SolutionTexte[0], sortie);
        sortie << "Le plus proche : " << r.SolutionValeur[0] << ", à " << r.Écart
               << " de la cible\n";
        sortie << "Solutions distinctes : 0\n";
    }
    return sortie.str();
}

} // namespace

void aideChiffres(std::ostream& sortie)
{
    sortie << "quarnel-solveur chiffres [--json] [p1 p2 p3 p4 p5 p6 cible]\n"
              "  Cherche tous les calculs qui atteignent la cible avec les plaques, comme le jeu.\n"
              "  Sans plaques sur la ligne de commande, lit un tirage par ligne sur l'entrée\n"
              "  standard. Sans --json, montre la solution choisie ligne par ligne (ou le\n"
              "  résultat le plus proche) et le nombre de solutions distinctes ; avec --json,\n"
              "  écrit un objet JSON par tirage avec toutes les solutions relevées.\n";
}

int lanceChiffres(int argc, char** argv)
{
    bool json = false;
    // Un argument vide compte comme un tirage donné (et fautif), comme pour les lettres.
    bool tirageEnArguments = false;
    std::string arguments;
    for (int k = 0; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--aide" || arg == "--help" || arg == "-h") {
            aideChiffres(std::cout);
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9')) {
            std::cerr << "quarnel-solveur chiffres : option inconnue « " << cite(arg) << " »\n";
            aideChiffres(std::cerr);
            return 2;
        } else {
            tirageEnArguments = true;
            arguments += arg;
            arguments += ' ';
        }
    }

    Solveur solveur;
    ResultatSolveur relevé;
    bool fautes = false;
    bool premier = true;
    bool ecritureRatee = false;
    const auto traite = [&](std::string_view ligne, const std::string& origine) {
        std::string erreur;
        const auto tirage = lisTirage(ligne, erreur);
        if (!tirage) {
            std::cerr << "quarnel-solveur chiffres : " << origine << " : " << erreur << '\n';
            fautes = true;
            return;
        }
        Tirage t = *tirage;
        relevé.remetAZero();
        solveur.ChiffresCherche(t.Plaques, t.Cible, relevé);
        // Une ligne vide sépare deux tirages en clair.
        std::string reponse = json || premier ? std::string() : std::string("\n");
        reponse += json ? enJson(t, relevé) : enClair(t, relevé);
        ecritureRatee = !ecrisTout(std::cout, reponse, std::cerr, "quarnel-solveur chiffres : ");
        premier = false;
    };

    if (tirageEnArguments) {
        traite(arguments, "arguments");
    } else {
        std::string ligne;
        for (long numero = 1; !ecritureRatee && std::getline(std::cin, ligne); ++numero) {
            if (decoupe(ligne).empty())
                continue;
            traite(ligne, "ligne " + std::to_string(numero));
        }
    }
    if (ecritureRatee)
        return 1;
    return fautes ? 1 : 0;
}
