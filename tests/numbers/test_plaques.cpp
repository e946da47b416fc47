// Un tirage choisi se rejoue : les valeurs du hasard qui le font sortir de la réserve.
#include "Plaques.h"

#include <QTest>

using Tirage = std::vector<int>;
// Registering the vector type lets the QTest data columns and QFETCH below carry a whole
// six-plaque draw as one value.
Q_DECLARE_METATYPE(Tirage)

class TestPlaques : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTirageChoisiSortTelQuel_data()
    {
        QTest::addColumn<Tirage>("plaques");
        QTest::addColumn<int>("cible");
        QTest::newRow("des doubles") << Tirage { 75, 75, 50, 50, 25, 25 } << 999;
        QTest::newRow("cent et les petites") << Tirage { 3, 100, 7, 6, 5, 8 } << 100;
        QTest::newRow("les premières entrées") << Tirage { 1, 1, 2, 2, 3, 3 } << 570;
    }
    void unTirageChoisiSortTelQuel()
    {
        QFETCH(Tirage, plaques);
        QFETCH(int, cible);
        // The test expects one random value per plaque plus one more, so six plaques give seven
        // values, the last one being for the target.
        std::vector<double> valeurs = ReservePlaques::hasardPourTirage(plaques, cible);
        QCOMPARE(valeurs.size(), plaques.size() + 1);
        std::array<std::int32_t, 7> Plaques {};
        std::int16_t Cible = 0;
        // Each call of the lambda hands out the next value and removes it, so the draw consumes
        // the values in the order hasardPourTirage produced them. Plaques are expected in slots 1
        // to 6 and the target in Cible.
        ReservePlaques::tireChiffres(
            [&] {
                const double x = valeurs.front();
                valeurs.erase(valeurs.begin());
                return x;
            },
            Plaques, Cible);
        // Slot 0 of the array is not part of the draw, so only slots 1 to 6 are compared with the
        // chosen plaques.
        QCOMPARE(Tirage(Plaques.begin() + 1, Plaques.end()), plaques);
        QCOMPARE(int(Cible), cible);
    }

    void unTirageImpossibleNeDonneRien_data()
    {
        QTest::addColumn<Tirage>("plaques");
        QTest::newRow("deux cents") << Tirage { 100, 100, 1, 2, 3, 4 };
        QTest::newRow("trois sept") << Tirage { 7, 7, 7, 1, 2, 3 };
        QTest::newRow("hors de la réserve") << Tirage { 11, 1, 2, 3, 4, 5 };
    }
    void unTirageImpossibleNeDonneRien()
    {
        QFETCH(Tirage, plaques);
        // When the reserve cannot supply a draw, as in these rows, the result must be an empty
        // vector, whatever the target.
        QVERIFY(ReservePlaques::hasardPourTirage(plaques, 500).empty());
    }
};

QTEST_APPLESS_MAIN(TestPlaques)
#include "test_plaques.moc"
