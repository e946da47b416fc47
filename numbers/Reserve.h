// La réserve des 27 plaques : 1 à 10 en double, 25, 50 et 75 en double, 100 une fois.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int NbPlaquesReserve = 27;

// Remplit la réserve, numérotée de 1 à 27 ; l'entrée 0 reste vide.
void remplitReserve(std::array<std::uint8_t, NbPlaquesReserve + 1>& Réserve);
