// Sous-commande « defi » : le défi d'une date, tour par tour, en clair ou en JSON.
#include "Defi.h"
#include "Json.h"
#include "Lettres.h"
#include "Sortie.h"

#include "CalculBorne.h"
#include "DefiDuJour.h"
#include "DossierDonnees.h"
#include "Solveur.h"

#include <iostream>
#include <optional>

namespace {

// Every message this subcommand writes to the error stream begins with this prefix, and it is also
// passed to the SortieSolveur and chargeDico helpers so their messages carry it too.
constexpr std::string_view Prefixe = "quarnel-solveur defi : ";

} // namespace

void aideDefi(std::ostream& sortie)
{
    sortie << "quarnel-solveur defi [--json] [--solutions] AAAA-MM-JJ\n"
              "  Les quatre tours du défi du jour de cette date (lettres, chiffres, lettres,\n"
              "  chiffres), les mêmes pour tous les joueurs. Avec --solutions, la réponse de\n"
              "  l'ordinateur expert à chacun ; avec --json, un objet par tour :\n"
              "  {\"defi\":\"AAAA-MM-JJ\",\"tour\":1,\"jeu\":\"lettres\",\"tirage\":\"...\"} ou\n"
              "  {…,\"jeu\":\"chiffres\",\"plaques\":[…],\"cible\":N}, et \"ordinateur\" avec\n"
              "  --solutions.\n";
}

