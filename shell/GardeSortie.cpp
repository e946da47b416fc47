// La garde de la sortie, sur son fil : elle dort jusqu'au premier signal, puis laisse au
// jeu le temps de sortir de lui-même.
#include "GardeSortie.h"

#include <cerrno>
#include <ctime>

GardeSortie::GardeSortie(std::chrono::milliseconds delai, std::function<void()> derniereVolonte)
    : delai_(delai)
    , derniereVolonte_(std::move(derniereVolonte))
{
    sem_init(&reveil_, 0, 0);
    fil_ = std::thread([this] { veille(); });
}

GardeSortie::~GardeSortie()
{
    finie_ = true;
    sem_post(&reveil_);
    fil_.join();
    sem_destroy(&reveil_);
}

void GardeSortie::signale() noexcept
{
    // sem_post est l'un des rares appels permis dans un gestionnaire de signal.
    sem_post(&reveil_);
}

void GardeSortie::veille()
{
    while (sem_wait(&reveil_) != 0 && errno == EINTR) { }
    if (finie_)
        return;
    // Le délai passe aussi vite que le programme se finit : un second réveil (la garde
    // détruite) l'interrompt.
    timespec echeance {};
    clock_gettime(CLOCK_REALTIME, &echeance);
    const auto ns
        = std::chrono::duration_cast<std::chrono::nanoseconds>(delai_).count() + echeance.tv_nsec;
    echeance.tv_sec += static_cast<time_t>(ns / 1000000000);
    echeance.tv_nsec = static_cast<long>(ns % 1000000000);
    for (;;) {
        if (sem_timedwait(&reveil_, &echeance) == 0) {
            if (finie_)
                return;
            continue; // un autre signal : le délai court déjà
        }
        if (errno == EINTR)
            continue;
        break; // le délai est passé
    }
    if (!finie_)
        derniereVolonte_();
}
