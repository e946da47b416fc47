// La réponse de l'ordinateur à chaque niveau, mesurée tirage par tirage : la recherche du
// tour puis ce que le niveau en garde. Objectif : sous 5 ms au 99e centile à chaque niveau,
// pour que la fin d'un tirage ne se sente pas plus qu'en expert.
#include "CalculBorne.h"
#include "DicoBanc.h"
#include "Niveaux.h"
#include "RangsMots.h"
#include "RechercheMots.h"
#include "Solveur.h"
#include "TiragesBanc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

const RangsMots::TableRangs* rangs()
{
    static const std::optional<RangsMots::TableRangs> table = [] {
        std::ifstream fichier(QUARNEL_SOURCE_DIR "/data/rangs.txt", std::ios::binary);
        std::ostringstream texte;
        texte << fichier.rdbuf();
        std::string erreur;
        return RangsMots::TableRangs::lis(texte.str(), erreur);
    }();
    return table ? &*table : nullptr;
}

template <class Mesure> void distribution(benchmark::State& etat, std::size_t nombre, Mesure mesure)
{
    std::vector<double> mesures;
    mesures.reserve(nombre);
    std::size_t k = 0;
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        mesure(k++ % nombre);
        const auto fin = std::chrono::steady_clock::now();
        const double secondes = std::chrono::duration<double>(fin - debut).count();
        etat.SetIterationTime(secondes);
        mesures.push_back(secondes * 1000);
    }
    etat.counters["mediane_ms"] = TiragesBanc::centile(mesures, 0.5);
    etat.counters["p99_ms"] = TiragesBanc::centile(mesures, 0.99);
    etat.counters["max_ms"] = TiragesBanc::centile(mesures, 1.0);
}

// Aux lettres : tous les mots du tirage, puis le premier que le niveau connaît.
void lettresAuNiveau(benchmark::State& etat)
{
    const Niveaux::Regle& regle = Niveaux::Regles[etat.range(0)];
    const auto& d = DicoBanc::dictionnaire();
    const RangsMots::TableRangs* table = rangs();
    if (!d.charge || table == nullptr) {
        etat.SkipWithError("Dico.txt ou rangs.txt illisible");
        return;
    }
    const auto tirages = TiragesBanc::tiragesDuSac(3000);
    RechercheMots::ResultatRecherche r;
    distribution(etat, tirages.size(), [&](std::size_t k) {
        RechercheMots::LettresCherche(tirages[k], d.Dico, d.BlocDébut, d.BlocFin, r);
        if (regle.motsConnus > 0)
            benchmark::DoNotOptimize(
                RangsMots::placeMotConnu(r.MotsTrouvés, r.NbMots, *table, regle.motsConnus));
    });
    etat.SetLabel(std::string(regle.clé));
}
BENCHMARK(lettresAuNiveau)
    ->DenseRange(0, 3)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Aux chiffres : la recherche complète en expert, le meilleur calcul plafonné sinon. Le
// jeu fait toujours la recherche complète, pour les solutions montrées après le tour : elle
// compte dans le temps de chaque niveau.
void chiffresAuNiveau(benchmark::State& etat)
{
    const Niveaux::Regle& regle = Niveaux::Regles[etat.range(0)];
    const auto tirages = TiragesBanc::tiragesAuHasard(3000);
    RechercheChiffres::Solveur solveur;
    RechercheChiffres::ResultatSolveur relevé;
    distribution(etat, tirages.size(), [&](std::size_t k) {
        auto Plaques = tirages[k].Plaques;
        relevé.remetAZero();
        solveur.ChiffresCherche(Plaques, tirages[k].Cible, relevé);
        const RechercheChiffres::ReponseOrdinateur r = regle.plaquesMax >= 6
            ? RechercheChiffres::reponseDuReleve(relevé, tirages[k].Cible)
            : RechercheChiffres::meilleurCalcul(Plaques, tirages[k].Cible, regle.plaquesMax);
        benchmark::DoNotOptimize(r.valeur);
    });
    etat.SetLabel(std::string(regle.clé));
}
BENCHMARK(chiffresAuNiveau)
    ->DenseRange(0, 3)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
