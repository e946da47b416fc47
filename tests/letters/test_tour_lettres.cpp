// Un tour de lettres entier mené par les traitements de la fenêtre : tirage,
// saisie, annulation, proposition acceptée ou refusée, horloge, scores, nouvelle
// partie et murs.
#include "PartieFenetre.h"

#include <QTest>

#include <algorithm>
#include <map>

using namespace Constantes;

namespace {

// Test fixture: adds two helpers to PartieFenetre so each test can spell a word by clicking tiles
// and read back the word row. Every test builds its own Essai, so no state carries over between
// cases.
struct Essai : PartieFenetre {
    // Clique, pour chaque lettre du mot, la première tuile libre qui la porte.
    void epelle(const char* mot)
    {
        // Walks the word one character at a time and expects lowercase ASCII letters, mapped to
        // the uppercase caption. An empty word clicks nothing; the "aucune tuile" data row relies
        // on that.
        for (const char* c = mot; *c; ++c) {
            // Only tiles still on the draw row are candidates. A letter with no matching tile left
            // is skipped silently, so the clicks can form a shorter word than the one asked for.
            for (int j = 0; j < 9; ++j) {
                if (f().TiragePic[j]->Top() == LigneTirage
                    && f().LettresLbl[j]->Caption() == QString(QLatin1Char(*c - 'a' + 'A'))) {
                    // The break stops after the first match, so each letter of the word costs
                    // exactly one click and one tile.
                    f().TiragePic_Click(j);
                    break;
                }
            }
        }
    }

    // Le mot que forment les tuiles de la ligne du mot, de gauche à droite.
    QString ligneDuMot()
    {
        // Keyed by Left so the map's sorted order gives the visual left-to-right order, whatever
        // the tile indices. For example, tiles 4 then 0 placed at increasing x read as tile 4's
        // letter first.
        std::map<int, QString> parPlace;
        for (int j = 0; j < 9; ++j)
            if (f().TiragePic[j]->Top() == LigneMot)
                parPlace[f().TiragePic[j]->Left()] = f().LettresLbl[j]->Caption();
        QString mot;
        for (const auto& [left, lettre] : parPlace)
            mot += lettre;
        return mot;
    }
};

// M A I S O N S E T : de quoi écrire « maisons », et plus long encore.
const std::vector<int> TirageMaisons { 128, 1, 49, 168, 65, 138, 169, 19, 180 };

} // namespace

