// Sous-commande « historique » du solveur : l'historique des tours du joueur, en lignes
// JSON ou en CSV, lu sans rien y changer et sans attendre un jeu qui écrit.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

int lanceHistorique(int argc, char** argv);
void aideHistorique(std::ostream& sortie);
