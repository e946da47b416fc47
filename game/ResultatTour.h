// Un tour fini, en une valeur : ce qui était à trouver, la réponse du joueur et celle de
// l'ordinateur, leurs points, le temps passé. L'affichage des scores la reçoit ; c'est elle
// qu'on garde d'un tour.
#pragma once

#include "PolitiqueTemps.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ResultatTour {
    enum class Genre { Lettres, Chiffres };
    Genre genre = Genre::Lettres;
    int numéro = 0; // le numéro du tirage de ce genre dans la partie

    // Lettres : les neuf lettres (minuscules), le mot proposé (vide s'il n'y en a pas),
    // son rang dans la liste (0 s'il n'y est pas), le mot de l'ordinateur.
    std::string tirage;
    std::string motJoueur;
    int rangMotJoueur = 0;
    std::string motOrdinateur;

    // Chiffres : les six plaques et la cible ; les lignes acceptées du joueur et la
    // valeur qu'il propose ; la solution de l'ordinateur et son écart à la cible.
    struct Ligne {
        double gauche = 0;
        char opérateur = '+';
        double droite = 0;
        double résultat = 0;
        bool operator==(const Ligne&) const = default;
    };
    std::array<int, 6> plaques {};
    int cible = 0;
    std::vector<Ligne> lignes;
    double valeurJoueur = 0;
    std::string solutionOrdinateur;
    int écartOrdinateur = 0;

    std::int64_t valeurOrdinateur = 0;
    // Lettres : le plus long mot du tirage, que le mot de l'ordinateur soit lui ou non.
    std::string motLePlusLong;

    std::uint8_t pointsJoueur = 0;
    std::uint8_t pointsOrdinateur = 0;
    int secondesUtilisées = 0;
    Temps::PolitiqueTemps politique;
    std::string niveau = "expert"; // la clé du niveau de l'ordinateur
    std::string défi; // « AAAA-MM-JJ » pour un tour du défi du jour, vide sinon

    bool égalité() const { return pointsJoueur == pointsOrdinateur; }
    // Le joueur égale l'ordinateur, ou fait mieux (ce qu'il ne peut qu'à un niveau moindre).
    bool réussi() const { return pointsJoueur >= pointsOrdinateur; }
};
