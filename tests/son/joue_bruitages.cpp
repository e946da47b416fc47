// Joue des bruitages par le vrai moteur, à des instants donnés, et note l'heure de chaque
// demande sur l'horloge monotone : le banc d'écoute les retrouve dans ce qu'il enregistre.
//
//   joue_bruitages DOSSIER [--seul] [--volume N] [--trame N] [--inactif S] MS:NOM...
// Chaque NOM (Projector, Chute…) est demandé MS millisecondes après le départ, qui suit
// d'une seconde l'ouverture. Écrit « PRET t », puis « DEMANDE NOM t » juste avant chaque
// demande et « FIN t » quand tout a sonné. --inactif S : attend encore S secondes sans
// rien jouer, puis écrit « INACTIF cpu_ms » (le temps de calcul du programme pendant ce
// silence).
#include "MoteurSon.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

double maintenantMs()
{
    return std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double calculMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void dort(double jusquA)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(jusquA - maintenantMs()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
            "usage : joue_bruitages DOSSIER [--seul] [--volume N] [--trame N] [--inactif S] "
            "MS:NOM...\n");
        return 2;
    }
    const std::string dossier = argv[1];
    auto melange = Son::Melange::Superpose;
    int volume = 100;
    double inactif = 0;
    int trame = Son::MoteurSon::TrameParDefaut;
    std::vector<std::pair<double, std::string>> evenements;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seul")
            melange = Son::Melange::Seul;
        else if (arg == "--volume" && i + 1 < argc)
            volume = std::atoi(argv[++i]);
        else if (arg == "--trame" && i + 1 < argc)
            trame = std::atoi(argv[++i]);
        else if (arg == "--inactif" && i + 1 < argc)
            inactif = std::atof(argv[++i]);
        else if (const auto deux = arg.find(':'); deux != std::string::npos)
            evenements.emplace_back(std::atof(arg.substr(0, deux).c_str()), arg.substr(deux + 1));
        else {
            std::fprintf(stderr, "argument incompris : %s\n", arg.c_str());
            return 2;
        }
    }

    Son::MoteurSon moteur({}, trame);
    moteur.fixeVolume(volume);
    std::map<std::string, int> voix;
    for (const char* nom :
        { "Projector", "Descend", "Chute", "Bonus", "Laser", "Applause2", "Rire2", "Clic" })
        voix[nom] = moteur.charge(dossier + "/" + nom + ".wav");
    std::printf("PRET %.3f %s\n", maintenantMs(), moteur.sortieOuverte() ? "ouverte" : "muette");
    std::fflush(stdout);

    const double depart = maintenantMs() + 1000;
    for (const auto& [ms, nom] : evenements) {
        dort(depart + ms);
        const auto v = voix.find(nom);
        std::printf("DEMANDE %s %.3f\n", nom.c_str(), maintenantMs());
        std::fflush(stdout);
        moteur.joue(v == voix.end() ? -1 : v->second, melange);
    }
    dort(maintenantMs() + 3500);
    std::printf("FIN %.3f %s\n", maintenantMs(), moteur.sortieOuverte() ? "ouverte" : "muette");
    if (inactif > 0) {
        const double avant = calculMs();
        dort(maintenantMs() + inactif * 1000);
        std::printf("INACTIF %.3f\n", calculMs() - avant);
    }
    std::fflush(stdout);
    return 0;
}
