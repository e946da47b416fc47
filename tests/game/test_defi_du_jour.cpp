// Le défi du jour : une date donne toujours les mêmes tirages, sur toute machine ; chaque
// tirage est un tirage que le jeu pourrait faire ; sur une année, les lettres, les plaques
// et les cibles se répartissent comme les tirages du jeu.
#include "DefiDuJour.h"
#include "Plaques.h"
#include "SacLettres.h"
#include "TirageImpose.h"

#include <QTest>

#include <map>

namespace {

// Le khi carré d'effectifs observés face à des effectifs attendus.
double khiDeux(const std::vector<double>& observes, const std::vector<double>& attendus)
{
    // Sums (observed − expected)² / expected over the observed counts; for example, 12 seen
    // against 10 expected adds 0.4. attendus must be at least as long as observes and hold no
    // zero.
    double somme = 0;
    for (std::size_t i = 0; i < observes.size(); ++i)
        somme += (observes[i] - attendus[i]) * (observes[i] - attendus[i]) / attendus[i];
    return somme;
}

} // namespace

class TestDefiDuJour : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // SplitMix64 tel qu'il est publié : les premières valeurs de la graine 0. Une autre
    // suite changerait tous les défis.
    void leGenerateurEstCeluiQueLOnCroit()
    {
        // A generator seeded with 0 must give these exact first outputs. Any change to its
        // stepping shifts every day's draws and breaks the fixed rows further down.
        DefiDuJour::Generateur g(0);
        QCOMPARE(g.suivant(), 0xE220'A839'7B1D'CDAFULL);
        QCOMPARE(g.suivant(), 0x6E78'9E6A'A1B9'65F4ULL);
        QCOMPARE(g.suivant(), 0x06C4'5D18'8009'454FULL);
        // Le passage à un entier borné reste sous sa borne, et les atteint toutes.
        std::map<std::uint32_t, int> vus;
        // Across 600 draws below 6, each value is expected about 100 times, so a value never
        // reached points to the bounding and not to chance.
        for (int i = 0; i < 600; ++i) {
            const std::uint32_t x = g.sous(6);
            QVERIFY(x < 6);
            ++vus[x];
        }
        QCOMPARE(int(vus.size()), 6);
    }

    // lisDate accepts only YYYY-MM-DD with a two-digit month and day, a day that exists in that
    // month and year, and a year from 2000 on.
    void lesDates_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("valide");
        QTest::newRow("un jour") << "2026-12-13" << true;
        QTest::newRow("29 février bissextile") << "2028-02-29" << true;
        QTest::newRow("29 février ordinaire") << "2026-02-29" << false;
        QTest::newRow("31 avril") << "2026-04-31" << false;
        QTest::newRow("mois 13") << "2026-13-01" << false;
        QTest::newRow("avant 2000") << "1999-12-31" << false;
        QTest::newRow("sans zéros") << "2026-1-5" << false;
        QTest::newRow("barres") << "2026/12/13" << false;
        QTest::newRow("lettres") << "2026-1a-13" << false;
    }
    void lesDates()
    {
        QFETCH(QString, texte);
        QFETCH(bool, valide);
        std::string erreur;
        const auto date = DefiDuJour::lisDate(texte.toStdString(), erreur);
        QCOMPARE(date.has_value(), valide);
        // A valid date must come back unchanged through cle, so cle writes the same form that
        // lisDate reads; a refusal must explain itself in erreur.
        if (valide)
            QCOMPARE(QString::fromStdString(DefiDuJour::cle(*date)), texte);
        else
            QVERIFY(!erreur.empty());
    }

    // The day after must cross a leap day, the end of February in an ordinary year, and the end of
    // a year.
    void leLendemain()
    {
        QCOMPARE(DefiDuJour::lendemain({ 2028, 2, 28 }), (DefiDuJour::Date { 2028, 2, 29 }));
        QCOMPARE(DefiDuJour::lendemain({ 2026, 2, 28 }), (DefiDuJour::Date { 2026, 3, 1 }));
        QCOMPARE(DefiDuJour::lendemain({ 2026, 12, 31 }), (DefiDuJour::Date { 2027, 1, 1 }));
    }

    // serie counts the days in a row that end on the given day, whatever their order in the list.
    // For 10 to 13 December it gives 4; the 8th gives 1 because the 7th is missing; the 14th gives
    // 0 because the day itself must be in the list.
    void laSerieCompteLesJoursDAffilee()
    {
        using D = DefiDuJour::Date;
        const std::vector<D> jours { { 2026, 12, 10 }, { 2026, 12, 11 }, { 2026, 12, 12 },
            { 2026, 12, 13 }, { 2026, 12, 8 } };
        QCOMPARE(DefiDuJour::serie(jours, { 2026, 12, 13 }), 4);
        QCOMPARE(DefiDuJour::serie(jours, { 2026, 12, 8 }), 1);
        QCOMPARE(DefiDuJour::serie(jours, { 2026, 12, 14 }), 0);
        // Par-dessus un changement d'année.
        QCOMPARE(DefiDuJour::serie({ { 2026, 12, 31 }, { 2027, 1, 1 } }, { 2027, 1, 1 }), 2);
    }

    // Le texte à partager ne dit rien des tirages.
    void lePartageNeDevoileRien()
    {
        const DefiDuJour::Date date { 2026, 12, 13 };
        // The pairs add up to the headline: 8 + 4 + 0 + 8 = 20 and 8 + 8 + 9 + 8 = 33. In this
        // example a full pair shows a filled circle, a partial one a half circle and a zero an
        // empty circle, and the 3 is printed as the streak.
        const std::string texte
            = DefiDuJour::partage(date, { { 8, 8 }, { 4, 8 }, { 0, 9 }, { 8, 8 } }, 3);
        QCOMPARE(QString::fromStdString(texte),
            QStringLiteral("Quarnel, défi du 2026-12-13 : 20 points contre 33\n"
                           "\u25CF\u25D0\u25CB\u25CF\nSérie : 3 jours de suite"));
        // Checks each of the day's rounds against the text: neither the letters of a letter round
        // nor the target of a number round may appear in it.
        for (const DefiDuJour::Tour& t : DefiDuJour::tours(date)) {
            if (t.lettres)
                QVERIFY(texte.find(t.tirage) == std::string::npos);
            else
                QVERIFY(texte.find(std::to_string(t.cible)) == std::string::npos);
        }
    }

    // Des dates fixées, leurs tirages fixés : ils ne changent jamais d'une version, d'un
    // compilateur ou d'une machine à l'autre.
    void uneDateDonneToujoursLeMemeDefi_data()
    {
        // The rows list the rounds in order (letters, numbers, letters, numbers), and each number
        // round is written as its six plates, then " / ", then the target.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("lettres1");
        QTest::addColumn<QString>("chiffres2");
        QTest::addColumn<QString>("lettres3");
        QTest::addColumn<QString>("chiffres4");
        QTest::newRow("2000-01-01") << "2000-01-01"
                                    << "SISUPBEBI"
                                    << "50 5 1 25 50 7 / 858"
                                    << "ESLHICEIV"
                                    << "2 8 4 100 6 5 / 464";
        QTest::newRow("2026-12-13") << "2026-12-13"
                                    << "RRSIDRLOO"
                                    << "8 6 75 100 5 2 / 242"
                                    << "RRAPISEOL"
                                    << "4 10 3 9 2 7 / 964";
        QTest::newRow("2028-02-29") << "2028-02-29"
                                    << "RURINTVUI"
                                    << "25 75 6 75 2 10 / 358"
                                    << "TCYVBAOUO"
                                    << "4 9 8 25 6 7 / 440";
        QTest::newRow("2031-07-14") << "2031-07-14"
                                    << "IRARIPTOT"
                                    << "7 75 6 8 25 2 / 435"
                                    << "VAEACESQN"
                                    << "6 5 75 7 4 50 / 912";
    }
    void uneDateDonneToujoursLeMemeDefi()
    {
        QFETCH(QString, date);
        QFETCH(QString, lettres1);
        QFETCH(QString, chiffres2);
        QFETCH(QString, lettres3);
        QFETCH(QString, chiffres4);
        std::string erreur;
        const auto tours = DefiDuJour::tours(*DefiDuJour::lisDate(date.toStdString(), erreur));
        // Writes a number round in the rows' form: plates 8 6 75 100 5 2 with target 242 give "8 6
        // 75 100 5 2 / 242".
        const auto chiffres = [](const DefiDuJour::Tour& t) {
            QStringList l;
            for (const int p : t.plaques)
                l << QString::number(p);
            return l.join(QLatin1Char(' ')) + QStringLiteral(" / ") + QString::number(t.cible);
        };
        QCOMPARE(QString::fromStdString(tours[0].tirage), lettres1);
        QCOMPARE(chiffres(tours[1]), chiffres2);
        QCOMPARE(QString::fromStdString(tours[2].tirage), lettres3);
        QCOMPARE(chiffres(tours[3]), chiffres4);
    }

    // Une année de défis : chaque tirage est possible, et les tirages se répartissent comme
    // ceux du jeu (le khi carré sous le seuil de 0,1 % de ses degrés de liberté).
    void uneAnneeDeDefisSuitLesReglesDuJeu()
    {
        // Index 0 of the bag stays unused and the tiles run from 1 to NbTuiles; the vowel counts
        // below treat every tile up to DerniereVoyelle as a vowel.
        std::array<std::uint8_t, SacLettres::NbTuiles + 1> sac {};
        SacLettres::remplitSac(sac);
        // Indexed by the letter values 1 to 26 stored in the bag; slot 0 is unused.
        std::array<double, 27> parLettre {};
        std::array<double, 2> parGenre {}; // consonnes, voyelles tirées
        std::map<int, double> parPlaque;
        std::array<double, 9> parCentaine {};
        std::array<double, 3> parNombreDeVoyelles {};
        DefiDuJour::Date date { 2026, 1, 1 };
        // Covers 365 days from 1 January 2026; the expected plate count below assumes two number
        // rounds a day, and the vowel bins assume two letter rounds.
        for (int jour = 0; jour < 365; ++jour, date = DefiDuJour::lendemain(date)) {
            for (const DefiDuJour::Tour& t : DefiDuJour::tours(date)) {
                if (t.lettres) {
                    std::string erreur;
                    // Each letter draw must pass the same reader as an imposed draw, so the
                    // challenge never deals a draw that this reader refuses.
                    QVERIFY2(TirageImpose::lisLettres(t.tirage, erreur), erreur.c_str());
                    int voyelles = 0;
                    for (const int tuile : t.tuiles) {
                        const bool v = tuile <= SacLettres::DerniereVoyelle;
                        voyelles += v;
                        ++parGenre.at(v);
                        ++parLettre.at(sac.at(static_cast<std::size_t>(tuile)));
                    }
                    // Each draw must hold three to five vowels, and the count minus 3 picks one of
                    // the three bins.
                    QVERIFY(voyelles >= 3 && voyelles <= 5);
                    ++parNombreDeVoyelles.at(static_cast<std::size_t>(voyelles - 3));
                } else {
                    QVERIFY(ReservePlaques::tirageDeLaReserve(t.plaques));
                    QVERIFY(ReservePlaques::cibleValide(t.cible));
                    for (const int p : t.plaques)
                        ++parPlaque[p];
                    // Targets from 100 to 199 go to bin 0 and 900 to 999 to bin 8; at() throws for
                    // any target outside 100..999.
                    ++parCentaine.at(static_cast<std::size_t>(t.cible / 100 - 1));
                }
            }
        }
        // Chaque lettre au prorata de ses tuiles dans son genre.
        std::vector<double> obs, att;
        for (int lettre = 1; lettre <= 26; ++lettre) {
            int tuiles = 0;
            bool voyelle = false;
            for (int t = 1; t <= SacLettres::NbTuiles; ++t) {
                if (sac.at(static_cast<std::size_t>(t)) == lettre) {
                    ++tuiles;
                    // A letter's kind comes from the position of its tiles in the bag, taken from
                    // the last matching tile.
                    voyelle = t <= SacLettres::DerniereVoyelle;
                }
            }
            // Every tile of one kind is expected to be drawn equally often, so a letter expects
            // its tile count times that kind's draws per tile; a consonant with 2 tiles expects 2
            // × parGenre[0] / (NbTuiles − DerniereVoyelle).
            const double parTuile = voyelle
                ? parGenre[1] / SacLettres::DerniereVoyelle
                : parGenre[0] / (SacLettres::NbTuiles - SacLettres::DerniereVoyelle);
            obs.push_back(parLettre.at(static_cast<std::size_t>(lettre)));
            att.push_back(parTuile * tuiles);
        }
        // 24 degrés de liberté : 51,2 au seuil de 0,1 %.
        QVERIFY2(khiDeux(obs, att) < 51.2, qPrintable(QString::number(khiDeux(obs, att))));
        obs.clear();
        att.clear();
        // 365 days × 2 number rounds × 6 plates = 4380 plates.
        const double plaques = 365.0 * 2 * 6;
        for (const auto& [valeur, n] : parPlaque) {
            const auto dansLaReserve = std::count(
                ReservePlaques::Réserve.begin() + 1, ReservePlaques::Réserve.end(), valeur);
            obs.push_back(n);
            // The reserve is read from index 1, which leaves 27 plates; a value held twice expects
            // 4380 × 2 / 27 ≈ 324.4 draws.
            att.push_back(plaques * double(dansLaReserve) / 27.0);
        }
        // Fourteen distinct values must have been drawn, which sets the 13 degrees of freedom
        // below.
        QCOMPARE(int(obs.size()), 14);
        // 13 degrés de liberté : 34,5.
        QVERIFY2(khiDeux(obs, att) < 34.5, qPrintable(QString::number(khiDeux(obs, att))));
        // Les cibles par centaine : 8 degrés de liberté, 26,1.
        obs.assign(parCentaine.begin(), parCentaine.end());
        // 730 targets spread evenly over 9 hundreds, about 81.1 each.
        att.assign(9, 365.0 * 2 / 9);
        QVERIFY2(khiDeux(obs, att) < 26.1, qPrintable(QString::number(khiDeux(obs, att))));
        // Trois, quatre, cinq voyelles : un quart, une moitié, un quart ; 2 degrés, 13,8.
        obs.assign(parNombreDeVoyelles.begin(), parNombreDeVoyelles.end());
        // 730 letter draws give expected counts of 182.5, 365 and 182.5.
        att = { 730.0 / 4, 730.0 / 2, 730.0 / 4 };
        QVERIFY2(khiDeux(obs, att) < 13.8, qPrintable(QString::number(khiDeux(obs, att))));
    }
};

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestDefiDuJour)
#include "test_defi_du_jour.moc"
