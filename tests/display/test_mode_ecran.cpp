// Les règles du changement de mode d'écran : quelle règle pour quelles entrées, ce qui est
// appliqué et ce qui est retenu.
#include "TexteMode.h"

#include <QTest>

Q_DECLARE_METATYPE(ModeAffichage)

class TestModeEcran : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chaqueRegleGardeLesValeursNulles_data()
    {
        QTest::addColumn<ModeAffichage>("demande");
        QTest::addColumn<ModeAffichage>("applique");
        QTest::addColumn<ModeAffichage>("retenu");
        // Avant : enregistrement 1280 × 1024, 32 bits, 75 Hz ; dernier mode 800 × 600, 16 bits, 60
        // Hz.
        QTest::newRow("ChangeResol")
            << ModeAffichage { 1024, 768, 0, 0 } << ModeAffichage { 1024, 768, 16, 60 }
            << ModeAffichage { 1024, 768, 16, 60 };
        QTest::newRow("ChangeColor")
            << ModeAffichage { 0, 0, 24, 0 } << ModeAffichage { 800, 600, 24, 60 }
            << ModeAffichage { 800, 600, 24, 60 };
        QTest::newRow("ChangeFreq")
            << ModeAffichage { 0, 0, 0, 85 } << ModeAffichage { 800, 600, 16, 85 }
            << ModeAffichage { 800, 600, 16, 85 };
        QTest::newRow("ChangeAll")
            << ModeAffichage { 1024, 768, 24, 70 } << ModeAffichage { 1024, 768, 24, 70 }
            << ModeAffichage { 1024, 768, 24, 70 };
        // Aucune règle : l'enregistrement part tel quel, rien n'est retenu.
        QTest::newRow("fréquence lue nulle")
            << ModeAffichage { 1024, 768, 24, 0 } << ModeAffichage { 1280, 1024, 32, 75 }
            << ModeAffichage { 800, 600, 16, 60 };
        QTest::newRow("largeur seule")
            << ModeAffichage { 1024, 0, 0, 0 } << ModeAffichage { 1280, 1024, 32, 75 }
            << ModeAffichage { 800, 600, 16, 60 };
    }
    void chaqueRegleGardeLesValeursNulles()
    {
        QFETCH(ModeAffichage, demande);
        QFETCH(ModeAffichage, applique);
        QFETCH(ModeAffichage, retenu);
        ModChangeRes module;
        module.ModeEcran = { 1280, 1024, 32, 75 };
        module.DernierMode = { 800, 600, 16, 60 };
        const auto mode = module.ChangeRes(
            demande.largeur, demande.hauteur, demande.profondeur, demande.frequence);
        QVERIFY(mode.has_value());
        QCOMPARE(*mode, applique);
        QCOMPARE(module.ModeEcran, applique);
        QCOMPARE(module.DernierMode, retenu);
    }

    void quatreZerosNAppliquentRien()
    {
        ModChangeRes module;
        module.ModeEcran = { 1280, 1024, 32, 75 };
        QVERIFY(!module.ChangeRes(0, 0, 0, 0).has_value());
        QCOMPARE(module.DernierMode, ModeAffichage {});
    }

    void leDemarrageEtLaSortie()
    {
        // Le jeu passe 1024 × 768 à la profondeur et la fréquence de départ, puis rend le
        // mode de départ : deux fois la règle ChangeAll.
        ModChangeRes module;
        module.ModeEcran = module.ModeInitial = { 1024, 600, 24, 60 };
        QCOMPARE(*module.ChangeRes(1024, 768, 24, 60), (ModeAffichage { 1024, 768, 24, 60 }));
        QCOMPARE(*module.ChangeRes(1024, 600, 24, 60), module.ModeInitial);
        QCOMPARE(module.DernierMode, module.ModeInitial);
    }

    void seulUnEcranDeMoinsDe768LignesChange_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<bool>("change");
        QTest::addColumn<double>("echelle");
        QTest::newRow("1024 × 600") << 1024 << 600 << true << 600.0 / 768;
        QTest::newRow("1366 × 767") << 1366 << 767 << true << 767.0 / 768;
        QTest::newRow("800 × 768, seule la hauteur compte") << 800 << 768 << false << 1.0;
        QTest::newRow("1280 × 1024") << 1280 << 1024 << false << 1.0;
        QTest::newRow("hauteur inconnue") << 0 << 0 << true << 1.0;
    }
    void seulUnEcranDeMoinsDe768LignesChange()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(bool, change);
        QFETCH(double, echelle);
        const ModeAffichage mode { std::int16_t(largeur), std::int16_t(hauteur), 24, 60 };
        QCOMPARE(changementNecessaire(mode), change);
        QCOMPARE(echellePourLignes(hauteur), echelle);
    }
};

QTEST_APPLESS_MAIN(TestModeEcran)
#include "test_mode_ecran.moc"
