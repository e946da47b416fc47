/*
 * Holds the rules of the player's calculation as a state machine over eleven numbers: plates at
 * indices 1..6, and the result of line L at index L + 6. Cases 1..10 are filled in order; an odd
 * case takes a line's first operand and an even case its second, at which point prendNombre
 * computes the line and accepts or refuses it. The flags AttendNombre_, AttendOpération_ and
 * annulable_ decide which gesture each method lets through. A refused line blocks every gesture
 * until effaceLigneRefusée frees its numbers.
 */
#include "CalculChiffres.h"

#include "Nombres.h"

void CalculChiffres::commence()
{
    *this = CalculChiffres();
    // Resetting the whole object also hides the plates, so montrePlaque must follow before any
    // number becomes takeable.
    AttendNombre_ = true;
}

bool CalculChiffres::prenable(int n) const
{
    // Après la cinquième ligne, aucune case n'attend plus de nombre ; le résultat de la
    // cinquième ne peut servir à rien.
    return n >= 1 && n <= 10 && AttendNombre_ && CaseCalcul_ <= NbCases && montrés_.at(n)
        && !pris_.at(n);
}

int CalculChiffres::nombreALaCase(int c) const
{
    if (c < 1 || c >= CaseCalcul_)
        return 0;
    const int ligne = (c + 1) / 2;
    return c % 2 == 1 ? PremierOpérande_.at(ligne) : SecondOpérande_.at(ligne);
}

CalculChiffres::Prise CalculChiffres::prendNombre(int n, int Cible)
{
    if (!prenable(n))
        return {};
    const int ligne = LigneCalcul_;
    pris_.at(n) = true;

    if (CaseCalcul_ % 2 == 1) {
        // Le premier nombre d'une ligne : la ligne précédente ne peut plus s'annuler.
        PremierOpérande_.at(ligne) = static_cast<std::int16_t>(n);
        AttendOpération_ = true;
        AttendNombre_ = false;
        annulable_ = false;
        ++CaseCalcul_;
        return { Issue::PremierNombre, ligne, 0, false };
    }

    SecondOpérande_.at(ligne) = static_cast<std::int16_t>(n);
    // Operands are read by index, so the result of an earlier line (index 7 or more) works the
    // same way as a plate.
    const double a = valeurs_.at(PremierOpérande_.at(ligne));
    const double b = valeurs_.at(n);
    double x = 0;
    switch (opérations_.at(ligne)) {
    case 1:
        x = a + b;
        break;
    case 2:
        x = a - b;
        break;
    case 3:
        x = a * b;
        break;
    // Operator 4, division, falls here.
    default:
        x = a / b;
        break;
    }
    // A result is written and shown even when refused, so the board can display it until it is
    // erased.
    valeurs_.at(ligne + 6) = x;
    montrés_.at(ligne + 6) = true;
    pris_.at(ligne + 6) = false;

    // After acceptance LigneCalcul_ is one past this line, so ligneAnnulable returns this line
    // until a number starts the next one.
    if (Nombres::resultatAccepte(x)) {
        RésultatValide_ = true;
        AttendOpération_ = true;
        AttendNombre_ = true;
        annulable_ = true;
        ++CaseCalcul_;
        ++LigneCalcul_;
        return { Issue::LigneAcceptée, ligne, x, x == Cible };
    }
    // Refusée : plus rien n'est attendu jusqu'à ce que la ligne s'efface.
    RésultatValide_ = false;
    // CaseCalcul_ stays on the second operand's case; effaceLigneRefusée steps it back one, onto
    // the first operand's case.
    AttendNombre_ = false;
    AttendOpération_ = false;
    return { Issue::LigneRefusée, ligne, x, false };
}

