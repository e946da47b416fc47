// Les rouleaux de la cible : arrêts selon la cible, déroulement pas à pas, ralentissement
// avant l'arrêt et durée nominale.
#include "Rouleaux.h"

#include <QTest>

namespace {

int chiffreDe(int cible, int k)
{
    switch (k) {
    case 1:
        return cible / 100;
    case 2:
        return cible / 10 % 10;
    default:
        return cible % 10;
    }
}

// Le rouleau en marche dont le pas est dû le plus tôt ; à égalité, le premier. 0 quand tous
// sont arrêtés.
int prochainRouleau(const RouleauxCible::Rouleaux& r)
{
    int suivant = 0;
    for (int k = 1; k <= 3; ++k)
        if (r.actif[k] && (suivant == 0 || r.echeance[k] < r.echeance[suivant]))
            suivant = k;
    return suivant;
}

bool distanceDeRalenti(int reste)
{
    return reste == 160 || reste == 120 || reste == 80 || reste == 40;
}

} // namespace

class TestRouleaux : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesArretsDependentDeLaCible_data()
    {
        QTest::addColumn<int>("cible");
        QTest::addColumn<int>("centaines");
        QTest::addColumn<int>("dizaines");
        QTest::addColumn<int>("unites");
        // Trois tours pour les unités, en général.
        QTest::newRow("100") << 100 << 440 << 800 << 1200;
        QTest::newRow("999") << 999 << 760 << 1160 << 1560;
        QTest::newRow("571") << 571 << 600 << 1080 << 1240;
        QTest::newRow("683") << 683 << 640 << 1120 << 1320;
        QTest::newRow("794") << 794 << 680 << 1160 << 1360;
        QTest::newRow("169") << 169 << 440 << 1040 << 1560;
        QTest::newRow("179") << 179 << 440 << 1080 << 1560;
        QTest::newRow("183") << 183 << 440 << 1120 << 1320;
        QTest::newRow("189") << 189 << 440 << 1120 << 1560;
        QTest::newRow("194") << 194 << 440 << 1160 << 1360;
        QTest::newRow("700, les soixante-dix ne comptent que dans les unités")
            << 700 << 680 << 800 << 1200;
        // Quatre tours quand la cible finit par l'une des huit terminaisons ; les dizaines
        // n'en sont jamais changées.
        QTest::newRow("570") << 570 << 600 << 1080 << 1600;
        QTest::newRow("893") << 893 << 720 << 1160 << 1720;
        QTest::newRow("170") << 170 << 440 << 1080 << 1600;
        QTest::newRow("180") << 180 << 440 << 1120 << 1600;
        QTest::newRow("181") << 181 << 440 << 1120 << 1640;
        QTest::newRow("182") << 182 << 440 << 1120 << 1680;
        QTest::newRow("190") << 190 << 440 << 1160 << 1600;
        QTest::newRow("191") << 191 << 440 << 1160 << 1640;
        QTest::newRow("192") << 192 << 440 << 1160 << 1680;
        QTest::newRow("993") << 993 << 760 << 1160 << 1720;
    }
    void lesArretsDependentDeLaCible()
    {
        QFETCH(int, cible);
        QFETCH(int, centaines);
        QFETCH(int, dizaines);
        QFETCH(int, unites);
        // Des rouleaux d'un tirage précédent, arrêtés ailleurs.
        RouleauxCible::Rouleaux r;
        r.ComptePas = { 5, 600, 1000, 1300 };
        r.CompteChiffre = { 1, 2, 3, 4 };
        r.CompteDécalage = { 7, 8, 9, 10 };
        r.actif = { true, true, true, true };
        r.intervalle = { 3, 15, 5, 15 };
        RouleauxCible::prepareRouleaux(r, cible);
        QCOMPARE(int(r.CompteCible[1]), centaines);
        QCOMPARE(int(r.CompteCible[2]), dizaines);
        QCOMPARE(int(r.CompteCible[3]), unites);
        // Les trois rouleaux repartent de 0, à l'arrêt.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(int(r.ComptePas[k]), 0);
            QCOMPARE(int(r.CompteChiffre[k]), 0);
            QCOMPARE(int(r.CompteDécalage[k]), 0);
            QVERIFY(!r.actif[k]);
        }
    }

    // Le déroulement complet, chaque pas fait à son échéance : ce que la fenêtre montre et
    // entend, et quand chaque rouleau part et s'arrête.
    void unDeroulementSArreteSurLaCible_data()
    {
        QTest::addColumn<int>("cible");
        for (const int cible : { 100, 570, 893, 999 })
            QTest::addRow("%d", cible) << cible;
    }
    void unDeroulementSArreteSurLaCible()
    {
        QFETCH(int, cible);
        RouleauxCible::Rouleaux r;
        RouleauxCible::prepareRouleaux(r, cible);
        RouleauxCible::lanceRouleaux(r);
        QVERIFY(r.actif[1]);
        QVERIFY(!r.actif[2]);
        QVERIFY(!r.actif[3]);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(r.intervalle[k], 1);
        QCOMPARE(r.echeance[1], 1.0);

        std::array<int, 4> clics {};
        std::array<int, 4> arrets {};
        std::array<int, 4> departs {};
        std::array<double, 4> instantArret {};
        double dernierInstant = 0;
        while (const int k = prochainRouleau(r)) {
            const RouleauxCible::Rouleaux avant = r;
            const double instant = r.echeance[k];
            // Aucune échéance n'est jamais posée dans le passé.
            QVERIFY(instant >= dernierInstant);
            dernierInstant = instant;
            const RouleauxCible::PasRouleau pas = RouleauxCible::avanceRouleau(r, k);
            const int pasFaits = r.ComptePas[k];
            QCOMPARE(pasFaits, avant.ComptePas[k] + 1);

            // Un pixel par pas ; au quarantième, le chiffre suivant est en place, et un clic.
            QCOMPARE(pas.clic, pasFaits % RouleauxCible::HauteurChiffreRouleau == 0);
            if (pas.clic) {
                ++clics[k];
                QCOMPARE(int(r.CompteDécalage[k]), 0);
                QCOMPARE(int(r.CompteChiffre[k]), (avant.CompteChiffre[k] + 1) % 10);
            } else {
                QCOMPARE(int(r.CompteDécalage[k]), avant.CompteDécalage[k] + 1);
                QCOMPARE(int(r.CompteChiffre[k]), int(avant.CompteChiffre[k]));
            }

            // Seul le premier rouleau met les autres en marche : le deuxième à son pas 40,
            // le troisième à son pas 80, un pas après le sien.
            for (int j = 2; j <= 3; ++j) {
                if (avant.actif[j] || !r.actif[j])
                    continue;
                ++departs[j];
                QCOMPARE(k, 1);
                QCOMPARE(pasFaits, j == 2 ? 40 : 80);
                QCOMPARE(r.echeance[j], instant + r.intervalle[j]);
            }

            // Les minuteries ne changent qu'aux distances du ralentissement.
            if (r.intervalle != avant.intervalle)
                QVERIFY2(distanceDeRalenti(r.CompteCible[k] - pasFaits),
                    qPrintable(QStringLiteral("rouleau %1 à %2 pas de son arrêt")
                                   .arg(k)
                                   .arg(r.CompteCible[k] - pasFaits)));

            QCOMPARE(pas.arret, pasFaits == r.CompteCible[k]);
            QCOMPARE(r.actif[k], !pas.arret);
            if (pas.arret) {
                ++arrets[k];
                instantArret[k] = instant;
                QCOMPARE(int(r.CompteChiffre[k]), chiffreDe(cible, k));
                QCOMPARE(int(r.CompteDécalage[k]), 0);
            }
        }

        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(arrets[k], 1);
            QCOMPARE(r.ComptePas[k], r.CompteCible[k]);
            QCOMPARE(clics[k], r.CompteCible[k] / RouleauxCible::HauteurChiffreRouleau);
        }
        QCOMPARE(departs[2], 1);
        QCOMPARE(departs[3], 1);
        // Pour ces cibles, le troisième rouleau s'arrête le dernier, et son arrêt fait la durée
        // nominale.
        QVERIFY(instantArret[3] > instantArret[1]);
        QVERIFY(instantArret[3] > instantArret[2]);
        QCOMPARE(RouleauxCible::dureeNominaleRouleaux(cible), instantArret[3]);
    }

    // Un rouleau avancé seul jusqu'à `distance` pas de son arrêt : les minuteries avant et
    // après ce pas. Une minuterie changée repart de l'instant du pas.
    void leRalentissementSuitLaDistanceALArret_data()
    {
        QTest::addColumn<int>("vu");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QList<int>>("avant");
        QTest::addColumn<QList<int>>("apres");
        using L = QList<int>;
        QTest::newRow("premier à 160") << 1 << 160 << L { 1, 1, 1 } << L { 3, 1, 1 };
        QTest::newRow("premier à 120") << 1 << 120 << L { 3, 1, 1 } << L { 7, 2, 1 };
        QTest::newRow("premier à 80") << 1 << 80 << L { 7, 2, 1 } << L { 11, 3, 2 };
        QTest::newRow("premier à 40") << 1 << 40 << L { 11, 3, 2 } << L { 15, 4, 3 };
        QTest::newRow("deuxième à 160") << 2 << 160 << L { 1, 1, 1 } << L { 1, 5, 1 };
        QTest::newRow("deuxième à 120") << 2 << 120 << L { 1, 5, 1 } << L { 1, 6, 4 };
        QTest::newRow("deuxième à 80") << 2 << 80 << L { 1, 6, 4 } << L { 1, 9, 4 };
        QTest::newRow("deuxième à 40") << 2 << 40 << L { 1, 9, 4 } << L { 1, 13, 5 };
        QTest::newRow("troisième à 160") << 3 << 160 << L { 1, 1, 1 } << L { 1, 1, 6 };
        QTest::newRow("troisième à 120") << 3 << 120 << L { 1, 1, 6 } << L { 1, 1, 8 };
        QTest::newRow("troisième à 80") << 3 << 80 << L { 1, 1, 8 } << L { 1, 1, 11 };
        QTest::newRow("troisième à 40") << 3 << 40 << L { 1, 1, 11 } << L { 1, 1, 15 };
        QTest::newRow("premier à l'arrêt") << 1 << 0 << L { 15, 4, 3 } << L { 15, 4, 3 };
        QTest::newRow("troisième à l'arrêt") << 3 << 0 << L { 1, 1, 15 } << L { 1, 1, 15 };
    }
    void leRalentissementSuitLaDistanceALArret()
    {
        QFETCH(int, vu);
        QFETCH(int, distance);
        QFETCH(QList<int>, avant);
        QFETCH(QList<int>, apres);
        const auto intervalles = [](const RouleauxCible::Rouleaux& r) {
            return QList<int> { r.intervalle[1], r.intervalle[2], r.intervalle[3] };
        };
        for (const int cible : { 100, 893 }) {
            RouleauxCible::Rouleaux r;
            RouleauxCible::prepareRouleaux(r, cible);
            RouleauxCible::lanceRouleaux(r);
            while (r.CompteCible[vu] - r.ComptePas[vu] > distance + 1)
                RouleauxCible::avanceRouleau(r, vu);
            QCOMPARE(intervalles(r), avant);
            const RouleauxCible::Rouleaux precedent = r;
            const double instant = r.echeance[vu];
            RouleauxCible::avanceRouleau(r, vu);
            QCOMPARE(intervalles(r), apres);
            for (int k = 1; k <= 3; ++k)
                if (r.intervalle[k] != precedent.intervalle[k])
                    QCOMPARE(r.echeance[k], instant + r.intervalle[k]);
            QCOMPARE(r.echeance[vu], instant + r.intervalle[vu]);
        }
    }

    void uneCibleAQuatreToursDureDavantage_data()
    {
        QTest::addColumn<int>("longue");
        QTest::addColumn<int>("courte");
        QTest::newRow("893 et 100") << 893 << 100;
        QTest::newRow("570 et 569") << 570 << 569;
        QTest::newRow("570 et 571") << 570 << 571;
        QTest::newRow("893 et 894") << 893 << 894;
    }
    void uneCibleAQuatreToursDureDavantage()
    {
        QFETCH(int, longue);
        QFETCH(int, courte);
        QVERIFY(RouleauxCible::dureeNominaleRouleaux(courte) > 0);
        QVERIFY(RouleauxCible::dureeNominaleRouleaux(longue)
            > RouleauxCible::dureeNominaleRouleaux(courte));
    }
};

QTEST_APPLESS_MAIN(TestRouleaux)
#include "test_rouleaux.moc"
