// Les réglages du joueur, lus au début de chaque tour dans le fichier de réglages : leurs
// clés, leurs valeurs permises et leurs défauts. Les défauts sont le jeu tel qu'il se joue
// sans réglage ; une valeur absente prend le sien sans rien dire, une valeur inconnue aussi,
// avec une ligne qui nomme la clé.
#pragma once

#include "Niveaux.h"
#include "PolitiqueTemps.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Reglages {

// `partie/duree` : les secondes d'un tour, parmi ces valeurs ; 0 : sans limite.
inline constexpr std::string_view CleDuree = "partie/duree";
inline constexpr int DureesPermises[] = { 300, 180, 120, 60, 45, 0 };
// `partie/niveau` : expert, confirme, amateur ou debutant.
inline constexpr std::string_view CleNiveau = "partie/niveau";
// `son/actif` (true ou false) et `son/volume` (0 à 100) : pour tous les bruitages.
inline constexpr std::string_view CleSonActif = "son/actif";
inline constexpr std::string_view CleVolume = "son/volume";
// `definitions/bulle` : la bulle de définition après un tour de lettres.
inline constexpr std::string_view CleBulle = "definitions/bulle";
// `affichage/pleinEcran` : le plateau agrandi à tout l'écran.
inline constexpr std::string_view ClePleinEcran = "affichage/pleinEcran";

struct Choix {
    int durée = 300;
    Niveaux::Niveau niveau = Niveaux::Niveau::Expert;
    bool sonActif = true;
    int volume = 100;
    bool bulle = true;
    bool pleinEcran = false;

    bool operator==(const Choix&) const = default;
};

// La valeur écrite d'une clé, ou rien si la clé n'y est pas.
using Lecture = std::function<std::optional<std::string>(std::string_view clé)>;
// Une ligne pour le joueur, sur une valeur écartée.
using Avertissement = std::function<void(const std::string& ligne)>;

Choix lis(const Lecture& lecture, const Avertissement& avertit);

// Chaque clé et sa valeur telle qu'elle s'écrit, pour enregistrer des choix : toutes les
// clés, pour que le fichier ne garde jamais une valeur écartée à côté d'un choix fait.
std::vector<std::pair<std::string_view, std::string>> ecrit(const Choix& choix);

// Le temps d'un tour de cette durée : les lettres qui manquent se tirent seules quand il en
// reste le cinquième (une minute sur cinq) ; sans limite, jamais, et rien ne finit le tour
// que le joueur.
Temps::PolitiqueTemps politique(int durée);

} // namespace Reglages
