// Les règles des scores : totaux, pourcentage et vitesse de l'animation qui en dépend.
#pragma once

#include <cstdint>
#include <vector>

namespace Points {

// Nombre de places de chiffres d'un total et du pourcentage.
inline constexpr int PlacesTotal = 4;
inline constexpr int PlacesPourcentage = 3;

// Ajoute les points d'un tour à un total ; au-delà de 32767 le total reste à
// 32767 au lieu de repartir dans les négatifs.
std::int16_t ajoute(std::int16_t total, int points);

// La part du joueur dans le total de l'ordinateur, en pour cent, arrondie vers le
// bas ; 0 quand l'ordinateur n'a encore rien marqué.
std::int32_t pourcentage(std::int16_t TotalJoueur, std::int16_t TotalOrdinateur);

// L'intervalle de l'animation du personnage : pleine vitesse (1 ms) jusqu'à 67 %,
// puis 3 ms de plus par point au-dessus.
int intervalleAnimation(std::int32_t Pourcentage);

// Les chiffres à montrer, unités d'abord, sans zéro de tête. Un nombre trop grand
// pour ses places s'affiche au plus grand nombre qu'elles peuvent montrer (9999).
std::vector<int> chiffres(int nombre, int places);

} // namespace Points
