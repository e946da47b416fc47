// L'état d'un tour de lettres : tirage, mots trouvés, mot du joueur. Une simple
// valeur, remise à zéro d'un seul coup au début de chaque tour (`lettres = {}`).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TourLettres {
    // Tirage : les tuiles du sac déjà sorties, dans l'ordre des cases.
    std::array<std::uint8_t, 10> TuilesTirées {};
    std::int16_t TirageEnCours = 0; // −1 pendant qu'une lettre glisse vers sa case
    std::string LettresTirées;
    // Un tirage automatique demandé pendant une glissade, repris à son arrivée.
    bool autoEnAttente = false;

    // Mots trouvés pour le tirage, les plus longs d'abord, numérotés à partir de 1 :
    // MotsTrouvés[1] est le mot de l'ordinateur, vide quand rien n'est trouvé.
    std::string LettresTriées;
    std::vector<std::string> MotsTrouvés { std::string(), std::string() };
    std::int16_t NbMots = 0;

    // Saisie du mot du joueur.
    std::string MotJoueur;
    std::uint8_t NbLettresMot = 0;
    std::int16_t MotJoué = 0; // −1 une fois le mot proposé
    std::int16_t RetourEnCours = 0; // −1 pendant que les tuiles redescendent
};
