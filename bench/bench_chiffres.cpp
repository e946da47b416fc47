// Mesure du solveur de chiffres : médiane et 99e centile du temps de recherche par tirage.
#include "Plaques.h"
#include "SolutionsDistinctes.h"
#include "Solveur.h"
#include "TiragesBanc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <vector>

namespace {

// Une itération par tirage : chaque recherche est chronométrée pour en tirer la distribution.
// Le second argument est le nombre de passages par tirage, dont on garde le plus rapide : sur
// une machine partagée, il écarte les préemptions qui n'ont rien à voir avec le solveur.
void tiragesDeLaReserve(benchmark::State& state)
{
    const auto tirages = TiragesBanc::tiragesAuHasard(static_cast<int>(state.range(0)));
    const auto passages = state.range(1);
    RechercheChiffres::Solveur solveur;
    RechercheChiffres::ResultatSolveur relevé;
    std::vector<double> mesures;
    mesures.reserve(tirages.size());
    std::size_t k = 0;
    for (auto _ : state) {
        const TiragesBanc::Tirage& tirage = tirages[k++ % tirages.size()];
        double meilleure = std::numeric_limits<double>::max();
        for (std::int64_t passage = 0; passage < passages; ++passage) {
            auto Plaques = tirage.Plaques;
            relevé.remetAZero();
            const auto debut = std::chrono::steady_clock::now();
            solveur.ChiffresCherche(Plaques, tirage.Cible, relevé);
            const auto fin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(relevé.NbSolutions);
            meilleure = std::min(meilleure, std::chrono::duration<double>(fin - debut).count());
        }
        state.SetIterationTime(meilleure);
        mesures.push_back(meilleure * 1000);
    }
    state.counters["mediane_ms"] = TiragesBanc::centile(mesures, 0.5);
    state.counters["p99_ms"] = TiragesBanc::centile(mesures, 0.99);
    state.counters["max_ms"] = TiragesBanc::centile(mesures, 1.0);
}
BENCHMARK(tiragesDeLaReserve)
    ->ArgNames({ "tirages", "passages" })
    ->Args({ 3000, 1 })
    ->Args({ 3000, 3 })
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Le tirage lourd : plus de 9 000 solutions exactes relevées.
void tirageLourd(benchmark::State& state)
{
    RechercheChiffres::Solveur solveur;
    RechercheChiffres::ResultatSolveur relevé;
    for (auto _ : state) {
        std::array<std::int32_t, 7> Plaques { 0, 10, 10, 5, 5, 2, 2 };
        relevé.remetAZero();
        solveur.ChiffresCherche(Plaques, 100, relevé);
        benchmark::DoNotOptimize(relevé.NbSolutions);
    }
    state.counters["solutions"] = relevé.NbSolutions;
}
BENCHMARK(tirageLourd)->Unit(benchmark::kMillisecond);

// La liste des solutions distinctes que le joueur parcourt, sur le tirage qui en relève le
// plus : 50 50 10 10 5 5 pour 100.
void listeDistincteLourde(benchmark::State& state)
{
    RechercheChiffres::Solveur solveur;
    RechercheChiffres::ResultatSolveur relevé;
    std::array<std::int32_t, 7> Plaques { 0, 50, 50, 10, 10, 5, 5 };
    solveur.ChiffresCherche(Plaques, 100, relevé);
    Distinctes::ListeSolutions liste;
    for (auto _ : state) {
        liste = Distinctes::construitSolutionsDistinctes(relevé);
        benchmark::DoNotOptimize(liste.NbSolutionsDistinctes);
    }
    state.counters["relevees"] = relevé.NbSolutions;
    state.counters["distinctes"] = liste.NbSolutionsDistinctes;
}
BENCHMARK(listeDistincteLourde)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
