// Le changement de mode d'écran sous X11.
#pragma once

#include "ModeEcran.h"

// Donne à la sortie principale de l'écran X le mode de cette taille dont la fréquence est
// la plus proche de celle demandée. Faux, sans rien changer, quand X ou son extension
// XRandR manquent, que la sortie n'a pas ce mode ou que le serveur le refuse.
bool appliqueModeX11(const ReglesEcran::ModeAffichage& mode);
// Vrai si la sortie principale de l'écran X offre un mode de cette taille.
bool modeOffertX11(const ReglesEcran::ModeAffichage& mode);
