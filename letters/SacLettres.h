// Le sac des 198 tuiles numérotées : 1..89 voyelles, 90..198 consonnes.
#pragma once

#include <array>
#include <cstdint>

namespace SacLettres {
inline constexpr int NbTuiles = 198;
inline constexpr int DerniereVoyelle = 89;

// Le numéro de la tuile que désigne un tirage x de [0, 1) : une consonne (90..198)
// pour Index 0, une voyelle (1..89) pour Index 1.
int tuilePour(int Index, double x);
// Un tirage x qui désigne la tuile `tuile`, pour le bouton de son genre : l'inverse de
// tuilePour, de quoi rejouer un tirage connu.
double hasardPourTuile(int tuile);

// Remplit le sac : la lettre (1 = A … 26 = Z) de chaque tuile ; l'entrée 0 reste vide.
void remplitSac(std::array<std::uint8_t, NbTuiles + 1>& Sac);

} // namespace SacLettres
