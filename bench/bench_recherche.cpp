// Recherche des mots d'un tirage de lettres, mesurée tirage par tirage.
// Objectif : médiane sous 0,2 ms, pour que la fin du tirage ne se sente pas.
#include "DicoBanc.h"
#include "RechercheMots.h"
#include "TiragesBanc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

// Temps moyen par tirage, en parcourant des milliers de tirages différents.
void parTirage(benchmark::State& etat)
{
    const auto& d = DicoBanc::dictionnaire();
    if (!d.charge)
        etat.SkipWithError("Dico.txt illisible");
    const auto tirages = TiragesBanc::tiragesDuSac(10000);
    RechercheMots::ResultatRecherche r;
    std::size_t i = 0;
    for (auto _ : etat) {
        RechercheMots::LettresCherche(tirages[i], d.Dico, d.BlocDébut, d.BlocFin, r);
        benchmark::DoNotOptimize(r.NbMots);
        i = (i + 1) % tirages.size();
    }
}
BENCHMARK(parTirage)->Unit(benchmark::kMicrosecond);

// Chaque tirage chronométré à part : médiane, 99e centile et pire cas, en microsecondes.
void repartition(benchmark::State& etat)
{
    const auto& d = DicoBanc::dictionnaire();
    if (!d.charge)
        etat.SkipWithError("Dico.txt illisible");
    const auto tirages = TiragesBanc::tiragesDuSac(10000);
    RechercheMots::ResultatRecherche r;
    std::vector<double> durees(tirages.size());
    double mots = 0;
    for (auto _ : etat) {
        mots = 0;
        for (std::size_t i = 0; i < tirages.size(); ++i) {
            const auto debut = std::chrono::steady_clock::now();
            RechercheMots::LettresCherche(tirages[i], d.Dico, d.BlocDébut, d.BlocFin, r);
            benchmark::DoNotOptimize(r.NbMots);
            durees[i] = std::chrono::duration<double, std::micro>(
                std::chrono::steady_clock::now() - debut)
                            .count();
            mots += r.NbMots;
        }
    }
    std::sort(durees.begin(), durees.end());
    const auto centile = [&](double p) {
        return durees[static_cast<std::size_t>(p * static_cast<double>(durees.size() - 1))];
    };
    etat.counters["mediane_us"] = centile(0.5);
    etat.counters["p99_us"] = centile(0.99);
    etat.counters["pire_us"] = durees.back();
    etat.counters["mots_moyens"] = mots / static_cast<double>(tirages.size());
}
BENCHMARK(repartition)->Unit(benchmark::kMillisecond)->Iterations(3);

// Le tirage qui trouve le plus de mots avec la liste du jeu (920).
void tirageLePlusRiche(benchmark::State& etat)
{
    const auto& d = DicoBanc::dictionnaire();
    if (!d.charge)
        etat.SkipWithError("Dico.txt illisible");
    RechercheMots::ResultatRecherche r;
    for (auto _ : etat) {
        RechercheMots::LettresCherche("taperions", d.Dico, d.BlocDébut, d.BlocFin, r);
        benchmark::DoNotOptimize(r.NbMots);
    }
    etat.counters["mots"] = r.NbMots;
}
BENCHMARK(tirageLePlusRiche)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
