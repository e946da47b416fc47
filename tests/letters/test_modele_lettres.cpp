// Le tour de lettres sans plateau : tirage, tuiles posées et reprises, proposition et
// points, mot de l'ordinateur écrit avec les tuiles. Les mots viennent d'une petite liste.
#include "TourLettres.h"

#include <QTest>

#include <initializer_list>

namespace {

TourLettres::Sac sacDuJeu()
{
    TourLettres::Sac sac {};
    SacLettres::remplitSac(sac);
    return sac;
}

// Tire ces tuiles du sac, dans l'ordre.
void tire(TourLettres& tour, std::initializer_list<int> tuiles)
{
    const TourLettres::Sac sac = sacDuJeu();
    for (int t : tuiles) {
        const double x = SacLettres::hasardPourTuile(t);
        tour.tire(t <= SacLettres::DerniereVoyelle ? 1 : 0, sac, [x] { return x; });
    }
}

// Un tour aux lettres M A I S O N S E T (tuiles du sac) et ses mots, les plus longs
// d'abord : « maisons » pour l'ordinateur.
TourLettres tourMaisons(
    std::initializer_list<const char*> mots = { "maisons", "saison", "maison", "mots", "ames" })
{
    TourLettres tour;
    // M, A, I, S, O, N, S, E, T : deux S distincts.
    tire(tour, { 128, 1, 49, 168, 65, 138, 169, 19, 180 });
    // Numérotés à partir de 1 ; sans aucun mot, l'entrée 1 reste vide.
    RechercheMots::ResultatRecherche r;
    r.MotsTrouvés = { std::string() };
    for (const char* mot : mots)
        r.MotsTrouvés.emplace_back(mot);
    if (r.MotsTrouvés.size() < 2)
        r.MotsTrouvés.emplace_back();
    r.NbMots = static_cast<int>(mots.size());
    tour.prendMots(r);
    return tour;
}

void pose(TourLettres& tour, const char* mot)
{
    for (const char* c = mot; *c; ++c) {
        const std::optional<int> k = tour.tuileLibre(static_cast<char>(*c - 'a' + 'A'));
        QVERIFY(k);
        QVERIFY(tour.placeTuile(*k));
    }
}

} // namespace

