// Solveur en ligne de commande du jeu : aiguille vers la sous-commande demandée.
#include "Chiffres.h"
#include "Lettres.h"

#include <iostream>
#include <string_view>

namespace {

struct SousCommande {
    std::string_view nom;
    int (*lance)(int argc, char** argv);
    void (*aide)(std::ostream& sortie);
};

// Une nouvelle sous-commande s'ajoute ici, avec son fichier à elle.
constexpr SousCommande sousCommandes[] = {
    { "chiffres", lanceChiffres, aideChiffres },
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
    const std::string_view nom = argv[1];
    if (nom == "--aide" || nom == "--help" || nom == "-h") {
        aide(std::cout);
        return 0;
    }
    for (const SousCommande& sc : sousCommandes) {
        if (sc.nom == nom)
            return sc.lance(argc - 2, argv + 2);
    }
    std::cerr << "quarnel-solveur : sous-commande inconnue « " << nom << " »\n\n";
    aide(std::cerr);
    return 2;
}
