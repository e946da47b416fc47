// Une fenêtre de jeu démarrée sur la plateforme de test, avec le vrai Dico.txt :
// le point de départ des tests qui jouent des tours entiers.
#pragma once

#include "MotLong.h"
#include "PlateformeFactice.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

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

    int compte(const char* bruitage) const
    {
        return int(plateforme.bruitages.count(QLatin1String(bruitage)));
    }
};
