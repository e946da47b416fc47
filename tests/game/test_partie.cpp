// La partie sans fenêtre : l'horloge sous ses politiques de temps, les totaux et les
// compteurs d'une partie, un tour compté une seule fois.
#include "Partie.h"
#include "Reglages.h"

#include <QTest>

using Temps::Horloge;
using Temps::PolitiqueTemps;

// Each slot drives the game logic with no window. The clock advances one simulated second per
// bat(), so no test waits on real time.
class TestPartie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The columns are the round length in seconds, the seconds left when the automatic draw fires,
    // then the beat at which each event is expected. The automatic beat is the length minus
    // automatique: 300 − 60 = 240 and 60 − 12 = 48. An automatique of 0, or a length of 0, means
    // no automatic draw.
    void lHorlogeSousSaPolitique_data()
    {
        QTest::addColumn<int>("duree");
        QTest::addColumn<int>("automatique");
        QTest::addColumn<int>("secondeAutomatique"); // 0 : jamais
        QTest::addColumn<int>("secondeFin"); // 0 : jamais
        QTest::newRow("cinq minutes") << 300 << 60 << 240 << 300;
        QTest::newRow("une minute") << 60 << 12 << 48 << 60;
        QTest::newRow("sans tirage automatique") << 120 << 0 << 0 << 120;
        QTest::newRow("sans limite") << 0 << 60 << 0 << 0;
    }
    void lHorlogeSousSaPolitique()
    {
        QFETCH(int, duree);
        QFETCH(int, automatique);
        QFETCH(int, secondeAutomatique);
        QFETCH(int, secondeFin);
        Horloge horloge;
        // Right after start the clock shows the full length and counts down from it.
        horloge.démarre(PolitiqueTemps { duree, automatique });
        QCOMPARE(horloge.secondesMontrées(), duree);
        int vuAutomatique = 0;
        int vuFin = 0;
        // 400 beats outlast the longest row (300), so every expected event gets its chance. The
        // checks inside require each event to be reported on one beat only.
        for (int s = 1; s <= 400; ++s) {
            const Horloge::Battement b = horloge.bat();
            // A second tirageAutomatique report fails the comparison, since vuAutomatique already
            // holds the first beat.
            if (b.tirageAutomatique) {
                QCOMPARE(vuAutomatique, 0);
                vuAutomatique = s;
            }
            if (b.tempsÉcoulé) {
                QCOMPARE(vuFin, 0);
                vuFin = s;
            }
        }
        QCOMPARE(vuAutomatique, secondeAutomatique);
        QCOMPARE(vuFin, secondeFin);
        // Limitée, l'horloge s'arrête à 0:00 ; sans limite, elle montre le temps passé.
        QCOMPARE(horloge.enMarche(), duree == 0);
        QCOMPARE(horloge.secondesMontrées(), duree == 0 ? 400 : 0);
        // secondesÉcoulées counts the beats taken while running. A limited clock stops at its
        // length, so 300 in the five-minute row, while an unlimited one reaches all 400.
        QCOMPARE(horloge.secondesÉcoulées(), duree == 0 ? 400 : duree);
    }

    // A beat before any start reports no end. After one beat the classic policy shows 299 of its
    // 300 seconds, and the beat taken after arrête() leaves it there.
    void uneHorlogeArreteeNeBatPlus()
    {
        Horloge horloge;
        QVERIFY(!horloge.bat().tempsÉcoulé);
        horloge.démarre(Temps::Classique);
        horloge.bat();
        horloge.arrête();
        horloge.bat();
        QCOMPARE(horloge.secondesMontrées(), 299);
    }

    void lesTotauxEtLesCompteurs()
    {
        Partie partie;
        // A new game has no round in progress and counts as between rounds, so tourFini() holds
        // before the first commenceTour.
        QVERIFY(partie.jeu() == Partie::Jeu::Aucun);
        QVERIFY(partie.tourFini());
        partie.commenceTour(Partie::Jeu::Lettres);
        partie.démarreHorloge();
        QVERIFY(partie.horloge().enMarche());
        ResultatTour lettres;
        lettres.pointsJoueur = 6;
        lettres.pointsOrdinateur = 8;
        // Ending the round also stops the clock started for it.
        partie.termineTour(lettres);
        QVERIFY(!partie.horloge().enMarche());
        // Un tour ne compte qu'une fois, même proposé deux fois.
        partie.termineTour(lettres);
        QCOMPARE(partie.TotalJoueur(), 6);
        QCOMPARE(partie.TotalOrdinateur(), 8);
        // The percentage is the player's total over the computer's: 6 × 100 / 8 = 75.
        QCOMPARE(partie.Pourcentage(), 75);

        partie.commenceTour(Partie::Jeu::Chiffres);
        // commenceTour opens a new round, so the previous round's finished state no longer holds.
        QVERIFY(!partie.tourFini());
        ResultatTour chiffres;
        chiffres.genre = ResultatTour::Genre::Chiffres;
        chiffres.pointsJoueur = 8;
        chiffres.pointsOrdinateur = 8;
        partie.termineTour(chiffres);
        // PointsJoueur is the last round's score (8), while TotalJoueur adds both rounds: 6 + 8 =
        // 14. One round of each kind has been counted.
        QCOMPARE(partie.PointsJoueur(), 8);
        QCOMPARE(partie.TotalJoueur(), 14);
        QCOMPARE(partie.NbTiragesLettres(), 1);
        QCOMPARE(partie.NbTiragesChiffres(), 1);

        // nouvelle() clears the totals, the counters and the percentage, and leaves the game
        // between rounds.
        partie.nouvelle();
        QCOMPARE(partie.TotalJoueur(), 0);
        QCOMPARE(partie.TotalOrdinateur(), 0);
        QCOMPARE(partie.NbTiragesChiffres(), 0);
        QCOMPARE(partie.Pourcentage(), 0);
        QVERIFY(partie.tourFini());
    }

    // choisitPolitique affects only later starts. The running clock keeps the classic policy, and
    // the next démarreHorloge shows 60 seconds.
    void laPolitiqueSeFixeAuDepartDeLHorloge()
    {
        Partie partie;
        partie.commenceTour(Partie::Jeu::Lettres);
        partie.démarreHorloge();
        partie.choisitPolitique(PolitiqueTemps { 60, 12 });
        QVERIFY(partie.horloge().politique() == Temps::Classique);
        partie.commenceTour(Partie::Jeu::Chiffres);
        partie.démarreHorloge();
        QCOMPARE(partie.horloge().secondesMontrées(), 60);
        // Une nouvelle partie garde le choix.
        partie.nouvelle();
        partie.démarreHorloge();
        QCOMPARE(partie.horloge().secondesMontrées(), 60);
    }

    // 200 rounds of 255 points would make 51 000. The computer's total stops at 32767, the largest
    // 16-bit signed value, instead of wrapping.
    void lesTotauxNeDebordentPas()
    {
        Partie partie;
        ResultatTour tour;
        tour.pointsOrdinateur = 255;
        for (int i = 0; i < 200; ++i) {
            partie.commenceTour(Partie::Jeu::Lettres);
            // There is no démarreHorloge here, so a round can end without its clock ever having
            // run.
            partie.termineTour(tour);
        }
        QCOMPARE(partie.TotalOrdinateur(), 32767);
    }

    // La durée d'un tour lue dans les réglages : une valeur permise est prise, une clé
    // absente donne cinq minutes sans rien dire, toute autre valeur aussi, avec une ligne qui
    // nomme la clé.
    void laDureeLueDansLesReglages_data()
    {
        // A null string stands for a missing key. It differs from the empty string of the "vide"
        // row, where the key is present but its value is rejected.
        QTest::addColumn<QString>("ecrit"); // nul : clé absente
        QTest::addColumn<int>("duree");
        QTest::addColumn<bool>("avertit");
        QTest::newRow("absente") << QString() << 300 << false;
        QTest::newRow("cinq minutes") << "300" << 300 << false;
        QTest::newRow("trois minutes") << "180" << 180 << false;
        // Surrounding spaces are trimmed before the check. 90 is a whole number but not one of the
        // allowed lengths, so it falls back to 300 with a warning.
        QTest::newRow("45 s, espaces autour") << " 45 " << 45 << false;
        QTest::newRow("sans limite") << "0" << 0 << false;
        QTest::newRow("hors de la liste") << "90" << 300 << true;
        QTest::newRow("négative") << "-60" << 300 << true;
        QTest::newRow("pas un nombre") << "deux minutes" << 300 << true;
        QTest::newRow("vide") << "" << 300 << true;
        QTest::newRow("nombre suivi d'autre chose") << "60s" << 300 << true;
    }
    void laDureeLueDansLesReglages()
    {
        QFETCH(QString, ecrit);
        QFETCH(int, duree);
        QFETCH(bool, avertit);
        std::vector<std::string> lignes;
        // lis takes two callbacks. The first returns the stored text for a key, or nullopt when
        // absent; the second receives each warning line. Only the duration key is ever answered
        // here.
        const Reglages::Choix choix = Reglages::lis(
            [&](std::string_view cle) -> std::optional<std::string> {
                if (cle != Reglages::CleDuree || ecrit.isNull())
                    return std::nullopt;
                return ecrit.toStdString();
            },
            [&](const std::string& ligne) { lignes.push_back(ligne); });
        QCOMPARE(choix.durée, duree);
        // A rejected value gives exactly one warning. An accepted value or a missing key gives
        // none.
        QCOMPARE(lignes.size(), std::size_t(avertit ? 1 : 0));
        if (avertit)
            QVERIFY(lignes.front().find("partie/duree") != std::string::npos);
    }

    // Les autres clés : chacune prise quand elle est permise, écartée sinon avec une ligne
    // qui la nomme, sans toucher aux autres.
    void chaqueCleLueDansLesReglages_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("ecrit");
        QTest::addColumn<bool>("prise");
        // From the rows: a level is accepted with surrounding spaces, but only as a lower-case
        // word without accents. The sound flag takes "false" or "0" but not "oui". The volume is a
        // whole number from 0 to 100. The display and bubble flags reject "2" and the empty
        // string.
        QTest::newRow("niveau débutant") << "partie/niveau"
                                         << "debutant" << true;
        QTest::newRow("niveau confirmé") << "partie/niveau"
                                         << " confirme " << true;
        QTest::newRow("niveau accentué") << "partie/niveau"
                                         << "débutant" << false;
        QTest::newRow("niveau en capitales") << "partie/niveau"
                                             << "EXPERT" << false;
        QTest::newRow("son coupé") << "son/actif"
                                   << "false" << true;
        QTest::newRow("son, 0") << "son/actif"
                                << "0" << true;
        QTest::newRow("son, oui") << "son/actif"
                                  << "oui" << false;
        QTest::newRow("volume 0") << "son/volume"
                                  << "0" << true;
        QTest::newRow("volume 55") << "son/volume"
                                   << "55" << true;
        QTest::newRow("volume 101") << "son/volume"
                                    << "101" << false;
        QTest::newRow("volume -1") << "son/volume"
                                   << "-1" << false;
        QTest::newRow("volume 50,5") << "son/volume"
                                     << "50,5" << false;
        QTest::newRow("bulle") << "definitions/bulle"
                               << "false" << true;
        QTest::newRow("bulle vide") << "definitions/bulle"
                                    << "" << false;
        QTest::newRow("plein écran") << "affichage/pleinEcran"
                                     << "true" << true;
        QTest::newRow("plein écran, 2") << "affichage/pleinEcran"
                                        << "2" << false;
    }
    void chaqueCleLueDansLesReglages()
    {
        QFETCH(QString, cle);
        QFETCH(QString, ecrit);
        QFETCH(bool, prise);
        std::vector<std::string> lignes;
        const Reglages::Choix choix = Reglages::lis(
            [&](std::string_view c) -> std::optional<std::string> {
                // The key arrives as a string_view that need not end in a null, hence the explicit
                // length in the conversion.
                if (QString::fromUtf8(c.data(), qsizetype(c.size())) != cle)
                    return std::nullopt;
                return ecrit.toStdString();
            },
            [&](const std::string& ligne) { lignes.push_back(ligne); });
        QCOMPARE(lignes.size(), std::size_t(prise ? 0 : 1));
        if (!prise) {
            QVERIFY(QString::fromStdString(lignes.front()).contains(cle));
            // A rejected value leaves the whole Choix at its defaults, so no other setting moves.
            QCOMPARE(choix, Reglages::Choix {});
            return;
        }
        // Each accepted row must change Choix from its defaults, which shows the value was really
        // read.
        QVERIFY(choix != Reglages::Choix {});
        // Ce qui a été pris s'écrit tel qu'il se relit.
        const auto écrits = Reglages::ecrit(choix);
        const Reglages::Choix relu = Reglages::lis(
            [&](std::string_view c) -> std::optional<std::string> {
                for (const auto& [k, v] : écrits) {
                    if (k == c)
                        return v;
                }
                return std::nullopt;
            },
            [](const std::string& ligne) { QFAIL(ligne.c_str()); });
        QCOMPARE(relu, choix);
    }

    void laPolitiqueDUneDuree_data()
    {
        QTest::addColumn<int>("duree");
        QTest::addColumn<int>("automatique");
        QTest::newRow("cinq minutes : une minute") << 300 << 60;
        QTest::newRow("une minute : douze secondes") << 60 << 12;
        QTest::newRow("45 s : neuf secondes") << 45 << 9;
        QTest::newRow("sans limite : jamais") << 0 << 0;
    }
    void laPolitiqueDUneDuree()
    {
        QFETCH(int, duree);
        QFETCH(int, automatique);
        // The automatic draw comes at a fifth of the length: 300 / 5 = 60, 60 / 5 = 12 and 45 / 5
        // = 9. An unlimited round (0) gives 0.
        QCOMPARE(Reglages::politique(duree), (PolitiqueTemps { duree, automatique }));
        // politique(300) is Temps::Classique, the policy the clock tests start with.
        QCOMPARE(Reglages::politique(300), Temps::Classique);
    }
};

// Runs the slots with no GUI, since neither the game nor the settings need a window.
QTEST_GUILESS_MAIN(TestPartie)
#include "test_partie.moc"
