// La table forme → lemme, lue d'un bloc puis cherchée par dichotomie.
#include "Lemmes.h"

#include "Lignes.h"

#include <algorithm>
#include <fstream>

namespace Lemmes {

namespace {

bool motMinuscule(std::string_view mot)
{
    return !mot.empty() && mot.size() <= TableLemmes::LettresMax
        && std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

TableLemmes::TableLemmes(std::string chemin)
    : chemin_(std::move(chemin))
{
}

void TableLemmes::charge()
{
    // Set before anything can fail, so a missing or oversized file is tried only once and the
    // table then stays empty.
    essayee_ = true;
    std::ifstream fichier(chemin_, std::ios::binary | std::ios::ate);
    if (!fichier)
        return;
    const std::streamoff taille = fichier.tellg();
    if (taille <= 0 || static_cast<std::size_t>(taille) > TailleMax)
        return;
    // Each Ligne holds string_views into texte_, so texte_ must not be resized or reassigned after
    // this read.
    texte_.resize(static_cast<std::size_t>(taille));
    fichier.seekg(0);
    if (!fichier.read(texte_.data(), taille)) {
        texte_.clear();
        return;
    }

    // Une ligne mal formée est ignorée : la table vient du dépôt, mais un fichier abîmé
    // ne doit coûter que ses lignes fautives.
    std::string_view reste = texte_;
    while (!reste.empty()) {
        const std::string_view ligne = Lignes::prochaineLigne(reste);
        const std::size_t espace = ligne.find(' ');
        // A line with no space carries no lemma and is skipped; prochaineLigne has already
        // consumed it.
        if (espace == std::string_view::npos)
            continue;
        const std::string_view forme = ligne.substr(0, espace);
        const std::string_view lemmes = ligne.substr(espace + 1);
        bool bonne = motMinuscule(forme) && !lemmes.empty();
        // Splits on single spaces, running until debut passes the end. A trailing or doubled space
        // therefore yields an empty lemma and rejects the whole line: "chevaux cheval" passes,
        // "chevaux cheval " does not.
        for (std::size_t debut = 0; bonne && debut <= lemmes.size();) {
            const std::size_t bout = std::min(lemmes.find(' ', debut), lemmes.size());
            bonne = motMinuscule(lemmes.substr(debut, bout - debut));
            debut = bout + 1;
        }
        if (bonne)
            lignes_.push_back({ forme, lemmes });
    }
    // La dichotomie suppose l'ordre des octets ; un fichier retouché à la main peut
    // l'avoir perdu.
    const auto avant = [](const Ligne& a, const Ligne& b) { return a.forme < b.forme; };
    if (!std::is_sorted(lignes_.begin(), lignes_.end(), avant))
        std::stable_sort(lignes_.begin(), lignes_.end(), avant);
}

bool TableLemmes::chargee()
{
    if (!essayee_)
        charge();
    return !lignes_.empty();
}

std::vector<std::string> TableLemmes::lemmes(std::string_view forme)
{
    std::vector<std::string> resultat;
    if (!chargee())
        return resultat;
    const auto it = std::lower_bound(lignes_.begin(), lignes_.end(), forme,
        [](const Ligne& ligne, std::string_view f) { return ligne.forme < f; });
    // lower_bound gives the first line whose form is not less than the query; anything but an
    // exact match means the form is unknown.
    if (it == lignes_.end() || it->forme != forme)
        return resultat;
    std::string_view reste = it->lemmes;
    while (!reste.empty()) {
        const std::size_t bout = std::min(reste.find(' '), reste.size());
        std::string lemme(reste.substr(0, bout));
        // A lemma equal to the form itself, or one already taken, is skipped. For "porte" with
        // lemmas "porte porter", only "porter" comes back.
        if (lemme != forme && std::find(resultat.begin(), resultat.end(), lemme) == resultat.end())
            resultat.push_back(std::move(lemme));
        reste.remove_prefix(std::min(bout + 1, reste.size()));
    }
    return resultat;
}

} // namespace Lemmes
