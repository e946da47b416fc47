// Sous-commande « chiffres » du solveur en ligne de commande : résout des tirages de chiffres.
#pragma once

#include <iosfwd>

// Lance la sous-commande avec ses arguments (sans le nom du programme ni « chiffres »).
// Rend 0 si tout s'est bien passé, 1 si une ligne était fautive, 2 si l'appel l'était.
int lanceChiffres(int argc, char** argv);

// Explique l'emploi de la sous-commande.
void aideChiffres(std::ostream& sortie);
