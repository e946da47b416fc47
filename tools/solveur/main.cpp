// Solveur en ligne de commande du jeu : aiguille vers la sous-commande demandée.
#include "Chiffres.h"
#include "Defi.h"
#include "Definition.h"
#include "HistoriqueExport.h"
#include "Lettres.h"
#include "Sortie.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace {

struct SousCommande {
    std::string_view nom;
    int (*lance)(int argc, char** argv);
    void (*aide)(std::ostream& sortie);
};

// Une nouvelle sous-commande s'ajoute ici, avec son fichier à elle.
constexpr SousCommande sousCommandes[] = {
    { "chiffres", lanceChiffres, aideChiffres },
    { "defi", lanceDefi, aideDefi },
    { "definition", lanceDefinition, aideDefinition },
    { "historique", lanceHistorique, aideHistorique },
    { "lettres", lanceLettres, aideLettres },
};

void aide(std::ostream& sortie)
{
    sortie << "Emploi : quarnel-solveur <sous-commande> [options] [arguments]\n\n";
    for (const SousCommande& sc : sousCommandes)
        sc.aide(sortie);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        aide(std::cerr);
        return 2;
    }
    const std::string_view premier = argv[1];
    if (premier == "--aide" || premier == "--help" || premier == "-h")
        return SortieSolveur::ecrisAide(std::cout, aide, std::cerr, "quarnel-solveur : ");
    // Les options peuvent précéder la sous-commande (« --json lettres … ») :
    // elles lui sont passées avec les autres arguments, dans leur ordre.
    for (int i = 1; i < argc; ++i) {
        const std::string_view nom = argv[i];
        if (nom.starts_with("--"))
            continue;
        for (const SousCommande& sc : sousCommandes) {
            if (sc.nom != nom)
                continue;
            std::vector<char*> arguments(argv + 1, argv + argc);
            arguments.erase(arguments.begin() + (i - 1));
            arguments.push_back(nullptr);
            return sc.lance(argc - 2, arguments.data());
        }
        std::cerr << "quarnel-solveur : sous-commande inconnue « " << SortieSolveur::cite(nom)
                  << " »\n\n";
        break;
    }
    aide(std::cerr);
    return 2;
}
