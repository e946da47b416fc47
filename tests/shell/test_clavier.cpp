// Le jeu au clavier : chaque touche passe par le traitement du contrôle qu'elle remplace,
// n'agit jamais sur un contrôle caché, et attend la fin du mouvement d'une tuile.
#include "PartieFenetre.h"
#include "Plaques.h"

#include <QTest>

#include <algorithm>

using namespace Constantes;

namespace {

struct Essai : PartieFenetre {
    void touche(Qt::Key code, Qt::KeyboardModifiers modifs = Qt::NoModifier)
    {
        QTest::keyClick(fenetre.get(), code, modifs);
    }
    void tape(const QString& texte) { QTest::keyClicks(fenetre.get(), texte); }

    // Un tour de chiffres lancé par la touche N, jusqu'à l'ouverture du côté du joueur.
    void chiffresAuClavier(const std::vector<int>& plaques, int cible)
    {
        const auto valeurs = ReservePlaques::hasardPourTirage(plaques, cible);
        plateforme.tirages.assign(valeurs.begin(), valeurs.end());
        touche(Qt::Key_N);
        finitRouleaux();
    }
};

// M A I S O N S E T, tirés consonne ou voyelle selon la tuile.
const std::vector<int> TirageMaisons { 128, 1, 49, 168, 65, 138, 169, 19, 180 };

} // namespace

