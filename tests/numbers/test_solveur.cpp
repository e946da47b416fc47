// Tests du solveur de chiffres : tri et présentation des plaques, tables de travail, ordre
// des solutions relevées, règles du choix et du résultat le plus proche.
#include "Developpement.h"
#include "OutilsChiffres.h"
#include "Solveur.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Fills slots 1 onwards in the given order and leaves slot 0 at 0, matching the 7-slot layout the
// solver reads.
std::array<std::int32_t, 7> plaques(std::initializer_list<int> valeurs)
{
    std::array<std::int32_t, 7> p {};
    int i = 1;
    for (const int v : valeurs)
        p[i++] = v;
    return p;
}

// Regarde la recherche pendant qu'elle tourne, comme le ferait la fenêtre.
class Espion : public RechercheChiffres::SuiviRecherche {
public:
    // A snapshot taken each time the search shows a plaque: its position, the four table sizes at
    // that moment, how many pauses came before it, and the record's Écart. Écart is -1 when no
    // record is attached.
    struct Presentation {
        int position;
        int Nb1, Nb2, Nb3, Nb22;
        int pausesAvant;
        int Écart;
    };

    explicit Espion(const RechercheChiffres::Solveur& solveur)
        : solveur_(solveur)
    {
    }

    // Reads the table sizes through the solver reference while the search is still running, so
    // each snapshot shows how far the tables had grown.
    void montrePlaque(int position) override
    {
        presentations.push_back({ position, solveur_.Nb1(), solveur_.Nb2(), solveur_.Nb3(),
            solveur_.Nb22(), pauses, relevé ? relevé->Écart : -1 });
    }
    // Counts every yield. The optional hook lets a test inspect the record in the middle of the
    // search.
    void rendLaMain() override
    {
        ++pauses;
        if (aChaquePause)
            aChaquePause();
    }

    std::vector<Presentation> presentations;
    int pauses = 0;
    // Left null unless a test attaches the record it passes to ChiffresCherche. Only then do
    // snapshots carry a real Écart.
    const RechercheChiffres::ResultatSolveur* relevé = nullptr;
    std::function<void()> aChaquePause;

private:
    // Held by reference, so the spy must not outlive the solver it watches.
    const RechercheChiffres::Solveur& solveur_;
};

} // namespace

class TestSolveur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesPlaquesSontTrieesDuPlusGrandAuPlusPetit_data();
    void lesPlaquesSontTrieesDuPlusGrandAuPlusPetit();
    void chaquePlaqueEstMontreeAvantSesPaires();
    void lesPremieresSolutionsDe75Et25SontReleveesDansLOrdre();
    void laPaireCentDixDonneSesQuatreEntreesDansLOrdre();
    void uneGrandePlaqueEncadreLaChaineQuiLaPrecede();
    void lesGardesDeLaPremiereEtapeLimitentLesPaires_data();
    void lesGardesDeLaPremiereEtapeLimitentLesPaires();
    void laPlusGrandeTableAQuatrePlaquesTientDansSaCapacite();
    void chaqueEntreeDesTablesSeDeveloppeEnSaValeur_data();
    void chaqueEntreeDesTablesSeDeveloppeEnSaValeur();
    void leChoixPrefereLeMoinsDePlaques_data();
    void leChoixPrefereLeMoinsDePlaques();
    void sansSolutionLeResultatLePlusProcheEstGarde_data();
    void sansSolutionLeResultatLePlusProcheEstGarde();
    void lEcartPasseSousLaCibleAvantLesPhasesDePaires_data();
    void lEcartPasseSousLaCibleAvantLesPhasesDePaires();
    void lesGrandsRelevesSontCompletsEtCoherents_data();
    void lesGrandsRelevesSontCompletsEtCoherents();
    void lesTablesSontRemisesAZeroDUnTirageALAutre();
};

