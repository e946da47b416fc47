// Le calcul du joueur sans plateau : lignes acceptées et refusées, enchaînement par un
// opérateur, annulation d'une ligne et de tout, fin du calcul, valeur proposée et points.
#include "CalculChiffres.h"

#include <QTest>

namespace {

using Issue = CalculChiffres::Issue;

// Every prendNombre call uses this target. With these plates, 100 × 8 + 3 reaches it in two lines,
// and the chaining and points tests depend on that.
constexpr int Cible = 803;

// Un calcul aux plaques 100 8 7 6 5 3 (1 à 6), toutes montrées, opérateurs compris.
CalculChiffres calculOuvert()
{
    // Each test starts from a fresh CalculChiffres built here. commence comes first, because
    // rienNEstPrenableAvantLeTirage shows that nothing can be taken before it.
    CalculChiffres c;
    c.commence();
    // Index 0 is padding, so plaques[n] is the value shown for plate n, counted from 1 to 6.
    const int plaques[] = { 0, 100, 8, 7, 6, 5, 3 };
    for (int n = 1; n <= 6; ++n)
        c.montrePlaque(n, plaques[n]);
    // Operators are shown last. Until this call, choisitOpération refuses every operator even when
    // a number is already taken.
    c.montreOpérateurs();
    return c;
}

// Une ligne : le nombre a, l'opérateur (1 +, 2 −, 3 ×, 4 ÷), le nombre b ; rend la prise du second.
CalculChiffres::Prise ligne(CalculChiffres& c, int a, int op, int b)
{
    // A first number of 0 skips the first pick, for a line already opened by chaining, as in
    // ligne(c, 0, 1, 6) after 800. Otherwise the first pick must report PremierNombre, or the
    // helper gives up with an empty Prise.
    if (a > 0 && c.prendNombre(a, Cible).issue != Issue::PremierNombre)
        return {};
    // A refused operator also returns an empty Prise, so the caller sees neither LigneAcceptée nor
    // LigneRefusée.
    if (!c.choisitOpération(op).accepté)
        return {};
    // The outcome of the line, accepted or refused, comes only with this second pick.
    return c.prendNombre(b, Cible);
}

} // namespace

