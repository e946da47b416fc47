// L'historique mesuré : un tour ajouté (ce que fait le fil du journal), un tour confié au
// journal (ce que fait le plateau, qui ne doit pas l'attendre), et la lecture de cent mille
// tours (l'export). Objectif : le plateau rend la main en quelques microsecondes ; un tour
// s'écrit en quelques millisecondes au plus.
#include "Historique.h"
#include "JournalTours.h"
#include "TiragesBanc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>

namespace {

Historique::Enregistrement unTour(int n)
{
    ResultatTour r;
    if (n % 2 == 0) {
        r.tirage = "maisonset";
        r.motJoueur = "maisons";
        r.motOrdinateur = "samnites";
        r.motLePlusLong = "samnites";
    } else {
        r.genre = ResultatTour::Genre::Chiffres;
        r.plaques = { 100, 8, 7, 6, 5, 3 };
        r.cible = 803;
        r.lignes = { { 100, '*', 8, 800 }, { 800, '+', 3, 803 } };
        r.valeurJoueur = 803;
        r.solutionOrdinateur = "100 * 8 + 3";
        r.valeurOrdinateur = 803;
    }
    r.pointsJoueur = 7;
    r.pointsOrdinateur = 8;
    r.secondesUtilisées = n % 300;
    r.politique = { 300, 60 };
    return Historique::depuisResultat(r, QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(n * 60));
}

void ajouteUnTour(benchmark::State& etat)
{
    QTemporaryDir dossier;
    Historique::Base base(Historique::cheminDans(dossier.path()), QStringLiteral("banc"));
    base.ouvre();
    std::vector<double> mesures;
    int n = 0;
    QString erreur;
    for (auto _ : etat) {
        const Historique::Enregistrement tour = unTour(n++);
        const auto debut = std::chrono::steady_clock::now();
        if (!base.ajoute(tour, erreur))
            etat.SkipWithError(qPrintable(erreur));
        const double s
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        etat.SetIterationTime(s);
        mesures.push_back(s * 1000);
    }
    etat.counters["mediane_ms"] = TiragesBanc::centile(mesures, 0.5);
    etat.counters["p99_ms"] = TiragesBanc::centile(mesures, 0.99);
}
BENCHMARK(ajouteUnTour)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ce que le plateau paie : confier le tour au journal.
void confieAuJournal(benchmark::State& etat)
{
    QTemporaryDir dossier;
    Historique::JournalTours journal(Historique::cheminDans(dossier.path()), {});
    std::vector<double> mesures;
    int n = 0;
    for (auto _ : etat) {
        Historique::Enregistrement tour = unTour(n++);
        const auto debut = std::chrono::steady_clock::now();
        journal.garde(std::move(tour));
        const double s
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        etat.SetIterationTime(s);
        mesures.push_back(s * 1000);
    }
    journal.attends();
    etat.counters["mediane_ms"] = TiragesBanc::centile(mesures, 0.5);
    etat.counters["p99_ms"] = TiragesBanc::centile(mesures, 0.99);
}
BENCHMARK(confieAuJournal)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Cent mille tours lus du premier au dernier, comme l'export.
void litCentMilleTours(benchmark::State& etat)
{
    QTemporaryDir dossier;
    const QString chemin = Historique::cheminDans(dossier.path());
    {
        Historique::Base base(chemin, QStringLiteral("remplissage"));
        base.ouvre();
        // Le remplissage en une transaction : un tour par transaction prendrait une minute.
        QSqlDatabase connexion = QSqlDatabase::database(QStringLiteral("remplissage"));
        connexion.transaction();
        QString erreur;
        QSqlQuery q(connexion);
        for (int n = 0; n < 100000; ++n) {
            const Historique::Enregistrement t = unTour(n);
            q.prepare(
                QStringLiteral("INSERT INTO tours (quand, jeu, tirage, points_joueur, "
                               "points_ordinateur, secondes, duree) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(t.quand);
            q.addBindValue(t.jeu);
            q.addBindValue(t.tirage);
            q.addBindValue(t.pointsJoueur);
            q.addBindValue(t.pointsOrdinateur);
            q.addBindValue(t.secondes);
            q.addBindValue(t.duree);
            q.exec();
        }
        connexion.commit();
    }
    for (auto _ : etat) {
        Historique::Base lecture(chemin, QStringLiteral("lecture"));
        QString erreur;
        int tours = 0;
        if (!lecture.ouvreEnLecture(erreur)
            || !lecture.parcours([&](const Historique::Enregistrement&) { ++tours; }, erreur))
            etat.SkipWithError(qPrintable(erreur));
        etat.counters["tours"] = tours;
    }
}
BENCHMARK(litCentMilleTours)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt SQL charge son pilote par l'application.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