void TestSolveur::lesPlaquesSontTrieesDuPlusGrandAuPlusPetit_data()
{
    QTest::addColumn<QList<int>>("tirees");
    QTest::addColumn<QList<int>>("triees");
    QTest::newRow("exemple du jeu")
        << QList { 3, 100, 7, 3, 50, 9 } << QList { 100, 50, 9, 7, 3, 3 };
    QTest::newRow("déjà triées") << QList { 75, 50, 10, 8, 2, 1 } << QList { 75, 50, 10, 8, 2, 1 };
    QTest::newRow("à l'envers") << QList { 1, 2, 3, 4, 5, 6 } << QList { 6, 5, 4, 3, 2, 1 };
    QTest::newRow("doubles") << QList { 5, 10, 5, 10, 1, 1 } << QList { 10, 10, 5, 5, 1, 1 };
}

void TestSolveur::lesPlaquesSontTrieesDuPlusGrandAuPlusPetit()
{
    QFETCH(QList<int>, tirees);
    QFETCH(QList<int>, triees);
    std::array<std::int32_t, 7> p {};
    std::copy(tirees.begin(), tirees.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    Espion espion(solveur);
    // The search reorders p in place, which is why the array itself is read back after the call.
    cherche(solveur, p, 500, &espion);
    QCOMPARE(QList<int>(p.begin() + 1, p.end()), triees);
}

void TestSolveur::chaquePlaqueEstMontreeAvantSesPaires()
{
    RechercheChiffres::Solveur solveur;
    Espion espion(solveur);
    auto p = plaques({ 75, 25, 10, 9, 8, 7 });
    cherche(solveur, p, 100, &espion);

    const auto& vues = espion.presentations;
    // One snapshot per plaque, and the first plaque is shown before any pause has happened.
    QCOMPARE(vues.size(), std::size_t(6));
    QCOMPARE(vues[0].pausesAvant, 0);
    for (int i = 1; i <= 6; ++i) {
        const Espion::Presentation& vue = vues[i - 1];
        QCOMPARE(vue.position, i);
        // Les entrées à deux plaques déjà faites sont exactement celles des plaques précédentes.
        int avant = 0;
        // Counts the two-plaque entries whose first plaque lies before position i, that is,
        // entries built from earlier plaques.
        for (int k = 1; k <= solveur.Nb1(); ++k)
            avant += solveur.Indice1(k)[0] < i ? 1 : 0;
        QCOMPARE(vue.Nb1, avant);
        if (i < 6) {
            // Une pause avant chaque paire, puis une par position sous chaque entrée formée.
            const int formees = vues[i].Nb1 - vue.Nb1;
            // Between plaque i and plaque i+1 there is one pause per pair with a later plaque,
            // plus six per entry formed. For example, at i = 1 with f new entries this gives 5 +
            // 6f pauses.
            QCOMPARE(vues[i].pausesAvant - vue.pausesAvant, (6 - i) + 6 * formees);
        }
    }
    // La sixième plaque n'est montrée qu'à la fin des chaînes, avant les paires de paires.
    const Espion::Presentation& derniere = vues[5];
    QCOMPARE(derniere.Nb1, solveur.Nb1());
    QCOMPARE(derniere.Nb2, solveur.Nb2());
    QCOMPARE(derniere.Nb3, solveur.Nb3());
    QCOMPARE(derniere.Nb22, 0);
    // Puis une pause par pas de la boucle extérieure de chaque phase de paires.
    const int phases = (solveur.Nb1() - 1) + 3 * solveur.Nb1() + (solveur.Nb2() - 1);
    QCOMPARE(espion.pauses - derniere.pausesAvant, phases);
}

void TestSolveur::lesPremieresSolutionsDe75Et25SontReleveesDansLOrdre()
{
    RechercheChiffres::Solveur solveur;
    Espion espion(solveur);
    RechercheChiffres::ResultatSolveur relevé;
    relevé.remetAZero();
    espion.relevé = &relevé;
    int choixApresTrois = 0, plaquesApresTrois = 0;
    // The hook captures the choice and its plaque count once, at the first pause where at least
    // three solutions have been recorded.
    espion.aChaquePause = [&] {
        if (relevé.NbSolutions >= 3 && choixApresTrois == 0) {
            choixApresTrois = relevé.SolutionChoisie;
            plaquesApresTrois = relevé.PlaquesSolution;
        }
    };
    auto p = plaques({ 75, 25, 10, 9, 8, 7 });
    solveur.ChiffresCherche(p, 100, relevé, &espion);

    // Sous la division de 75 par 25, la chaîne passe par 10 avant 9 et 7 : deux solutions à cinq
    // plaques précèdent la première à quatre, qui est choisie ; les suivantes, à cinq et six
    // plaques, ne changent pas le choix.
    QCOMPARE(relevé.SolutionTexte[1], std::string("75 / 25 + 10 * 7 + 9"));
    // Texts are read left to right. Here 75 / 25 = 3 and 9 / 3 = 3, then 3 + 7 = 10 and 10 × 10 =
    // 100.
    QCOMPARE(relevé.SolutionTexte[2], std::string("9 / (75 / 25) + 7 * 10"));
    QCOMPARE(relevé.SolutionTexte[3], std::string("75 / 25 + 7 * 10"));
    // The third solution uses four plaques, against five for the first two, so it takes over the
    // choice.
    QCOMPARE(choixApresTrois, 3);
    QCOMPARE(plaquesApresTrois, 4);
    // La somme 75 + 25 vient après tout ce qui part de 75 / 25, 75 * 25 et 75 - 25.
    QCOMPARE(relevé.SolutionChoisie, 7);
    QCOMPARE(relevé.SolutionTexte[7], std::string("75 + 25"));
    QCOMPARE(int(relevé.PlaquesSolution), 2);
    // Every earlier solution uses at least four plaques, which is why none of them could stay
    // chosen against 75 + 25.
    for (int k = 1; k < 7; ++k)
        QVERIFY2(plaquesDuTexte(relevé.SolutionTexte[k]) >= 4, relevé.SolutionTexte[k].c_str());
    QCOMPARE(int(relevé.Écart), 0);
}

void TestSolveur::laPaireCentDixDonneSesQuatreEntreesDansLOrdre()
{
    RechercheChiffres::Solveur solveur;
    Espion espion(solveur);
    RechercheChiffres::ResultatSolveur relevé;
    relevé.remetAZero();
    espion.relevé = &relevé;
    // Relevé vu à la première pause qui suit chaque nouvelle entrée à deux plaques.
    std::vector<RechercheChiffres::ResultatSolveur> vus;
    espion.aChaquePause = [&] {
        // Stops taking snapshots once a fifth two-plaque entry exists, so it keeps at most one
        // snapshot per entry of the pair (100, 10).
        if (static_cast<int>(vus.size()) < solveur.Nb1() && solveur.Nb1() <= 4)
            vus.push_back(relevé);
    };
    auto p = plaques({ 100, 10, 9, 5, 2, 1 });
    solveur.ChiffresCherche(p, 110, relevé, &espion);

    // The four entries of the first pair come in the order division, multiplication, subtraction,
    // addition, each indexed to positions 1 and 2.
    const std::int64_t valeurs[] = { 10, 1000, 90, 110 };
    const char* textes[] = { "100 / 10", "100 * 10", "100 - 10", "100 + 10" };
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(solveur.Valeur1(k), valeurs[k - 1]);
        QCOMPARE(solveur.Calcul1(k), std::string(textes[k - 1]));
        QCOMPARE(solveur.Indice1(k), (std::array<int, 2> { 1, 2 }));
    }
    QCOMPARE(vus.size(), std::size_t(4));
    // 10 n'est pas examiné : rien n'est encore retenu, même pas comme résultat proche.
    QCOMPARE(int(vus[0].Écart), 1000);
    QCOMPARE(int(vus[0].PlaquesProche), 10);
    // 110 est examiné dès sa formation et devient la solution choisie.
    QCOMPARE(vus[3].SolutionTexte[vus[3].NbSolutions], std::string("100 + 10"));
    QCOMPARE(vus[3].SolutionChoisie, vus[3].NbSolutions);
    QCOMPARE(int(vus[3].PlaquesSolution), 2);
}

