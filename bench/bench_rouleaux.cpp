// Mesure des rouleaux de la cible dans la vraie fenêtre, sans écran : du départ à l'arrêt du
// troisième rouleau, la durée réelle face à la durée nominale (chaque pas à son échéance).
// Sort en échec si une cible s'en écarte de plus de 10 %.
#include "Constantes.h"
#include "MotLong.h"
#include "PlateformeQt.h"
#include "Rouleaux.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Cibles[] = { 100, 570, 893, 999 };
constexpr int Repetitions = 3;
constexpr double RapportMinimal = 0.9;
constexpr double RapportMaximal = 1.1;

// Les rouleaux d'une cible, lancés comme au tirage ; la durée, en millisecondes, jusqu'à la
// première fois où l'on voit le troisième rouleau arrêté.
double mesureRouleaux(MotLong& f, PlateformeQt& plateforme, int cible)
{
    TourChiffres& c = f.chiffres;
    c = {};
    c.Cible = static_cast<std::int16_t>(cible);
    RouleauxCible::prepareRouleaux(c.rouleaux, cible);
    // Le mur de la cible, levé à la fin de la mesure précédente, est baissé comme au tirage.
    f.ChiffresMur3Pic->setTop(Constantes::MurBaisse);

    QEventLoop boucle;
    QElapsedTimer chrono;
    double duree = -1;
    // La fin des rouleaux lève le mur dans une animation synchrone qui laisse passer les
    // événements : la veille y voit l'arrêt dès son premier pas, et la boucle se termine
    // quand l'animation rend la main.
    QTimer veille;
    veille.setTimerType(Qt::PreciseTimer);
    veille.setInterval(1);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (duree < 0 && c.rouleaux.ComptePas[3] == c.rouleaux.CompteCible[3]) {
            duree = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
            veille.stop();
            boucle.quit();
        }
    });

    RouleauxCible::lanceRouleaux(c.rouleaux);
    c.departRouleaux = plateforme.maintenantMs();
    chrono.start();
    HiResTimer* minuteries[]
        = { nullptr, f.CompteTimer1.get(), f.CompteTimer2.get(), f.CompteTimer3.get() };
    for (int k = 1; k <= 3; ++k)
        minuteries[k]->setInterval(c.rouleaux.intervalle[k]);
    minuteries[1]->setEnabled(true);
    veille.start();
    boucle.exec();

    for (int k = 1; k <= 3; ++k)
        minuteries[k]->setEnabled(false);
    // L'arrêt des rouleaux lance l'horloge du tour : elle n'a rien à faire entre deux mesures.
    f.ChronoTimer->setEnabled(false);
    return duree;
}

double mediane(std::vector<double> mesures)
{
    std::sort(mesures.begin(), mesures.end());
    const std::size_t n = mesures.size();
    return n % 2 == 1 ? mesures[n / 2] : (mesures[n / 2 - 1] + mesures[n / 2]) / 2;
}

// Un nombre à la française : virgule décimale.
QByteArray enFrancais(double x, int decimales)
{
    return QByteArray::number(x, 'f', decimales).replace('.', ',');
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PlateformeQt plateforme;
    MotLong f(plateforme);
    f.show();

    bool dansLesTemps = true;
    for (const int cible : Cibles) {
        std::vector<double> mesures;
        mesures.reserve(Repetitions);
        for (int i = 0; i < Repetitions; ++i)
            mesures.push_back(mesureRouleaux(f, plateforme, cible));
        const double nominal = RouleauxCible::dureeNominaleRouleaux(cible);
        const double mesure = mediane(mesures);
        const double rapport = mesure / nominal;
        std::printf("cible %d : nominal %s ms, mesuré %s ms (médiane de %d), rapport %s\n", cible,
            enFrancais(nominal, 1).constData(), enFrancais(mesure, 1).constData(), Repetitions,
            enFrancais(rapport, 3).constData());
        std::fflush(stdout);
        if (rapport < RapportMinimal || rapport > RapportMaximal)
            dansLesTemps = false;
    }
    return dansLesTemps ? 0 : 1;
}
