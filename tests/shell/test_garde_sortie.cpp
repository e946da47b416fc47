// La garde de la sortie : après un signal, elle agit d'elle-même si le fil principal ne
// rend pas la main ; sans signal, ou quand le programme finit à temps, elle ne fait rien.
#include "GardeSortie.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

class TestGardeSortie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agitQuandLeFilPrincipalEstRetenu()
    {
        std::atomic<int> appels { 0 };
        GardeSortie garde(100ms, [&] { ++appels; });
        QElapsedTimer ecoule;
        ecoule.start();
        garde.signale();
        garde.signale(); // un second signal ne relance pas le délai
        // Le fil principal est retenu : il ne revient à rien avant la fin du délai.
        while (appels == 0 && ecoule.elapsed() < 5000) { }
        QCOMPARE(appels.load(), 1);
        QVERIFY2(ecoule.elapsed() >= 90, qPrintable(QString::number(ecoule.elapsed())));
        std::this_thread::sleep_for(200ms);
        QCOMPARE(appels.load(), 1);
    }

    void sansSignalRienNeSePasse()
    {
        std::atomic<int> appels { 0 };
        QElapsedTimer ecoule;
        ecoule.start();
        {
            GardeSortie garde(50ms, [&] { ++appels; });
            std::this_thread::sleep_for(150ms);
        }
        QCOMPARE(appels.load(), 0);
    }

    // Le programme qui sort de lui-même avant le délai défait la garde sans l'attendre.
    void uneSortieATempsLaDefait()
    {
        std::atomic<int> appels { 0 };
        QElapsedTimer ecoule;
        ecoule.start();
        {
            GardeSortie garde(10s, [&] { ++appels; });
            garde.signale();
            std::this_thread::sleep_for(50ms);
        }
        QCOMPARE(appels.load(), 0);
        QVERIFY2(ecoule.elapsed() < 2000, qPrintable(QString::number(ecoule.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestGardeSortie)
#include "test_garde_sortie.moc"
