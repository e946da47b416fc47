// Tests de l'outil « quarnel-solveur chiffres » : réponses en clair et en JSON, lignes fautives.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "LanceSolveur.h"
#include "OutilsChiffres.h"

class TestOutilSolveur : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTirageEnArgumentsEstResoluEnClair();
    void sansSolutionLOutilDonneLePlusProche();
    void chaqueLigneDeLEntreeRecoitSaReponseJson();
    void unAppelFautifEstRefuse_data();
    void unAppelFautifEstRefuse();
    void aChaqueNiveauLaReponseDuPlafond();
    void leNiveauSeDitEnClair();
};

void TestOutilSolveur::unTirageEnArgumentsEstResoluEnClair()
{
    // The arguments are six plates followed by the target. Exit code 0 means a solution was found
    // and printed, and each developed line stands on its own line.
    const Sortie s = lance({ "chiffres", "75", "25", "10", "9", "8", "7", "100" });
    QCOMPARE(s.code, 0);
    QVERIFY2(s.sortie.contains(QStringLiteral("\n75 + 25 = 100\n")), qPrintable(s.sortie));
    QVERIFY2(s.sortie.contains(QStringLiteral("Solutions distinctes : ")), qPrintable(s.sortie));
    QVERIFY(!s.sortie.contains(QStringLiteral("AUCUNE SOLUTION !")));
}

void TestOutilSolveur::sansSolutionLOutilDonneLePlusProche()
{
    // 999 cannot be reached from 3 3 2 2 1 1. The closest is (2 + 1) × (2 + 1) × 3 × 3 = 81, and
    // the tool still exits with 0.
    const Sortie s = lance({ "chiffres", "3", "3", "2", "2", "1", "1", "999" });
    QCOMPARE(s.code, 0);
    QVERIFY2(s.sortie.contains(QStringLiteral("AUCUNE SOLUTION !")), qPrintable(s.sortie));
    // 2 + 1 * (2 + 1) * 3 * 3, développé en lignes.
    QVERIFY2(s.sortie.contains(QStringLiteral("\n27 * 3 = 81\n")), qPrintable(s.sortie));
    QVERIFY2(s.sortie.contains(QStringLiteral("Solutions distinctes : 0")), qPrintable(s.sortie));
}

void TestOutilSolveur::chaqueLigneDeLEntreeRecoitSaReponseJson()
{
    const QByteArray entree = "75 25 10 9 8 7 100\n"
                              "75 25 10 9 8 100\n"
                              "\n"
                              "3 100 7 3 50 9 999\n"
                              "1 2 3 4 5 6 1000\n"
                              "1 2 3 4 5 six 500\n"
                              "5 5 5 1 2 3 400\n"
                              "100 100 1 2 3 4 400\n"
                              "3 3 2 2 1 1 999\n";
    const Sortie s = lance({ "chiffres", "--json" }, entree);
    // The code is 1 because some lines are rejected, even though the valid lines are still
    // answered.
    QCOMPARE(s.code, 1);

    const QStringList lignes = s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There is exactly one JSON object per valid line, and none for the faulty or empty ones.
    QCOMPARE(lignes.size(), 3);
    QList<QJsonObject> objets;
    for (const QString& ligne : lignes) {
        QJsonParseError erreur;
        const QJsonDocument doc = QJsonDocument::fromJson(ligne.toUtf8(), &erreur);
        QVERIFY2(erreur.error == QJsonParseError::NoError, qPrintable(ligne));
        objets << doc.object();
    }

    const QJsonObject premier = objets[0];
    QCOMPARE(premier[QStringLiteral("plaques")].toArray(), QJsonArray({ 75, 25, 10, 9, 8, 7 }));
    QCOMPARE(premier[QStringLiteral("cible")].toInt(), 100);
    const QJsonArray solutions = premier[QStringLiteral("solutions")].toArray();
    QCOMPARE(premier[QStringLiteral("nb_solutions")].toInt(), solutions.size());
    const int choisie = premier[QStringLiteral("solution_choisie")].toInt();
    // solution_choisie counts from 1, and the chosen solution, 75 + 25, takes two plates.
    QCOMPARE(solutions[choisie - 1].toString(), QStringLiteral("75 + 25"));
    QCOMPARE(premier[QStringLiteral("plaques_solution")].toInt(), 2);
    QCOMPARE(premier[QStringLiteral("ecart")].toInt(), 0);
    // The first entry listed is another exact solution, not the chosen one.
    QCOMPARE(solutions[0].toString(), QStringLiteral("75 / 25 + 10 * 7 + 9"));

    // Les plaques sortent triées.
    QCOMPARE(objets[1][QStringLiteral("plaques")].toArray(), QJsonArray({ 100, 50, 9, 7, 3, 3 }));

    const QJsonObject dernier = objets[2];
    QCOMPARE(dernier[QStringLiteral("nb_solutions")].toInt(), 0);
    QCOMPARE(dernier[QStringLiteral("plaques_solution")].toInt(), 10);
    // The gap is 918 = 999 − 81. The closest value is described in the proche object, while the
    // solutions list stays empty.
    QCOMPARE(dernier[QStringLiteral("ecart")].toInt(), 918);
    const QJsonObject proche = dernier[QStringLiteral("proche")].toObject();
    QCOMPARE(proche[QStringLiteral("valeur")].toInt(), 81);
    QCOMPARE(proche[QStringLiteral("texte")].toString(), QStringLiteral("2 + 1 * (2 + 1) * 3 * 3"));
    QCOMPARE(proche[QStringLiteral("plaques")].toInt(), 6);
    QVERIFY(dernier[QStringLiteral("solutions")].toArray().isEmpty());

    // Chaque ligne fautive est signalée avec son numéro ; la ligne vide est ignorée.
    for (const int numero : { 2, 5, 6, 7, 8 })
        QVERIFY2(
            s.erreurs.contains(QStringLiteral("ligne %1 :").arg(numero)), qPrintable(s.erreurs));
    QVERIFY(!s.erreurs.contains(QStringLiteral("ligne 3 :")));
    QVERIFY(s.erreurs.contains(QStringLiteral("« six » n'est pas un nombre")));
    QVERIFY(s.erreurs.contains(QStringLiteral("la cible 1000 n'est pas entre 100 et 999")));
}

