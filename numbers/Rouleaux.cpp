// Les rouleaux de la cible : arrêts, pas, ralentissement et durée nominale.
#include "Rouleaux.h"

namespace RouleauxCible {

namespace {

// One full turn is ten digits of 40 pixels, so 400 steps.
constexpr int PasParTour = 10 * HauteurChiffreRouleau;

// Le ralentissement : quand le rouleau `vu` est à `distance` pas de son arrêt, la
// minuterie du rouleau `regle` passe à `ms`.
struct Ralenti {
    int vu;
    int distance;
    int regle;
    int ms;
};
// Every matching row fires on the same step. For example, with reel 1 at 80 steps from its stop,
// reel 1 moves to 11 ms, reel 2 to 3 ms and reel 3 to 2 ms.
constexpr Ralenti TableRalenti[] = {
    { 1, 160, 1, 3 },
    { 1, 120, 1, 7 },
    { 1, 120, 2, 2 },
    { 1, 80, 1, 11 },
    { 1, 80, 2, 3 },
    { 1, 80, 3, 2 },
    { 1, 40, 1, 15 },
    { 1, 40, 2, 4 },
    { 1, 40, 3, 3 },
    { 2, 160, 2, 5 },
    { 2, 120, 2, 6 },
    { 2, 120, 3, 4 },
    { 2, 80, 2, 9 },
    { 2, 40, 2, 13 },
    { 2, 40, 3, 5 },
    { 3, 160, 3, 6 },
    { 3, 120, 3, 8 },
    { 3, 80, 3, 11 },
    { 3, 40, 3, 15 },
};

constexpr int PasDepartDizaines = 40;
constexpr int PasDepartUnites = 80;

bool finSpeciale(int deuxDerniers)
{
    switch (deuxDerniers) {
    case 70:
    case 80:
    case 81:
    case 82:
    case 90:
    case 91:
    case 92:
    case 93:
        return true;
    default:
        return false;
    }
}

// Setting the same interval again keeps the pending due time; only a change restarts the timer
// from this instant.
void fixeIntervalle(Rouleaux& r, int k, int ms, double instant)
{
    if (r.intervalle[k] == ms)
        return;
    r.intervalle[k] = ms;
    r.echeance[k] = instant + ms;
}

void metEnMarche(Rouleaux& r, int k, double instant)
{
    r.actif[k] = true;
    r.echeance[k] = instant + r.intervalle[k];
}

} // namespace

// For target 472, the stops are 160 + 400 = 560, 280 + 800 = 1080 and 80 + 1200 = 1280. For 981,
// the ending 81 adds a fourth turn, giving 40 + 1600 = 1640.
void prepareRouleaux(Rouleaux& r, int Cible)
{
    const int d1 = Cible / 100;
    const int d2 = Cible / 10 % 10;
    const int d3 = Cible % 10;
    r = {};
    r.CompteCible[1] = static_cast<std::int16_t>(d1 * HauteurChiffreRouleau + PasParTour);
    r.CompteCible[2] = static_cast<std::int16_t>(d2 * HauteurChiffreRouleau + 2 * PasParTour);
    r.CompteCible[3] = static_cast<std::int16_t>(
        d3 * HauteurChiffreRouleau + (finSpeciale(Cible % 100) ? 4 : 3) * PasParTour);
}

// Step counters are not reset here, so prepareRouleaux must run first.
void lanceRouleaux(Rouleaux& r)
{
    for (int k = 1; k <= 3; ++k) {
        r.intervalle[k] = 1;
        r.actif[k] = false;
    }
    metEnMarche(r, 1, 0);
}

// The step happens at the previous due time, and the next one is scheduled from it. The remaining
// distance is measured after the increment, so a row with distance 40 fires on the step that
// leaves 40 to go.
PasRouleau avanceRouleau(Rouleaux& r, int k)
{
    PasRouleau pas;
    const double instant = r.echeance[k];
    ++r.ComptePas[k];
    if (k == 1 && r.ComptePas[1] == PasDepartDizaines)
        metEnMarche(r, 2, instant);
    if (k == 1 && r.ComptePas[1] == PasDepartUnites)
        metEnMarche(r, 3, instant);

    if (++r.CompteDécalage[k] == HauteurChiffreRouleau) {
        r.CompteDécalage[k] = 0;
        r.CompteChiffre[k] = static_cast<std::uint8_t>((r.CompteChiffre[k] + 1) % 10);
        pas.clic = true;
    }
    if (r.ComptePas[k] == r.CompteCible[k]) {
        r.actif[k] = false;
        pas.arret = true;
    }
    const int reste = r.CompteCible[k] - r.ComptePas[k];
    for (const Ralenti& ralenti : TableRalenti)
        if (ralenti.vu == k && ralenti.distance == reste)
            fixeIntervalle(r, ralenti.regle, ralenti.ms, instant);
    r.echeance[k] = instant + r.intervalle[k];
    return pas;
}

// Each turn of the loop advances the active reel that is due earliest; on a tie the lower index
// goes first, because the comparison is strict. The result is the due time of the last step taken.
double dureeNominaleRouleaux(int Cible)
{
    Rouleaux r;
    prepareRouleaux(r, Cible);
    lanceRouleaux(r);
    double fin = 0;
    for (;;) {
        int suivant = 0;
        for (int k = 1; k <= 3; ++k)
            if (r.actif[k] && (suivant == 0 || r.echeance[k] < r.echeance[suivant]))
                suivant = k;
        if (suivant == 0)
            return fin;
        fin = r.echeance[suivant];
        avanceRouleau(r, suivant);
    }
}

} // namespace RouleauxCible
