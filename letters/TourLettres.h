// Un tour de lettres : le tirage tuile par tuile, la recherche des mots, les tuiles
// posées dans la ligne du mot et reprises, le mot proposé et ses points. Les règles
// seules : le plateau montre ce que cette valeur dit, il n'est jamais relu.
#pragma once

#include "RechercheMots.h"
#include "SacLettres.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TourLettres {
public:
    static constexpr int NbCases = RechercheMots::NbLettresTirage;
    using Sac = std::array<std::uint8_t, SacLettres::NbTuiles + 1>;

    // --- Le tirage -------------------------------------------------------------------
    int NbLettres() const { return NbLettres_; }
    bool LettresPrêtes() const { return NbLettres_ == NbCases; }
    // Tire une tuile du sac, une consonne pour Index 0, une voyelle pour Index 1 : une
    // tuile déjà sortie se remet, et `hasard` (dans [0, 1)) est redemandé. La tuile va à
    // la case NbLettres ; rend cette case, ou rien quand les neuf sont sorties.
    std::optional<int> tire(int Index, const Sac& sac, const std::function<double()>& hasard);
    // Ce que le tirage automatique demande pour la case suivante : consonne et voyelle
    // alternent, une consonne aux cases paires.
    int indexAutomatique() const { return NbLettres_ % 2 == 0 ? 0 : 1; }
    const std::array<std::uint8_t, 10>& TuilesTirées() const { return TuilesTirées_; }
    // La lettre (A..Z) de la tuile de la case k, 0 si elle n'est pas encore sortie.
    char lettre(int k) const;
    // Les lettres sorties, en minuscules, dans l'ordre des cases.
    std::string LettresTirées() const;

    // --- La recherche ------------------------------------------------------------------
    // Tous les mots des neuf lettres, les plus longs d'abord.
    void cherche(const Dictionnaire::TableDico& Dico, const RechercheMots::BornesBlocs& BlocDébut,
        const RechercheMots::BornesBlocs& BlocFin);
    // Les mots du tirage, trouvés ailleurs (une autre recherche, un jeu d'essai).
    void prendMots(RechercheMots::ResultatRecherche résultat)
    {
        recherche_ = std::move(résultat);
        placeOrdinateur_ = 1;
    }
    // Numérotés à partir de 1 : MotsTrouvés()[1] est le mot de l'ordinateur, vide quand
    // rien n'est trouvé.
    const std::vector<std::string>& MotsTrouvés() const { return recherche_.MotsTrouvés; }
    int NbMots() const { return recherche_.NbMots; }
    // Le mot de l'ordinateur : le plus long, ou, à un niveau moindre, celui de la place
    // choisie dans la liste (0 : il n'en connaît aucun, et son mot est vide).
    const std::string& motOrdinateur() const
    {
        return recherche_.MotsTrouvés[static_cast<std::size_t>(placeOrdinateur_)];
    }
    int placeMotOrdinateur() const { return placeOrdinateur_; }
    void choisitMotOrdinateur(int place)
    {
        placeOrdinateur_ = place >= 0 && place <= recherche_.NbMots ? place : 1;
    }

    // --- Le mot du joueur ------------------------------------------------------------------
    // La case du mot (0..8) où est la tuile k, ou −1 si elle est dans la ligne du tirage.
    int caseDuMot(int k) const { return caseDuMot_.at(k); }
    // Pose la tuile k dans la case libre suivante du mot : seulement une fois les neuf
    // lettres tirées et si la tuile est encore dans la ligne du tirage. Rend la case.
    std::optional<int> placeTuile(int k);
    // La première tuile de la ligne du tirage qui porte cette lettre (A..Z).
    std::optional<int> tuileLibre(char lettre) const;
    // La tuile posée à la case c du mot.
    std::optional<int> tuileALaCase(int c) const;
    // Reprend toutes les tuiles du mot ; les rend dans l'ordre des cases du tirage.
    std::vector<int> reprendTout();
    // Reprend la tuile de la dernière case remplie.
    std::optional<int> reprendDerniere();
    const std::string& MotJoueur() const { return MotJoueur_; }
    int NbLettresMot() const { return static_cast<int>(MotJoueur_.size()); }

    // --- La proposition --------------------------------------------------------------------
    struct Verdict {
        int rang = 0; // 1..NbMots, 0 quand le mot n'est pas dans la liste
        std::vector<int> tuilesRendues; // un mot refusé : ses tuiles, dans l'ordre du mot
        std::uint8_t pointsJoueur = 0;
        std::uint8_t pointsOrdinateur = 0;
        // Le joueur égale l'ordinateur : son mot, ou rien face à rien.
        bool égalité = false;
        // Le joueur fait mieux que l'ordinateur, ce qui n'arrive qu'à un niveau moindre.
        bool gagné = false;
    };
    // Propose le mot posé : un mot de la liste vaut sa longueur, l'ordinateur la longueur
    // du sien ; un mot refusé redescend. Une seule fois par tour.
    Verdict proposeMot();
    bool MotJoué() const { return MotJoué_; }
    // Après la proposition, le mot de l'ordinateur s'écrit avec les tuiles : le mot du
    // joueur redescend, puis pour chaque lettre la première tuile libre qui la porte.
    // Rend les tuiles dans l'ordre où elles montent.
    std::vector<int> écritMotOrdinateur();

private:
    std::array<std::uint8_t, 10> TuilesTirées_ {};
    std::array<char, NbCases> lettres_ {};
    std::array<int, NbCases> caseDuMot_ { -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    int NbLettres_ = 0;
    RechercheMots::ResultatRecherche recherche_;
    int placeOrdinateur_ = 1;
    std::string MotJoueur_;
    bool MotJoué_ = false;
};
