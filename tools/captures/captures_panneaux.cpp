// Photographie les panneaux en ligne avec les pages livrées avec le jeu, puis l'avis de
// déconnexion tel qu'il s'ouvre quand le réseau manque.
// Usage : quarnel-captures-panneaux DOSSIER (sous un écran, réel ou virtuel).
#include "Captures.h"
#include "MotLong.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    return joueCaptures(
        argc, argv, [](MotLong& f, PlateformeScriptee& plateforme, const Photo& photo) {
            demarre(f);
            attends(500);
            photo("panneaux-en-ligne.png");

            // L'impulsion de la minuterie, sans attendre ses vingt secondes.
            plateforme.enLigne = false;
            f.NonConnectéTimer_Timer();
            attends(300);
            photo("avis-deconnexion.png");
            return 0;
        });
}
