// La garde de la sortie : un signal de fin passe d'habitude par la boucle d'événements, qui
// fait la sortie du jeu. Si le fil principal est retenu ailleurs (un calcul, une mise en
// page qui n'en finit pas), la garde, sur son propre fil, finit elle-même le programme
// après un délai.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <semaphore.h>
#include <thread>

class GardeSortie {
public:
    // `derniereVolonte` est appelée sur le fil de la garde, `delai` après le premier
    // signal, si le programme tourne encore ; elle ne revient pas d'ordinaire (elle finit le
    // programme).
    GardeSortie(std::chrono::milliseconds delai, std::function<void()> derniereVolonte);
    ~GardeSortie();
    GardeSortie(const GardeSortie&) = delete;
    GardeSortie& operator=(const GardeSortie&) = delete;

    // Un signal de fin est arrivé. Sûr dans un gestionnaire de signal.
    void signale() noexcept;

private:
    void veille();

    std::chrono::milliseconds delai_;
    std::function<void()> derniereVolonte_;
    sem_t reveil_ {};
    std::atomic<bool> finie_ { false };
    std::thread fil_;
};
