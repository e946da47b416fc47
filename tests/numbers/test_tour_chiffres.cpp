// Un tour de chiffres entier mené par les traitements de la fenêtre : tirage et
// plaques, rouleaux de la cible, lignes acceptées, refusées, annulées, proposition
// par le bouton, par une ligne exacte ou par l'horloge, points, solutions et murs.
#include "PartieFenetre.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using namespace Constantes;

namespace {

struct Essai : PartieFenetre {
    // Le hasard qui fait sortir ces plaques de la réserve puis cette cible.
    void prevoitTirage(const std::vector<int>& plaques, int cible)
    {
        const std::vector<double> valeurs = ReservePlaques::hasardPourTirage(plaques, cible);
        QVERIFY(!valeurs.empty());
        plateforme.tirages.insert(plateforme.tirages.end(), valeurs.begin(), valeurs.end());
    }

    // Un tour de chiffres jusqu'à l'ouverture du côté du joueur.
    void joueTirage(const std::vector<int>& plaques, int cible)
    {
        prevoitTirage(plaques, cible);
        f().TirageChiffresCmd_Click();
        finitRouleaux();
    }

    // Clique le premier nombre actif qui porte cette légende.
    void nombre(const QString& legende)
    {
        for (int i = 1; i <= 11; ++i) {
            if (!f().CerclePic[i]->isHidden() && f().Chlbl[i]->isEnabled()
                && f().Chlbl[i]->Caption() == legende) {
                f().Chlbl_Click(i);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("aucun nombre %1 à cliquer").arg(legende)));
    }
    void nombre(int valeur) { nombre(QString::number(valeur)); }

    void operation(char op)
    {
        const std::string ops = "+-*/";
        f().OPgrand_Click(static_cast<int>(ops.find(op)) + 1);
    }

    // Une ligne complète : a op b.
    void ligne(int a, char op, int b)
    {
        nombre(a);
        operation(op);
        nombre(b);
    }

    bool annuleActif(int k) const
    {
        return fenetre->Annule[k]->Picture().cacheKey() == fenetre->Annuleimg.cacheKey();
    }

    // Les impulsions du clignotement d'une ligne refusée, jusqu'à son effacement.
    void finitClignotement()
    {
        for (int i = 0; i < 8; ++i)
            factice(f().TimerMessage).declenche();
    }

    // L'horloge du tour jusqu'à 0:00.
    void finitHorloge()
    {
        while (f().ChronoTimer->Enabled())
            factice(f().ChronoTimer).declenche();
    }

    QStringList lignesSolution()
    {
        QStringList lignes;
        for (int k = 1; k <= 5; ++k) {
            if (f().CerclePic[11 + k]->isHidden())
                continue;
            lignes << QStringLiteral("%1 ? %2 = %3")
                          .arg(f().LB[9 + 2 * k]->Caption(), f().LB[10 + 2 * k]->Caption(),
                              f().Chlbl[11 + k]->Caption());
        }
        return lignes;
    }
};

// Cent, huit, sept, six, cinq et trois : 100 × 8 + 3 atteint 803.
const std::vector<int> TiragePlat { 3, 100, 7, 6, 5, 8 };
// Aucune solution exacte pour 449 : l'ordinateur s'arrête à 448 (75 × 6 − 2).
const std::vector<int> TirageSansSolution { 100, 75, 75, 6, 5, 2 };

} // namespace

