// Chargement du dictionnaire : lecture du fichier, renversement et décodage vérifié.
// Objectif : moins de 20 ms pour le fichier entier ; l'animation du titre, pas le
// décodage, doit donner le rythme du démarrage.
#include "Dictionnaire.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const std::string CheminDico = QUARNEL_SOURCE_DIR "/data/Dico.txt";

void litEtDecode(benchmark::State& etat)
{
    for (auto _ : etat) {
        std::string tampon;
        Dictionnaire::TableDico Dico;
        if (Dictionnaire::litFichier(CheminDico, tampon) || Dictionnaire::decode(tampon, Dico, {}))
            etat.SkipWithError("Dico.txt illisible");
        benchmark::DoNotOptimize(Dico.texte().data());
    }
}
BENCHMARK(litEtDecode)->Unit(benchmark::kMillisecond);

void decodeSeul(benchmark::State& etat)
{
    std::string original;
    if (Dictionnaire::litFichier(CheminDico, original))
        etat.SkipWithError("Dico.txt illisible");
    for (auto _ : etat) {
        etat.PauseTiming();
        std::string tampon = original;
        etat.ResumeTiming();
        Dictionnaire::TableDico Dico;
        benchmark::DoNotOptimize(Dictionnaire::decode(tampon, Dico, {}));
    }
}
BENCHMARK(decodeSeul)->Unit(benchmark::kMillisecond);

void remplitBlocs(benchmark::State& etat)
{
    std::array<std::int32_t, Dictionnaire::NbBlocs> debut {}, fin {};
    for (auto _ : etat) {
        Dictionnaire::remplitBlocs(debut, fin);
        benchmark::DoNotOptimize(debut.data());
    }
}
BENCHMARK(remplitBlocs);

} // namespace

BENCHMARK_MAIN();
