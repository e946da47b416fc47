// Recherche des mots d'un tirage de lettres, mesurée tirage par tirage.
// Objectif : médiane sous 0,2 ms, pour que la fin du tirage ne se sente pas.
#include "RechercheMots.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

const std::string CheminDico = QUARNEL_SOURCE_DIR "/data/Dico.txt";

struct DicoCharge {
    Dictionnaire::TableDico Dico;
    RechercheMots::BornesBlocs BlocDébut {};
    RechercheMots::BornesBlocs BlocFin {};
    bool charge = false;

    DicoCharge()
    {
        std::string tampon;
        charge = !Dictionnaire::litFichier(CheminDico, tampon)
            && !Dictionnaire::decode(tampon, Dico, {});
        Dictionnaire::remplitBlocs(BlocDébut, BlocFin);
    }
};

const DicoCharge& dictionnaire()
{
    static const DicoCharge d;
    return d;
}

// Des tirages comme en jeu : voyelle ou consonne au hasard, tuile prise sans remise
// dans le sac (A18 E30 I16 O12 U12 Y1 ; B4 C6 D6 F4 G4 H2 J1 K1 L10 M10 N12 P5 Q1 R12
// S12 T12 V4 W1 X1 Z1).
std::vector<std::string> tiragesDuSac(int nombre)
{
    constexpr std::string_view Voyelles = "aeiouy";
    constexpr std::array<int, 6> NbVoyelles = { 18, 30, 16, 12, 12, 1 };
    constexpr std::string_view Consonnes = "bcdfghjklmnpqrstvwxz";
    constexpr std::array<int, 20> NbConsonnes
        = { 4, 6, 6, 4, 4, 2, 1, 1, 10, 10, 12, 5, 1, 12, 12, 12, 4, 1, 1, 1 };
    std::string sacVoyelles, sacConsonnes;
    for (std::size_t i = 0; i < Voyelles.size(); ++i)
        sacVoyelles.append(static_cast<std::size_t>(NbVoyelles[i]), Voyelles[i]);
    for (std::size_t i = 0; i < Consonnes.size(); ++i)
        sacConsonnes.append(static_cast<std::size_t>(NbConsonnes[i]), Consonnes[i]);

    std::mt19937 hasard(1234567);
    std::vector<std::string> tirages;
    for (int n = 0; n < nombre; ++n) {
        std::string voyelles = sacVoyelles, consonnes = sacConsonnes, tirage;
        while (tirage.size() < 9) {
            std::string& tas = hasard() % 2 ? voyelles : consonnes;
            const std::size_t k = hasard() % tas.size();
            tirage += tas[k];
            tas.erase(k, 1);
        }
        tirages.push_back(tirage);
    }
    return tirages;
}

// Temps moyen par tirage, en parcourant des milliers de tirages différents.
void parTirage(benchmark::State& etat)
{
    const auto& d = dictionnaire();
    if (!d.charge)
        etat.SkipWithError("Dico.txt illisible");
    const auto tirages = tiragesDuSac(10000);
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
    const auto& d = dictionnaire();
    if (!d.charge)
        etat.SkipWithError("Dico.txt illisible");
    const auto tirages = tiragesDuSac(10000);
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
    const auto& d = dictionnaire();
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
