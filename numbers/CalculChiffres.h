// Le calcul du joueur pendant un tour de chiffres : onze nombres (les six plaques, puis
// les résultats des lignes 1 à 5), cinq lignes de deux nombres et d'un opérateur, le
// refus d'un résultat, les annulations, et la valeur proposée. Les règles seules : le
// plateau montre ce que cette valeur dit, il n'est jamais relu.
#pragma once

#include "PointsChiffres.h"

#include <array>
#include <cstdint>

class CalculChiffres {
public:
    static constexpr int NbNombres = 11; // 1..6 plaques, 7..11 résultats des lignes
    static constexpr int NbLignes = 5;
    static constexpr int NbCases = 10; // deux opérandes par ligne

    // Un calcul neuf n'attend rien tant que le tirage n'a pas commencé.
    CalculChiffres() = default;
    // Le tirage commence : le calcul attend un nombre, que les plaques montreront.
    void commence();

    // --- Ce que le clic suivant peut être ------------------------------------
    std::int16_t CaseCalcul() const { return CaseCalcul_; } // 1..11 : la case qui attend
    std::int16_t LigneCalcul() const { return LigneCalcul_; } // 1..6 : la ligne en cours
    bool AttendNombre() const { return AttendNombre_; }
    bool AttendOpération() const { return AttendOpération_; }
    // Faux tant qu'une ligne refusée n'est pas effacée.
    bool RésultatValide() const { return RésultatValide_; }
    bool OpérateursMontrés() const { return opérateursMontrés_; }

    // --- Les nombres --------------------------------------------------------------
    double valeur(int n) const { return valeurs_.at(n); }
    // Montré : une plaque apparue, ou le résultat d'une ligne écrite (même refusée).
    bool montré(int n) const { return montrés_.at(n); }
    // Pris : opérande d'une ligne ; il ne peut plus servir.
    bool pris(int n) const { return pris_.at(n); }
    // Un nombre qu'un clic peut prendre maintenant.
    bool prenable(int n) const;

    // --- Les lignes ----------------------------------------------------------------
    std::int16_t PremierOpérande(int ligne) const { return PremierOpérande_.at(ligne); }
    std::int16_t SecondOpérande(int ligne) const { return SecondOpérande_.at(ligne); }
    // L'opérateur de la ligne (1 +, 2 −, 3 ×, 4 ÷), 0 tant qu'il n'est pas choisi.
    std::uint8_t opération(int ligne) const { return opérations_.at(ligne); }
    // Combien de cases (1..10) portent un nombre.
    int casesRemplies() const { return CaseCalcul_ - 1; }
    // Le nombre (indice 1..11) posé dans une case du calcul (1..10), 0 si elle est vide.
    int nombreALaCase(int c) const;
    // La ligne dont l'annulation est offerte, 0 si aucune.
    int ligneAnnulable() const { return annulable_ ? LigneCalcul_ - 1 : 0; }

    // --- Les gestes du joueur ------------------------------------------------------
    enum class Issue { Refusée, PremierNombre, LigneAcceptée, LigneRefusée };
    struct Prise {
        Issue issue = Issue::Refusée;
        int ligne = 0; // la ligne que ce nombre remplit
        double résultat = 0; // celui d'une ligne complète
        bool cibleAtteinte = false;
    };
    // Prend le nombre n dans la case qui attend ; une ligne complète est calculée, puis
    // acceptée ou refusée (un résultat qui n'est pas un entier d'au moins 1).
    Prise prendNombre(int n, int Cible);
    // Choisit l'opérateur de la ligne en cours. Au début d'une ligne (après la première),
    // le résultat de la ligne précédente en devient le premier nombre : `enchaîné` le dit.
    struct Choix {
        bool accepté = false;
        int enchaîné = 0;
    };
    Choix choisitOpération(int op);
    // La ligne refusée s'efface : ses nombres redeviennent libres.
    void effaceLigneRefusée();
    // Annule la dernière ligne acceptée, si c'est elle que le joueur peut annuler.
    bool annuleLigne(int ligne);
    // Tout effacer : le calcul revient à ses plaques.
    void annuleTout();

    // --- Le tour ------------------------------------------------------------------------
    // La plaque n (1..6) se montre avec sa valeur : elle devient prenable.
    void montrePlaque(int n, double valeur);
    void montreOpérateurs();
    // Le calcul est fini (proposé ou abandonné) : plus rien n'est attendu ni annulable.
    void arrête();
    bool fini() const { return fini_; }
    // La valeur proposée : le résultat de la dernière ligne acceptée ; sans ligne, la
    // sixième plaque, la plus petite.
    double valeurJoueur() const { return valeurs_.at(LigneCalcul_ + 5); }
    PointsChiffres::PointsTour points(
        int Cible, const RechercheChiffres::ResultatSolveur& relevé) const;

private:
    std::array<double, NbNombres + 1> valeurs_ {};
    std::array<bool, NbNombres + 1> montrés_ {};
    std::array<bool, NbNombres + 1> pris_ {};
    std::array<std::int16_t, NbLignes + 1> PremierOpérande_ {};
    std::array<std::int16_t, NbLignes + 1> SecondOpérande_ {};
    std::array<std::uint8_t, NbLignes + 1> opérations_ {};
    std::int16_t CaseCalcul_ = 1;
    std::int16_t LigneCalcul_ = 1;
    bool AttendNombre_ = false;
    bool AttendOpération_ = false;
    bool RésultatValide_ = true;
    bool annulable_ = false;
    bool opérateursMontrés_ = false;
    bool fini_ = false;
};
