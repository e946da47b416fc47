// Le sac des tuiles de lettres.
#include "SacLettres.h"

namespace {

struct Lot {
    char lettre;
    int nombre;
};

// Dans l'ordre des numéros de tuiles : les voyelles d'abord, Y compris.
constexpr Lot Lots[] = {
    { 'A', 18 },
    { 'E', 30 },
    { 'I', 16 },
    { 'O', 12 },
    { 'U', 12 },
    { 'Y', 1 },
    { 'B', 4 },
    { 'C', 6 },
    { 'D', 6 },
    { 'F', 4 },
    { 'G', 4 },
    { 'H', 2 },
    { 'J', 1 },
    { 'K', 1 },
    { 'L', 10 },
    { 'M', 10 },
    { 'N', 12 },
    { 'P', 5 },
    { 'Q', 1 },
    { 'R', 12 },
    { 'S', 12 },
    { 'T', 12 },
    { 'V', 4 },
    { 'W', 1 },
    { 'X', 1 },
    { 'Z', 1 },
};

constexpr int total()
{
    int n = 0;
    for (const Lot& lot : Lots)
        n += lot.nombre;
    return n;
}
static_assert(total() == SacLettres::NbTuiles);

} // namespace

namespace SacLettres {

double hasardPourTuile(int tuile)
{
    // Le milieu de l'intervalle de la tuile : loin des bords, où l'arrondi hésiterait.
    constexpr int NbConsonnes = NbTuiles - DerniereVoyelle;
    return tuile <= DerniereVoyelle ? (tuile - 1 + 0.5) / DerniereVoyelle
                                    : (tuile - DerniereVoyelle - 1 + 0.5) / NbConsonnes;
}

int tuilePour(int Index, double x)
{
    constexpr int NbConsonnes = NbTuiles - DerniereVoyelle;
    if (Index == 0)
        return static_cast<int>(x * NbConsonnes) + DerniereVoyelle + 1;
    return static_cast<int>(x * DerniereVoyelle) + 1;
}

void remplitSac(std::array<std::uint8_t, NbTuiles + 1>& Sac)
{
    Sac[0] = 0;
    int tuile = 1;
    for (const Lot& lot : Lots) {
        for (int i = 0; i < lot.nombre; ++i)
            Sac[tuile++] = static_cast<std::uint8_t>(lot.lettre - 'A' + 1);
    }
}

} // namespace SacLettres
