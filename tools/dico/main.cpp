// Encodeur de la liste de mots : fabrique Dico.txt, le fichier chiffré que lit le jeu,
// à partir de la liste en clair (un mot par ligne, 2 à 9 lettres de a à z).
#include "Dictionnaire.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage : quarnel-dico <liste de mots> <Dico.txt à écrire>\n";
        return 2;
    }
    std::ifstream liste(argv[1]);
    if (!liste) {
        std::cerr << "quarnel-dico : impossible de lire « " << argv[1] << " »\n";
        return 1;
    }
    std::vector<std::string> mots;
    for (std::string ligne; std::getline(liste, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty())
            mots.push_back(ligne);
    }
    std::string erreur;
    const std::string octets = Dictionnaire::encode(mots, erreur);
    if (octets.empty()) {
        std::cerr << "quarnel-dico : liste non conforme : " << erreur << '\n';
        return 1;
    }
    std::ofstream sortie(argv[2], std::ios::binary);
    if (!sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()))) {
        std::cerr << "quarnel-dico : impossible d'écrire « " << argv[2] << " »\n";
        return 1;
    }
    std::cout << mots.size() << " mots, " << octets.size() << " octets écrits dans " << argv[2]
              << '\n';
    return 0;
}
