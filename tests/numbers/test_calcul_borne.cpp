// La réponse de l'ordinateur d'un niveau moindre : le meilleur calcul sur au plus N plaques,
// comparé à une recherche naïve qui essaie tous les calculs, et à la recherche complète.
#include "CalculBorne.h"
#include "Developpement.h"
#include "OutilsChiffres.h"
#include "Solveur.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Le texte se développe en lignes permises qui finissent sur la valeur annoncée, avec les
// plaques du tirage, chacune une fois au plus.
void verifieTexte(const TirageTest& t, const RechercheChiffres::ReponseOrdinateur& r)
{
    const auto lignes = Developpement::developpe(r.texte);
    QVERIFY2(lignes.has_value(), r.texte.c_str());
    QCOMPARE(static_cast<int>(lignes->size()), r.plaques - 1);
    QCOMPARE(lignes->back().résultat, r.valeur);
    for (const Developpement::LigneSolution& l : *lignes) {
        QVERIFY(l.résultat >= 1);
        if (l.opérateur == '*' || l.opérateur == '/')
            QVERIFY2(l.gauche != 1 && l.droite != 1, r.texte.c_str());
    }
    std::vector<std::int64_t> utilisées = nombresDuTexte(r.texte);
    std::vector<std::int64_t> tirage(t.Plaques.begin() + 1, t.Plaques.end());
    std::sort(utilisées.begin(), utilisées.end());
    std::sort(tirage.begin(), tirage.end());
    QVERIFY2(std::includes(tirage.begin(), tirage.end(), utilisées.begin(), utilisées.end()),
        r.texte.c_str());
    QCOMPARE(static_cast<int>(utilisées.size()), r.plaques);
}

} // namespace

class TestCalculBorne : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sur des tirages de la vraie réserve, à chaque plafond : le même écart et le même
    // nombre de plaques que l'essai de tous les calculs, et un texte juste.
    void commeLEssaiDeTousLesCalculs()
    {
        for (const TirageTest& t : tiragesAuHasard(40, 20261213)) {
            for (int plaquesMax : { 2, 3, 4, 5 }) {
                const RechercheChiffres::ReponseOrdinateur r
                    = RechercheChiffres::meilleurCalcul(t.Plaques, t.Cible, plaquesMax);
                const auto [écart, plaques] = OutilsChiffres::meilleurNaif(t, plaquesMax);
                QCOMPARE(r.écart, écart);
                QCOMPARE(r.plaques, plaques);
                QCOMPARE(r.écart, std::abs(r.valeur - t.Cible));
                verifieTexte(t, r);
                if (QTest::currentTestFailed()) {
                    qWarning("cible %d, plafond %d : %s", t.Cible, plaquesMax, r.texte.c_str());
                    return;
                }
            }
        }
    }

    // Sans plafond, la même réponse que la recherche complète : même écart, même nombre
    // de plaques pour la solution choisie ou le plus proche.
    void sansPlafondCommeLaRechercheComplete()
    {
        RechercheChiffres::Solveur solveur;
        for (TirageTest t : tiragesAuHasard(150, 7)) {
            RechercheChiffres::ResultatSolveur relevé;
            solveur.ChiffresCherche(t.Plaques, t.Cible, relevé);
            const RechercheChiffres::ReponseOrdinateur complete
                = RechercheChiffres::reponseDuReleve(relevé, t.Cible);
            const RechercheChiffres::ReponseOrdinateur r
                = RechercheChiffres::meilleurCalcul(t.Plaques, t.Cible, 6);
            QCOMPARE(r.écart, complete.écart);
            QCOMPARE(r.plaques, complete.plaques);
            verifieTexte(t, r);
        }
    }

    // Des tirages où le plafond change la réponse.
    void lePlafondChangeLaReponse_data()
    {
        QTest::addColumn<QList<int>>("plaques");
        QTest::addColumn<int>("cible");
        QTest::addColumn<int>("plaquesMax");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("plaquesPrises");
        using L = QList<int>;
        // Ses solutions exactes prennent toutes les six plaques : le débutant donne le plus
        // proche qu'il atteint avec trois.
        QTest::newRow("exact à six plaques seulement, débutant")
            << L { 50, 50, 25, 10, 6, 5 } << 642 << 3 << 600 << 3;
        // Les petites valeurs comptent aussi : rien de mieux que 3 × 3 × 2 loin sous 999.
        QTest::newRow("petites plaques, cible lointaine")
            << L { 1, 1, 2, 2, 3, 3 } << 999 << 3 << 18 << 3;
        QTest::newRow("petites plaques, toutes") << L { 1, 1, 2, 2, 3, 3 } << 999 << 6 << 81 << 6;
        // Exact à trois plaques : le débutant le trouve aussi.
        QTest::newRow("exact à trois plaques") << L { 100, 75, 7, 3, 2, 1 } << 703 << 3 << 703 << 3;
        // 999 = (7 + 3) × 100 − 1 prend quatre plaques : à trois, 1000 est le plus près.
        QTest::newRow("à une plaque près") << L { 100, 75, 7, 3, 2, 1 } << 999 << 3 << 1000 << 3;
        QTest::newRow("exact à quatre") << L { 100, 75, 7, 3, 2, 1 } << 999 << 4 << 999 << 4;
    }
    void lePlafondChangeLaReponse()
    {
        QFETCH(QList<int>, plaques);
        QFETCH(int, cible);
        QFETCH(int, plaquesMax);
        QFETCH(int, valeur);
        QFETCH(int, plaquesPrises);
        TirageTest t;
        for (int i = 0; i < 6; ++i)
            t.Plaques[static_cast<std::size_t>(i) + 1] = plaques[i];
        t.Cible = static_cast<std::int16_t>(cible);
        const RechercheChiffres::ReponseOrdinateur r
            = RechercheChiffres::meilleurCalcul(t.Plaques, cible, plaquesMax);
        QCOMPARE(r.valeur, std::int64_t { valeur });
        QCOMPARE(r.plaques, plaquesPrises);
        QCOMPARE(r.exacte(), valeur == cible);
        verifieTexte(t, r);
    }
};

QTEST_APPLESS_MAIN(TestCalculBorne)
#include "test_calcul_borne.moc"
