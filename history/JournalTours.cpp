/*
 * Moves history writes onto one worker thread. garde() queues a record under garde_ and wakes
 * reveil_. travaille() opens the Base, then pops and writes records one at a time. attends()
 * blocks on vide_ until the queue is empty and nothing is being written. The destructor sets fin_
 * and joins, and the worker leaves only once the queue is drained.
 */
#include "JournalTours.h"

#include <atomic>

namespace Historique {

namespace {

// Chaque journal a sa connexion, même s'il y en a deux dans un même programme (les essais).
QString nomDeConnexion()
{
    // The counter is atomic, so journals built on different threads still get distinct names; the
    // first one is "journal-tours-1".
    static std::atomic<int> compte { 0 };
    return QStringLiteral("journal-tours-%1").arg(++compte);
}

} // namespace

JournalTours::JournalTours(QString chemin, std::function<void(const QString&)> avertit)
    : chemin_(std::move(chemin))
    , avertit_(std::move(avertit))
    , fil_([this] { travaille(); })
{
}

JournalTours::~JournalTours()
{
    {
        const std::lock_guard<std::mutex> verrou(garde_);
        fin_ = true;
    }
    reveil_.notify_all();
    fil_.join();
}

void JournalTours::garde(Enregistrement tour)
{
    {
        const std::lock_guard<std::mutex> verrou(garde_);
        file_.push_back(std::move(tour));
    }
    reveil_.notify_all();
}

void JournalTours::attends()
{
    std::unique_lock<std::mutex> verrou(garde_);
    vide_.wait(verrou, [this] { return file_.empty() && !enCours_; });
}

void JournalTours::travaille()
{
    {
        const std::lock_guard<std::mutex> verrou(garde_);
        enCours_ = true;
    }
    Base base(chemin_, nomDeConnexion());
    const Ouverture ouverture = base.ouvre();
    if (!ouverture.avis.isEmpty() && avertit_)
        avertit_(ouverture.avis);
    const bool disponible = ouverture.etat != Ouverture::Etat::Indisponible;
    bool fauteDite = false;

    std::unique_lock<std::mutex> verrou(garde_);
    enCours_ = false;
    vide_.notify_all();
    for (;;) {
        reveil_.wait(verrou, [this] { return fin_ || !file_.empty(); });
        if (file_.empty() && fin_)
            break;
        Enregistrement tour = std::move(file_.front());
        file_.pop_front();
        enCours_ = true;
        // The lock is released during the write so garde() can keep queuing. While the base is
        // unavailable, a popped record is simply dropped.
        verrou.unlock();
        if (disponible) {
            QString erreur;
            // Une écriture qui échoue (disque plein) se dit une fois ; la partie continue.
            if (!base.ajoute(tour, erreur) && !fauteDite && avertit_) {
                fauteDite = true;
                avertit_(QStringLiteral("Un tour n'a pas pu être gardé dans l'historique (%1).")
                             .arg(erreur));
            }
        }
        verrou.lock();
        enCours_ = false;
        vide_.notify_all();
    }
}

} // namespace Historique