void TestOutilSolveur::unAppelFautifEstRefuse_data()
{
    // Code 2 is for a malformed call: no subcommand, an unknown subcommand or an unknown option.
    // Code 1 is for a bad draw: five plates only, or a target of 99.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("sans sous-commande") << QStringList {} << 2;
    QTest::newRow("sous-commande inconnue") << QStringList { "dames" } << 2;
    QTest::newRow("option inconnue") << QStringList { "chiffres", "--vite" } << 2;
    QTest::newRow("six nombres") << QStringList { "chiffres", "1", "2", "3", "4", "5", "100" } << 1;
    QTest::newRow("cible trop petite")
        << QStringList { "chiffres", "1", "2", "3", "4", "5", "6", "99" } << 1;
}

void TestOutilSolveur::unAppelFautifEstRefuse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const Sortie s = lance(arguments);
    QCOMPARE(s.code, code);
    // A rejected call writes nothing to standard output, only to standard error.
    QVERIFY(s.sortie.isEmpty());
    QVERIFY(!s.erreurs.isEmpty());
}

// L'objet « ordinateur » de chaque réponse, à chaque niveau, face à l'essai de tous les
// calculs sur au plus 3, 4, 5 plaques (l'expert : la recherche complète, sans plafond).
void TestOutilSolveur::aChaqueNiveauLaReponseDuPlafond()
{
    // Twelve draws are made, always the same for seed 42. Each input line holds plates 1 to 6,
    // then the target.
    const std::vector<TirageTest> tirages = tiragesAuHasard(12, 42);
    QByteArray entree;
    for (const TirageTest& t : tirages) {
        for (int i = 1; i <= 6; ++i)
            entree += QByteArray::number(t.Plaques[i]) + ' ';
        entree += QByteArray::number(t.Cible) + '\n';
    }
    // Each level maps to a plate cap. expert uses 6, which gives the same answer as the uncapped
    // search.
    const std::pair<const char*, int> niveaux[]
        = { { "expert", 6 }, { "confirme", 5 }, { "amateur", 4 }, { "debutant", 3 } };
    for (const auto& [niveau, plaquesMax] : niveaux) {
        // The same input is given at every level. Only the ordinateur object is checked, against
        // meilleurNaif with the level's cap.
        const Sortie s = lance({ "chiffres", "--json", "--niveau", niveau }, entree);
        QCOMPARE(s.code, 0);
        const QStringList lignes = s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), int(tirages.size()));
        for (std::size_t k = 0; k < tirages.size(); ++k) {
            const QJsonObject o = QJsonDocument::fromJson(lignes[int(k)].toUtf8())
                                      .object()[QStringLiteral("ordinateur")]
                                      .toObject();
            const auto [écart, plaques] = OutilsChiffres::meilleurNaif(tirages[k], plaquesMax);
            // The gap is read with toInteger so that it compares with the 64-bit gap of
            // meilleurNaif.
            QCOMPARE(o[QStringLiteral("ecart")].toInteger(), écart);
            QCOMPARE(o[QStringLiteral("plaques")].toInt(), plaques);
            QCOMPARE(std::abs(o[QStringLiteral("valeur")].toInteger() - tirages[k].Cible), écart);
            QVERIFY(!o[QStringLiteral("texte")].toString().isEmpty());
        }
    }
}

void TestOutilSolveur::leNiveauSeDitEnClair()
{
    // The débutant level is capped at three plates: 50 + 50 = 100, then × 6 = 600, which is 42
    // from 642.
    const Sortie s
        = lance({ "chiffres", "--niveau", "debutant", "50", "50", "25", "10", "6", "5", "642" });
    QCOMPARE(s.code, 0);
    QVERIFY2(
        s.sortie.endsWith(QStringLiteral(
            "Ordinateur (niveau debutant) : 50 + 50 * 6 = 600, à 42 de la cible, 3 plaques\n")),
        qPrintable(s.sortie));
    // Sans l'option, rien de plus qu'avant.
    QVERIFY(!lance({ "chiffres", "50", "50", "25", "10", "6", "5", "642" })
                 .sortie.contains(QStringLiteral("Ordinateur")));
    const Sortie inconnu
        = lance({ "chiffres", "--niveau", "champion", "1", "2", "3", "4", "5", "6", "100" });
    // An unknown level is a malformed call, so the code is 2, with the level named in the error.
    QCOMPARE(inconnu.code, 2);
    QVERIFY(inconnu.erreurs.contains(QStringLiteral("niveau inconnu « champion »")));
}

QTEST_GUILESS_MAIN(TestOutilSolveur)
#include "test_outil_solveur.moc"
