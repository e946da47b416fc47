// Le Littré du paquet Debian (stardict-xmlittre) : ouverture de l'index à la première
// question, puis recherche d'un mot et lecture de son article, et sa mise en HTML.
// Objectif : bien moins de 10 ms pour une définition, ouverture comprise ; le plateau
// ne doit jamais attendre. Sans le paquet, les mesures sont sautées.
#include "Littre.h"

#include <benchmark/benchmark.h>

namespace {

const std::string PrefixeLittre = "/usr/share/stardict/dic/XMLittre";
const std::string CheminLemmes = QUARNEL_SOURCE_DIR "/data/lemmes.txt";

// Première question d'une partie : description, index entier et table des lemmes lus.
void ouvertureEtPremiereDefinition(benchmark::State& etat)
{
    for (auto _ : etat) {
        StarDict::Littre littre(PrefixeLittre, CheminLemmes);
        if (!littre.present()) {
            etat.SkipWithError("stardict-xmlittre absent");
            break;
        }
        benchmark::DoNotOptimize(littre.cherche("debines"));
    }
}
BENCHMARK(ouvertureEtPremiereDefinition)->Unit(benchmark::kMillisecond);

// Les questions suivantes : recherche dans l'index, blocs dictzip lus et décompressés.
void definition(benchmark::State& etat, const char* mot)
{
    StarDict::Littre littre(PrefixeLittre, CheminLemmes);
    if (!littre.ouvre()) {
        etat.SkipWithError("stardict-xmlittre absent");
        return;
    }
    for (auto _ : etat)
        benchmark::DoNotOptimize(littre.cherche(mot));
}
// Un article court, un par son lemme, un mot sans article (toutes les étapes essayées),
// puis les articles longs : CHEVAL (32 Kio), ÊTRE (95 Kio, le plus long ou presque).
BENCHMARK_CAPTURE(definition, fumige, "fumige")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(definition, debines, "debines")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(definition, zoom, "zoom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(definition, chevaux, "chevaux")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(definition, etre, "etre")->Unit(benchmark::kMicrosecond);

// Des mots pris partout dans le dictionnaire, l'un après l'autre : chaque article est dans
// un autre bloc, qu'il faut lire et décompresser (le cas d'une liste qu'on parcourt).
void definitionsVariees(benchmark::State& etat)
{
    StarDict::Littre littre(PrefixeLittre, CheminLemmes);
    if (!littre.ouvre()) {
        etat.SkipWithError("stardict-xmlittre absent");
        return;
    }
    const char* mots[] = { "abaisser", "debines", "fumige", "larbin", "maisons", "retrouve",
        "saisons", "tisanes", "urbain", "zenith" };
    std::size_t i = 0;
    for (auto _ : etat)
        benchmark::DoNotOptimize(littre.cherche(mots[i++ % std::size(mots)]));
}
BENCHMARK(definitionsVariees)->Unit(benchmark::kMicrosecond);

// La mise en HTML d'un article long, telle que la bulle la demande.
void enHtml(benchmark::State& etat, const char* mot)
{
    StarDict::Littre littre(PrefixeLittre, CheminLemmes);
    const auto article = littre.cherche(mot);
    if (!article) {
        etat.SkipWithError("stardict-xmlittre absent");
        return;
    }
    for (auto _ : etat)
        benchmark::DoNotOptimize(StarDict::balisageEnHtml(article->balisage));
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * article->balisage.size()));
}
BENCHMARK_CAPTURE(enHtml, cheval, "cheval")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(enHtml, etre, "etre")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
