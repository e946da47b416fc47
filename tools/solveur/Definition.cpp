// Sous-commande « definition » : l'article du Littré d'un mot, balisage ôté, un sens par
// ligne.
#include "Definition.h"

#include "DossierDonnees.h"
#include "Littre.h"
#include "Sortie.h"

#include <iostream>
#include <string_view>

namespace {

// The prefix that begins every error message of this subcommand.
constexpr std::string_view Prefixe = "quarnel-solveur definition : ";

} // namespace

void aideDefinition(std::ostream& sortie)
{
    sortie << "quarnel-solveur definition MOT\n"
              "  Écrit l'article du Littré du mot (paquet stardict-xmlittre), en texte brut :\n"
              "  la vedette, la prononciation et la nature, puis un sens ou une citation par\n"
              "  ligne. Un mot fléchi mène à son lemme (« debines » → DÉBINER). Un article\n"
              "  qui ne fait que renvoyer à un autre (« part. passé de fumiger », « Voy.\n"
              "  ABÎMER. ») est suivi de celui-ci, deux renvois au plus. La variable\n"
              "  QUARNEL_LITTRE peut désigner un autre dictionnaire StarDict (chemin sans\n"
              "  extension).\n";
}

// Every argument that is not an option counts as a word, and exactly one is required. The word is
// checked before any dictionary file is touched, so a malformed word gives 2 even when the Littré
// is missing.
int modeDefinition(const std::vector<std::string>& arguments, const std::string& prefixeLittre,
    const std::filesystem::path& dossier, std::ostream& sortie, std::ostream& erreurs)
{
    std::vector<std::string> mots;
    for (const std::string& arg : arguments) {
        // Arguments are checked in order, so an unknown option placed before --aide returns 2
        // before the help is reached.
        if (arg == "--aide" || arg == "--help" || arg == "-h")
            return SortieSolveur::ecrisAide(sortie, aideDefinition, erreurs, Prefixe);
        if (!arg.empty() && arg[0] == '-') {
            erreurs << Prefixe << "option inconnue « " << SortieSolveur::cite(arg) << " »\n";
            aideDefinition(erreurs);
            return 2;
        }
        mots.push_back(arg);
    }
    if (mots.size() != 1) {
        erreurs << Prefixe << "il faut un mot, et un seul (" << mots.size() << " donné(s))\n";
        aideDefinition(erreurs);
        return 2;
    }
    const std::string& mot = mots.front();
    // replie gives an empty string for anything that is not a word of 1 to LettresMax letters;
    // that empty result is the only test made here.
    if (StarDict::Littre::replie(mot).empty()) {
        erreurs << Prefixe << "« " << SortieSolveur::cite(mot) << " » n'est pas un mot de 1 à "
                << StarDict::Littre::LettresMax << " lettres\n";
        return 2;
    }

    StarDict::Littre littre(prefixeLittre, (dossier / "lemmes.txt").string());
    // A missing .ifo file and unreadable files both give 1, separated from the 2 used for a faulty
    // call.
    if (!littre.present()) {
        erreurs << Prefixe << "le Littré n'est pas installé (" << prefixeLittre
                << ".ifo manque) ; sur Debian : sudo apt install stardict-xmlittre\n";
        return 1;
    }
    if (!littre.ouvre()) {
        erreurs << Prefixe << "le Littré de " << prefixeLittre
                << " ne se lit pas (fichiers incomplets ou abîmés)\n";
        return 1;
    }
    const auto article = littre.cherche(mot);
    if (!article) {
        erreurs << Prefixe << "le Littré n'a pas d'article pour « " << SortieSolveur::cite(mot)
                << " »\n";
        return 1;
    }
    // When the article was reached through a lemma, the typed form comes first: "debines → " and
    // then the headword of DÉBINER.
    std::string texte = article->lemme.empty() ? std::string() : article->mot + " → ";
    // balisageEnTexte turns the article's markup into plain lines placed after the headword line.
    texte += article->vedette + '\n' + StarDict::balisageEnTexte(article->balisage);
    return SortieSolveur::ecrisTout(sortie, texte, erreurs, Prefixe) ? 0 : 1;
}

int lanceDefinition(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    // La table des lemmes est rangée avec Dico.txt, là où le jeu cherche ses données.
    return modeDefinition(arguments, StarDict::Littre::prefixeParDefaut(),
        DossierDonnees::dossierDonneesDuProgramme(), std::cout, std::cerr);
}