// Parses the options, then builds the whole output in one string and writes it at the end with
// ecrisTout. It returns 2 for an unknown option, a second date, a missing or unreadable date, or a
// dictionary that will not load. It returns 1 if the write fails, and 0 otherwise.
int modeDefi(const std::vector<std::string>& arguments, const std::filesystem::path& dossier,
    std::ostream& sortie, std::ostream& erreurs)
{
    bool json = false;
    bool solutions = false;
    std::optional<std::string> texteDate;
    // Options and the date may come in any order. A word starting with '-' that is not a known
    // option is refused, any other word is taken as the date, and a second such word is refused.
    for (const std::string& arg : arguments) {
        if (arg == "--json") {
            json = true;
        } else if (arg == "--solutions") {
            solutions = true;
        } else if (arg == "--aide" || arg == "--help" || arg == "-h") {
            return SortieSolveur::ecrisAide(sortie, aideDefi, erreurs, Prefixe);
        } else if (!arg.empty() && arg[0] == '-') {
            erreurs << Prefixe << "option inconnue « " << SortieSolveur::cite(arg) << " »\n";
            aideDefi(erreurs);
            return 2;
        } else if (texteDate) {
            erreurs << Prefixe << "une seule date, s'il vous plaît\n";
            return 2;
        } else {
            texteDate = arg;
        }
    }
    if (!texteDate) {
        erreurs << Prefixe << "il faut une date, AAAA-MM-JJ\n";
        aideDefi(erreurs);
        return 2;
    }
    std::string erreur;
    const std::optional<DefiDuJour::Date> date = DefiDuJour::lisDate(*texteDate, erreur);
    if (!date) {
        erreurs << Prefixe << erreur << '\n';
        return 2;
    }
    DicoCharge d;
    // The dictionary is loaded only when --solutions asks for the computer's answers, so a date
    // alone works even without Dico.txt.
    if (solutions && !chargeDico(dossier, d, erreurs, Prefixe))
        return 2;

    const std::string clé = DefiDuJour::cle(*date);
    std::string texte;
    // Morceau après morceau, sans chaînes intermédiaires.
    const auto ajoute = [&texte](const auto&... morceaux) { ((texte += morceaux), ...); };
    // In JSON mode there is no heading line, so every output line is one complete object.
    if (!json)
        texte = "Défi du " + clé + "\n";
    // The word result and the numbers solver are declared outside the loop and reused for each
    // tour.
    RechercheMots::ResultatRecherche mots;
    RechercheChiffres::Solveur solveur;
    const auto tours = DefiDuJour::tours(*date);
    for (std::size_t n = 0; n < tours.size(); ++n) {
        const DefiDuJour::Tour& t = tours[n];
        const std::string numéro = std::to_string(n + 1);
        // A letters tour always ends with continue, so the code after this block handles only
        // numbers tours.
        if (t.lettres) {
            std::string minuscules;
            // Each letter is shifted by the distance from 'A' to 'a', so 'E' becomes 'e'. The
            // search and the JSON output use this lowercase form, while the plain text shows
            // t.tirage as drawn.
            for (const char c : t.tirage)
                minuscules += static_cast<char>(c - 'A' + 'a');
            std::string mot;
            if (solutions) {
                RechercheMots::LettresCherche(minuscules, d.Dico, d.BlocDébut, d.BlocFin, mots);
                mot = mots.motLePlusLong();
            }
            if (json) {
                ajoute("{\"defi\":\"", clé, "\",\"tour\":", numéro,
                    ",\"jeu\":\"lettres\",\"tirage\":");
                Json::ecrisChaineJson(minuscules, texte);
                if (solutions) {
                    texte += ",\"ordinateur\":{\"mot\":";
                    Json::ecrisChaineJson(mot, texte);
                    texte += '}';
                }
                texte += "}\n";
            } else {
                ajoute(numéro, ". Lettres : ", t.tirage, "\n");
                if (solutions)
                    ajoute(
                        "   L'ordinateur : ", mot.empty() ? std::string("aucun mot") : mot, "\n");
            }
            continue;
        }
        // Index 0 is left at zero and the six plates go to indexes 1 to 6, the game's numbering.
        std::array<std::int32_t, 7> plaques {};
        std::string listePlaques;
        for (std::size_t i = 0; i < 6; ++i) {
            // at() checks bounds, so a tour with fewer than six plates throws std::out_of_range
            // instead of reading past the end.
            plaques.at(i + 1) = t.plaques.at(i);
            if (i > 0)
                listePlaques += ' ';
            listePlaques += std::to_string(t.plaques.at(i));
        }
        RechercheChiffres::ReponseOrdinateur o;
        if (solutions) {
            RechercheChiffres::ResultatSolveur relevé;
            // The search receives a copy, so plaques is left untouched whatever the search does
            // with its array.
            auto triées = plaques;
            solveur.ChiffresCherche(triées, static_cast<std::int16_t>(t.cible), relevé);
            o = RechercheChiffres::reponseDuReleve(relevé, t.cible);
        }
        if (json) {
            // The JSON array is built from the space-separated list by turning each space into a
            // comma: "75 25 10 9 8 7" becomes "75,25,10,9,8,7".
            std::string tableau = listePlaques;
            for (char& c : tableau) {
                if (c == ' ')
                    c = ',';
            }
            ajoute("{\"defi\":\"", clé, "\",\"tour\":", numéro,
                ",\"jeu\":\"chiffres\",\"plaques\":[", tableau,
                "],\"cible\":", std::to_string(t.cible));
            if (solutions) {
                texte += ",\"ordinateur\":{\"valeur\":" + std::to_string(o.valeur) + ",\"texte\":";
                Json::ecrisChaineJson(o.texte, texte);
                ajoute(",\"plaques\":", std::to_string(o.plaques),
                    ",\"ecart\":", std::to_string(o.écart), "}");
            }
            texte += "}\n";
        } else {
            ajoute(
                numéro, ". Chiffres : ", listePlaques, ", cible ", std::to_string(t.cible), "\n");
            if (solutions) {
                ajoute("   L'ordinateur : ", o.texte, " = ", std::to_string(o.valeur));
                // An écart of zero means the computer reached the target exactly; otherwise the
                // distance is printed.
                if (o.écart == 0)
                    ajoute(", exact\n");
                else
                    ajoute(", à ", std::to_string(o.écart), " de la cible\n");
            }
        }
    }
    // All tours are written in a single call; a failed write gives 1 even though every tour was
    // computed.
    return SortieSolveur::ecrisTout(sortie, texte, erreurs, Prefixe) ? 0 : 1;
}

int lanceDefi(int argc, char** argv)
{
    // The raw argv range is copied into strings so modeDefi can work on a plain vector and any
    // streams.
    const std::vector<std::string> arguments(argv, argv + argc);
    return modeDefi(arguments, DossierDonnees::dossierDonneesDuProgramme(), std::cout, std::cerr);
}
