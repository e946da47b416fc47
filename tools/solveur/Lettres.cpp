// Sous-commande « lettres » : un tirage par ligne, les mots trouvés un par ligne ou un
// objet JSON par tirage.
#include "Lettres.h"
#include "Json.h"
#include "LectureTirages.h"
#include "Sortie.h"

#include "Dictionnaire.h"
#include "DossierDonnees.h"
#include "Niveaux.h"
#include "RangsMots.h"
#include "RechercheMots.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

// The prefix that begins every error message of this subcommand.
constexpr std::string_view Prefixe = "quarnel-solveur lettres : ";

// Le mot de l'ordinateur : le plus long en expert ; à un niveau moindre, le premier qu'il
// connaît, vide s'il n'en connaît aucun.
const std::string& motOrdinateur(
    const RechercheMots::ResultatRecherche& r, const RangsMots::TableRangs* rangs, int motsConnus)
{
    // A static empty string gives the function an object whose reference stays valid after it
    // returns when no known word is found.
    static const std::string aucun;
    // With no rank table or no word limit, the level behaves as expert and the longest word is
    // chosen.
    if (rangs == nullptr || motsConnus <= 0)
        return r.motLePlusLong();
    // A place above zero indexes MotsTrouvés, which is read from 1 to NbMots; any other place
    // means the computer knows none of the words found.
    const int place = RangsMots::placeMotConnu(r.MotsTrouvés, r.NbMots, *rangs, motsConnus);
    return place > 0 ? r.MotsTrouvés[static_cast<std::size_t>(place)] : aucun;
}

// With no word found, mots is [] and the computer's word is "".
std::string enJson(const RechercheMots::ResultatRecherche& r, const std::string& ordinateur)
{
    std::string s = "{\"tirage\":";
    Json::ecrisChaineJson(r.LettresTirées, s);
    s += ",\"mots\":[";
    for (int i = 1; i <= r.NbMots; ++i) {
        if (i > 1)
            s += ',';
        Json::ecrisChaineJson(r.MotsTrouvés[static_cast<std::size_t>(i)], s);
    }
    s += "],\"ordinateur\":{\"mot\":";
    Json::ecrisChaineJson(ordinateur, s);
    s += "}}\n";
    return s;
}

std::string enClair(const RechercheMots::ResultatRecherche& r,
    const std::optional<std::string>& ordinateur, std::string_view niveau)
{
    // Chaque tirage a sa réponse visible, pour qu'un lot se relise ligne à ligne.
    std::string s;
    // A draw with no word still gets a visible line, so the answers stay aligned with the input.
    if (r.NbMots == 0)
        s = "(aucun mot)\n";
    for (int i = 1; i <= r.NbMots; ++i) {
        s += r.MotsTrouvés[static_cast<std::size_t>(i)];
        s += '\n';
    }
    // The computer's line appears only when --niveau was given, even if the level asked for was
    // expert.
    if (ordinateur) {
        s += "Ordinateur (niveau ";
        s += niveau;
        s += ") : ";
        s += ordinateur->empty() ? std::string("aucun mot") : *ordinateur;
        s += '\n';
    }
    return s;
}

// La table des rangs à côté de Dico.txt ; rien, et la faute dite, si elle ne se lit pas.
std::optional<RangsMots::TableRangs> litRangs(const std::string& chemin, std::ostream& erreurs)
{
    // Binary mode passes the file's bytes to TableRangs::lis unchanged.
    std::ifstream fichier(chemin, std::ios::binary);
    std::string erreur;
    if (!fichier) {
        erreur = "fichier introuvable ou illisible";
    } else {
        std::ostringstream texte;
        texte << fichier.rdbuf();
        // lis returns an empty optional and fills erreur on failure; that text is then reported
        // together with the path.
        if (auto table = RangsMots::TableRangs::lis(texte.str(), erreur))
            return table;
    }
    erreurs << Prefixe << chemin << " : " << erreur << '\n';
    return std::nullopt;
}

} // namespace

// Reads Dico.txt and then decodes it; the first failure stops the chain and is reported with the
// prefix. The blocks are filled only after a successful decode. The defi subcommand uses this
// function too.
bool chargeDico(const std::filesystem::path& dossier, DicoCharge& d, std::ostream& erreurs,
    std::string_view prefixe)
{
    const std::string chemin = (dossier / "Dico.txt").string();
    std::string tampon;
    auto erreur = Dictionnaire::litFichier(chemin, tampon);
    if (!erreur)
        erreur = Dictionnaire::decode(tampon, d.Dico, {});
    if (erreur) {
        erreurs << prefixe << Dictionnaire::messageErreur(*erreur, chemin) << '\n';
        return false;
    }
    // BlocDébut and BlocFin are passed with Dico to every LettresCherche call.
    Dictionnaire::remplitBlocs(d.BlocDébut, d.BlocFin);
    return true;
}

