// La recherche des mots d'un tirage de lettres : toutes les combinaisons des neuf lettres,
// cherchées par leur signature dans les blocs du dictionnaire, les plus longues d'abord.
#pragma once

#include "Dictionnaire.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RechercheMots {

inline constexpr int NbLettresTirage = 9;
// C(9,9) + C(9,8) + … + C(9,2) : toutes les combinaisons de 2 à 9 lettres.
inline constexpr int NbCombinaisonsMax = 502;

// Ce que la recherche laisse pour le reste du tour. Les listes sont numérotées à partir
// de 1 comme dans le jeu ; l'entrée 0 reste vide.
struct ResultatRecherche {
    std::string LettresTirées; // les neuf lettres dans l'ordre du tirage, en minuscules
    std::string LettresTriées; // les mêmes dans l'ordre croissant
    // Les combinaisons triées, longues d'abord, sans doublon ; 1..NbCombinaisons.
    std::array<std::string, NbCombinaisonsMax + 1> Combinaisons;
    int NbCombinaisons = 0;
    // Les mots trouvés, longs d'abord ; 1..NbMots. Aucune limite de nombre : la liste sert
    // à accepter le mot du joueur, elle doit donc être complète. MotsTrouvés[1] existe
    // toujours et reste vide quand rien n'est trouvé.
    std::vector<std::string> MotsTrouvés { std::string(), std::string() };
    int NbMots = 0;

    // Le mot de l'ordinateur : le premier trouvé, ou une chaîne vide.
    const std::string& motLePlusLong() const { return MotsTrouvés[1]; }
    // Le rang (1..NbMots) du mot dans la liste, 0 s'il n'y est pas. Comparaison exacte :
    // le mot doit être en minuscules.
    int rang(std::string_view mot) const;
    // Vide tout, comme au début d'un tour de lettres.
    void efface();
};

// Vrai si le tirage compte exactement neuf lettres de a à z (majuscules admises).
bool tirageValide(std::string_view lettres);

// Les bornes des 84 blocs du dictionnaire, en numéros d'enregistrement.
using BornesBlocs = std::array<std::int32_t, Dictionnaire::NbBlocs>;

// La clé d'une suite triée de lettres a..z (au plus 9) : cinq bits par lettre, la première
// en tête, pour que deux clés de même longueur se comparent comme les chaînes.
std::uint64_t cle(std::string_view lettres);

// Toute la recherche d'un tirage : TriMot, MotTousCompte puis MotTableau. Rend faux, avec
// un résultat vide, si le tirage n'est pas de neuf lettres a..z.
bool LettresCherche(std::string_view LettresTirées, const Dictionnaire::TableDico& Dico,
    const BornesBlocs& BlocDébut, const BornesBlocs& BlocFin, ResultatRecherche& résultat);

// Les étapes, dans l'ordre où LettresCherche les enchaîne.

// Trie les lettres du tirage (mises en minuscules) dans LettresTriées.
void TriMot(ResultatRecherche& résultat);

// Les 502 combinaisons de LettresTriées : par longueur de 9 à 2, et pour chaque longueur
// les ensembles de positions i1 < i2 < … dans l'ordre lexicographique. Les lettres répétées
// donnent des combinaisons répétées, que MotTableau retire.
void MotTousCompte(ResultatRecherche& résultat);

// Ne garde de chaque combinaison que sa dernière apparition, à sa place, puis cherche
// chacune dans les blocs de sa longueur dont les signatures l'encadrent.
void MotTableau(const Dictionnaire::TableDico& Dico, const BornesBlocs& BlocDébut,
    const BornesBlocs& BlocFin, ResultatRecherche& résultat);

// Ajoute à MotsTrouvés les mots du bloc dont la signature est Combinaison, dans l'ordre
// du dictionnaire.
// Le bloc est parcouru de BlocDébut(Bloc) à BlocFin(Bloc) ; le groupe y est trouvé par
// dichotomie, ce qui donne les mêmes enregistrements qu'un parcours depuis le début du bloc.
void MotTousRésultat(const Dictionnaire::TableDico& Dico, const BornesBlocs& BlocDébut,
    const BornesBlocs& BlocFin, std::string_view Combinaison, int Bloc,
    ResultatRecherche& résultat);

} // namespace RechercheMots
