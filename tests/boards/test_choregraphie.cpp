// Les chorégraphies sur une plateforme qui note les pauses et fait passer les suites sans
// attendre : l'ordre des pas, les conditions relues à chaque pas, ce qui attend la fin d'un
// mouvement, et deux animations qui courent ensemble.
#include "Choregraphie.h"
#include "PlateformeFactice.h"

#include <QTest>

#include <string>

class TestChoregraphie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesPasSeSuiventAvecLeursPauses()
    {
        PlateformeFactice plateforme { QString() };
        std::string trace;
        int position = 0;
        Chorégraphie(plateforme)
            .fait([&] { trace += 'a'; })
            .attend(100)
            .tantQue([&] { return position < 3; },
                [&] {
                    ++position;
                    trace += 'p';
                },
                2)
            .si([&] { return position == 3; },
                [&] { return Chorégraphie(plateforme).fait([&] { trace += 's'; }); })
            .si([] { return false; }, [&] { return Chorégraphie(plateforme); },
                [&] { return Chorégraphie(plateforme).fait([&] { trace += 'n'; }); })
            .lance([&] { trace += '.'; });
        QCOMPARE(trace, std::string("apppsn."));
        QCOMPARE(plateforme.pauses, (std::vector<int> { 100, 2, 2, 2 }));
    }

    // Une condition lue avant chaque pas : ce qu'un clic change entre deux pas arrête la
    // boucle, comme un titre abrégé pose sa tuile d'un coup.
    void unClicEntreDeuxPasArreteLaBoucle()
    {
        PlateformeFactice plateforme { QString() };
        bool abrege = false;
        int pas = 0;
        plateforme.aLaProchainePasse = [&] { abrege = true; };
        Chorégraphie(plateforme)
            .tantQue([&] { return !abrege && pas < 50; }, [&] { ++pas; }, 2)
            .lance();
        QCOMPARE(pas, 1);
    }

    // Deux animations lancées l'une pendant l'autre avancent chacune à son rythme, sur le
    // même temps.
    void deuxAnimationsSEntrelacent()
    {
        PlateformeFactice plateforme { QString() };
        std::string trace;
        plateforme.aLaProchainePasse = [&] {
            Chorégraphie(plateforme)
                .fait([&] { trace += 'B'; })
                .attend(15)
                .fait([&] { trace += 'B'; })
                .lance();
        };
        Chorégraphie(plateforme)
            .fait([&] { trace += 'a'; })
            .attend(10)
            .fait([&] { trace += 'a'; })
            .attend(10)
            .fait([&] { trace += 'a'; })
            .lance();
        // a à 0, B à 10 (le clic), a à 10, a à 20, B à 25.
        QCOMPARE(trace, std::string("aBaaB"));
    }

    void ceQuiAttendUnMouvementPasseASaFinDansLOrdre()
    {
        PlateformeFactice plateforme { QString() };
        Mouvement mouvement;
        std::string trace;
        // Sans mouvement en cours, une action passe tout de suite.
        mouvement.ensuite([&] { trace += '0'; });
        plateforme.aLaProchainePasse = [&] {
            QVERIFY(mouvement.enCours());
            mouvement.ensuite([&] { trace += '1'; });
            mouvement.ensuite([&] {
                trace += '2';
                // Relancé par ce qui attendait : la suite attend encore.
                mouvement.lance(Chorégraphie(plateforme).attend(5), [&] { trace += 'F'; });
            });
            mouvement.ensuite([&] { trace += '3'; });
        };
        mouvement.lance(
            Chorégraphie(plateforme).attend(10).fait([&] { trace += 'x'; }), [&] { trace += 'f'; });
        QCOMPARE(trace, std::string("0xf12F3"));
        QVERIFY(!mouvement.enCours());
    }

    // Plusieurs chorégraphies sous un même mouvement : ce qui attend passe après la dernière.
    void unMouvementAttendSaDerniereChoregraphie()
    {
        PlateformeFactice plateforme { QString() };
        Mouvement mouvement;
        std::string trace;
        plateforme.aLaProchainePasse = [&] {
            mouvement.lance(Chorégraphie(plateforme).attend(30), [&] { trace += 'L'; });
            mouvement.ensuite([&] { trace += '!'; });
        };
        Chorégraphie(plateforme)
            .puis(mouvement.etape(Chorégraphie(plateforme).attend(10)))
            .fait([&] { trace += 'c'; })
            .lance();
        QCOMPARE(trace, std::string("cL!"));
    }
};

QTEST_GUILESS_MAIN(TestChoregraphie)
#include "test_choregraphie.moc"
