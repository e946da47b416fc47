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
    const SortieSolveur::Lot lot { sortie, erreurs, Prefixe, json,
        [&](std::string_view ligne, std::string& erreur) -> std::optional<std::string> {
            const auto tirage = LectureTirages::lisTirageLettres(ligne, erreur);
            if (!tirage)
                return std::nullopt;
            RechercheMots::LettresCherche(*tirage, Dico, BlocDébut, BlocFin, résultat);
            return json ? enJson(résultat) : enClair(résultat);
        } };
    return SortieSolveur::traiteLot(
        lot, tirageEnArguments ? std::optional(lettres) : std::nullopt, entree);
}

int lanceLettres(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    // Dico.txt est cherché comme le jeu le cherche : à côté de l'exécutable, sinon
    // dans le dossier des données installées.
    return modeLettres(
        arguments, DossierDonnees::dossierDonneesDuProgramme(), std::cin, std::cout, std::cerr);
}
