// Le dictionnaire du jeu : format chiffré de Dico.txt, table des enregistrements
// et index des blocs qui limite chaque recherche à un millier d'enregistrements.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dictionnaire {

// Un enregistrement est la signature du mot (ses lettres triées) suivie du mot.
inline constexpr int NbEnregistrements = 80961;
inline constexpr int NbBlocs = 84;
inline constexpr std::size_t TailleFichier = 1211962;

// Paramètres du brouillage : l'octet stocké vaut lettre + u + t − K, t allant
// de 1 à P avec le numéro d'enregistrement. Ils gardent tout octet dans 58..212.
inline constexpr int DecalageK = 41;
inline constexpr int PeriodeP = 113;

// Une bande réunit les enregistrements des mots d'une même longueur.
struct Bande {
    int longueur; // lettres du mot
    int premier; // premier numéro d'enregistrement
    int dernier; // dernier numéro d'enregistrement
    int premierBloc;
    std::size_t position; // début de la bande dans la table en clair
};

inline constexpr std::array<Bande, 8> Bandes = { {
    { 2, 1, 72, 0, 0 },
    { 3, 73, 591, 1, 288 },
    { 4, 592, 2533, 2, 3402 },
    { 5, 2534, 7873, 4, 18938 },
    { 6, 7874, 18569, 10, 72338 },
    { 7, 18570, 35541, 21, 200690 },
    { 8, 35542, 57489, 38, 438298 },
    { 9, 57490, 80961, 60, 789466 },
} };

// La bande de l'enregistrement w (1..NbEnregistrements).
const Bande& bandeDe(int w);

// Remplit les bornes des 84 blocs : par bande, un bloc de tête qui prend le reste,
// puis des blocs de 1000 enregistrements finissant sur le dernier de la bande.
void remplitBlocs(
    std::array<std::int32_t, NbBlocs>& BlocDébut, std::array<std::int32_t, NbBlocs>& BlocFin);

// La table des enregistrements en clair, numérotés de 1 à NbEnregistrements.
class TableDico {
public:
    std::string_view operator[](int w) const
    {
        const Bande& b = bandeDe(w);
        const std::size_t taille = 2 * static_cast<std::size_t>(b.longueur);
        return { texte_.data() + b.position + static_cast<std::size_t>(w - b.premier) * taille,
            taille };
    }
    bool estVide() const { return texte_.empty(); }
    // Le texte de tous les enregistrements, bout à bout dans l'ordre des numéros.
    std::string_view texte() const { return texte_; }

private:
    friend struct Decodeur;
    std::string texte_;
};

// Ce qui peut empêcher le chargement de Dico.txt.
struct ErreurDico {
    enum class Nature { Absent, Illisible, Taille, Caractere, Ordre, Signature };
    Nature nature;
    std::size_t taille = 0; // taille lue, pour Nature::Taille
    int enregistrement = 0; // numéro fautif, pour les défauts de contenu
};

// Message en français pour le joueur, qui nomme le fichier et le défaut.
std::string messageErreur(const ErreurDico& erreur, const std::string& chemin);

// Lit le fichier entier d'une seule lecture dans le tampon.
std::optional<ErreurDico> litFichier(const std::string& chemin, std::string& tampon);

// Appelée aux enregistrements 30000, 36000… 78000 pendant le décodage.
using Progression = std::function<void(int w)>;

// Renverse le tampon puis décode ses enregistrements dans la table. Le tampon doit
// avoir la taille exacte du fichier ; tout caractère hors de a..z, toute signature
// fausse et tout enregistrement hors d'ordre dans sa bande arrêtent le décodage.
std::optional<ErreurDico> decode(std::string& tampon, TableDico& Dico, const Progression& progres);

// Construit le contenu de Dico.txt à partir de la liste des mots (toute longueur
// de bande exacte, mots a..z distincts). Rend une chaîne vide et un message en
// cas de liste non conforme.
std::string encode(const std::vector<std::string>& mots, std::string& erreur);

// La signature d'un mot : ses lettres dans l'ordre croissant des codes.
std::string signature(std::string_view mot);

} // namespace Dictionnaire