class TestClavier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTourDeLettresAuClavier()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.touche(Qt::Key_L);
        QVERIFY(f.partie.jeu() == Partie::Jeu::Lettres);
        // C, V : consonne et voyelle, comme les boutons ; la dernière à la barre d'espace.
        for (int i = 0; i < 8; ++i) {
            const int tuile = TirageMaisons[i];
            partie.plateforme.tirages.push_back(SacLettres::hasardPourTuile(tuile));
            partie.touche(tuile <= SacLettres::DerniereVoyelle ? Qt::Key_V : Qt::Key_C);
        }
        QCOMPARE(f.lettres.TuilesTirées()[7], TirageMaisons[7]);
        partie.plateforme.tirages.push_back(SacLettres::hasardPourTuile(TirageMaisons[8]));
        partie.touche(Qt::Key_Space);
        QVERIFY(f.lettres.LettresPrêtes());
        QCOMPARE(QString::fromStdString(f.lettres.LettresTirées()), QStringLiteral("maisonset"));

        // C et V écrivent maintenant des lettres ; une lettre absente ne fait rien.
        partie.tape(QStringLiteral("maisonsz"));
        QCOMPARE(f.lettres.MotJoueur(), std::string("maisons"));
        partie.touche(Qt::Key_Backspace);
        QCOMPARE(f.lettres.MotJoueur(), std::string("maison"));
        QCOMPARE(f.lettres.NbLettresMot(), 6);
        QVERIFY(!f.LettresJouerCmd->isHidden());
        partie.touche(Qt::Key_Escape);
        QCOMPARE(f.lettres.NbLettresMot(), 0);
        // Les accents comptent pour leur lettre.
        partie.tape(QStringLiteral("MÂÏSÔNS"));
        QCOMPARE(f.lettres.MotJoueur(), std::string("maisons"));
        partie.touche(Qt::Key_Return);
        QVERIFY(f.lettres.MotJoué());
        QCOMPARE(f.partie.PointsJoueur(), 7);
        // Le tour est fini : les lettres ne font plus rien, L et N relancent.
        const auto apres = f.lettres.NbLettresMot();
        partie.tape(QStringLiteral("et"));
        partie.touche(Qt::Key_Escape);
        QCOMPARE(f.lettres.NbLettresMot(), apres);
    }

    void lesTouchesNAgissentQueSurCeQuiEstMontre()
    {
        Essai partie;
        MotLong& f = partie.f();
        // F2 : « Rejouer » n'est pas montré avant le premier tour.
        partie.touche(Qt::Key_F2);
        QCOMPARE(partie.compte("Descend"), 0);
        partie.touche(Qt::Key_L);
        // Pendant le tirage, N ne lance pas de tour de chiffres, et Entrée ne propose rien.
        partie.touche(Qt::Key_N);
        QVERIFY(f.partie.jeu() == Partie::Jeu::Lettres);
        QCOMPARE(f.partie.NbTiragesChiffres(), 0);
        partie.touche(Qt::Key_Return);
        QVERIFY(!f.lettres.MotJoué());
        // Sans lettre dans la ligne du mot, le retour arrière et Échap ne font rien.
        for (int tuile : TirageMaisons)
            partie.plateforme.tirages.push_back(SacLettres::hasardPourTuile(tuile));
        partie.touche(Qt::Key_Space);
        partie.touche(Qt::Key_Backspace);
        partie.touche(Qt::Key_Escape);
        QCOMPARE(f.lettres.NbLettresMot(), 0);
        // Ctrl+Q passe par la sortie du jeu.
        partie.touche(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(partie.plateforme.fins, 1);
    }

    void uneToucheFrappeePendantUneGlissadeAttendSonTour()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.touche(Qt::Key_L);
        partie.plateforme.tirages
            = { SacLettres::hasardPourTuile(128), SacLettres::hasardPourTuile(1) };
        // Pendant que la consonne glisse vers sa case, le joueur tape déjà V.
        partie.plateforme.aLaProchainePasse = [&partie] { partie.touche(Qt::Key_V); };
        partie.touche(Qt::Key_C);
        QCOMPARE(f.lettres.NbLettres(), 2);
        QCOMPARE(f.lettres.TuilesTirées()[0], 128);
        QCOMPARE(f.lettres.TuilesTirées()[1], 1);
    }

    void unTourDeChiffresAuClavier()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.chiffresAuClavier({ 100, 8, 7, 6, 5, 3 }, 803);
        QVERIFY(f.partie.jeu() == Partie::Jeu::Chiffres);
        // « 1 » et « 10 » attendent la suite ; « 100 » est pris, puis × et 8.
        partie.tape(QStringLiteral("1"));
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 1);
        partie.tape(QStringLiteral("00x8"));
        QCOMPARE(f.Chlbl[7]->Caption(), QStringLiteral("800"));
        // Le retour arrière annule la ligne ; Échap efface tout.
        partie.touche(Qt::Key_Backspace);
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 1);
        partie.tape(QStringLiteral("100-8"));
        partie.touche(Qt::Key_Escape);
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 1);
        QVERIFY(f.Chlbl[1]->isEnabled());
        // 100 × 8 = 800, puis + 3 enchaîné : la cible, proposée d'elle-même.
        partie.tape(QStringLiteral("100*8+3"));
        QVERIFY(f.chiffres.calcul.fini());
        QCOMPARE(f.partie.PointsJoueur(), 8);
    }

    void unNombreAmbiguAttendLaSuite()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.chiffresAuClavier({ 75, 7, 25, 5, 2, 1 }, 999);
        // « 7 » pourrait commencer 75 : l'opérateur qui suit le termine.
        partie.tape(QStringLiteral("7"));
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 1);
        partie.tape(QStringLiteral("+"));
        QCOMPARE(f.LB[1]->Caption(), QStringLiteral("7"));
        // « 2 » puis « 5 » : 25 ; « 75 » n'est pas 7 puis 5.
        partie.tape(QStringLiteral("25"));
        QCOMPARE(f.Chlbl[7]->Caption(), QStringLiteral("32"));
        partie.touche(Qt::Key_Backspace);
        // « 2 » pourrait commencer 25 : seul, il se prend après l'attente.
        partie.tape(QStringLiteral("75*2"));
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(f.Chlbl[7]->Caption(), QStringLiteral("150"), 2000);
        // « 5 » puis « 1 » : 51 n'existe pas, ce sont 5 et 1.
        partie.touche(Qt::Key_Backspace);
        partie.tape(QStringLiteral("5"));
        partie.tape(QStringLiteral("1"));
        QCOMPARE(f.LB[1]->Caption(), QStringLiteral("5"));
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 2);
    }

    void lesFlechesParcourentLesSolutions()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.chiffresAuClavier({ 75, 25, 10, 9, 8, 7 }, 100);
        partie.touche(Qt::Key_Right); // rien avant la fin du tour
        QCOMPARE(f.chiffres.SolutionAffichée, 0);
        partie.tape(QStringLiteral("9+8"));
        partie.touche(Qt::Key_Return);
        QVERIFY(f.chiffres.calcul.fini());
        const int n = f.chiffres.solutions.NbSolutionsDistinctes;
        partie.touche(Qt::Key_Left);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("%1 / %1").arg(n));
        partie.touche(Qt::Key_Right);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("1 / %1").arg(n));
        // F2 : « Rejouer » est montré après un tour de chiffres.
        partie.touche(Qt::Key_F2);
        QCOMPARE(f.partie.TotalJoueur(), 0);
    }

    void uneToucheAbregeLeTitre()
    {
        QTemporaryDir dossier;
        PlateformeFactice plateforme(dossier.path());
        QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt"),
            dossier.filePath(QStringLiteral("Dico.txt")));
        MotLong f(plateforme);
        plateforme.aLaProchainePasse = [&f] { QTest::keyClick(&f, Qt::Key_Space); };
        f.Form_Load();
        // Le dictionnaire est lu en entier, les tuiles posées, le mur tombé avec ses
        // bruitages ; ni les glissades ni les pauses du titre n'ont eu lieu.
        QVERIFY(!f.Dico.estVide());
        QCOMPARE(f.LettresMurPic->Top(), MurBaisse);
        QVERIFY(plateforme.bruitages.contains(QStringLiteral("Descend")));
        QCOMPARE(plateforme.bruitages.last(), QStringLiteral("Chute"));
        QCOMPARE(plateforme.bruitages.count(QStringLiteral("Projector")), 1);
        QVERIFY(std::count(plateforme.pauses.begin(), plateforme.pauses.end(), PasMinimalMs) < 5);
        QVERIFY(std::find(plateforme.pauses.begin(), plateforme.pauses.end(), PauseApresTitreMs)
            == plateforme.pauses.end());
        QVERIFY(!f.TirageLettresCmd->isHidden());
        QVERIFY(f.GifTimer->Enabled());
        // La touche du titre n'a pas lancé de tour.
        QVERIFY(f.partie.jeu() == Partie::Jeu::Aucun);
    }
};

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