void TestSolveur::uneGrandePlaqueEncadreLaChaineQuiLaPrecede()
{
    RechercheChiffres::Solveur solveur;
    auto p = plaques({ 100, 8, 7, 3, 2, 1 });
    cherche(solveur, p, 500);
    // 8 / 2 vaut 4 ; avec la plaque 100, plus grande, la chaîne passe entre parenthèses derrière
    // elle : la division puis la soustraction, dans cet ordre.
    int k = 1;
    // Scans the three-plaque table for the text. If it is absent, k ends at Nb2 + 1.
    while (k <= solveur.Nb2() && solveur.Calcul2(k) != "100 / (8 / 2)")
        ++k;
    // Requiring k below Nb2 also makes k + 1 a valid entry for the next comparison.
    QVERIFY(k < solveur.Nb2());
    QCOMPARE(solveur.Valeur2(k), std::int64_t(25));
    QCOMPARE(solveur.Calcul2(k + 1), std::string("100 - (8 / 2)"));
    QCOMPARE(solveur.Valeur2(k + 1), std::int64_t(96));
    // In the sorted draw 100 8 7 3 2 1, plaque 8 is at position 2, plaque 2 at position 5 and
    // plaque 100 at position 1. The chain's plaques come first and the big plaque comes last.
    QCOMPARE(solveur.Indice2(k), (std::array<int, 3> { 2, 5, 1 }));
}

