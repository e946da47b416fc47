// Une fenêtre de jeu démarrée sur la plateforme de test, avec le vrai Dico.txt :
// le point de départ des tests qui jouent des tours entiers.
#pragma once

#include "MotLong.h"
#include "Plaques.h"
#include "PlateformeFactice.h"
#include "SacLettres.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

inline MinuterieFactice& factice(const std::unique_ptr<HiResTimer>& minuterie)
{
    return static_cast<MinuterieFactice&>(*minuterie);
}

struct PartieFenetre {
    QTemporaryDir dossier;
    PlateformeFactice plateforme { dossier.path() };
    std::unique_ptr<MotLong> fenetre;

    PartieFenetre()
    {
        QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt"),
            dossier.filePath(QStringLiteral("Dico.txt")));
        fenetre = std::make_unique<MotLong>(plateforme);
        fenetre->Form_Load();
        oublie();
    }

    // Ce qui a été noté jusqu'ici n'intéresse pas la suite.
    void oublie()
    {
        plateforme.bruitages.clear();
        plateforme.pauses.clear();
    }

    MotLong& f() { return *fenetre; }

    // Tire les tuiles données, chacune avec le bouton de son genre.
    void tire(const std::vector<int>& tuiles)
    {
        for (int t : tuiles) {
            plateforme.tirages.push_back(SacLettres::hasardPourTuile(t));
            f().TirageCmd_Click(t <= SacLettres::DerniereVoyelle ? 1 : 0);
        }
    }

    // Le hasard qui fait sortir ces plaques de la réserve puis cette cible.
    void prevoit(const std::vector<int>& plaques, int cible)
    {
        const std::vector<double> valeurs = ReservePlaques::hasardPourTirage(plaques, cible);
        plateforme.tirages.insert(plateforme.tirages.end(), valeurs.begin(), valeurs.end());
    }

    // Les minuteries des rouleaux battent jusqu'à l'arrêt du dernier.
    void finitRouleaux()
    {
        MotLong& m = f();
        for (bool actif = true; actif;) {
            actif = false;
            for (auto* minuterie : { &m.CompteTimer1, &m.CompteTimer2, &m.CompteTimer3 }) {
                if ((*minuterie)->Enabled()) {
                    actif = true;
                    factice(*minuterie).declenche();
                }
            }
        }
    }

    int compte(const char* bruitage) const
    {
        return int(plateforme.bruitages.count(QLatin1String(bruitage)));
    }
};
