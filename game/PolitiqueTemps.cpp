/*
 * Counts one tick per call to bat while running: up without limit, or down from the policy's
 * duration.
 */
#include "PolitiqueTemps.h"

namespace Temps {

void Horloge::démarre(const PolitiqueTemps& politique)
{
    politique_ = politique;
    écoulées_ = 0;
    enMarche_ = true;
}

Horloge::Battement Horloge::bat()
{
    Battement battement;
    if (!enMarche_)
        return battement;
    ++écoulées_;
    if (!politique_.limitée())
        return battement;
    // With durée 40 and tirageAutomatique 10, tick 30 raises the draw flag. Tick 40 ends the time
    // and stops the clock, so later ticks return an empty Battement.
    const int reste = politique_.durée - écoulées_;
    battement.tirageAutomatique
        = politique_.tirageAutomatique > 0 && reste == politique_.tirageAutomatique;
    if (reste <= 0) {
        battement.tempsÉcoulé = true;
        enMarche_ = false;
    }
    return battement;
}

int Horloge::secondesMontrées() const
{
    if (!politique_.limitée())
        return écoulées_;
    return écoulées_ < politique_.durée ? politique_.durée - écoulées_ : 0;
}

} // namespace Temps