class TestCalculChiffres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rienNEstPrenableAvantLeTirage()
    {
        CalculChiffres c;
        // Before commence, no number is awaited, and any pick is reported as Refusée rather than
        // ignored.
        QVERIFY(!c.AttendNombre());
        QCOMPARE(c.prendNombre(1, Cible).issue, Issue::Refusée);
        c.commence();
        // Une plaque cachée ne se prend pas ; les opérateurs attendent la fin des rouleaux.
        QVERIFY(!c.prenable(1));
        c.montrePlaque(1, 100);
        QVERIFY(c.prenable(1));
        QCOMPARE(c.prendNombre(1, Cible).issue, Issue::PremierNombre);
        // With plate 1 already taken, the operator is still refused because the operators are not
        // yet shown.
        QVERIFY(!c.choisitOpération(1).accepté);
        c.montreOpérateurs();
        QVERIFY(c.choisitOpération(1).accepté);
    }

    void uneLigne_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("acceptee");
        QTest::addColumn<double>("resultat");
        // Columns a and b are slots 1 to 6, which hold 100 8 7 6 5 3. So somme is 100 + 8 = 108,
        // and division exacte is 6 ÷ 3 = 2.
        QTest::newRow("somme") << 1 << 1 << 2 << true << 108.0;
        QTest::newRow("produit") << 1 << 3 << 2 << true << 800.0;
        // 3 − 5 gives −2 and 7 ÷ 3 gives a fraction. Both lines are refused, but their exact
        // result is still reported and shown.
        QTest::newRow("négative refusée") << 6 << 2 << 5 << false << -2.0;
        QTest::newRow("division exacte") << 4 << 4 << 6 << true << 2.0;
        QTest::newRow("division non entière refusée") << 3 << 4 << 6 << false << 7.0 / 3.0;
    }
    void uneLigne()
    {
        QFETCH(int, a);
        QFETCH(int, op);
        QFETCH(int, b);
        QFETCH(bool, acceptee);
        QFETCH(double, resultat);
        CalculChiffres c = calculOuvert();
        const CalculChiffres::Prise prise = ligne(c, a, op, b);
        QCOMPARE(prise.issue, acceptee ? Issue::LigneAcceptée : Issue::LigneRefusée);
        QCOMPARE(prise.résultat, resultat);
        // Every line's result goes to slot 7, whether the line is accepted or refused. Only an
        // accepted result counts as valid, advances the line counter to 2 and can be taken again.
        QCOMPARE(c.valeur(7), resultat);
        QVERIFY(c.montré(7));
        QCOMPARE(c.RésultatValide(), acceptee);
        QCOMPARE(c.LigneCalcul(), acceptee ? 2 : 1);
        QCOMPARE(c.ligneAnnulable(), acceptee ? 1 : 0);
        QCOMPARE(c.prenable(7), acceptee);
    }

    void uneLigneRefuseeSEffaceEtRendSesNombres()
    {
        CalculChiffres c = calculOuvert();
        QCOMPARE(ligne(c, 1, 1, 2).issue, Issue::LigneAcceptée); // 108
        // 108 sits in slot 7, so this refused 3 − 5 lands in slot 8. A refused line blocks all
        // picks until it is erased.
        QCOMPARE(ligne(c, 6, 2, 5).issue, Issue::LigneRefusée); // 3 − 5
        QVERIFY(!c.AttendNombre() && !c.AttendOpération());
        QVERIFY(!c.prenable(3));
        c.effaceLigneRefusée();
        QVERIFY(c.RésultatValide());
        QVERIFY(!c.montré(8));
        QVERIFY(!c.pris(6) && !c.pris(5));
        QCOMPARE(c.CaseCalcul(), 3);
        QCOMPARE(c.opération(2), 0);
        // Après la première ligne, la précédente s'annule et s'enchaîne de nouveau.
        QCOMPARE(c.ligneAnnulable(), 1);
        // The next expected step is an operator, which would chain the previous result 108.
        QVERIFY(c.AttendOpération());
        QCOMPARE(c.valeurJoueur(), 108.0);
    }

    void unOperateurEnDebutDeLigneEnchaine()
    {
        CalculChiffres c = calculOuvert();
        ligne(c, 1, 3, 2); // 800
        const CalculChiffres::Choix choix = c.choisitOpération(1);
        QVERIFY(choix.accepté);
        QCOMPARE(choix.enchaîné, 7);
        QVERIFY(c.pris(7));
        QCOMPARE(c.ligneAnnulable(), 0);
        QCOMPARE(c.nombreALaCase(3), 7);
        // Plate 6 holds 3, so the line gives 800 + 3 = 803 and reports the target as reached.
        const CalculChiffres::Prise prise = c.prendNombre(6, Cible);
        QCOMPARE(prise.issue, Issue::LigneAcceptée);
        QVERIFY(prise.cibleAtteinte);
        QCOMPARE(c.valeurJoueur(), 803.0);
    }

    void annulerLaDerniereLigne()
    {
        CalculChiffres c = calculOuvert();
        ligne(c, 1, 1, 2); // 108
        // 7 × 6 = 42 goes to slot 8.
        ligne(c, 3, 3, 4); // 42
        QCOMPARE(c.ligneAnnulable(), 2);
        QVERIFY(!c.annuleLigne(1)); // seule la dernière s'annule
        QVERIFY(c.annuleLigne(2));
        QVERIFY(!c.montré(8));
        QVERIFY(!c.pris(3) && !c.pris(4));
        QCOMPARE(c.LigneCalcul(), 2);
        QCOMPARE(c.CaseCalcul(), 3);
        QCOMPARE(c.ligneAnnulable(), 1);
        QVERIFY(c.AttendNombre() && c.AttendOpération());
        QVERIFY(c.annuleLigne(1));
        QCOMPARE(c.CaseCalcul(), 1);
        QVERIFY(c.AttendNombre() && !c.AttendOpération());
        QCOMPARE(c.ligneAnnulable(), 0);
        // Commencer une ligne ferme l'annulation de la précédente.
        ligne(c, 1, 1, 2);
        c.prendNombre(3, Cible);
        QCOMPARE(c.ligneAnnulable(), 0);
    }

    void cinqLignesPuisToutEffacer()
    {
        CalculChiffres c = calculOuvert();
        ligne(c, 1, 1, 2); // 108
        ligne(c, 3, 1, 4); // 13
        ligne(c, 7, 1, 8); // 121
        ligne(c, 5, 1, 6); // 8
        // The results are 108, 7 + 6 = 13, 108 + 13 = 121, 5 + 3 = 8 and 121 + 8 = 129. Cases 1 to
        // 10 are used, so case 11 lies past the end.
        ligne(c, 9, 1, 10); // 129
        QCOMPARE(c.LigneCalcul(), 6);
        QCOMPARE(c.CaseCalcul(), 11);
        // Plus de case : ni nombre ni opérateur, et le dernier résultat ne sert à rien.
        QVERIFY(!c.prenable(11));
        QVERIFY(!c.choisitOpération(1).accepté);
        QCOMPARE(c.valeurJoueur(), 129.0);
        c.annuleTout();
        QCOMPARE(c.CaseCalcul(), 1);
        QCOMPARE(c.LigneCalcul(), 1);
        // annuleTout frees every slot and hides the result slots, but plates 1 to 6 stay shown.
        for (int n = 1; n <= CalculChiffres::NbNombres; ++n) {
            QVERIFY(!c.pris(n));
            QCOMPARE(c.montré(n), n <= 6);
        }
        QCOMPARE(c.nombreALaCase(1), 0);
    }

    void unCalculFiniNAttendPlusRien()
    {
        CalculChiffres c = calculOuvert();
        ligne(c, 1, 1, 2);
        // Once stopped, nothing can be taken, chosen or undone, and the value keeps the last
        // result.
        c.arrête();
        QVERIFY(c.fini());
        QVERIFY(!c.prenable(3));
        QVERIFY(!c.choisitOpération(1).accepté);
        QVERIFY(!c.annuleLigne(1));
        QCOMPARE(c.valeurJoueur(), 108.0);
    }

    void laValeurProposeeEtSesPoints_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("joueur");
        // L'ordinateur a trouvé 803 : le joueur exact partage, sinon il a 4.
        QTest::newRow("sans ligne, la sixième plaque") << 0 << 3.0 << 4;
        QTest::newRow("une ligne") << 1 << 800.0 << 4;
        QTest::newRow("la cible") << 2 << 803.0 << 8;
    }
    void laValeurProposeeEtSesPoints()
    {
        QFETCH(int, lignes);
        QFETCH(double, valeur);
        QFETCH(int, joueur);
        CalculChiffres c = calculOuvert();
        // 100 × 8 = 800. The second line then chains 800 with + and plate 6 to give 803.
        if (lignes >= 1)
            ligne(c, 1, 3, 2);
        if (lignes >= 2)
            ligne(c, 0, 1, 6);
        QCOMPARE(c.valeurJoueur(), valeur);
        // This is a hand-built solver result with one solution equal to the target. Solutions are
        // counted from 1, so entry 0 of SolutionValeur is padding.
        RechercheChiffres::ResultatSolveur relevé;
        relevé.NbSolutions = 1;
        relevé.SolutionValeur = { 0, Cible };
        relevé.SolutionChoisie = 1;
        const PointsChiffres::PointsTour points = c.points(Cible, relevé);
        QCOMPARE(int(points.joueur), joueur);
        QCOMPARE(int(points.ordinateur), 8);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCalculChiffres)
#include "test_calcul_chiffres.moc"