void aideLettres(std::ostream& sortie)
{
    sortie << "quarnel-solveur lettres [--json] [--niveau N] [LETTRES]\n"
              "  Trouve tous les mots de 2 à 9 lettres que permet un tirage de neuf lettres,\n"
              "  dans l'ordre du jeu : les plus longs d'abord, le premier est celui de\n"
              "  l'ordinateur. Sans lettres sur la ligne de commande, lit un tirage par ligne\n"
              "  sur l'entrée standard. Sans --json, écrit un mot par ligne (une ligne vide\n"
              "  entre deux tirages) ; avec --json, un objet par tirage :\n"
              "  {\"tirage\":\"abcdefghi\",\"mots\":[...],\"ordinateur\":{\"mot\":\"...\"}}.\n"
              "  --niveau N (expert, confirme, amateur, debutant ; défaut expert) : le mot de\n"
              "  l'ordinateur à ce niveau, le premier qu'il connaît parmi les 40 000, 20 000\n"
              "  ou 8 000 mots les plus fréquents (rangs.txt) ; en clair, une ligne de plus\n"
              "  le dit.\n";
}

// Parses the options, loads the dictionary and, when needed, the ranks. It then treats one draw
// from the arguments, or each line read from the input, through SortieSolveur::traiteLot.
int modeLettres(const std::vector<std::string>& arguments, const std::filesystem::path& dossier,
    std::istream& entree, std::ostream& sortie, std::ostream& erreurs)
{
    bool json = false;
    std::optional<Niveaux::Niveau> niveau;
    // Un argument vide compte comme un tirage donné (et fautif), comme pour les chiffres.
    bool tirageEnArguments = false;
    std::string lettres;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& arg = arguments[k];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--niveau" || arg.starts_with("--niveau=")) {
            std::string valeur;
            if (arg != "--niveau")
                valeur = arg.substr(9);
            else if (k + 1 < arguments.size())
                valeur = arguments[++k];
            niveau = Niveaux::depuisCle(valeur);
            if (!niveau) {
                erreurs << Prefixe << "niveau inconnu « " << SortieSolveur::cite(valeur)
                        << " » (expert, confirme, amateur ou debutant)\n";
                return 2;
            }
        } else if (arg == "--aide" || arg == "--help" || arg == "-h") {
            return SortieSolveur::ecrisAide(sortie, aideLettres, erreurs, Prefixe);
        } else if (!arg.empty() && arg[0] == '-') {
            erreurs << Prefixe << "option inconnue « " << SortieSolveur::cite(arg) << " »\n";
            aideLettres(erreurs);
            return 2;
        } else {
            // All words that are not options are joined into a single draw, so "ABC" "DEFGHI"
            // becomes "ABCDEFGHI".
            tirageEnArguments = true;
            lettres += arg;
        }
    }

    DicoCharge d;
    // The dictionary is loaded before any line is read; a failure gives 2 and nothing is
    // processed.
    if (!chargeDico(dossier, d, erreurs, Prefixe))
        return 2;
    const Niveaux::Regle& regle = Niveaux::regle(niveau.value_or(Niveaux::Niveau::Expert));
    std::optional<RangsMots::TableRangs> rangs;
    // rangs.txt is read only when the level limits the words known, so expert works without it.
    if (regle.motsConnus > 0) {
        rangs = litRangs((dossier / "rangs.txt").string(), erreurs);
        if (!rangs)
            return 2;
    }

    // One result object is reused for every line and captured by reference in the lambda below.
    RechercheMots::ResultatRecherche résultat;
    // For each line the lambda returns the text to write, or an empty optional with erreur filled
    // in.
    const SortieSolveur::Lot lot { sortie, erreurs, Prefixe, json,
        [&](std::string_view ligne, std::string& erreur) -> std::optional<std::string> {
            const auto tirage = LectureTirages::lisTirageLettres(ligne, erreur);
            if (!tirage)
                return std::nullopt;
            RechercheMots::LettresCherche(*tirage, d.Dico, d.BlocDébut, d.BlocFin, résultat);
            const std::string& ordinateur
                = motOrdinateur(résultat, rangs ? &*rangs : nullptr, regle.motsConnus);
            if (json)
                return enJson(résultat, ordinateur);
            // enClair receives the computer's word only when --niveau was given, which matches the
            // rule in enClair.
            return enClair(résultat, niveau ? std::optional(ordinateur) : std::nullopt, regle.clé);
        } };
    // A draw given on the command line is the only one processed; otherwise each line of entree is
    // one draw.
    return SortieSolveur::traiteLot(
        lot, tirageEnArguments ? std::optional(lettres) : std::nullopt, entree);
}

int lanceLettres(int argc, char** argv)
{
    // The raw argv range is copied into strings so modeLettres can work on a plain vector and any
    // streams.
    const std::vector<std::string> arguments(argv, argv + argc);
    // Dico.txt est cherché comme le jeu le cherche : à côté de l'exécutable, sinon
    // dans le dossier des données installées.
    return modeLettres(
        arguments, DossierDonnees::dossierDonneesDuProgramme(), std::cin, std::cout, std::cerr);
}
