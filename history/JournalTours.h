// Le journal des tours : l'historique écrit sur un fil à lui. Le plateau lui passe chaque
// tour fini et reprend aussitôt ; l'ouverture, la mise à jour du schéma, l'attente d'une
// autre instance du jeu qui écrit et l'écriture elle-même se font loin de lui.
#pragma once

#include "Historique.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Historique {

class JournalTours {
public:
    // `avertit` reçoit, depuis le fil du journal, ce qu'il faut dire au joueur (base mise de
    // côté, historique indisponible) ; à lui de le porter au fil de la fenêtre.
    JournalTours(QString chemin, std::function<void(const QString& avis)> avertit);
    // Écrit ce qui attend encore, puis s'arrête.
    ~JournalTours();
    JournalTours(const JournalTours&) = delete;
    JournalTours& operator=(const JournalTours&) = delete;

    // Rend la main tout de suite : le tour s'écrira sur le fil du journal.
    void garde(Enregistrement tour);
    // Attend que tout ce qui a été confié soit écrit (ou écarté) : pour les essais et la
    // sortie.
    void attends();

    const QString& chemin() const { return chemin_; }

private:
    void travaille();

    QString chemin_;
    std::function<void(const QString&)> avertit_;
    std::mutex garde_;
    std::condition_variable reveil_;
    std::condition_variable vide_;
    std::deque<Enregistrement> file_;
    bool enCours_ = false;
    bool fin_ = false;
    std::thread fil_;
};

} // namespace Historique
