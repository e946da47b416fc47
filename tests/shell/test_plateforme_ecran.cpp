// La plateforme réelle devant un écran mis à l'échelle 2 (plateforme offscreen de 800 × 800
// pixels réels) : elle rend la taille que voient les fenêtres, ne propose aucun changement
// de mode, et laisse à la fenêtre une hauteur dans la zone disponible.
#include "PlateformeQt.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class TestPlateformeEcran : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unEcranMisALEchelleSeMesureEnPixelsLogiques()
    {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        QVERIFY(ecran);
        QCOMPARE(ecran->devicePixelRatio(), 2.0);
        PlateformeQt plateforme;
        const ReglesEcran::ModeAffichage mode = plateforme.modeAffichage();
        QCOMPARE(int(mode.largeur), ecran->size().width());
        QCOMPARE(int(mode.hauteur), ecran->size().height());
        QVERIFY(ReglesEcran::changementNecessaire(mode));
        // Hors de X11 et à l'échelle 2, le mode du jeu ne se demande pas.
        QVERIFY(!plateforme.modePossible({ 1024, 768, mode.profondeur, mode.frequence }));
        const int disponible = plateforme.hauteurDisponible();
        QVERIFY(disponible > 0);
        QVERIFY(disponible <= ecran->availableGeometry().height());
    }
};

QTEST_MAIN(TestPlateformeEcran)
#include "test_plateforme_ecran.moc"
