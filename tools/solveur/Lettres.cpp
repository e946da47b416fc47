// Sous-commande « lettres » : un tirage par ligne, les mots trouvés un par ligne ou un
// objet JSON par tirage.
#include "Lettres.h"
#include "Json.h"
#include "LectureTirages.h"
#include "Sortie.h"

#include "Dictionnaire.h"
#include "DossierDonnees.h"
#include "RechercheMots.h"

#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Prefixe = "quarnel-solveur lettres : ";

std::string enJson(const RechercheMots::ResultatRecherche& r)
{
    std::string s = "{\"tirage\":";
    Json::ecrisChaineJson(r.LettresTirées, s);
    s += ",\"mots\":[";
    for (int i = 1; i <= r.NbMots; ++i) {
        if (i > 1)
            s += ',';
        Json::ecrisChaineJson(r.MotsTrouvés[static_cast<std::size_t>(i)], s);
    }
    s += "]}\n";
    return s;
}

std::string enClair(const RechercheMots::ResultatRecherche& r)
{
    // Chaque tirage a sa réponse visible, pour qu'un lot se relise ligne à ligne.
    if (r.NbMots == 0)
        return "(aucun mot)\n";
    std::string s;
    for (int i = 1; i <= r.NbMots; ++i) {
        s += r.MotsTrouvés[static_cast<std::size_t>(i)];
        s += '\n';
    }
    return s;
}

} // namespace

void aideLettres(std::ostream& sortie)
{
    sortie << "quarnel-solveur lettres [--json] [LETTRES]\n"
              "  Trouve tous les mots de 2 à 9 lettres que permet un tirage de neuf lettres,\n"
              "  dans l'ordre du jeu : les plus longs d'abord, le premier est celui de\n"
              "  l'ordinateur. Sans lettres sur la ligne de commande, lit un tirage par ligne\n"
              "  sur l'entrée standard. Sans --json, écrit un mot par ligne (une ligne vide\n"
              "  entre deux tirages) ; avec --json, un objet par tirage :\n"
              "  {\"tirage\":\"abcdefghi\",\"mots\":[...]}.\n";
}

int modeLettres(const std::vector<std::string>& arguments, const std::filesystem::path& dossier,
    std::istream& entree, std::ostream& sortie, std::ostream& erreurs)
{
    bool json = false;
    // Un argument vide compte comme un tirage donné (et fautif), comme pour les chiffres.
    bool tirageEnArguments = false;
    std::string lettres;
    for (const std::string& arg : arguments) {
        if (arg == "--json") {
            json = true;
        } else if (arg == "--aide" || arg == "--help" || arg == "-h") {
            return SortieSolveur::ecrisAide(sortie, aideLettres, erreurs, Prefixe);
        } else if (!arg.empty() && arg[0] == '-') {
            erreurs << Prefixe << "option inconnue « " << SortieSolveur::cite(arg) << " »\n";
            aideLettres(erreurs);
            return 2;
        } else {
            tirageEnArguments = true;
            lettres += arg;
        }
    }

    const std::string chemin = (dossier / "Dico.txt").string();
    Dictionnaire::TableDico Dico;
    {
        std::string tampon;
        auto erreur = Dictionnaire::litFichier(chemin, tampon);
        if (!erreur)
            erreur = Dictionnaire::decode(tampon, Dico, {});
        if (erreur) {
            erreurs << Prefixe << Dictionnaire::messageErreur(*erreur, chemin) << '\n';
            return 2;
        }
    }
    RechercheMots::BornesBlocs BlocDébut {};
    RechercheMots::BornesBlocs BlocFin {};
    Dictionnaire::remplitBlocs(BlocDébut, BlocFin);

    RechercheMots::ResultatRecherche résultat;
    bool fautes = false;
    bool premier = true;
    bool ecritureRatee = false;
    const auto traite = [&](std::string_view ligne, const std::string& origine) {
        std::string erreur;
        const auto tirage = LectureTirages::lisTirageLettres(ligne, erreur);
        if (!tirage) {
            erreurs << Prefixe << origine << " : " << erreur << '\n';
            fautes = true;
            return;
        }
        RechercheMots::LettresCherche(*tirage, Dico, BlocDébut, BlocFin, résultat);
        // Une ligne vide sépare deux tirages en clair.
        std::string reponse = json || premier ? std::string() : std::string("\n");
        reponse += json ? enJson(résultat) : enClair(résultat);
        ecritureRatee = !SortieSolveur::ecrisTout(sortie, reponse, erreurs, Prefixe);
        premier = false;
    };

    if (tirageEnArguments) {
        traite(lettres, "arguments");
    } else {
        std::string ligne;
        for (long numero = 1; !ecritureRatee && std::getline(entree, ligne); ++numero) {
            if (ligne.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            traite(ligne, "ligne " + std::to_string(numero));
        }
    }
    if (ecritureRatee)
        return 1;
    return fautes ? 1 : 0;
}

int lanceLettres(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    // Dico.txt est cherché comme le jeu le cherche : à côté de l'exécutable, sinon
    // dans le dossier des données installées.
    return modeLettres(
        arguments, DossierDonnees::dossierDonneesDuProgramme(), std::cin, std::cout, std::cerr);
}