void TestSolveur::lesGardesDeLaPremiereEtapeLimitentLesPaires_data()
{
    QTest::addColumn<QList<int>>("tirage");
    QTest::addColumn<int>("Nb1");
    // 5 5 : ÷ × + ; 5 2 : × − + (quatre fois) ; 5 1 : − + (quatre fois) ; 2 2 : ÷ × + ;
    // 2 1 : − + (quatre fois) ; 1 1 : + seulement.
    QTest::newRow("doubles et uns") << QList { 5, 5, 2, 2, 1, 1 } << 35;
    // Quinze paires à trois opérations, plus onze divisions justes.
    QTest::newRow("toutes différentes") << QList { 100, 75, 50, 25, 10, 5 } << 56;
}

void TestSolveur::lesGardesDeLaPremiereEtapeLimitentLesPaires()
{
    QFETCH(QList<int>, tirage);
    QFETCH(int, Nb1);
    std::array<std::int32_t, 7> p {};
    std::copy(tirage.begin(), tirage.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    cherche(solveur, p, 999);
    // For 5 5 2 2 1 1 the row counts add up to 3 + 12 + 8 + 3 + 8 + 1 = 35.
    QCOMPARE(solveur.Nb1(), Nb1);
    for (int k = 1; k <= solveur.Nb1(); ++k) {
        // Positions refer to the sorted array, so p[j] is the second plaque of the pair, never
        // larger than p[i].
        const auto [i, j] = solveur.Indice1(k);
        const std::string texte = solveur.Calcul1(k);
        // Ni multiplication ni division par 1, ni différence nulle.
        QVERIFY2(
            !(p[j] == 1
                && (texte.find('*') != std::string::npos || texte.find('/') != std::string::npos)),
            texte.c_str());
        // No entry is below 1, so a difference of two equal plaques is never kept.
        QVERIFY2(solveur.Valeur1(k) >= 1, texte.c_str());
    }
}

void TestSolveur::laPlusGrandeTableAQuatrePlaquesTientDansSaCapacite()
{
    RechercheChiffres::Solveur solveur;
    auto p = plaques({ 100, 50, 10, 10, 5, 5 });
    cherche(solveur, p, 100);
    // 8876 three-plaque entries for this draw. The other tables must stay within the sizes checked
    // below.
    QCOMPARE(solveur.Nb3(), 8876);
    QVERIFY(solveur.Nb1() <= 60);
    QVERIFY(solveur.Nb2() <= 1000);
    QVERIFY(solveur.Nb22() <= 4000);
}

void TestSolveur::chaqueEntreeDesTablesSeDeveloppeEnSaValeur_data()
{
    QTest::addColumn<QList<int>>("tirage");
    QTest::newRow("75 25 10 9 8 7") << QList { 75, 25, 10, 9, 8, 7 };
    QTest::newRow("100 50 10 10 5 5") << QList { 100, 50, 10, 10, 5, 5 };
    QTest::newRow("7 6 3 2 1 1") << QList { 7, 6, 3, 2, 1, 1 };
}

void TestSolveur::chaqueEntreeDesTablesSeDeveloppeEnSaValeur()
{
    QFETCH(QList<int>, tirage);
    std::array<std::int32_t, 7> p {};
    std::copy(tirage.begin(), tirage.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    cherche(solveur, p, 999);

    // Le texte d'une entrée s'écrit à la demande : il doit redonner sa valeur et ses plaques.
    const auto verifie = [&](const std::string& texte, std::int64_t valeur, auto positions) {
        const auto lignes = Developpement::developpe(texte);
        if (!lignes || lignes->empty() || lignes->back().résultat != valeur)
            return false;
        std::vector<std::int64_t> attendues;
        attendues.reserve(positions.size());
        for (const int position : positions)
            attendues.push_back(p[position]);
        auto lues = nombresDuTexte(texte);
        std::sort(attendues.begin(), attendues.end());
        std::sort(lues.begin(), lues.end());
        // After sorting, two equal neighbours would mean one plaque was used twice.
        std::sort(positions.begin(), positions.end());
        return lues == attendues
            && std::adjacent_find(positions.begin(), positions.end()) == positions.end();
    };
    for (int k = 1; k <= solveur.Nb1(); ++k)
        QVERIFY2(verifie(solveur.Calcul1(k), solveur.Valeur1(k), solveur.Indice1(k)),
            solveur.Calcul1(k).c_str());
    for (int k = 1; k <= solveur.Nb2(); ++k)
        QVERIFY2(verifie(solveur.Calcul2(k), solveur.Valeur2(k), solveur.Indice2(k)),
            solveur.Calcul2(k).c_str());
    for (int k = 1; k <= solveur.Nb3(); ++k)
        QVERIFY2(verifie(solveur.Calcul3(k), solveur.Valeur3(k), solveur.Indice3(k)),
            solveur.Calcul3(k).c_str());
    for (int k = 1; k <= solveur.Nb22(); ++k)
        QVERIFY2(verifie(solveur.Calcul22(k), solveur.Valeur22(k), solveur.Indice22(k)),
            solveur.Calcul22(k).c_str());
    // These single results carry no positions, so only the value of the developed text is checked.
    for (const auto& [texte, valeur] : { std::pair { solveur.Calcul4(), solveur.Valeur4() },
             std::pair { solveur.Calcul221(), solveur.Valeur221() },
             std::pair { solveur.Calcul23(), solveur.Valeur23() } }) {
        const auto lignes = Developpement::developpe(texte);
        QVERIFY2(lignes && lignes->back().résultat == valeur, texte.c_str());
    }
}

void TestSolveur::leChoixPrefereLeMoinsDePlaques_data()
{
    QTest::addColumn<QList<int>>("tirage");
    QTest::addColumn<int>("cible");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("choisie");
    QTest::addColumn<int>("plaques");
    // 75 + 25 (paire 1-4) est trouvée avant 50 + 50 (paire 2-3) : la dernière à deux plaques gagne.
    QTest::newRow("deux plaques : la dernière") << QList { 75, 50, 50, 25, 3, 1 } << 100 << ""
                                                << "50 + 50" << 2;
    // Left to right, 50 × 8 + 8 - 1 = 407 is found first with four plaques. 50 × 8 + 7 = 407 then
    // replaces it with three.
    QTest::newRow("quatre puis trois") << QList { 75, 50, 8, 8, 7, 1 } << 407 << "50 * 8 + 8 - 1"
                                       << "50 * 8 + 7" << 3;
}

void TestSolveur::leChoixPrefereLeMoinsDePlaques()
{
    QFETCH(QList<int>, tirage);
    QFETCH(int, cible);
    QFETCH(QString, premiere);
    QFETCH(QString, choisie);
    QFETCH(int, plaques);
    std::array<std::int32_t, 7> p {};
    std::copy(tirage.begin(), tirage.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    const RechercheChiffres::ResultatSolveur r
        = cherche(solveur, p, static_cast<std::int16_t>(cible));
    // An empty string means the row does not pin down the first solution.
    if (!premiere.isEmpty())
        QCOMPARE(QString::fromStdString(r.SolutionTexte[1]), premiere);
    QCOMPARE(QString::fromStdString(r.SolutionTexte[r.SolutionChoisie]), choisie);
    QCOMPARE(int(r.PlaquesSolution), plaques);
    if (plaques == 2) {
        // Une autre solution à deux plaques existe, plus tôt dans le relevé.
        const auto autre
            = std::find_if(r.SolutionTexte.begin() + 1, r.SolutionTexte.begin() + r.SolutionChoisie,
                [](const std::string& t) { return plaquesDuTexte(t) == 2; });
        QVERIFY(autre != r.SolutionTexte.begin() + r.SolutionChoisie);
    }
}

void TestSolveur::sansSolutionLeResultatLePlusProcheEstGarde_data()
{
    QTest::addColumn<QList<int>>("tirage");
    QTest::addColumn<int>("cible");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("plaques");
    QTest::addColumn<QString>("remplace");
    // 477 vaudrait autant que 479 ; à plaques égales, le premier trouvé reste.
    QTest::newRow("égalité à six plaques")
        << QList { 9, 7, 5, 5, 3, 1 } << 478 << 479 << "7 * 5 * 3 - 9 * 5 - 1" << 6 << "";
    // 396 est d'abord trouvé avec six plaques, puis remplacé par le même écart en cinq.
    QTest::newRow("moins de plaques à égalité")
        << QList { 100, 25, 25, 10, 6, 5 } << 397 << 396 << "10 + 6 * 25 - (100 / 25)" << 5
        << "100 - 25 * 5 + 25 - 10 + 6";
    // Left to right, 2 + 1 = 3, × (2 + 1) = 9, × 3 = 27, × 3 = 81. That uses all six plaques and
    // is still the closest to 999.
    QTest::newRow("très loin") << QList { 3, 3, 2, 2, 1, 1 } << 999 << 81
                               << "2 + 1 * (2 + 1) * 3 * 3" << 6 << "";
}

void TestSolveur::sansSolutionLeResultatLePlusProcheEstGarde()
{
    QFETCH(QList<int>, tirage);
    QFETCH(int, cible);
    QFETCH(int, valeur);
    QFETCH(QString, texte);
    QFETCH(int, plaques);
    QFETCH(QString, remplace);
    std::array<std::int32_t, 7> p {};
    std::copy(tirage.begin(), tirage.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    Espion espion(solveur);
    RechercheChiffres::ResultatSolveur r;
    r.remetAZero();
    QStringList vus;
    // Appends the near text whenever it changes between pauses, so vus ends with the succession of
    // near results.
    espion.aChaquePause = [&] {
        const QString proche = QString::fromStdString(r.SolutionTexte[0]);
        if (vus.isEmpty() || vus.back() != proche)
            vus.append(proche);
    };
    solveur.ChiffresCherche(p, static_cast<std::int16_t>(cible), r, &espion);
    QCOMPARE(r.NbSolutions, 0);
    QCOMPARE(r.SolutionChoisie, 0);
    // These are the values a search with no exact solution leaves in the choice fields. The near
    // result is then read from slot 0.
    QCOMPARE(int(r.PlaquesSolution), 10);
    QCOMPARE(r.SolutionValeur[0], valeur);
    QCOMPARE(int(r.Écart), std::abs(valeur - cible));
    QCOMPARE(QString::fromStdString(r.SolutionTexte[0]), texte);
    QCOMPARE(int(r.PlaquesProche), plaques);
    if (!remplace.isEmpty()) {
        QVERIFY(vus.size() >= 2);
        // The entry before the last in vus is the near text that the final one replaced.
        QCOMPARE(vus[vus.size() - 2], remplace);
    }
}

void TestSolveur::lEcartPasseSousLaCibleAvantLesPhasesDePaires_data()
{
    QTest::addColumn<QList<int>>("tirage");
    QTest::addColumn<int>("cible");
    QTest::newRow("petites plaques, grande cible") << QList { 1, 1, 2, 2, 3, 3 } << 999;
    QTest::newRow("grandes plaques, petite cible") << QList { 100, 75, 75, 50, 50, 25 } << 100;
    QTest::newRow("grandes plaques, grande cible") << QList { 100, 75, 75, 50, 50, 25 } << 999;
}

void TestSolveur::lEcartPasseSousLaCibleAvantLesPhasesDePaires()
{
    // Les soustractions des phases de paires et des dernières étapes ne sont pas gardées :
    // seul un écart déjà inférieur à la cible empêche d'y relever zéro ou un négatif.
    QFETCH(QList<int>, tirage);
    QFETCH(int, cible);
    std::array<std::int32_t, 7> p {};
    std::copy(tirage.begin(), tirage.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    Espion espion(solveur);
    RechercheChiffres::ResultatSolveur relevé;
    relevé.remetAZero();
    espion.relevé = &relevé;
    solveur.ChiffresCherche(p, static_cast<std::int16_t>(cible), relevé, &espion);
    // The last snapshot is taken when the sixth plaque is shown, just before the pair phases, so
    // the Écart must already be below the target there.
    QVERIFY(espion.presentations.back().Écart < cible);
    // A near value below 1 is accepted only when PlaquesProche is still 10.
    QVERIFY(relevé.SolutionValeur[0] >= 1 || relevé.PlaquesProche == 10);
}

void TestSolveur::lesGrandsRelevesSontCompletsEtCoherents_data()
{
    QTest::addColumn<QList<int>>("tirage");
    QTest::addColumn<int>("cible");
    QTest::addColumn<int>("NbSolutions");
    // Sans plafond, chaque solution rencontrée est gardée.
    QTest::newRow("50 8 8 4 2 2 / 400") << QList { 50, 8, 8, 4, 2, 2 } << 400 << 4715;
    QTest::newRow("50 50 10 10 5 5 / 100") << QList { 50, 50, 10, 10, 5, 5 } << 100 << 16805;
    QTest::newRow("10 10 5 5 2 2 / 100") << QList { 10, 10, 5, 5, 2, 2 } << 100 << 9409;
}

void TestSolveur::lesGrandsRelevesSontCompletsEtCoherents()
{
    QFETCH(QList<int>, tirage);
    QFETCH(int, cible);
    QFETCH(int, NbSolutions);
    std::array<std::int32_t, 7> p {};
    std::copy(tirage.begin(), tirage.end(), p.begin() + 1);
    RechercheChiffres::Solveur solveur;
    const RechercheChiffres::ResultatSolveur r
        = cherche(solveur, p, static_cast<std::int16_t>(cible));
    QCOMPARE(r.NbSolutions, NbSolutions);
    // Slot 0 holds the near result, so the text vector has at least one more element than the
    // solution count.
    QVERIFY(static_cast<int>(r.SolutionTexte.size()) > r.NbSolutions);
    for (int k = 1; k <= r.NbSolutions; ++k) {
        // Every recorded solution, from slot 1 up to NbSolutions, must carry exactly the target
        // value.
        QCOMPARE(r.SolutionValeur[k], cible);
        QVERIFY(!r.SolutionTexte[k].empty());
    }
    QVERIFY(r.SolutionChoisie >= 1 && r.SolutionChoisie <= r.NbSolutions);
    // The stored plaque count of the choice must agree with the number of plaques read back from
    // its text.
    QCOMPARE(int(r.PlaquesSolution), plaquesDuTexte(r.SolutionTexte[r.SolutionChoisie]));
}

void TestSolveur::lesTablesSontRemisesAZeroDUnTirageALAutre()
{
    RechercheChiffres::Solveur solveur;
    auto gros = plaques({ 100, 50, 10, 10, 5, 5 });
    // The large draw fills the tables first. If any entry were left over, the small draw below
    // would differ from the one on a fresh solver.
    cherche(solveur, gros, 100);
    auto petit = plaques({ 1, 1, 2, 2, 3, 3 });
    const RechercheChiffres::ResultatSolveur r = cherche(solveur, petit, 999);
    RechercheChiffres::Solveur neuf;
    auto memes = plaques({ 1, 1, 2, 2, 3, 3 });
    const RechercheChiffres::ResultatSolveur attendu = cherche(neuf, memes, 999);
    QCOMPARE(solveur.Nb3(), neuf.Nb3());
    QCOMPARE(solveur.Nb22(), neuf.Nb22());
    QCOMPARE(r.SolutionTexte[0], attendu.SolutionTexte[0]);
    QCOMPARE(int(r.Écart), int(attendu.Écart));
}

// The solver tests run without a QApplication, with the spy standing in for the window's
// callbacks.
QTEST_APPLESS_MAIN(TestSolveur)
#include "test_solveur.moc"
