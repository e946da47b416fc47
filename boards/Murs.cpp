/*
 * Wall animations built as Chorégraphie steps: bring the wall to the front and play "Descend"
 * (also when rising), then move it PasMur twips every PauseMurMs until it reaches its limit, with
 * each step clamped so it stops exactly there.
 */
#include "Murs.h"

using namespace Constantes;

namespace Murs {

Chorégraphie baisse(
    Plateforme& plateforme, BoiteImage* mur, const Bruitage& joue, const bool* abrege)
{
    // When *abrege turns true the loop stops early, and the last step snaps the wall to MurBaisse
    // so Murs::baissé still sees it arrive.
    return Chorégraphie(plateforme)
        .fait([mur, joue] {
            mur->ZOrder();
            joue("Descend");
        })
        .tantQue([mur, abrege] { return mur->Top() < MurBaisse && !(abrege && *abrege); },
            [mur] { mur->setTop(std::min(mur->Top() + PasMur, MurBaisse)); }, PauseMurMs)
        .fait([mur] { mur->setTop(MurBaisse); });
}

Chorégraphie monte(Plateforme& plateforme, BoiteImage* mur, const Bruitage& joue)
{
    return Chorégraphie(plateforme)
        .fait([mur, joue] {
            mur->ZOrder();
            joue("Descend");
        })
        .tantQue([mur] { return mur->Top() > MurLeve; },
            [mur] { mur->setTop(std::max(mur->Top() - PasMur, MurLeve)); }, PauseMurMs);
}

} // namespace Murs
