// Tests de la liste des solutions distinctes : la solution choisie d'abord, puis l'ordre de
// la recherche, sans doublon et sans plafond.
#include "OutilsChiffres.h"
#include "SolutionsDistinctes.h"

#include <QTest>

#include <algorithm>

namespace {

// Builds a solver record by hand. Slot 0 holds the near-result text, and each given text is
// appended from slot 1 with value 100. NbSolutions is the number of texts and SolutionChoisie is
// taken as passed, so a choice of 0 means no solution is chosen.
RechercheChiffres::ResultatSolveur releve(
    const QStringList& textes, int choisie, const QString& proche = {})
{
    RechercheChiffres::ResultatSolveur r;
    r.remetAZero();
    r.SolutionTexte[0] = proche.toStdString();
    for (const QString& t : textes) {
        r.SolutionTexte.push_back(t.toStdString());
        r.SolutionValeur.push_back(100);
    }
    r.NbSolutions = static_cast<std::int32_t>(textes.size());
    r.SolutionChoisie = choisie;
    return r;
}

// Slot 0 of the distinct list is skipped, so the returned list starts with the first distinct
// text.
QStringList enListe(const Distinctes::ListeSolutions& liste)
{
    QStringList l;
    for (std::size_t k = 1; k < liste.SolutionsDistinctes.size(); ++k)
        l << QString::fromStdString(liste.SolutionsDistinctes[k]);
    return l;
}

} // namespace

class TestSolutionsDistinctes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laChoisieVientDAbordPuisLOrdreDuReleve_data();
    void laChoisieVientDAbordPuisLOrdreDuReleve();
    void sansSolutionLaListeGardeLeResultatProche();
    void laListeRecopieeRemplaceLesPremiersTextes();
    void unGrandReleveGardeLOrdreDesPremieresApparitions();
};

void TestSolutionsDistinctes::laChoisieVientDAbordPuisLOrdreDuReleve_data()
{
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<int>("choisie");
    QTest::addColumn<QStringList>("distinctes");
    const QStringList textes { "A", "B", "A", "C", "B" };
    QTest::newRow("choisie en tête du relevé") << textes << 1 << QStringList { "A", "B", "C" };
    // Choice 5 points at the second "B" in A B A C B, so B comes first, then A and C in the order
    // they first appear.
    QTest::newRow("choisie plus loin") << textes << 5 << QStringList { "B", "A", "C" };
    // Choice 3 is the second "A". A is already first, so the list comes out the same as with
    // choice 1.
    QTest::newRow("choisie en double") << textes << 3 << QStringList { "A", "B", "C" };
    QTest::newRow("une seule") << QStringList { "75 + 25" } << 1 << QStringList { "75 + 25" };
    QTest::newRow("toutes pareilles") << QStringList { "X", "X", "X" } << 2 << QStringList { "X" };
}

void TestSolutionsDistinctes::laChoisieVientDAbordPuisLOrdreDuReleve()
{
    QFETCH(QStringList, textes);
    QFETCH(int, choisie);
    QFETCH(QStringList, distinctes);
    int pauses = 0;
    const Distinctes::ListeSolutions liste
        = Distinctes::construitSolutionsDistinctes(releve(textes, choisie), [&] { ++pauses; });
    QCOMPARE(enListe(liste), distinctes);
    QCOMPARE(liste.NbSolutionsDistinctes, distinctes.size());
    // La fenêtre reste vivante : une pause par solution relevée.
    QCOMPARE(pauses, textes.size());
}

void TestSolutionsDistinctes::sansSolutionLaListeGardeLeResultatProche()
{
    // With no solution, the count is 0, but slot 1 of the list still carries the near text from
    // slot 0 of the record.
    const Distinctes::ListeSolutions liste
        = Distinctes::construitSolutionsDistinctes(releve({}, 0, "75 * 4 - 1"));
    QCOMPARE(liste.NbSolutionsDistinctes, 0);
    QCOMPARE(enListe(liste), QStringList { "75 * 4 - 1" });
}

void TestSolutionsDistinctes::laListeRecopieeRemplaceLesPremiersTextes()
{
    RechercheChiffres::ResultatSolveur r = releve({ "A", "B", "A", "C", "B" }, 4);
    // Choice 4 is "C", so the distinct list is C, A, B. Copying it back overwrites text slots 1 to
    // 3 only.
    Distinctes::recopieSolutionsDistinctes(Distinctes::construitSolutionsDistinctes(r), r);
    QCOMPARE(r.SolutionTexte[1], std::string("C"));
    QCOMPARE(r.SolutionTexte[2], std::string("A"));
    QCOMPARE(r.SolutionTexte[3], std::string("B"));
    // Au-delà de la liste, le relevé n'est pas touché.
    QCOMPARE(r.SolutionTexte[4], std::string("C"));
    // The solution count of the record is left at 5 even though only three distinct texts were
    // written back.
    QCOMPARE(r.NbSolutions, 5);
}

void TestSolutionsDistinctes::unGrandReleveGardeLOrdreDesPremieresApparitions()
{
    RechercheChiffres::Solveur solveur;
    std::array<std::int32_t, 7> p { 0, 50, 8, 8, 4, 2, 2 };
    // cherche runs the real solver on 50 8 8 4 2 2 with target 400 and returns its record.
    const RechercheChiffres::ResultatSolveur r = cherche(solveur, p, 400);
    const Distinctes::ListeSolutions liste = Distinctes::construitSolutionsDistinctes(r);

    // Même liste qu'en comparant chaque texte à toute la liste déjà faite.
    std::vector<std::string> attendue { "", r.SolutionTexte[r.SolutionChoisie] };
    // The reference list starts with an empty slot 0 and the chosen text. The search starts after
    // slot 0, so each text is added only the first time it appears.
    for (int i = 1; i <= r.NbSolutions; ++i) {
        if (std::find(attendue.begin() + 1, attendue.end(), r.SolutionTexte[i]) == attendue.end())
            attendue.push_back(r.SolutionTexte[i]);
    }
    QVERIFY(liste.SolutionsDistinctes == attendue);
    QCOMPARE(liste.NbSolutionsDistinctes, static_cast<int>(attendue.size()) - 1);
    // This draw's record holds repeated texts, so the distinct count must be strictly smaller than
    // the solution count.
    QVERIFY(liste.NbSolutionsDistinctes < r.NbSolutions);

    // Des milliers de textes distincts, sans plafond.
    std::array<std::int32_t, 7> q { 0, 100, 50, 50, 10, 5, 2 };
    // 5783 distinct texts for 100 50 50 10 5 2 with target 100 shows that the list is not cut at
    // any fixed size.
    QCOMPARE(
        Distinctes::construitSolutionsDistinctes(cherche(solveur, q, 100)).NbSolutionsDistinctes,
        5783);
}

// The test runs without creating a QApplication; the solver code needs no GUI objects.
QTEST_APPLESS_MAIN(TestSolutionsDistinctes)
#include "test_solutions_distinctes.moc"
