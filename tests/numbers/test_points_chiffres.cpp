// Les points d'un tour de chiffres : le résultat du joueur face à la cible et au relevé du
// solveur.
#include "PointsChiffres.h"

#include <QTest>

#include <cstdlib>

class TestPointsChiffres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `valeurs` remplit les cases du relevé à partir de la case 0 (le plus proche) ;
    // `solutions` et `choisie` sont NbSolutions et SolutionChoisie.
    void lesPointsSuiventLEcartAuMeilleur_data()
    {
        QTest::addColumn<double>("joueur");
        QTest::addColumn<int>("cible");
        QTest::addColumn<QList<int>>("valeurs");
        QTest::addColumn<int>("solutions");
        QTest::addColumn<int>("choisie");
        QTest::addColumn<int>("pointsJoueur");
        QTest::addColumn<int>("pointsOrdinateur");
        using L = QList<int>;

        QTest::newRow("exact, l'ordinateur aussi")
            << 500.0 << 500 << L { 499, 500, 500 } << 2 << 1 << 8 << 8;
        QTest::newRow("exact, l'ordinateur à 3") << 500.0 << 500 << L { 503 } << 0 << 0 << 8 << 8;
        QTest::newRow("exact, cible 100") << 100.0 << 100 << L { 0, 100 } << 1 << 1 << 8 << 8;

        QTest::newRow("aussi près, du même côté") << 503.0 << 500 << L { 503 } << 0 << 0 << 6 << 6;
        QTest::newRow("aussi près, de l'autre côté")
            << 497.0 << 500 << L { 503 } << 0 << 0 << 6 << 6;
        QTest::newRow("aussi près, ordinateur en dessous")
            << 503.0 << 500 << L { 497 } << 0 << 0 << 6 << 6;
        QTest::newRow("aussi près, cible 999") << 1000.0 << 999 << L { 998 } << 0 << 0 << 6 << 6;

        QTest::newRow("plus loin, l'ordinateur exact")
            << 510.0 << 500 << L { 497, 500 } << 1 << 1 << 4 << 8;
        // Le plus proche gardé en case 0 avant la première solution exacte ne compte plus.
        QTest::newRow("à l'écart de la case 0, l'ordinateur exact")
            << 497.0 << 500 << L { 497, 500, 500, 500 } << 3 << 2 << 4 << 8;
        QTest::newRow("plus loin, l'ordinateur à 3")
            << 510.0 << 500 << L { 503 } << 0 << 0 << 4 << 6;
        QTest::newRow("un de plus que l'ordinateur")
            << 504.0 << 500 << L { 503 } << 0 << 0 << 4 << 6;
        QTest::newRow("un de plus, de l'autre côté")
            << 496.0 << 500 << L { 503 } << 0 << 0 << 4 << 6;
    }
    void lesPointsSuiventLEcartAuMeilleur()
    {
        QFETCH(double, joueur);
        QFETCH(int, cible);
        QFETCH(QList<int>, valeurs);
        QFETCH(int, solutions);
        QFETCH(int, choisie);
        QFETCH(int, pointsJoueur);
        QFETCH(int, pointsOrdinateur);

        RechercheChiffres::ResultatSolveur relevé;
        relevé.SolutionValeur.assign(valeurs.begin(), valeurs.end());
        relevé.SolutionTexte.resize(relevé.SolutionValeur.size());
        relevé.NbSolutions = solutions;
        relevé.SolutionChoisie = choisie;
        relevé.Écart = static_cast<std::int16_t>(std::abs(valeurs[choisie] - cible));

        const PointsChiffres::PointsTour points
            = PointsChiffres::pointsChiffres(joueur, cible, relevé);
        QCOMPARE(int(points.joueur), pointsJoueur);
        QCOMPARE(int(points.ordinateur), pointsOrdinateur);
    }

    // Face à l'ordinateur d'un niveau moindre, qui peut manquer la cible ou être moins
    // près que le joueur : chacun a 8 s'il l'atteint, 6 s'il en est au moins aussi près que
    // l'autre, 4 sinon.
    void faceAUnNiveauMoindre_data()
    {
        QTest::addColumn<double>("joueur");
        QTest::addColumn<int>("ecartOrdinateur");
        QTest::addColumn<int>("pointsJoueur");
        QTest::addColumn<int>("pointsOrdinateur");
        // Cible 500.
        QTest::newRow("tous deux exacts") << 500.0 << 0 << 8 << 8;
        QTest::newRow("le joueur exact, l'ordinateur à 3") << 500.0 << 3 << 8 << 4;
        QTest::newRow("l'ordinateur exact, le joueur à 3") << 497.0 << 0 << 4 << 8;
        QTest::newRow("aussi près") << 503.0 << 3 << 6 << 6;
        QTest::newRow("le joueur plus près") << 502.0 << 3 << 6 << 4;
        QTest::newRow("l'ordinateur plus près") << 496.0 << 3 << 4 << 6;
    }
    void faceAUnNiveauMoindre()
    {
        QFETCH(double, joueur);
        QFETCH(int, ecartOrdinateur);
        QFETCH(int, pointsJoueur);
        QFETCH(int, pointsOrdinateur);
        RechercheChiffres::ReponseOrdinateur ordinateur;
        ordinateur.valeur = 500 + ecartOrdinateur;
        ordinateur.écart = ecartOrdinateur;
        ordinateur.texte = "calcul";
        const PointsChiffres::PointsTour points
            = PointsChiffres::pointsFaceA(joueur, 500, ordinateur);
        QCOMPARE(int(points.joueur), pointsJoueur);
        QCOMPARE(int(points.ordinateur), pointsOrdinateur);
    }
};

QTEST_APPLESS_MAIN(TestPointsChiffres)
#include "test_points_chiffres.moc"