// Each private slot is one Qt Test case. A slot followed by a _data slot is run once per row that
// the data slot adds.
class TestTourLettres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leDebutDuTourPrepareLePlateau()
    {
        Essai partie;
        // Starts a letters turn on a fresh window. Every assertion below reads the state right
        // after that single click.
        partie.f().TirageLettresCmd_Click();
        MotLong& f = partie.f();
        QVERIFY(f.partie.jeu() == Partie::Jeu::Lettres);
        QCOMPARE(f.partie.NbTiragesLettres(), 1);
        QCOMPARE(f.LetTirLbl->Caption(), QStringLiteral("Tirage N° 1"));
        QVERIFY(f.TirageLettresCmd->isHidden());
        QVERIFY(f.TirageChiffresCmd->isHidden());
        QVERIFY(!f.AutoCmd->isHidden());
        QVERIFY(!f.TirageCmd[0]->isHidden());
        QVERIFY(!f.TirageCmd[1]->isHidden());
        // Le mur des lettres s'ouvre ; celui des chiffres, déjà baissé, ne bouge pas.
        QCOMPARE(f.LettresMurPic->Top(), MurLeve);
        QCOMPARE(f.ChiffresMurPic->Top(), MurBaisse);
        // Only the letters wall moves here, so exactly one sound plays. The first recorded pause
        // is 300 ms.
        QCOMPARE(partie.plateforme.bruitages, QStringList { QStringLiteral("Descend") });
        QCOMPARE(partie.plateforme.pauses.front(), 300);
        // L'horloge part de 5:00.
        QVERIFY(f.ChronoTimer->Enabled());
        // 300 seconds is 5:00. ChronoImage[2] is the minutes digit, so it shows digit 5.
        QCOMPARE(f.partie.horloge().secondesMontrées(), 300);
        QCOMPARE(f.ChronoImage[2]->Picture().cacheKey(), f.ChiffresModèle[5].cacheKey());
    }

    void uneTuileDejaSortieSeRetire()
    {
        Essai partie;
        partie.f().TirageLettresCmd_Click();
        // Clears what the fake platform has recorded so far. The counts below then cover only the
        // two draws.
        partie.oublie();
        const double premiere = SacLettres::hasardPourTuile(90);
        // Queued random values: the first three all map to tile 90 and the fourth to tile 144. The
        // first click takes 90. The second click draws 90 twice more, sees it already out, and
        // only then gets 144.
        partie.plateforme.tirages
            = { premiere, premiere, premiere, SacLettres::hasardPourTuile(144) };
        partie.plateforme.semis = 0;
        partie.f().TirageCmd_Click(0);
        partie.f().TirageCmd_Click(0);
        QCOMPARE(partie.f().lettres.TuilesTirées()[0], 90);
        QCOMPARE(partie.f().lettres.TuilesTirées()[1], 144);
        // Four random draws in total (1 + 3), and the platform is seeded before each one.
        QCOMPARE(partie.plateforme.semis, 4); // une graine par essai
        QCOMPARE(partie.f().LettresLbl[0]->Caption(), QStringLiteral("B"));
        QCOMPARE(partie.f().LettresLbl[1]->Caption(), QStringLiteral("N"));
        QCOMPARE(partie.f().lettres.NbLettres(), 2);
        // One "Projector" sound per tile that actually lands, so the two rejected draws make no
        // sound.
        QCOMPARE(partie.compte("Projector"), 2);
        // Case 1 : 36 × 2 pas depuis −900.
        QCOMPARE(partie.f().TiragePic[1]->Left(), caseTuile(1));
        // Tile 0 takes 36 minimal steps and tile 1 takes twice that, so 108 pauses of PasMinimalMs
        // in total.
        QCOMPARE(int(std::count(partie.plateforme.pauses.begin(), partie.plateforme.pauses.end(),
                     PasMinimalMs)),
            36 * 1 + 36 * 2);
    }

    void leTirageAutomatiqueAlterneConsonnesEtVoyelles()
    {
        Essai partie;
        partie.f().TirageLettresCmd_Click();
        // Tiles 0 to 2 are drawn by hand as consonants. The automatic draw must then fill slots 3
        // to 8.
        partie.tire({ 150, 160, 170 }); // trois consonnes à la main
        partie.f().AutoCmd_Click();
        MotLong& f = partie.f();
        QVERIFY(f.lettres.LettresPrêtes());
        for (int i = 3; i <= 8; ++i) {
            // Tile numbers up to DerniereVoyelle are vowels. Slot 3 gives 3 % 2 == 1, so it must
            // hold a vowel; slot 4 must hold a consonant, and so on up to slot 8.
            const bool voyelle = f.lettres.TuilesTirées()[i] <= SacLettres::DerniereVoyelle;
            QCOMPARE(voyelle, i % 2 == 1);
        }
        // Once the draw is complete, the manual and automatic draw buttons go away and only
        // "Rejouer" stays offered.
        QVERIFY(f.AutoCmd->isHidden());
        QVERIFY(f.TirageCmd[0]->isHidden());
        QVERIFY(!f.RejouerCmd->isHidden());
        // Completing the draw also runs the word search, so at least one word is known before the
        // player spells anything.
        QVERIFY(f.lettres.NbMots() > 0);
    }

    void leTirageAutomatiqueDemandePendantUneGlissadeVaJusquauBout()
    {
        // Sans précaution, chaque tirage automatique serait refusé pendant la
        // glissade en cours, et le tour resterait incomplet, boutons cachés.
        Essai partie;
        partie.f().TirageLettresCmd_Click();
        // The hook runs during the next animation pass, that is, while the manually drawn tile is
        // still sliding in.
        partie.plateforme.aLaProchainePasse = [&] { partie.f().AutoCmd_Click(); };
        partie.tire({ 150 });
        QVERIFY(partie.f().lettres.LettresPrêtes());
        // A 0 entry counts as an empty slot. Every one of the nine slots must hold a real tile.
        QVERIFY(std::none_of(partie.f().lettres.TuilesTirées().begin(),
            partie.f().lettres.TuilesTirées().begin() + 9, [](int t) { return t == 0; }));
        // One manual tile plus eight automatic ones gives nine "Projector" sounds.
        QCOMPARE(partie.compte("Projector"), 9);
    }

    void unMotAccepteEstClasseEtCompte()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        QVERIFY(f.lettres.LettresPrêtes());
        // Index 0 of MotsTrouvés is not a word: ranks start at 1, and entry 1 is the longest word
        // found.
        const std::string plusLong = f.lettres.MotsTrouvés()[1];
        // This draw allows a word longer than "maisons". The player is therefore expected to lose
        // this turn.
        QVERIFY(plusLong.size() > 7);

        partie.epelle("maisons");
        QCOMPARE(f.lettres.MotJoueur(), std::string("maisons"));
        QCOMPARE(f.lettres.NbLettresMot(), 7);
        QCOMPARE(partie.ligneDuMot(), QStringLiteral("MAISONS"));
        QVERIFY(!f.LettresJouerCmd->isHidden());
        QVERIFY(!f.LettresAnnulerCmd->isHidden());

        // Forget the spelling noises so the sound and pause counts below belong to the validation
        // alone.
        partie.oublie();
        f.LettresJouerCmd_Click();
        // Searches from index 1, so the distance from begin() is the 1-based rank shown in the
        // label. The list row is that rank minus one.
        const auto rang = std::find(f.lettres.MotsTrouvés().begin() + 1,
                              f.lettres.MotsTrouvés().end(), "maisons")
            - f.lettres.MotsTrouvés().begin();
        QCOMPARE(f.LettresRangLbl->Caption(),
            QStringLiteral("%1 / %2").arg(rang).arg(f.lettres.NbMots()));
        QCOMPARE(f.LettresList->count(), int(f.lettres.NbMots()));
        // List entries read as the word length, a space, and the word in uppercase.
        QCOMPARE(f.LettresList->item(int(rang) - 1)->text(), QStringLiteral("7 MAISONS"));
        QCOMPARE(f.LettresList->currentRow(), int(rang) - 1);
        // Each side scores the length of its word: 7 for "maisons", and the longest word's length
        // for the computer.
        QCOMPARE(f.partie.PointsJoueur(), 7);
        QCOMPARE(f.partie.PointsOrdinateur(), int(plusLong.size()));

        // Plus court que l'ordinateur : rires, puis le mot le plus long s'écrit.
        QCOMPARE(partie.compte("Rire2"), 1);
        QCOMPARE(partie.compte("Applause2"), 0);
        QCOMPARE(partie.ligneDuMot(), QString::fromStdString(plusLong).toUpper());
        QCOMPARE(f.partie.TotalJoueur(), 7);
        QCOMPARE(f.partie.TotalOrdinateur(), int(plusLong.size()));
        // Integer percentage of the player's total over the computer's. For example, an 8-letter
        // computer word gives 700 / 8 = 87.
        QCOMPARE(f.partie.Pourcentage(), 700 / int(plusLong.size()));
        // The number of 100 ms pauses equals the player's 7 letters plus the computer word's
        // letters, e.g. 7 + 8 = 15.
        QCOMPARE(
            int(std::count(partie.plateforme.pauses.begin(), partie.plateforme.pauses.end(), 100)),
            7 + int(plusLong.size()));
        // After validation the turn is over: both draw buttons return, the clock stops and the
        // tiles no longer take clicks.
        QVERIFY(!f.TirageLettresCmd->isHidden());
        QVERIFY(!f.TirageChiffresCmd->isHidden());
        QVERIFY(f.RejouerCmd->isHidden());
        QVERIFY(!f.ChronoTimer->Enabled());
        QVERIFY(!f.TiragePic[0]->isEnabled());
    }

    void unMotAussiLongQueCeluiDeLOrdinateurEstApplaudi()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // Le dernier des plus longs mots : un autre que celui de l'ordinateur s'il y en a.
        const std::size_t longueur = f.lettres.MotsTrouvés()[1].size();
        // Starts at the computer's word (index 1) and moves forward while the next entry has the
        // same length. For example, if entries 1 to 3 have 8 letters and entry 4 has 7, dernier
        // stops at 3.
        int dernier = 1;
        while (
            dernier < f.lettres.NbMots() && f.lettres.MotsTrouvés()[dernier + 1].size() == longueur)
            ++dernier;
        const std::string mot = f.lettres.MotsTrouvés()[dernier];
        partie.epelle(mot.c_str());
        partie.oublie();
        f.LettresJouerCmd_Click();
        // Matching the computer's length earns applause, not laughter, even if the word differs
        // from the computer's.
        QCOMPARE(partie.compte("Applause2"), 1);
        QCOMPARE(partie.compte("Rire2"), 0);
        QCOMPARE(f.partie.PointsJoueur(), int(longueur));
        QCOMPARE(f.partie.TotalJoueur(), f.partie.TotalOrdinateur());
        QCOMPARE(f.partie.Pourcentage(), 100);
        QCOMPARE(f.GifTimer->Interval(), 99);
        // Le plateau a clignoté une fois par point compté : il finit sur sa texture.
        QCOMPARE(f.FondClignote, 0);
        // On a tie the player's word stays on the tiles; it is not replaced by the computer's.
        QCOMPARE(partie.ligneDuMot(), QString::fromStdString(mot).toUpper());
    }

    // Le débutant ne connaît que les mots les plus courants : ici, d'après la table posée à
    // côté du jeu, « maison » et pas plus long. Le joueur qui écrit « maisons » le bat ; son
    // mot reste sur les tuiles et la liste marque celui de l'ordinateur.
    void unDebutantNeConnaitQueLesMotsCourants()
    {
        Essai partie;
        MotLong& f = partie.f();
        // The rank table is written into the test's own folder. The beginner level picks its word
        // from these three entries only.
        QFile rangs(partie.dossier.filePath(QStringLiteral("rangs.txt")));
        QVERIFY(rangs.open(QIODevice::WriteOnly));
        rangs.write("mais\nmaison\nsaison\n");
        rangs.close();
        partie.plateforme.reglages[QStringLiteral("partie/niveau")] = QStringLiteral("debutant");
        std::vector<ResultatTour> finis;
        // Collects every finished turn passed to tourTermine, so the test can count how many are
        // reported.
        f.tourTermine = [&finis](const ResultatTour& r) { finis.push_back(r); };
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // Of the listed words, "maison" can be made from this draw and is the longest such;
        // "saison" needs a second S? No: the level simply settles on "maison".
        QCOMPARE(f.lettres.motOrdinateur(), std::string("maison"));

        partie.epelle("maisons");
        partie.oublie();
        f.LettresJouerCmd_Click();
        QCOMPARE(f.partie.PointsJoueur(), 7);
        // The computer scores 6, so the player's 7 wins and gets applause.
        QCOMPARE(f.partie.PointsOrdinateur(), 6);
        QCOMPARE(partie.compte("Applause2"), 1);
        QCOMPARE(partie.compte("Rire2"), 0);
        QCOMPARE(partie.ligneDuMot(), QStringLiteral("MAISONS"));
        // placeMotOrdinateur is a 1-based index into MotsTrouvés, like the ranks.
        const int place = f.lettres.placeMotOrdinateur();
        QCOMPARE(f.lettres.MotsTrouvés()[place], std::string("maison"));
        QListWidgetItem* marqué = f.LettresList->item(place - 1);
        // The trailing space keeps "6 MAISONS" from matching. Only the computer's entry is marked
        // in bold with a level tooltip.
        QVERIFY(marqué->text().startsWith(QStringLiteral("6 MAISON ")));
        QVERIFY(marqué->font().bold());
        QVERIFY(marqué->toolTip().contains(QStringLiteral("Débutant")));
        // Row 0 holds the longest word, which the beginner did not choose, so it stays in normal
        // type.
        QVERIFY(!f.LettresList->item(0)->font().bold());

        // Le tour fini part vers l'historique une fois, avec ce qu'il faut pour le relire.
        QCOMPARE(finis.size(), std::size_t(1));
        // The record keeps both played words, the longest possible word and the level, so the turn
        // can be replayed later.
        QCOMPARE(finis[0].motJoueur, std::string("maisons"));
        QCOMPARE(finis[0].motOrdinateur, std::string("maison"));
        QCOMPARE(finis[0].motLePlusLong, f.lettres.MotsTrouvés()[1]);
        QCOMPARE(finis[0].niveau, std::string("debutant"));
        QCOMPARE(int(finis[0].pointsJoueur), 7);
    }

    // Sans table des rangs, le niveau ne peut rien choisir : l'ordinateur joue en expert,
    // et le joueur le lit une fois sur la sortie d'erreur.
    void sansTableDesRangsLOrdinateurConnaitTout()
    {
        Essai partie;
        MotLong& f = partie.f();
        // "amateur" needs the rank table, which is absent from this test's folder.
        partie.plateforme.reglages[QStringLiteral("partie/niveau")] = QStringLiteral("amateur");
        for (int tour = 0; tour < 2; ++tour) {
            f.TirageLettresCmd_Click();
            partie.tire(TirageMaisons);
            // Without a table the computer always takes index 1, the longest word.
            QCOMPARE(f.lettres.placeMotOrdinateur(), 1);
            // Validates with no tile clicked, just to end the turn before the next one.
            f.LettresJouerCmd_Click();
        }
        // Two turns, but the missing table is reported only once.
        QCOMPARE(partie.plateforme.avertissements.size(), 1);
        QVERIFY(partie.plateforme.avertissements.front().contains(QStringLiteral("rangs.txt")));
    }

    // Le son coupé : aucun bruitage ne part ; le volume va au système dès le tour suivant.
    void leSonSuitLesReglages()
    {
        Essai partie;
        MotLong& f = partie.f();
        // Settings are read from the fake platform's key-value map as strings.
        partie.plateforme.reglages[QStringLiteral("son/actif")] = QStringLiteral("false");
        partie.plateforme.reglages[QStringLiteral("son/volume")] = QStringLiteral("40");
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        partie.epelle("maisons");
        f.LettresJouerCmd_Click();
        // With sound off, not one sound name is recorded over a whole turn.
        QCOMPARE(partie.plateforme.bruitages, QStringList {});
        QCOMPARE(partie.plateforme.volume, 40);

        // With the settings emptied, the defaults apply from the next turn: sound on, volume 100.
        partie.plateforme.reglages.clear();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        QVERIFY(partie.compte("Projector") == 9);
        QCOMPARE(partie.plateforme.volume, 100);
    }

    void unMotRefuseBruleEtRedescend_data()
    {
        // Two rejected cases: a letter string that is not a word, and a validation with no tile at
        // all.
        QTest::addColumn<QString>("mot");
        QTest::newRow("pas un mot") << "nsm";
        QTest::newRow("aucune tuile") << "";
    }
    void unMotRefuseBruleEtRedescend()
    {
        QFETCH(QString, mot);
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // epelle takes a char pointer, so the QString goes through Latin-1 first.
        partie.epelle(mot.toLatin1().constData());
        partie.oublie();
        f.LettresJouerCmd_Click();
        // A refused word ranks 0 and scores nothing.
        QCOMPARE(f.LettresRangLbl->Caption(), QStringLiteral("0 / %1").arg(f.lettres.NbMots()));
        QCOMPARE(f.partie.PointsJoueur(), 0);
        // One "Laser" sound and 17 pauses of 20 ms per burnt tile: "nsm" gives 3 sounds and 51
        // pauses, the empty row gives none.
        QCOMPARE(partie.compte("Laser"), int(mot.size()));
        QCOMPARE(
            int(std::count(partie.plateforme.pauses.begin(), partie.plateforme.pauses.end(), 20)),
            17 * int(mot.size()));
        QCOMPARE(partie.compte("Rire2"), 1);
        // Les tuiles brûlées sont revenues, puis le mot de l'ordinateur s'est écrit.
        QCOMPARE(partie.ligneDuMot(), QString::fromStdString(f.lettres.MotsTrouvés()[1]).toUpper());
        QCOMPARE(f.partie.TotalJoueur(), 0);
    }

    void lAnnulationRendLesTuilesASaPlace()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // The tiles clicked here leave the draw row. The cancel must put each one back.
        partie.epelle("sono");
        f.LettresAnnulerCmd_Click();
        QCOMPARE(f.lettres.MotJoueur(), std::string());
        QCOMPARE(f.lettres.NbLettresMot(), 0);
        for (int i = 0; i < 9; ++i) {
            // Each tile returns to its own slot on the draw row, whatever order it was clicked in.
            QCOMPARE(f.TiragePic[i]->Top(), LigneTirage);
            QCOMPARE(f.TiragePic[i]->Left(), caseTuile(i));
        }
        // With no word left, the "Jouer" button is hidden again.
        QVERIFY(f.LettresJouerCmd->isHidden());
    }

    // Pendant qu'une tuile monte, rien d'autre ne se prend : le clic sur une autre tuile et
    // le battement de l'horloge passent quand elle est posée, dans l'ordre, sans se perdre.
    void ceQuiArrivePendantQuUneTuileMontePasseApres()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // factice gives access to the fake timer so ticks can be fired by hand.
        auto& chrono = factice(f.ChronoTimer);
        const int avant = f.partie.horloge().secondesMontrées();
        int lettresPendant = -1;
        int secondesPendant = -1;
        // Runs during tile 0's rise: clicks tile 1, fires one clock tick, and records what the
        // window shows at that moment.
        partie.plateforme.aLaProchainePasse = [&] {
            f.TiragePic[1]->Click();
            chrono.declenche();
            lettresPendant = f.lettres.NbLettresMot();
            secondesPendant = f.partie.horloge().secondesMontrées();
        };
        f.TiragePic[0]->Click();
        // During the rise only tile 0 counts and the clock has not moved. Both events are held
        // back, not dropped.
        QCOMPARE(lettresPendant, 1);
        QCOMPARE(secondesPendant, avant);
        // After the rise the deferred click adds tile 1 ("a") and the deferred tick takes one
        // second.
        QCOMPARE(f.lettres.MotJoueur(), std::string("ma"));
        QCOMPARE(partie.ligneDuMot(), QStringLiteral("MA"));
        QCOMPARE(f.partie.horloge().secondesMontrées(), avant - 1);
        // The deferred click's own rise has finished too, so no animation is left running.
        QVERIFY(!f.animationEnCours());
    }

    void lesClicsHorsDuMomentSontIgnores()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        // Only two tiles drawn, so the draw is incomplete and clicking a tile must not start a
        // word.
        partie.tire({ 150, 1 });
        f.TiragePic_Click(0); // tirage incomplet
        QCOMPARE(f.lettres.NbLettresMot(), 0);
        // Seven more tiles complete the draw, so tiles can now be clicked.
        partie.tire({ 128, 49, 168, 65, 138, 169, 19 });
        f.TiragePic_Click(0);
        // The second click on tile 0 hits a tile already in the word, so the count stays at 1.
        f.TiragePic_Click(0); // déjà dans le mot
        QCOMPARE(f.lettres.NbLettresMot(), 1);
        f.LettresJouerCmd_Click();
        const QString apres = partie.ligneDuMot();
        // After validation the turn is over, and a click leaves the word row as it was.
        f.TiragePic_Click(8); // le tour est fini
        QCOMPARE(partie.ligneDuMot(), apres);
    }

    void lHorlogeCompleteLeTirageAUneMinuteEtProposeAZero()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        // Only three tiles drawn, to check that the clock completes the draw on its own.
        partie.tire({ 150, 1, 160 });
        auto& chrono = static_cast<MinuterieFactice&>(*f.ChronoTimer);
        // 300 - 240 = 60. At one minute left, the remaining six tiles are drawn automatically.
        for (int i = 0; i < 240; ++i)
            chrono.declenche();
        QCOMPARE(f.partie.horloge().secondesMontrées(), 60);
        QVERIFY(f.lettres.LettresPrêtes());
        // One more tick shows 0:59: digit 0 in the minutes place, then 5 and 9.
        chrono.declenche();
        QCOMPARE(f.partie.horloge().secondesMontrées(), 59);
        QCOMPARE(f.ChronoImage[2]->Picture().cacheKey(), f.ChiffresModèle[0].cacheKey());
        QCOMPARE(f.ChronoImage[1]->Picture().cacheKey(), f.ChiffresModèle[5].cacheKey());
        QCOMPARE(f.ChronoImage[0]->Picture().cacheKey(), f.ChiffresModèle[9].cacheKey());

        // Spells the longest word without validating it, so the clock must propose it.
        partie.epelle(f.lettres.MotsTrouvés()[1].c_str());
        // 59 ticks bring the clock from 59 to 0. At zero the spelled word is played for the
        // player, hence equal points.
        for (int i = 0; i < 59; ++i)
            chrono.declenche();
        QVERIFY(f.lettres.MotJoué());
        QVERIFY(!f.ChronoTimer->Enabled());
        QCOMPARE(f.partie.horloge().secondesMontrées(), 0);
        QCOMPARE(f.partie.PointsJoueur(), f.partie.PointsOrdinateur());
        QVERIFY(!f.TirageLettresCmd->isHidden());
    }

    // La durée réglée prend effet au tour suivant : une minute, les lettres tirées d'office à
    // douze secondes de la fin ; sans limite, l'horloge monte et seul le joueur finit le tour.
    void laDureeRegleeVautPourLeTourSuivant()
    {
        Essai partie;
        MotLong& f = partie.f();
        auto& chrono = factice(f.ChronoTimer);
        f.TirageLettresCmd_Click();
        // Changed during a running turn, so the current clock keeps its 300 seconds.
        partie.plateforme.reglages[QStringLiteral("partie/duree")] = QStringLiteral("60");
        QCOMPARE(f.partie.horloge().secondesMontrées(), 300);

        f.TirageLettresCmd_Click();
        QCOMPARE(f.partie.horloge().secondesMontrées(), 60);
        partie.tire({ 150, 1 });
        // 60 - 48 = 12 seconds left, the point where this duration completes the draw.
        for (int i = 0; i < 48; ++i)
            chrono.declenche();
        QVERIFY(f.lettres.LettresPrêtes());
        // Twelve more ticks reach zero and the turn is played automatically.
        for (int i = 0; i < 12; ++i)
            chrono.declenche();
        QVERIFY(f.lettres.MotJoué());

        // "0" means no limit: the clock counts up and never ends the turn by itself.
        partie.plateforme.reglages[QStringLiteral("partie/duree")] = QStringLiteral("0");
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        for (int i = 0; i < 700; ++i)
            chrono.declenche();
        QVERIFY(!f.lettres.MotJoué());
        QVERIFY(f.ChronoTimer->Enabled());
        // L'horloge a compté le temps passé ; au-delà de dix minutes, elle reste à 9:59.
        QCOMPARE(f.partie.horloge().secondesMontrées(), 700);
        QCOMPARE(f.ChronoImage[2]->Picture().cacheKey(), f.ChiffresModèle[9].cacheKey());
        QCOMPARE(f.ChronoImage[1]->Picture().cacheKey(), f.ChiffresModèle[5].cacheKey());
        QCOMPARE(f.ChronoImage[0]->Picture().cacheKey(), f.ChiffresModèle[9].cacheKey());
        partie.epelle("maison");
        f.LettresJouerCmd_Click();
        QVERIFY(f.lettres.MotJoué());
        QCOMPARE(f.partie.PointsJoueur(), 6);
        // Both "60" and "0" are accepted, so no warning has been issued.
        QVERIFY(partie.plateforme.avertissements.isEmpty());

        // Une valeur écartée est dite une fois, quel que soit le nombre de tours.
        partie.plateforme.reglages[QStringLiteral("partie/duree")] = QStringLiteral("90");
        // "90" is rejected: the turn falls back to 300 seconds, and the second turn issues no
        // further warning.
        f.TirageLettresCmd_Click();
        f.TirageLettresCmd_Click();
        QCOMPARE(f.partie.horloge().secondesMontrées(), 300);
        QCOMPARE(partie.plateforme.avertissements.size(), 1);
        QVERIFY(partie.plateforme.avertissements.front().contains(QStringLiteral("partie/duree")));
    }

    void unTirageCompletAvantUneMinuteNEstPasRetouche()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // Copies the nine tiles so any change made by the one-minute mark would show.
        const auto tuiles = f.lettres.TuilesTirées();
        partie.plateforme.semis = 0;
        auto& chrono = static_cast<MinuterieFactice&>(*f.ChronoTimer);
        // 241 ticks go past the 60-second mark. A complete draw is left alone, and no random seed
        // is used.
        for (int i = 0; i < 241; ++i)
            chrono.declenche();
        QCOMPARE(f.lettres.TuilesTirées(), tuiles);
        QCOMPARE(partie.plateforme.semis, 0);
    }

    void leTourSuivantFaitSEnvolerLesLettres()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        f.LettresJouerCmd_Click();
        partie.oublie();
        // Starting a new turn makes the old letters fly off with the "Bonus" sound.
        f.TirageLettresCmd_Click();
        QCOMPARE(partie.plateforme.bruitages, QStringList { QStringLiteral("Bonus") });
        for (int i = 0; i < 9; ++i) {
            // Each tile waits off-board at TuileEnAttente on the draw row, enabled for the coming
            // draw.
            QCOMPARE(f.TiragePic[i]->Left(), TuileEnAttente);
            QCOMPARE(f.TiragePic[i]->Top(), LigneTirage);
            QVERIFY(f.TiragePic[i]->isEnabled());
        }
        QCOMPARE(f.partie.NbTiragesLettres(), 2);
        // The word list is emptied until the new draw is complete.
        QCOMPARE(f.lettres.MotsTrouvés()[1], std::string());
    }

    void uneNouvellePartieRemetToutAZero()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        QVERIFY(!f.RejouerCmd->isHidden());
        // The window position is saved before the shakes, to check that they leave it where it
        // was.
        const QPoint position = f.pos();
        partie.oublie();
        f.RejouerCmd_Click();

        QCOMPARE(f.partie.TotalJoueur(), 0);
        QCOMPARE(f.partie.TotalOrdinateur(), 0);
        QCOMPARE(f.partie.NbTiragesLettres(), 0);
        QCOMPARE(f.LetTirLbl->Caption(), QString());
        QVERIFY(!f.ChronoTimer->Enabled());
        QCOMPARE(f.ChronoImage[2]->Picture().cacheKey(), f.ChiffresModèle[0].cacheKey());
        QCOMPARE(f.LettresMurPic->Top(), MurBaisse);
        // The open letters wall comes down ("Descend"), then "Chute" plays.
        QCOMPARE(partie.plateforme.bruitages,
            (QStringList { QStringLiteral("Descend"), QStringLiteral("Chute") }));
        QCOMPARE(f.pos(), position);
        QCOMPARE(f.GifTimer->Interval(), 100);
        QVERIFY(!f.TirageLettresCmd->isHidden());
        QVERIFY(f.RejouerCmd->isHidden());
        QVERIFY(f.PointsImage[1]->isHidden());
        QVERIFY(!f.PointsImage[15]->isHidden());

        // Les secousses : 19, 19, 18, 18 … 10, 10 ms après les 195 pas du mur.
        std::vector<int> secousses(
            partie.plateforme.pauses.end() - 20, partie.plateforme.pauses.end());
        // Two copies each of 20 - i for i = 1..10: 19, 19, 18, 18 … 10, 10, which are the last 20
        // pauses.
        std::vector<int> attendues;
        for (int i = 1; i <= 10; ++i)
            attendues.insert(attendues.end(), 2, 20 - i);
        QCOMPARE(secousses, attendues);

        partie.plateforme.bruitages.clear();
        // Numbering restarts at 1 after a new game.
        f.TirageLettresCmd_Click();
        QCOMPARE(f.LetTirLbl->Caption(), QStringLiteral("Tirage N° 1"));
    }

    void lesTuilesDUnTourAbandonneRestentInertes()
    {
        // « Rejouer » au milieu d'un tour de lettres, puis un tour de chiffres : les tuiles
        // restées sous le mur ne commencent plus de mot, et « Valider » des lettres ne
        // revient pas compter un tour de lettres au milieu des chiffres.
        Essai partie;
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        partie.tire(TirageMaisons);
        // Leaves a half-spelled word before abandoning the turn with "Rejouer".
        partie.epelle("ma");
        f.RejouerCmd_Click();
        f.TirageChiffresCmd_Click();
        QVERIFY(f.partie.jeu() == Partie::Jeu::Chiffres);

        // Whatever the abandoned turn left is the reference. Clicks during the numbers turn must
        // not change it.
        const std::string avant = f.lettres.MotJoueur();
        partie.epelle("son");
        QCOMPARE(f.lettres.MotJoueur(), avant);
        // The letters buttons stay hidden, so validating cannot count a letters turn during a
        // numbers turn.
        QVERIFY(f.LettresJouerCmd->isHidden());
        QVERIFY(f.LettresAnnulerCmd->isHidden());
    }

    void uneNouvellePartieMursBaissesSecoueSeulement()
    {
        Essai partie;
        // On a fresh window the walls are already down, so nothing moves and no sound plays.
        partie.f().RejouerCmd_Click();
        QVERIFY(partie.plateforme.bruitages.isEmpty());
        // Only the 20 shake pauses are recorded.
        QCOMPARE(partie.plateforme.pauses.size(), std::size_t(20));
    }

    void lesLettresRecouvrentLesChiffresOuverts()
    {
        Essai partie;
        MotLong& f = partie.f();
        // Comme après un tour de chiffres : plateau et murs intérieurs ouverts.
        for (BoiteImage* mur : { f.ChiffresMurPic, f.ChiffresMur2Pic, f.ChiffresMur3Pic })
            mur->setTop(MurLeve);
        // The letters wall starts down, so opening it plays the last "Descend".
        f.LettresMurPic->setTop(MurBaisse);
        for (int k = 1; k <= 4; ++k)
            f.OPgrand[k]->show();
        f.TirageLettresCmd_Click();

        QCOMPARE(f.ChiffresMur2Pic->Top(), MurBaisse);
        QCOMPARE(f.ChiffresMur3Pic->Top(), MurBaisse);
        QCOMPARE(f.ChiffresMurPic->Top(), MurBaisse);
        QCOMPARE(f.LettresMurPic->Top(), MurLeve);
        // The two inner walls come down first (Descend, Chute each), then the letters wall opens
        // with Descend.
        QCOMPARE(partie.plateforme.bruitages,
            (QStringList { QStringLiteral("Descend"), QStringLiteral("Chute"),
                QStringLiteral("Descend"), QStringLiteral("Chute"), QStringLiteral("Descend") }));
        for (int k = 1; k <= 4; ++k)
            QVERIFY(f.OPgrand[k]->isHidden());
        // Cinq secousses de 9 … 5 ms pour les murs intérieurs, dix de 20 ms ensuite.
        const auto& pauses = partie.plateforme.pauses;
        QCOMPARE(int(std::count(pauses.begin(), pauses.end(), 20)), 20);
        // The inner-wall shake delays 9 and 5 ms appear twice each, like the pairs in the new-game
        // shake.
        QCOMPARE(int(std::count(pauses.begin(), pauses.end(), 9)), 2);
        QCOMPARE(int(std::count(pauses.begin(), pauses.end(), 5)), 2);
    }

    void lesTotauxAuDelaDe9999NeDebordentPasDeLeursPlaces()
    {
        Essai partie;
        MotLong& f = partie.f();
        // Des tours comptés sans plateau amènent les totaux près de leurs bornes.
        const auto compte = [&](int joueur, int ordinateur) {
            ResultatTour tour;
            tour.pointsJoueur = static_cast<std::uint8_t>(joueur);
            tour.pointsOrdinateur = static_cast<std::uint8_t>(ordinateur);
            f.partie.commenceTour(Partie::Jeu::Lettres);
            f.partie.termineTour(tour);
        };
        // 39 turns at 250 give the player 9750; 128 turns at 250 give the computer 32000.
        for (int i = 0; i < 128; ++i)
            compte(i < 39 ? 250 : 0, 250);
        // 9750 + 248 = 9998 and 32000 + 245 = 32245, just under the player's four-digit place.
        compte(248, 245);
        QCOMPARE(f.partie.TotalJoueur(), 9998);
        QCOMPARE(f.partie.TotalOrdinateur(), 32245);
        compte(0, 250);
        compte(0, 250);
        compte(0, 20);
        // 32245 + 250 + 250 + 20 = 32765.
        QCOMPARE(f.partie.TotalOrdinateur(), 32765);
        ResultatTour dernier;
        dernier.pointsJoueur = 5;
        dernier.pointsOrdinateur = 5;
        f.partie.commenceTour(Partie::Jeu::Lettres);
        // AffichePoints adds this last turn: the player goes to 10003, and the computer's 32770 is
        // held at 32767.
        f.AffichePoints(dernier);
        QCOMPARE(f.partie.TotalJoueur(), 10003);
        QCOMPARE(f.partie.TotalOrdinateur(), 32767);
        // With five digits to show, each of the eight digit places shows the same
        // ChiffresModèle[19] picture.
        for (int place = 0; place < 8; ++place) {
            QVERIFY(!f.PointsImage[place]->isHidden());
            QCOMPARE(f.PointsImage[place]->Picture().cacheKey(), f.ChiffresModèle[19].cacheKey());
        }
        // Integer division: 100 × 10003 / 32767 = 30.
        QCOMPARE(f.partie.Pourcentage(), 100 * 10003 / 32767);
    }
};

// Generates the main function that runs every test slot of TestTourLettres.
QTEST_MAIN(TestTourLettres)
#include "test_tour_lettres.moc"