class TestTourChiffres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void leTiragePresenteLesPlaquesUneAUneEtLanceLesRouleaux()
    {
        Essai partie;
        partie.prevoitTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        f.TirageChiffresCmd_Click();

        QVERIFY(f.partie.jeu() == Partie::Jeu::Chiffres);
        QCOMPARE(f.ChiTirLbl->Caption(), QStringLiteral("Tirage N° 1"));
        // Le mur du plateau s'est levé ; les murs intérieurs restent baissés.
        QCOMPARE(f.ChiffresMurPic->Top(), MurLeve);
        QCOMPARE(f.ChiffresMur2Pic->Top(), MurBaisse);
        QCOMPARE(f.ChiffresMur3Pic->Top(), MurBaisse);
        // Les plaques, la plus grande d'abord, chacune avec son clic et son temps.
        const QStringList attendues { "100", "8", "7", "6", "5", "3" };
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(f.Chlbl[i]->Caption(), attendues[i - 1]);
            QVERIFY(!f.CerclePic[i]->isHidden());
        }
        QCOMPARE(partie.compte("Clic"), 6);
        QCOMPARE(std::count(partie.plateforme.pauses.begin(), partie.plateforme.pauses.end(),
                     PausePlaqueMs),
            6);
        QVERIFY(f.chiffres.relevé.NbSolutions > 0);
        QCOMPARE(f.chiffres.Cible, 803);
        // Les rouleaux partent ; le joueur attend que la cible soit affichée.
        QVERIFY(f.CompteTimer1->Enabled());
        QCOMPARE(f.CompteTimer1->Interval(), 1);
        QVERIFY(!f.CompteTimer2->Enabled());
        QVERIFY(!f.ChronoTimer->Enabled());
        QVERIFY(f.RejouerCmd->isHidden());
        QVERIFY(f.OPgrand[1]->isHidden());

        partie.oublie();
        partie.finitRouleaux();
        // Au dernier arrêt : opérateurs, mur du joueur ouvert, horloge à 5:00, Rejouer.
        QCOMPARE(f.ChiffresMur3Pic->Top(), MurLeve);
        QVERIFY(f.ChronoTimer->Enabled());
        QCOMPARE(f.partie.horloge().secondesMontrées(), 300);
        QVERIFY(!f.RejouerCmd->isHidden());
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!f.OPgrand[k]->isHidden());
        // Un clic par chiffre passé : un tour et huit chiffres, deux tours, trois tours
        // et trois chiffres.
        QCOMPARE(partie.compte("Clic"), 10 + 8 + 20 + 0 + 30 + 3);
    }

    void lesRouleauxSArretentSurLaCible_data()
    {
        QTest::addColumn<int>("cible");
        QTest::newRow("100") << 100;
        QTest::newRow("570, quatre tours des unités") << 570;
        QTest::newRow("893, quatre tours des unités") << 893;
        QTest::newRow("999") << 999;
    }
    void lesRouleauxSArretentSurLaCible()
    {
        QFETCH(int, cible);
        Essai partie;
        partie.joueTirage(TiragePlat, cible);
        MotLong& f = partie.f();
        const int chiffres[] = { cible / 100, cible / 10 % 10, cible % 10 };
        for (int k = 1; k <= 3; ++k) {
            const RouleauxCible::Rouleaux& r = f.chiffres.rouleaux;
            QCOMPARE(r.ComptePas[k], r.CompteCible[k]);
            QCOMPARE(int(r.CompteChiffre[k]), chiffres[k - 1]);
            // La fenêtre du rouleau montre bien ce chiffre.
            const QImage fenetre = f.Compte[k - 1]->surface().copy(0, 40, 33, 40);
            QCOMPARE(fenetre, f.CompteChiffres[chiffres[k - 1]].convertToFormat(fenetre.format()));
        }
    }

    void lesRouleauxRattrapentLesImpulsionsEnRetard()
    {
        Essai partie;
        partie.prevoitTirage(TiragePlat, 100);
        MotLong& f = partie.f();
        f.TirageChiffresCmd_Click();
        // Une impulsion qui arrive avec 30 ms de retard fait les 31 pas dus, mais un
        // seul clic par chiffre passé.
        partie.oublie();
        partie.plateforme.instant += 31;
        factice(f.CompteTimer1).declenche();
        QCOMPARE(f.chiffres.rouleaux.ComptePas[1], 31);
        QCOMPARE(partie.compte("Clic"), 0);
        partie.plateforme.instant += 10;
        factice(f.CompteTimer1).declenche();
        QCOMPARE(f.chiffres.rouleaux.ComptePas[1], 41);
        QCOMPARE(partie.compte("Clic"), 1);
        QVERIFY(f.CompteTimer2->Enabled());
    }

    void uneLigneQuiAtteintLaCibleProposeLeCalcul()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.oublie();
        partie.ligne(100, '*', 8);
        QCOMPARE(f.Chlbl[7]->Caption(), QStringLiteral("800"));
        QVERIFY(partie.annuleActif(1));
        QVERIFY(!f.ChiffresJouerCmd->isHidden());
        // Enchaîner : l'opérateur seul prend le résultat de la ligne précédente.
        partie.operation('+');
        QCOMPARE(f.LB[3]->Caption(), QStringLiteral("800"));
        QVERIFY(!partie.annuleActif(1));
        partie.nombre(3);

        QVERIFY(f.chiffres.calcul.fini());
        QCOMPARE(f.partie.PointsJoueur(), 8);
        QCOMPARE(f.partie.PointsOrdinateur(), 8);
        QCOMPARE(f.partie.TotalJoueur(), 8);
        QCOMPARE(f.partie.TotalOrdinateur(), 8);
        QCOMPARE(partie.compte("Applause2"), 1);
        QVERIFY(!f.ChronoTimer->Enabled());
        // La solution de l'ordinateur se montre derrière son mur ouvert.
        QCOMPARE(f.ChiffresMur2Pic->Top(), MurLeve);
        QVERIFY(!f.SolutionsLbl->isHidden());
        QVERIFY(!f.CerclePic[FondCompteurSolutions]->isHidden());
        QVERIFY(f.SolutionsLbl->Caption().startsWith(QStringLiteral("1 / ")));
        QVERIFY(!partie.lignesSolution().isEmpty());
        // Plus rien ne se clique ; les boutons du tour suivant reviennent.
        QVERIFY(f.ChiffresJouerCmd->isHidden());
        QVERIFY(f.ChiffresAnnulerCmd->isHidden());
        QVERIFY(f.OPgrand[1]->isHidden());
        QVERIFY(!f.TirageChiffresCmd->isHidden());
        QVERIFY(!f.TirageLettresCmd->isHidden());
        QVERIFY(!f.RejouerCmd->isHidden());
        const auto avant = f.chiffres.calcul.CaseCalcul();
        partie.nombre(7);
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), avant);
    }

    void uneLigneRefuseeClignoteEtSEfface_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<char>("op");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("montre");
        QTest::newRow("3 − 5") << 3 << '-' << 5 << QStringLiteral("-2");
        QTest::newRow("7 ÷ 3") << 7 << '/' << 3 << QStringLiteral("2,33");
        QTest::newRow("5 ÷ 8") << 5 << '/' << 8 << QStringLiteral("0,62");
        QTest::newRow("8 − 100") << 8 << '-' << 100 << QStringLiteral("-92");
    }
    void uneLigneRefuseeClignoteEtSEfface()
    {
        QFETCH(int, a);
        QFETCH(char, op);
        QFETCH(int, b);
        QFETCH(QString, montre);
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(a, op, b);
        QCOMPARE(f.Chlbl[7]->Caption(), montre);
        QVERIFY(!f.chiffres.calcul.RésultatValide());
        QVERIFY(!f.chiffres.calcul.AttendNombre());
        QVERIFY(!f.chiffres.calcul.AttendOpération());
        BoiteImage* repere = f.CerclePic[RepereLigneRefusee];
        QVERIFY(!repere->isHidden());
        QCOMPARE(repere->Top(), f.CerclePic[8]->Top() - 45);
        QVERIFY(f.TimerMessage->Enabled());
        // Dès le refus, « Effacer » ne répond plus : avant la première impulsion aussi.
        QVERIFY(!f.ChiffresAnnulerCmd->isEnabled());
        QVERIFY(!f.ChiffresJouerCmd->isEnabled());
        f.ChiffresAnnulerCmd_Click();
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 2);

        // Sept bascules du repère, boutons inactifs ; la ligne s'efface à la huitième.
        for (int i = 1; i <= 7; ++i) {
            factice(f.TimerMessage).declenche();
            QCOMPARE(repere->isHidden(), i % 2 == 1);
            QVERIFY(!f.ChiffresAnnulerCmd->isEnabled());
        }
        QVERIFY(repere->isHidden());
        factice(f.TimerMessage).declenche();
        QVERIFY(!f.TimerMessage->Enabled());
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 1);
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 1);
        QVERIFY(f.chiffres.calcul.AttendNombre());
        QVERIFY(f.chiffres.calcul.RésultatValide());
        for (int cercle : { 17, 18, 7 })
            QVERIFY(f.CerclePic[cercle]->isHidden());
        QCOMPARE(f.OPpetit[1]->Picture().cacheKey(), f.Rien.cacheKey());
        // Sur la première ligne, rien à proposer ni à effacer.
        QVERIFY(f.ChiffresAnnulerCmd->isHidden());
        QVERIFY(f.ChiffresJouerCmd->isHidden());
        QVERIFY(f.ChiffresAnnulerCmd->isEnabled());
        // Les deux nombres se cliquent de nouveau.
        partie.nombre(a);
        QCOMPARE(f.LB[1]->Caption(), QString::number(a));
    }

    void unResultatSeRelitQuelleQueSoitLaLangue()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Essai partie;
        partie.joueTirage({ 100, 75, 75, 50, 50, 25 }, 999);
        MotLong& f = partie.f();
        partie.ligne(100, '*', 75);
        partie.operation('*');
        partie.nombre(75);
        partie.operation('*');
        partie.nombre(50);
        partie.operation('*');
        partie.nombre(50);
        partie.operation('*');
        partie.nombre(25);
        // Tous les chiffres, sans exposant, en deux moitiés l'une sous l'autre.
        QCOMPARE(f.Chlbl[11]->Caption(), QStringLiteral("351562\n50000"));
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 6);
    }

    void uneDivisionRefuseeSuitLaVirguleDeLUtilisateur_data()
    {
        QTest::addColumn<QLocale>("langue");
        QTest::addColumn<QString>("montre");
        QTest::newRow("français") << QLocale(QLocale::French, QLocale::France) << "3,5";
        QTest::newRow("anglais") << QLocale(QLocale::English, QLocale::UnitedStates) << "3.5";
    }
    void uneDivisionRefuseeSuitLaVirguleDeLUtilisateur()
    {
        QFETCH(QLocale, langue);
        QFETCH(QString, montre);
        QLocale::setDefault(langue);
        Essai partie;
        partie.joueTirage({ 100, 8, 7, 6, 3, 2 }, 803);
        partie.ligne(7, '/', 2);
        QCOMPARE(partie.f().Chlbl[7]->Caption(), montre);
        QVERIFY(!partie.f().chiffres.calcul.RésultatValide());
    }

    void lAnnulationDUneLigneSuitLesLignesCommencees()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '-', 8);
        QVERIFY(partie.annuleActif(1));
        // Commencer la ligne 2 par un nombre rend l'annulation de la ligne 1 inactive.
        partie.nombre(7);
        QVERIFY(!partie.annuleActif(1));
        // Une ligne 2 refusée, une fois effacée, la rend de nouveau active.
        partie.operation('-');
        partie.nombre(92);
        QCOMPARE(f.Chlbl[8]->Caption(), QStringLiteral("-85"));
        QCOMPARE(f.CerclePic[RepereLigneRefusee]->Top(), f.CerclePic[9]->Top() - 45);
        partie.finitClignotement();
        QVERIFY(partie.annuleActif(1));
        QVERIFY(f.chiffres.calcul.AttendOpération());
        QVERIFY(!f.ChiffresJouerCmd->isHidden());

        // Enchaîner puis annuler : la ligne 2 disparaît, la ligne 1 s'annule de nouveau.
        partie.operation('+');
        QVERIFY(!partie.annuleActif(1));
        QVERIFY(!f.Chlbl[7]->isEnabled());
        partie.nombre(7);
        QCOMPARE(f.Chlbl[8]->Caption(), QStringLiteral("99"));
        QVERIFY(partie.annuleActif(2));
        f.Annule_Click(1); // pas la dernière ligne : sans effet
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 3);
        f.Annule_Click(2);
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 2);
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 3);
        QVERIFY(partie.annuleActif(1));
        QVERIFY(f.CerclePic[8]->isHidden());
        QVERIFY(f.CerclePic[19]->isHidden());
        QVERIFY(f.CerclePic[20]->isHidden());
        QVERIFY(f.Chlbl[7]->isEnabled());
        QVERIFY(f.chiffres.calcul.AttendNombre());
        QVERIFY(f.chiffres.calcul.AttendOpération());

        // Annuler la première ligne ramène au début : plus rien à proposer.
        f.Annule_Click(1);
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 1);
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 1);
        QVERIFY(!f.chiffres.calcul.AttendOpération());
        QVERIFY(f.ChiffresJouerCmd->isHidden());
        QVERIFY(f.ChiffresAnnulerCmd->isHidden());
        for (int i = 1; i <= 6; ++i)
            QVERIFY(f.Chlbl[i]->isEnabled());
        // Un opérateur avant tout nombre, sur la première ligne, ne fait rien.
        partie.operation('+');
        QCOMPARE(f.OPpetit[1]->Picture().cacheKey(), f.Rien.cacheKey());
    }

    void cinqLignesPuisToutEffacer()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '-', 8);
        for (int plaque : { 7, 6, 5, 3 }) {
            partie.operation('+');
            partie.nombre(plaque);
        }
        QCOMPARE(f.Chlbl[11]->Caption(), QStringLiteral("113"));
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 6);
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 11);
        // Tous les nombres sont pris ; le cinquième résultat ne se prend jamais.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(!f.Chlbl[i]->isEnabled());
        f.Chlbl_Click(11);
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 11);
        // Un opérateur n'a plus de ligne où s'écrire : le côté de la solution reste vierge.
        partie.operation('*');
        QCOMPARE(f.OPpetit[6]->Picture().cacheKey(), f.Rien.cacheKey());
        QVERIFY(!f.ChiffresJouerCmd->isHidden());
        QVERIFY(!f.ChiffresAnnulerCmd->isHidden());
        QVERIFY(partie.annuleActif(5));

        f.ChiffresAnnulerCmd_Click();
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 1);
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 1);
        QVERIFY(f.chiffres.calcul.AttendNombre());
        QVERIFY(!f.chiffres.calcul.AttendOpération());
        for (int i = 1; i <= 11; ++i) {
            QVERIFY(f.Chlbl[i]->isEnabled());
            QCOMPARE(f.Chlbl[i]->cursor().shape(), Qt::UpArrowCursor);
            QCOMPARE(f.CerclePic[i]->isHidden(), i > 6);
        }
        for (int j = 17; j <= 36; ++j)
            QVERIFY(f.CerclePic[j]->isHidden());
        for (int k = 1; k <= 5; ++k)
            QVERIFY(!partie.annuleActif(k));
        QVERIFY(f.ChiffresJouerCmd->isHidden());
        QVERIFY(f.ChiffresAnnulerCmd->isHidden());
    }

    // Les grands résultats se lisent en entier dans leur disque de 32 pixels : sur deux
    // lignes au-delà de sept caractères, chacune dans la largeur du disque.
    void unGrandResultatSeLitEnEntier()
    {
        Essai partie;
        partie.joueTirage({ 100, 75, 50, 25, 10, 9 }, 999);
        MotLong& f = partie.f();
        const auto verifieDisque = [&f](int n, const QString& attendu) {
            const Etiquette* nombre = f.Chlbl[n];
            QCOMPARE(nombre->Caption().remove(QLatin1Char('\n')), attendu);
            const QStringList lignes = nombre->Caption().split(QLatin1Char('\n'));
            const QFontMetrics mesure(nombre->font());
            QVERIFY(mesure.height() >= 9);
            QVERIFY(int(lignes.size()) * mesure.lineSpacing() <= f.CerclePic[n]->height());
            for (const QString& ligne : lignes)
                QVERIFY2(
                    mesure.horizontalAdvance(ligne) <= f.CerclePic[n]->width(), qPrintable(ligne));
        };
        // 100 × 75, puis × 50, × 25, × 10 en enchaînant.
        f.Chlbl_Click(1);
        f.OPgrand_Click(3);
        f.Chlbl_Click(2);
        for (int plaque : { 3, 4, 5 }) {
            f.OPgrand_Click(3);
            f.Chlbl_Click(plaque);
        }
        verifieDisque(7, QStringLiteral("7500"));
        verifieDisque(9, QStringLiteral("9375000"));
        verifieDisque(10, QStringLiteral("93750000"));
        // ÷ 9 est refusé : le résultat coupé aux centièmes clignote, onze caractères.
        f.OPgrand_Click(4);
        f.Chlbl_Click(6);
        QVERIFY(!f.chiffres.calcul.RésultatValide());
        verifieDisque(11, QStringLiteral("10416666,66"));
    }

    void lHorlogeProposeLaSixiemePlaqueSansLigne()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.oublie();
        partie.finitHorloge();
        QCOMPARE(f.partie.horloge().secondesMontrées(), 0);
        QVERIFY(f.chiffres.calcul.fini());
        // La valeur du joueur est la sixième plaque, 3 : loin de 803, l'ordinateur exact.
        QCOMPARE(f.partie.PointsJoueur(), 4);
        QCOMPARE(f.partie.PointsOrdinateur(), 8);
        QCOMPARE(partie.compte("Rire2"), 1);
    }

    void lHorlogePendantUnClignotementNeRendPasLaMain()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '+', 8);
        partie.ligne(3, '-', 5);
        QVERIFY(f.TimerMessage->Enabled());
        factice(f.TimerMessage).declenche();
        partie.finitHorloge();
        // La ligne 1 compte (108) ; la ligne refusée a disparu sans rendre la main.
        QCOMPARE(f.partie.PointsJoueur(), 4);
        QVERIFY(!f.TimerMessage->Enabled());
        QVERIFY(f.CerclePic[RepereLigneRefusee]->isHidden());
        QVERIFY(f.CerclePic[8]->isHidden());
        QVERIFY(!f.chiffres.calcul.AttendNombre());
        QVERIFY(!f.chiffres.calcul.AttendOpération());
        QVERIFY(f.ChiffresJouerCmd->isEnabled());
        QVERIFY(f.ChiffresAnnulerCmd->isEnabled());
        // Comme après toute fin par l'horloge, les plaques restées libres ne sont pas grises :
        // les deux de la ligne refusée (5 et 3) comprises ; 100 et 8 restent pris par la ligne 1.
        for (int i = 3; i <= 6; ++i)
            QVERIFY(f.Chlbl[i]->isEnabled());
        partie.nombre(7);
        QVERIFY(f.CerclePic[19]->isHidden());
    }

    void laPropositionNeCompteQuUneFois()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '*', 8);
        partie.operation('+');
        // Pendant que le mur de la solution monte, le joueur clique « Valider » et
        // l'horloge arrive à 0:00.
        for (int s = 0; s < 299; ++s)
            f.partie.horloge().bat();
        QCOMPARE(f.partie.horloge().secondesMontrées(), 1);
        partie.plateforme.aLaProchainePasse = [&f] {
            f.ChiffresJouerCmd_Click();
            f.ChronoTimer_Timer();
        };
        partie.oublie();
        partie.nombre(3);
        QCOMPARE(f.partie.TotalJoueur(), 8);
        QCOMPARE(f.partie.TotalOrdinateur(), 8);
        QCOMPARE(partie.compte("Applause2"), 1);
        QCOMPARE(partie.compte("Rire2"), 0);
    }

    void sansSolutionLePlusProcheDesDeuxCotesVautSixPoints_data()
    {
        QTest::addColumn<QString>("cote");
        QTest::newRow("au-dessus : 75 × 5 + 75 = 450") << "dessus";
        QTest::newRow("au-dessous : 75 × 6 − 2 = 448") << "dessous";
    }
    void sansSolutionLePlusProcheDesDeuxCotesVautSixPoints()
    {
        QFETCH(QString, cote);
        Essai partie;
        partie.joueTirage(TirageSansSolution, 449);
        MotLong& f = partie.f();
        QCOMPARE(f.chiffres.relevé.NbSolutions, 0);
        if (cote == QLatin1String("dessus")) {
            partie.ligne(75, '*', 5);
            partie.operation('+');
            partie.nombre(75);
        } else {
            partie.ligne(75, '*', 6);
            partie.operation('-');
            partie.nombre(2);
        }
        f.ChiffresJouerCmd_Click();
        QCOMPARE(f.partie.PointsJoueur(), 6);
        QCOMPARE(f.partie.PointsOrdinateur(), 6);
        QCOMPARE(partie.compte("Applause2"), 1);
        // « AUCUNE SOLUTION ! » et le plus proche dessiné, sans boutons de parcours.
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("AUCUNE SOLUTION !"));
        QCOMPARE(partie.lignesSolution(),
            (QStringList { QStringLiteral("75 ? 6 = 450"), QStringLiteral("450 ? 2 = 448") }));
        QCOMPARE(f.OPpetit[6]->Picture().cacheKey(), f.OPimg[3].cacheKey());
        QCOMPARE(f.OPpetit[7]->Picture().cacheKey(), f.OPimg[2].cacheKey());
        QVERIFY(f.SolutionsCmd[0]->isHidden());
        QVERIFY(f.SolutionsCmd[1]->isHidden());
    }

    void leParcoursDesSolutionsFaitLeTour()
    {
        Essai partie;
        partie.joueTirage({ 75, 25, 10, 9, 8, 7 }, 100);
        MotLong& f = partie.f();
        f.ChiffresJouerCmd_Click();
        const int n = f.chiffres.solutions.NbSolutionsDistinctes;
        QVERIFY(n > 2);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("1 / %1").arg(n));
        QVERIFY(!f.SolutionsCmd[0]->isHidden());
        // La solution choisie tient en une ligne : 75 + 25.
        QCOMPARE(partie.lignesSolution(), QStringList { QStringLiteral("75 ? 25 = 100") });

        f.SolutionsCmd_Click(0);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("%1 / %1").arg(n));
        f.SolutionsCmd_Click(1);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("1 / %1").arg(n));
        f.SolutionsCmd_Click(1);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("2 / %1").arg(n));
        QCOMPARE(f.chiffres.relevé.SolutionChoisie, 2);

        // Une solution plus longue, puis de nouveau la ligne unique : le reste s'efface.
        while (partie.lignesSolution().size() < 3)
            f.SolutionsCmd_Click(1);
        while (f.chiffres.SolutionAffichée != 1)
            f.SolutionsCmd_Click(1);
        QCOMPARE(partie.lignesSolution(), QStringList { QStringLiteral("75 ? 25 = 100") });
        for (int j = 29; j <= 36; ++j)
            QVERIFY(f.CerclePic[j]->isHidden());
        for (int k = 7; k <= 10; ++k) {
            QCOMPARE(f.OPpetit[k]->Picture().cacheKey(), f.Rien.cacheKey());
            QCOMPARE(f.EGALpetit[k]->Picture().cacheKey(), f.Rien.cacheKey());
        }
    }

    // Le débutant ne calcule qu'avec trois plaques : 642 ne s'atteint qu'avec les six, il
    // s'arrête à 600 ((50 + 50) × 6). Le joueur qui fait 640 le bat ; la réponse de
    // l'ordinateur se montre d'abord, puis les solutions exactes qu'il n'a pas vues.
    void leDebutantCalculeAvecTroisPlaques()
    {
        Essai partie;
        partie.plateforme.reglages[QStringLiteral("partie/niveau")] = QStringLiteral("debutant");
        std::vector<ResultatTour> finis;
        partie.f().tourTermine = [&finis](const ResultatTour& r) { finis.push_back(r); };
        partie.joueTirage({ 50, 50, 25, 10, 6, 5 }, 642);
        MotLong& f = partie.f();
        QCOMPARE(f.chiffres.ordinateur.valeur, std::int64_t { 600 });
        QCOMPARE(f.chiffres.ordinateur.plaques, 3);
        partie.ligne(50, '+', 50);
        partie.ligne(100, '*', 6);
        partie.ligne(600, '+', 25);
        partie.ligne(625, '+', 10);
        partie.ligne(635, '+', 5);
        partie.oublie();
        f.ChiffresJouerCmd_Click();
        QCOMPARE(f.partie.PointsJoueur(), 6);
        QCOMPARE(f.partie.PointsOrdinateur(), 4);
        QCOMPARE(partie.compte("Applause2"), 1);
        QCOMPARE(partie.compte("Rire2"), 0);
        QCOMPARE(finis.size(), std::size_t(1));
        QCOMPARE(finis[0].valeurOrdinateur, std::int64_t { 600 });
        QCOMPARE(finis[0].écartOrdinateur, 42);
        QCOMPARE(finis[0].niveau, std::string("debutant"));

        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("ORDINATEUR"));
        QCOMPARE(partie.lignesSolution(),
            (QStringList { QStringLiteral("50 ? 50 = 100"), QStringLiteral("100 ? 6 = 600") }));
        const int n = f.chiffres.solutions.NbSolutionsDistinctes;
        QVERIFY(n >= 1);
        QVERIFY(!f.SolutionsCmd[1]->isHidden());
        f.SolutionsCmd_Click(1);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("1 / %1").arg(n));
        QCOMPARE(partie.lignesSolution().size(), 5);
        f.SolutionsCmd_Click(0);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("ORDINATEUR"));
        f.SolutionsCmd_Click(0);
        QCOMPARE(f.SolutionsLbl->Caption(), QStringLiteral("%1 / %1").arg(n));

        // Au tour suivant, l'expert revient dès que le réglage est retiré.
        partie.plateforme.reglages.clear();
        partie.joueTirage({ 50, 50, 25, 10, 6, 5 }, 642);
        QCOMPARE(f.chiffres.ordinateur.écart, std::int64_t { 0 });
        QCOMPARE(f.chiffres.ordinateur.plaques, 6);
    }

    void deuxToursDeChiffresDeSuite()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '+', 8);
        f.ChiffresJouerCmd_Click();
        partie.oublie();

        partie.joueTirage(TirageSansSolution, 449);
        QCOMPARE(f.ChiTirLbl->Caption(), QStringLiteral("Tirage N° 2"));
        // Le plateau reste découvert ; ses murs intérieurs se referment avec cinq
        // petites secousses, puis se rouvrent sur le côté du joueur.
        QCOMPARE(f.ChiffresMurPic->Top(), MurLeve);
        QCOMPARE(f.ChiffresMur2Pic->Top(), MurBaisse);
        QCOMPARE(f.ChiffresMur3Pic->Top(), MurLeve);
        const std::vector<int> secousses { 9, 9, 8, 8, 7, 7, 6, 6, 5, 5 };
        QVERIFY(std::search(partie.plateforme.pauses.begin(), partie.plateforme.pauses.end(),
                    secousses.begin(), secousses.end())
            != partie.plateforme.pauses.end());
        // Le tour précédent est effacé.
        QVERIFY(f.CerclePic[7]->isHidden());
        QVERIFY(f.CerclePic[17]->isHidden());
        QVERIFY(f.SolutionsLbl->isHidden());
        QVERIFY(!f.chiffres.calcul.fini());
        QCOMPARE(f.chiffres.calcul.LigneCalcul(), 1);
        QCOMPARE(f.chiffres.relevé.NbSolutions, 0);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(f.Chlbl[i]->isEnabled());
    }

    void unTourDeLettresApresUnTourDeChiffres()
    {
        Essai partie;
        partie.joueTirage({ 75, 25, 10, 9, 8, 7 }, 100);
        MotLong& f = partie.f();
        f.ChiffresJouerCmd_Click();
        QVERIFY(!f.SolutionsCmd[0]->isHidden());
        partie.oublie();

        f.TirageLettresCmd_Click();
        QVERIFY(f.partie.jeu() == Partie::Jeu::Lettres);
        QCOMPARE(f.ChiffresMur2Pic->Top(), MurBaisse);
        QCOMPARE(f.ChiffresMur3Pic->Top(), MurBaisse);
        QCOMPARE(f.ChiffresMurPic->Top(), MurBaisse);
        QCOMPARE(f.LettresMurPic->Top(), MurLeve);
        QCOMPARE(
            std::count(partie.plateforme.pauses.begin(), partie.plateforme.pauses.end(), 20), 20);
        for (int k = 1; k <= 4; ++k)
            QVERIFY(f.OPgrand[k]->isHidden());
        QVERIFY(f.SolutionsCmd[0]->isHidden());
        QVERIFY(f.SolutionsCmd[1]->isHidden());
    }

    void rejouerAbandonneLeTourDeChiffres()
    {
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '+', 8);
        partie.ligne(3, '-', 5);
        QVERIFY(f.TimerMessage->Enabled());
        f.RejouerCmd_Click();
        QVERIFY(!f.TimerMessage->Enabled());
        QVERIFY(!f.ChronoTimer->Enabled());
        QVERIFY(!f.chiffres.calcul.AttendNombre());
        QVERIFY(!f.chiffres.calcul.AttendOpération());
        QCOMPARE(f.ChiffresMurPic->Top(), MurBaisse);
        QCOMPARE(f.partie.TotalJoueur(), 0);
        QCOMPARE(f.partie.NbTiragesChiffres(), 0);
        QVERIFY(f.ChiffresJouerCmd->isEnabled());

        partie.joueTirage(TiragePlat, 803);
        QCOMPARE(f.ChiTirLbl->Caption(), QStringLiteral("Tirage N° 1"));
        partie.ligne(100, '*', 8);
        partie.operation('+');
        partie.nombre(3);
        QCOMPARE(f.partie.TotalJoueur(), 8);
    }

    void uneLigneDUnCalculAbandonneNeSAnnulePlus()
    {
        // Après « Rejouer », la ligne faite ne s'annule plus (retour arrière au clavier) :
        // sinon les plaques redevenaient cliquables et « Effacer » reparaissait entre deux
        // tours.
        Essai partie;
        partie.joueTirage(TiragePlat, 803);
        MotLong& f = partie.f();
        partie.ligne(100, '+', 8);
        f.RejouerCmd_Click();

        QTest::keyClick(&f, Qt::Key_Backspace);
        f.Annule_Click(1);
        QVERIFY(!f.chiffres.calcul.AttendNombre());
        f.Chlbl_Click(2);
        QVERIFY(f.ChiffresAnnulerCmd->isHidden());
        QCOMPARE(f.chiffres.calcul.CaseCalcul(), 3);

        partie.joueTirage(TiragePlat, 803);
        QCOMPARE(f.ChiTirLbl->Caption(), QStringLiteral("Tirage N° 1"));
        partie.ligne(100, '*', 8);
        partie.operation('+');
        partie.nombre(3);
        QCOMPARE(f.partie.TotalJoueur(), 8);
    }
};

QTEST_MAIN(TestTourChiffres)
#include "test_tour_chiffres.moc"