class TestModeleLettres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTirageSortChaqueTuileUneFois()
    {
        TourLettres tour;
        const TourLettres::Sac sac = sacDuJeu();
        // La tuile 90 sort, puis le hasard la redésigne deux fois avant d'en donner une autre.
        std::vector<double> hasards { SacLettres::hasardPourTuile(90),
            SacLettres::hasardPourTuile(90), SacLettres::hasardPourTuile(90),
            SacLettres::hasardPourTuile(91) };
        std::size_t i = 0;
        const auto suivant = [&] { return hasards.at(i++); };
        QCOMPARE(tour.tire(0, sac, suivant), std::optional<int>(0));
        QCOMPARE(tour.tire(0, sac, suivant), std::optional<int>(1));
        QCOMPARE(i, hasards.size());
        QCOMPARE(tour.TuilesTirées()[0], 90);
        QCOMPARE(tour.TuilesTirées()[1], 91);
        QCOMPARE(tour.lettre(0), 'B');
        QCOMPARE(tour.lettre(2), '\0');
        QCOMPARE(tour.indexAutomatique(), 0);
        QCOMPARE(tour.tire(1, sac, [] { return 0.0; }), std::optional<int>(2));
        QCOMPARE(tour.lettre(2), 'A');
        QCOMPARE(tour.indexAutomatique(), 1);
    }

    void neufLettresEtPasUneDePlus()
    {
        TourLettres tour = tourMaisons();
        QVERIFY(tour.LettresPrêtes());
        QCOMPARE(tour.LettresTirées(), std::string("maisonset"));
        QVERIFY(!tour.tire(0, sacDuJeu(), [] { return 0.5; }));
        QCOMPARE(tour.NbLettres(), 9);
    }

    void lesTuilesNeMontentQuUneFoisLeTirageFini()
    {
        TourLettres tour;
        tire(tour, { 148, 1 });
        QVERIFY(!tour.placeTuile(0));
        tour = tourMaisons();
        QCOMPARE(tour.placeTuile(3), std::optional<int>(0));
        QVERIFY(!tour.placeTuile(3)); // déjà dans le mot
        QVERIFY(!tour.placeTuile(9));
        QCOMPARE(tour.placeTuile(0), std::optional<int>(1));
        QCOMPARE(tour.MotJoueur(), std::string("sm"));
        QCOMPARE(tour.tuileALaCase(1), std::optional<int>(0));
        QCOMPARE(tour.caseDuMot(3), 0);
        QCOMPARE(tour.caseDuMot(5), -1);
    }

    void uneLettreRepeteePrendLaPremiereTuileLibre()
    {
        TourLettres tour = tourMaisons();
        QCOMPARE(tour.tuileLibre('S'), std::optional<int>(3));
        tour.placeTuile(3);
        QCOMPARE(tour.tuileLibre('S'), std::optional<int>(6));
        tour.placeTuile(6);
        QVERIFY(!tour.tuileLibre('S'));
        QVERIFY(!tour.tuileLibre('Z'));
    }

    void reprendreRendLesTuilesAuTirage()
    {
        TourLettres tour = tourMaisons();
        pose(tour, "mots");
        QCOMPARE(tour.reprendDerniere(), std::optional<int>(3));
        QCOMPARE(tour.MotJoueur(), std::string("mot"));
        const std::vector<int> reprises = tour.reprendTout();
        QCOMPARE(reprises, (std::vector<int> { 0, 4, 8 })); // dans l'ordre des cases du tirage
        QCOMPARE(tour.NbLettresMot(), 0);
        QVERIFY(!tour.reprendDerniere());
        QCOMPARE(tour.tuileLibre('M'), std::optional<int>(0));
    }

    void laPropositionEtSesPoints_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("joueur");
        QTest::addColumn<bool>("egalite");
        QTest::newRow("le plus long") << "maisons" << 1 << 7 << true;
        QTest::newRow("plus court") << "maison" << 3 << 6 << false;
        QTest::newRow("pas un mot") << "sonate" << 0 << 0 << false;
        QTest::newRow("rien de posé") << "" << 0 << 0 << false;
    }
    void laPropositionEtSesPoints()
    {
        QFETCH(QString, mot);
        QFETCH(int, rang);
        QFETCH(int, joueur);
        QFETCH(bool, egalite);
        TourLettres tour = tourMaisons();
        pose(tour, mot.toLatin1().constData());
        const TourLettres::Verdict verdict = tour.proposeMot();
        QVERIFY(tour.MotJoué());
        QCOMPARE(verdict.rang, rang);
        QCOMPARE(int(verdict.pointsJoueur), joueur);
        QCOMPARE(int(verdict.pointsOrdinateur), 7);
        QCOMPARE(verdict.égalité, egalite);
        // Un mot refusé redescend, ses tuiles dans l'ordre du mot ; un mot accepté reste.
        QCOMPARE(verdict.tuilesRendues.size(), rang == 0 ? std::size_t(mot.size()) : 0u);
        QCOMPARE(tour.NbLettresMot(), rang == 0 ? 0 : int(mot.size()));
        // Une seconde proposition ne compte pas.
        QCOMPARE(tour.proposeMot().pointsOrdinateur, 0);
    }

    void unMotRefuseRendSesTuilesDansLOrdreDuMot()
    {
        TourLettres tour = tourMaisons();
        pose(tour, "tas");
        QCOMPARE(tour.proposeMot().tuilesRendues, (std::vector<int> { 8, 1, 3 }));
    }

    void sansAucunMotRienFaceARienEstUneEgalite()
    {
        TourLettres tour = tourMaisons({});
        const TourLettres::Verdict verdict = tour.proposeMot();
        QVERIFY(verdict.égalité);
        QCOMPARE(int(verdict.pointsOrdinateur), 0);
        QVERIFY(tour.écritMotOrdinateur().empty());
    }

    void leMotDeLOrdinateurSEcritAvecLesTuiles()
    {
        TourLettres tour = tourMaisons();
        pose(tour, "ames");
        tour.proposeMot();
        // Le mot du joueur redescend ; « maisons » prend, pour chaque S, la première libre.
        QCOMPARE(tour.écritMotOrdinateur(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6 }));
        QCOMPARE(tour.MotJoueur(), std::string("maisons"));
        QCOMPARE(tour.caseDuMot(6), 6);
        QCOMPARE(tour.caseDuMot(7), -1);
    }
};

QTEST_GUILESS_MAIN(TestModeleLettres)
#include "test_modele_lettres.moc"
