/*
 * Holds one letter round: nine drawn tiles, the word list, the word slot of each tile and whether
 * the word was proposed. tire fills slots until LettresPrêtes. cherche or prendMots then sets the
 * list, with the computer at place 1. placeTuile, reprendDerniere and reprendTout move tiles while
 * keeping caseDuMot_ and MotJoueur_ in step. proposeMot scores only once, and écritMotOrdinateur
 * rebuilds the word line from the computer's word.
 */
#include "TourLettres.h"

#include <algorithm>
#include <cctype>

std::optional<int> TourLettres::tire(
    int Index, const Sac& sac, const std::function<double()>& hasard)
{
    if (LettresPrêtes())
        return std::nullopt;
    const auto debut = TuilesTirées_.begin();
    int r = 0;
    // A tile number already held in slots 0..NbLettres_−1 is rejected and hasard is asked again,
    // so no tile is drawn twice.
    do {
        r = SacLettres::tuilePour(Index, hasard());
    } while (std::find(debut, debut + NbLettres_, r) != debut + NbLettres_);
    const int k = NbLettres_++;
    TuilesTirées_.at(k) = static_cast<std::uint8_t>(r);
    // Sac entries hold 1..26, so 'A' + value − 1 gives A..Z.
    lettres_.at(k) = static_cast<char>('A' + sac.at(r) - 1);
    return k;
}

char TourLettres::lettre(int k) const
{
    return k >= 0 && k < NbLettres_ ? lettres_.at(k) : '\0';
}

std::string TourLettres::LettresTirées() const
{
    std::string tirées;
    for (int k = 0; k < NbLettres_; ++k)
        tirées += static_cast<char>(std::tolower(static_cast<unsigned char>(lettres_.at(k))));
    return tirées;
}

void TourLettres::cherche(const Dictionnaire::TableDico& Dico,
    const RechercheMots::BornesBlocs& BlocDébut, const RechercheMots::BornesBlocs& BlocFin)
{
    RechercheMots::LettresCherche(LettresTirées(), Dico, BlocDébut, BlocFin, recherche_);
    // Each new search puts the computer back at place 1, the first word found.
    placeOrdinateur_ = 1;
}

std::optional<int> TourLettres::placeTuile(int k)
{
    if (!LettresPrêtes() || k < 0 || k >= NbCases || caseDuMot_.at(k) >= 0)
        return std::nullopt;
    // Tiles fill word slots 0, 1, 2… in order, so the next slot is the current word length.
    // MotJoueur_[c] is then tile k's letter in lowercase.
    const int c = NbLettresMot();
    caseDuMot_.at(k) = c;
    MotJoueur_ += static_cast<char>(std::tolower(static_cast<unsigned char>(lettres_.at(k))));
    return c;
}

std::optional<int> TourLettres::tuileLibre(char lettre) const
{
    for (int k = 0; k < NbLettres_; ++k) {
        if (caseDuMot_.at(k) < 0 && lettres_.at(k) == lettre)
            return k;
    }
    return std::nullopt;
}

std::optional<int> TourLettres::tuileALaCase(int c) const
{
    for (int k = 0; k < NbCases; ++k) {
        // reprendDerniere passes −1 when the word is empty. The c >= 0 test keeps that from
        // matching a free tile's −1.
        if (c >= 0 && caseDuMot_.at(k) == c)
            return k;
    }
    return std::nullopt;
}

std::vector<int> TourLettres::reprendTout()
{
    std::vector<int> reprises;
    for (int k = 0; k < NbCases; ++k) {
        if (caseDuMot_.at(k) >= 0)
            reprises.push_back(k);
        caseDuMot_.at(k) = -1;
    }
    MotJoueur_.clear();
    return reprises;
}

std::optional<int> TourLettres::reprendDerniere()
{
    const std::optional<int> k = tuileALaCase(NbLettresMot() - 1);
    if (k) {
        caseDuMot_.at(*k) = -1;
        MotJoueur_.pop_back();
    }
    return k;
}

TourLettres::Verdict TourLettres::proposeMot()
{
    Verdict verdict;
    if (MotJoué_)
        return verdict;
    // The flag is set before scoring, so a second call returns an empty Verdict with no points.
    MotJoué_ = true;
    verdict.pointsOrdinateur = static_cast<std::uint8_t>(motOrdinateur().size());
    verdict.rang = MotJoueur_.empty() ? 0 : recherche_.rang(MotJoueur_);
    if (verdict.rang > 0) {
        verdict.pointsJoueur = static_cast<std::uint8_t>(MotJoueur_.size());
    } else {
        for (int c = 0; c < NbLettresMot(); ++c)
            verdict.tuilesRendues.push_back(*tuileALaCase(c));
        reprendTout();
    }
    // A refused word has already been cleared here, so it counts as length 0. It ties only an
    // empty computer word.
    verdict.égalité = MotJoueur_.size() == motOrdinateur().size();
    verdict.gagné = MotJoueur_.size() > motOrdinateur().size();
    return verdict;
}

std::vector<int> TourLettres::écritMotOrdinateur()
{
    reprendTout();
    std::vector<int> montées;
    for (char lettre : motOrdinateur()) {
        const char majuscule = static_cast<char>(std::toupper(static_cast<unsigned char>(lettre)));
        // The word list is lowercase and the tiles are uppercase. A letter with no free tile left
        // is skipped.
        if (const std::optional<int> k = tuileLibre(majuscule)) {
            placeTuile(*k);
            montées.push_back(*k);
        }
    }
    return montées;
}
