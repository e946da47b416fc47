// Photographie un tour de chiffres joué par programme, sur des tirages choisis : les
// plaques qui arrivent, les rouleaux qui tournent, une ligne refusée qui clignote, les
// solutions de l'ordinateur à parcourir, un tirage sans solution exacte et de très grands
// résultats.
// Usage : quarnel-captures-chiffres DOSSIER (sous un écran, réel ou virtuel).
#include "Captures.h"
#include "MotLong.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char* argv[])
{
    return joueCaptures(
        argc, argv, [](MotLong& f, PlateformeScriptee& plateforme, const Photo& photo) {
            const auto nombre = [&](int valeur, int pause = 250) {
                for (int i = 1; i <= 11; ++i)
                    if (!f.CerclePic[i]->isHidden() && f.Chlbl[i]->isEnabled()
                        && f.Chlbl[i]->Caption() == QString::number(valeur)) {
                        f.Chlbl_Click(i);
                        attends(pause);
                        return;
                    }
            };
            const auto operation = [&](int index) {
                f.OPgrand_Click(index);
                attends(250);
            };
            const auto finDesRouleaux = [&] { return f.ChronoTimer->Enabled(); };
            const auto finDuTour = [&] { return !f.TirageChiffresCmd->isHidden(); };

            demarre(f);
            attends(300);

            // Premier tour : 75 25 10 9 8 7 pour 100, plein de solutions.
            plateforme.prevoit({ 9, 75, 7, 25, 8, 10 }, 100);
            // Les plaques arrivent l'une après l'autre : la photo se prend quand la quatrième
            // vient d'apparaître.
            QTimer guet;
            QObject::connect(&guet, &QTimer::timeout, [&] {
                if (!f.CerclePic[4]->isHidden()) {
                    guet.stop();
                    photo("chiffres-plaques.png");
                }
            });
            guet.start(10);
            f.TirageChiffresCmd_Click();
            attendsQue([&] { return f.CompteTimer1->Enabled(); });
            attends(1000);
            photo("chiffres-rouleaux.png");
            attendsQue(finDesRouleaux);
            attends(400);
            nombre(9);
            operation(4);
            nombre(7, 100); // 9 ÷ 7 n'est pas entier : la ligne clignote
            photo("chiffres-refus.png");
            attendsQue([&] { return !f.TimerMessage->Enabled(); });
            nombre(75);
            operation(1);
            nombre(25); // 100 : la ligne propose le calcul d'elle-même
            attendsQue(finDuTour);
            attends(400);
            photo("chiffres-solutions.png");

            // Deuxième tour : 100 75 75 6 5 2 pour 449, que rien n'atteint.
            plateforme.prevoit({ 100, 75, 75, 6, 5, 2 }, 449);
            f.TirageChiffresCmd_Click();
            attendsQue(finDesRouleaux);
            attends(400);
            nombre(75);
            operation(3);
            nombre(5);
            operation(1);
            nombre(75);
            f.ChiffresJouerCmd_Click();
            attendsQue(finDuTour);
            attends(400);
            photo("chiffres-sans-solution.png");

            // Troisième tour : 100 75 75 50 50 25, tout multiplié jusqu'à 35 156 250 000 :
            // les grands nombres s'écrivent sur deux lignes de leur disque.
            plateforme.prevoit({ 100, 75, 75, 50, 50, 25 }, 999);
            f.TirageChiffresCmd_Click();
            attendsQue(finDesRouleaux);
            attends(400);
            nombre(100);
            operation(3);
            nombre(75);
            for (int valeur : { 75, 50, 50, 25 }) {
                operation(3);
                nombre(valeur);
            }
            attends(400);
            photo("chiffres-grand-resultat.png");
            return 0;
        });
}
