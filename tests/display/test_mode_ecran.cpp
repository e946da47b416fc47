// Les règles du changement de mode d'écran : quelle règle pour quelles entrées, ce qui est
// appliqué et ce qui est retenu.
#include "TexteMode.h"

#include <QTest>

// Registers ModeAffichage with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// it in data rows; the columns below do not compile without it.
Q_DECLARE_METATYPE(ReglesEcran::ModeAffichage)

class TestModeEcran : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row starts from a screen at 1280 × 1024, 32 bits, 75 Hz and a last mode of 800 × 600,
    // 16 bits, 60 Hz. It gives the request, the mode ChangeRes must apply and the last mode kept
    // afterwards. Zeros in a request are filled from the last mode, so ChangeResol gets 16 bits
    // and 60 Hz, not the screen's 32 and 75.
    void chaqueRegleGardeLesValeursNulles_data()
    {
        QTest::addColumn<ReglesEcran::ModeAffichage>("demande");
        QTest::addColumn<ReglesEcran::ModeAffichage>("applique");
        QTest::addColumn<ReglesEcran::ModeAffichage>("retenu");
        // Avant : enregistrement 1280 × 1024, 32 bits, 75 Hz ; dernier mode 800 × 600, 16 bits, 60
        // Hz.
        QTest::newRow("ChangeResol") << ReglesEcran::ModeAffichage { 1024, 768, 0, 0 }
                                     << ReglesEcran::ModeAffichage { 1024, 768, 16, 60 }
                                     << ReglesEcran::ModeAffichage { 1024, 768, 16, 60 };
        // Only the depth is asked, so 800 × 600 and 60 Hz come from the last mode, not from the
        // 1280 × 1024 screen.
        QTest::newRow("ChangeColor") << ReglesEcran::ModeAffichage { 0, 0, 24, 0 }
                                     << ReglesEcran::ModeAffichage { 800, 600, 24, 60 }
                                     << ReglesEcran::ModeAffichage { 800, 600, 24, 60 };
        // Only the frequency is asked, so 800 × 600 at 16 bits come from the last mode.
        QTest::newRow("ChangeFreq") << ReglesEcran::ModeAffichage { 0, 0, 0, 85 }
                                    << ReglesEcran::ModeAffichage { 800, 600, 16, 85 }
                                    << ReglesEcran::ModeAffichage { 800, 600, 16, 85 };
        // With all four values set, the request is applied as it stands and becomes the last mode.
        QTest::newRow("ChangeAll") << ReglesEcran::ModeAffichage { 1024, 768, 24, 70 }
                                   << ReglesEcran::ModeAffichage { 1024, 768, 24, 70 }
                                   << ReglesEcran::ModeAffichage { 1024, 768, 24, 70 };
        // Aucune règle : l'enregistrement part tel quel, rien n'est retenu.
        QTest::newRow("fréquence lue nulle") << ReglesEcran::ModeAffichage { 1024, 768, 24, 0 }
                                             << ReglesEcran::ModeAffichage { 1280, 1024, 32, 75 }
                                             << ReglesEcran::ModeAffichage { 800, 600, 16, 60 };
        // A width alone fits no rule either: the screen keeps 1280 × 1024 and the last mode stays
        // 800 × 600, yet a value is still returned.
        QTest::newRow("largeur seule") << ReglesEcran::ModeAffichage { 1024, 0, 0, 0 }
                                       << ReglesEcran::ModeAffichage { 1280, 1024, 32, 75 }
                                       << ReglesEcran::ModeAffichage { 800, 600, 16, 60 };
    }
    // Even when no rule applies the test expects a value, so a non-empty result only says that a
    // mode went out. ModeEcran must always equal what was returned.
    void chaqueRegleGardeLesValeursNulles()
    {
        QFETCH(ReglesEcran::ModeAffichage, demande);
        QFETCH(ReglesEcran::ModeAffichage, applique);
        QFETCH(ReglesEcran::ModeAffichage, retenu);
        ReglesEcran::ModChangeRes module;
        module.ModeEcran = { 1280, 1024, 32, 75 };
        module.DernierMode = { 800, 600, 16, 60 };
        const auto mode = module.ChangeRes(
            demande.largeur, demande.hauteur, demande.profondeur, demande.frequence);
        QVERIFY(mode.has_value());
        QCOMPARE(*mode, applique);
        QCOMPARE(module.ModeEcran, applique);
        QCOMPARE(module.DernierMode, retenu);
    }

    // Unlike a request that fits no rule, four zeros return nothing, and DernierMode keeps its
    // default value.
    void quatreZerosNAppliquentRien()
    {
        ReglesEcran::ModChangeRes module;
        module.ModeEcran = { 1280, 1024, 32, 75 };
        QVERIFY(!module.ChangeRes(0, 0, 0, 0).has_value());
        QCOMPARE(module.DernierMode, ReglesEcran::ModeAffichage {});
    }

    void leDemarrageEtLaSortie()
    {
        // Le jeu passe 1024 × 768 à la profondeur et la fréquence de départ, puis rend le
        // mode de départ : deux fois la règle ChangeAll.
        ReglesEcran::ModChangeRes module;
        // The chained assignment gives the current and the starting mode the same 1024 × 600
        // value.
        module.ModeEcran = module.ModeInitial = { 1024, 600, 24, 60 };
        QCOMPARE(*module.ChangeRes(1024, 768, 24, 60),
            (ReglesEcran::ModeAffichage { 1024, 768, 24, 60 }));
        // Going back to the starting mode is also a ChangeAll, so it is applied exactly and
        // becomes the last mode.
        QCOMPARE(*module.ChangeRes(1024, 600, 24, 60), module.ModeInitial);
        QCOMPARE(module.DernierMode, module.ModeInitial);
    }

    // Only a height under 768 calls for a change, so 800 × 768 does not, whatever its width. The
    // scale is the height over 768, for example 600 / 768 = 0.78125. It stays 1.0 at 768 lines or
    // more, and also for an unknown height of 0, which still counts as a change.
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
        const ReglesEcran::ModeAffichage mode { std::int16_t(largeur), std::int16_t(hauteur), 24,
            60 };
        QCOMPARE(ReglesEcran::changementNecessaire(mode), change);
        QCOMPARE(ReglesEcran::echellePourLignes(hauteur), echelle);
    }
};

// Builds a main that runs the tests without creating a QApplication, which none of these tests
// need.
QTEST_APPLESS_MAIN(TestModeEcran)
#include "test_mode_ecran.moc"
