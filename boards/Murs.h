// Les murs qui couvrent et découvrent un plateau : un mur descend jusqu'en bas ou remonte
// jusqu'en haut par pas de PasMur, au rythme de PauseMurMs, avec son bruitage au départ.
#pragma once

#include "Choregraphie.h"
#include "Controles.h"

#include <functional>

namespace Murs {

using Bruitage = std::function<void(const char*)>;

// La descente s'achève d'un coup quand `abrege` le demande (un titre abrégé).
Chorégraphie baisse(
    Plateforme& plateforme, BoiteImage* mur, const Bruitage& joue, const bool* abrege = nullptr);
Chorégraphie monte(Plateforme& plateforme, BoiteImage* mur, const Bruitage& joue);

// Un mur en haut (le plateau découvert) ou en bas ; l'arrivée se juge en twips, jamais sur
// la position arrondie à l'écran.
inline bool levé(const BoiteImage* mur)
{
    return mur->Top() == Constantes::MurLeve;
}
inline bool baissé(const BoiteImage* mur)
{
    return mur->Top() == Constantes::MurBaisse;
}

} // namespace Murs