CalculChiffres::Choix CalculChiffres::choisitOpération(int op)
{
    // Après la cinquième ligne, il n'y a plus de case d'opérateur où l'écrire.
    if (op < 1 || op > 4 || !AttendOpération_ || !opérateursMontrés_ || LigneCalcul_ > NbLignes)
        return {};
    Choix choix { true, 0 };
    if (CaseCalcul_ % 2 == 1 && CaseCalcul_ > 1) {
        // Un opérateur en début de ligne enchaîne : le résultat de la ligne précédente
        // devient le premier nombre.
        const int precedent = LigneCalcul_ + 5;
        annulable_ = false;
        PremierOpérande_.at(LigneCalcul_) = static_cast<std::int16_t>(precedent);
        pris_.at(precedent) = true;
        ++CaseCalcul_;
        choix.enchaîné = precedent;
    }
    AttendOpération_ = false;
    AttendNombre_ = true;
    opérations_.at(LigneCalcul_) = static_cast<std::uint8_t>(op);
    return choix;
}

void CalculChiffres::effaceLigneRefusée()
{
    // Does nothing unless a line is actually refused.
    if (RésultatValide_)
        return;
    const int ligne = LigneCalcul_;
    RésultatValide_ = true;
    montrés_.at(ligne + 6) = false;
    pris_.at(PremierOpérande_.at(ligne)) = false;
    pris_.at(SecondOpérande_.at(ligne)) = false;
    PremierOpérande_.at(ligne) = 0;
    SecondOpérande_.at(ligne) = 0;
    opérations_.at(ligne) = 0;
    // Le second nombre rendu, la ligne attend de nouveau un nombre ; une ligne après la
    // première peut encore enchaîner ou s'annuler.
    CaseCalcul_ = static_cast<std::int16_t>(CaseCalcul_ - 1);
    AttendNombre_ = true;
    if (ligne >= 2) {
        annulable_ = true;
        AttendOpération_ = true;
    }
}

bool CalculChiffres::annuleLigne(int ligne)
{
    if (ligne < 1 || ligne != ligneAnnulable())
        return false;
    pris_.at(PremierOpérande_.at(ligne)) = false;
    pris_.at(SecondOpérande_.at(ligne)) = false;
    montrés_.at(ligne + 6) = false;
    pris_.at(ligne + 6) = false;
    PremierOpérande_.at(ligne) = 0;
    SecondOpérande_.at(ligne) = 0;
    opérations_.at(ligne) = 0;
    CaseCalcul_ = static_cast<std::int16_t>(CaseCalcul_ - 2);
    --LigneCalcul_;
    if (ligne < 2) {
        AttendOpération_ = false;
        AttendNombre_ = true;
        RésultatValide_ = true;
        annulable_ = false;
    }
    return true;
}

void CalculChiffres::annuleTout()
{
    for (int n = 1; n <= NbNombres; ++n) {
        pris_.at(n) = false;
        // Plates keep both their values and their visibility; only line results are hidden.
        if (n > 6)
            montrés_.at(n) = false;
    }
    PremierOpérande_ = {};
    SecondOpérande_ = {};
    opérations_ = {};
    CaseCalcul_ = 1;
    LigneCalcul_ = 1;
    AttendOpération_ = false;
    AttendNombre_ = true;
    RésultatValide_ = true;
    annulable_ = false;
}

void CalculChiffres::montrePlaque(int n, double valeur)
{
    // Line results are never shown through this method, only plates.
    if (n < 1 || n > 6)
        return;
    valeurs_.at(n) = valeur;
    montrés_.at(n) = true;
}

void CalculChiffres::montreOpérateurs()
{
    opérateursMontrés_ = true;
}

void CalculChiffres::arrête()
{
    AttendNombre_ = false;
    AttendOpération_ = false;
    annulable_ = false;
    opérateursMontrés_ = false;
    fini_ = true;
}

PointsChiffres::PointsTour CalculChiffres::points(
    int Cible, const RechercheChiffres::ResultatSolveur& relevé) const
{
    // With no accepted line, valeurJoueur reads index 6, the sixth plate.
    return PointsChiffres::pointsChiffres(valeurJoueur(), Cible, relevé);
}
