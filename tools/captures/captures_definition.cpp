// Photographie la définition d'un mot de la liste après un tour de lettres joué par
// programme : le tirage M A I S O N S E T, « maisons » proposé, puis le survol de son rang
// dans la liste, qui ouvre l'article du Littré (MAISON, par son lemme).
// Usage : quarnel-captures-definition DOSSIER (sous un écran, réel ou virtuel, avec le
// paquet stardict-xmlittre).
#include "BulleDefinition.h"
#include "Captures.h"
#include "MotLong.h"
#include "SacLettres.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char* argv[])
{
    return joueCaptures(
        argc, argv, [](MotLong& f, PlateformeScriptee& plateforme, const Photo& photo) {
            if (!f.BulleDef) {
                std::fprintf(
                    stderr, "Le Littré n'est pas installé : sudo apt install stardict-xmlittre\n");
                return 1;
            }
            demarre(f);
            attends(300);

            // Chaque tuile attend que la précédente soit posée, comme sous la main du joueur.
            const auto posee = [&] { return !f.animationEnCours(); };
            f.TirageLettresCmd_Click();
            attendsQue([&] { return !f.TirageCmd[0]->isHidden(); });
            for (int t : { 128, 1, 49, 168, 65, 138, 169, 19, 180 }) {
                plateforme.prevoitTuile(t);
                f.TirageCmd_Click(t <= SacLettres::DerniereVoyelle ? 1 : 0);
                attendsQue(posee);
            }
            attendsQue([&] { return f.lettres.LettresPrêtes(); });
            for (const char* c = "maisons"; *c; ++c) {
                if (const std::optional<int> j = f.lettres.tuileLibre(char(*c - 'a' + 'A')))
                    f.TiragePic_Click(*j);
                attendsQue(posee);
            }
            f.LettresJouerCmd_Click();
            attendsQue([&] { return !f.TirageLettresCmd->isHidden(); });
            attends(600);

            // La souris entre dans la liste et s'arrête sur « 7 MAISONS » : la bulle s'ouvre après
            // son attente, sur la vraie minuterie.
            QWidget* zone = f.LettresList->viewport();
            const QListWidgetItem* element = f.LettresList->currentItem();
            if (!element)
                return 1;
            const QPoint centre = f.LettresList->visualItemRect(element).center();
            QEvent entree(QEvent::Enter);
            QApplication::sendEvent(zone, &entree);
            QMouseEvent survol(QEvent::MouseMove, centre, zone->mapToGlobal(centre), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &survol);
            attendsQue([&] { return f.BulleDef->isVisible(); });
            attends(300);
            photo("definition-liste.png");
            return 0;
        });
}
