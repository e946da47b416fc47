// La partie : le tour en cours, les totaux, les points du dernier tour, les compteurs de
// tirages et l'horloge du tour sous sa politique de temps.
#pragma once

#include "PolitiqueTemps.h"
#include "ResultatTour.h"
#include "TirageImpose.h"

#include <cstdint>
#include <optional>
#include <utility>

class Partie {
public:
    enum class Jeu : std::uint8_t { Aucun, Chiffres, Lettres };

    // Une nouvelle partie : totaux, points et compteurs à zéro, l'horloge arrêtée.
    void nouvelle();
    // Un tour commence : son compteur avance, l'horloge attend le départ.
    void commenceTour(Jeu jeu);
    // Le tour en cours, Aucun avant le premier tirage.
    Jeu jeu() const { return jeu_; }

    Temps::Horloge& horloge() { return horloge_; }
    const Temps::Horloge& horloge() const { return horloge_; }
    // La politique des tours à venir ; celle d'un tour se fixe à son départ.
    void choisitPolitique(const Temps::PolitiqueTemps& politique) { politique_ = politique; }
    void démarreHorloge() { horloge_.démarre(politique_); }

    // Le tour s'achève : ses points s'ajoutent aux totaux. Un tour ne compte qu'une fois.
    void termineTour(const ResultatTour& résultat);

    std::int16_t TotalJoueur() const { return TotalJoueur_; }
    std::int16_t TotalOrdinateur() const { return TotalOrdinateur_; }
    std::uint8_t PointsJoueur() const { return PointsJoueur_; }
    std::uint8_t PointsOrdinateur() const { return PointsOrdinateur_; }
    std::int32_t Pourcentage() const;
    std::int16_t NbTiragesLettres() const { return NbTiragesLettres_; }
    std::int16_t NbTiragesChiffres() const { return NbTiragesChiffres_; }
    bool tourFini() const { return tourFini_; }

    // Les tirages choisis par le joueur : chacun attend le prochain tour de son genre, qui
    // le prend ; une nouvelle partie les garde.
    void imposeLettres(TirageImpose::Lettres tirage) { lettresImposées_ = std::move(tirage); }
    void imposeChiffres(const TirageImpose::Chiffres& tirage) { chiffresImposés_ = tirage; }
    const std::optional<TirageImpose::Lettres>& lettresImposées() const { return lettresImposées_; }
    const std::optional<TirageImpose::Chiffres>& chiffresImposés() const
    {
        return chiffresImposés_;
    }
    std::optional<TirageImpose::Lettres> prendLettresImposées()
    {
        return std::exchange(lettresImposées_, std::nullopt);
    }
    std::optional<TirageImpose::Chiffres> prendChiffresImposés()
    {
        return std::exchange(chiffresImposés_, std::nullopt);
    }

private:
    Jeu jeu_ = Jeu::Aucun;
    std::int16_t TotalJoueur_ = 0;
    std::int16_t TotalOrdinateur_ = 0;
    std::uint8_t PointsJoueur_ = 0;
    std::uint8_t PointsOrdinateur_ = 0;
    std::int16_t NbTiragesLettres_ = 0;
    std::int16_t NbTiragesChiffres_ = 0;
    bool tourFini_ = true;
    Temps::PolitiqueTemps politique_ = Temps::Classique;
    Temps::Horloge horloge_;
    std::optional<TirageImpose::Lettres> lettresImposées_;
    std::optional<TirageImpose::Chiffres> chiffresImposés_;
};
