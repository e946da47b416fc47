// Les règles pures du tour de lettres : le sac, le tirage d'une tuile, les scores.
#include "Points.h"
#include "SacLettres.h"

#include <QTest>

#include <map>

// Test class for the bag of tiles, the tile chosen for a random value, the score percentage and
// its animation interval, capped totals and digit splitting. All of it goes through the static
// functions of SacLettres and Points.
class TestPoints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leSacCompteSesTuiles()
    {
        // One slot more than the tile count, so tiles are numbered from 1; slot 0 is left over and
        // must still read 0 after filling.
        std::array<std::uint8_t, SacLettres::NbTuiles + 1> Sac {};
        SacLettres::remplitSac(Sac);
        QCOMPARE(Sac[0], 0);
        std::map<char, int> compte;
        for (int t = 1; t <= SacLettres::NbTuiles; ++t) {
            // A slot holds a letter number counted from 1, so 1 is 'A' and 26 is 'Z'.
            const char lettre = static_cast<char>('A' + Sac[t] - 1);
            ++compte[lettre];
            const bool voyelle = std::string_view("AEIOUY").find(lettre) != std::string_view::npos;
            // The bag must be ordered vowels first: each tile up to DerniereVoyelle is one of
            // AEIOUY, and each later tile is a consonant.
            QCOMPARE(voyelle, t <= SacLettres::DerniereVoyelle);
        }
        const std::map<char, int> attendu { { 'A', 18 }, { 'B', 4 }, { 'C', 6 }, { 'D', 6 },
            { 'E', 30 }, { 'F', 4 }, { 'G', 4 }, { 'H', 2 }, { 'I', 16 }, { 'J', 1 }, { 'K', 1 },
            { 'L', 10 }, { 'M', 10 }, { 'N', 12 }, { 'O', 12 }, { 'P', 5 }, { 'Q', 1 }, { 'R', 12 },
            { 'S', 12 }, { 'T', 12 }, { 'U', 12 }, { 'V', 4 }, { 'W', 1 }, { 'X', 1 }, { 'Y', 1 },
            { 'Z', 1 } };
        // These counts add up to 198 tiles, 89 of them vowels (A, E, I, O, U, Y) and 109
        // consonants, which gives the range bounds used by the drawing rows below.
        QCOMPARE(compte, attendu);
        // Two single-copy letters at fixed slots check the order inside the bag, not just the
        // counts.
        QCOMPARE(Sac[116], 10); // J
        QCOMPARE(Sac[155], 17); // Q
    }

    void unTirageDesigneUneTuileDeSonGenre_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("tuile");
        // Index 0 asks for a consonant and 1 for a vowel, and x in [0, 1) spans that kind's range.
        // So x = 0 gives the first tile, 90 or 1, and x just under 1 gives the last, 198 or 89.
        QTest::newRow("consonne, bas") << 0 << 0.0 << 90;
        QTest::newRow("consonne, haut") << 0 << 0.999999 << 198;
        QTest::newRow("voyelle, bas") << 1 << 0.0 << 1;
        QTest::newRow("voyelle, haut") << 1 << 0.999999 << 89;
        // x = 0.5 lands on tile 45, which fits 1 + ⌊0.5 × 89⌋.
        QTest::newRow("voyelle, milieu") << 1 << 0.5 << 45;
    }
    void unTirageDesigneUneTuileDeSonGenre()
    {
        QFETCH(int, index);
        QFETCH(double, x);
        QFETCH(int, tuile);
        QCOMPARE(SacLettres::tuilePour(index, x), tuile);
    }

    void chaqueTuileSeRetrouveParSonTirage()
    {
        // hasardPourTuile must invert tuilePour for every tile; the drawing helper of the model
        // test relies on this to force chosen tiles out of the bag.
        for (int tuile = 1; tuile <= SacLettres::NbTuiles; ++tuile) {
            const int index = tuile <= SacLettres::DerniereVoyelle ? 1 : 0;
            QCOMPARE(SacLettres::tuilePour(index, SacLettres::hasardPourTuile(tuile)), tuile);
        }
    }

    void lePourcentageEtLaVitesseDuPersonnage_data()
    {
        QTest::addColumn<int>("joueur");
        QTest::addColumn<int>("ordinateur");
        QTest::addColumn<int>("pourcentage");
        QTest::addColumn<int>("intervalle");
        // With zero points on both sides the percentage is 0. The interval stays 1 up to 67
        // percent and then rows fit 3 × (p − 67): 3 at 68, 99 at 100, 249 at 150.
        QTest::newRow("rien marqué") << 0 << 0 << 0 << 1;
        QTest::newRow("égalité") << 12 << 12 << 100 << 99;
        QTest::newRow("29 sur 100, sans erreur d'arrondi") << 29 << 100 << 29 << 1;
        // The percentage is truncated: 2 out of 3 gives 66, not 67.
        QTest::newRow("arrondi vers le bas") << 2 << 3 << 66 << 1;
        QTest::newRow("juste au seuil") << 67 << 100 << 67 << 1;
        QTest::newRow("au-dessus du seuil") << 68 << 100 << 68 << 3;
        QTest::newRow("joueur devant") << 30 << 20 << 150 << 249;
        // 32767 is the largest int16 total, and 32767 × 100 does not fit in 16 bits; the row still
        // expects 100.
        QTest::newRow("grands totaux") << 32767 << 32767 << 100 << 99;
    }
    void lePourcentageEtLaVitesseDuPersonnage()
    {
        QFETCH(int, joueur);
        QFETCH(int, ordinateur);
        QFETCH(int, pourcentage);
        QFETCH(int, intervalle);
        const auto p = Points::pourcentage(std::int16_t(joueur), std::int16_t(ordinateur));
        QCOMPARE(p, pourcentage);
        QCOMPARE(Points::intervalleAnimation(p), intervalle);
    }

    void lesTotauxNeDebordentPas()
    {
        // Totals stop at 32767: 32760 + 9 would be 32769, but the result is 32767.
        QCOMPARE(Points::ajoute(10, 7), 17);
        QCOMPARE(Points::ajoute(32760, 9), 32767);
        QCOMPARE(Points::ajoute(32767, 0), 32767);
    }

    void lesChiffresSAffichentSansZeroDeTete_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("places");
        QTest::addColumn<std::vector<int>>("chiffres");
        // Digits come units first, only as many as the number needs, up to places; zero still
        // gives one digit. A number too large for its places turns into nines: 10003 in 4 places
        // gives 9, 9, 9, 9.
        QTest::newRow("zéro") << 0 << 4 << std::vector<int> { 0 };
        QTest::newRow("7 %") << 7 << 3 << std::vector<int> { 7 };
        QTest::newRow("unités d'abord") << 1234 << 4 << std::vector<int> { 4, 3, 2, 1 };
        QTest::newRow("100 %") << 100 << 3 << std::vector<int> { 0, 0, 1 };
        QTest::newRow("total trop grand") << 10003 << 4 << std::vector<int> { 9, 9, 9, 9 };
        QTest::newRow("pourcentage trop grand") << 1500 << 3 << std::vector<int> { 9, 9, 9 };
    }
    void lesChiffresSAffichentSansZeroDeTete()
    {
        QFETCH(int, nombre);
        QFETCH(int, places);
        QFETCH(std::vector<int>, chiffres);
        QCOMPARE(Points::chiffres(nombre, places), chiffres);
    }
};

QTEST_GUILESS_MAIN(TestPoints)
#include "test_points.moc"
