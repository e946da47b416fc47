// « quarnel-solveur defi » : les tirages d'une date, en clair et en JSON, et les réponses de
// l'ordinateur, les mêmes que celles des sous-commandes « lettres » et « chiffres ».
#include "LanceSolveur.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestOutilDefi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The plain output is a header line and then four numbered rounds, letters and numbers in
    // turn. Comparing the exact text pins the draws for this date, so any change in the draws made
    // for a date shows up here.
    void lesTiragesDUneDate()
    {
        const Sortie s = lance({ "defi", "2026-12-13" });
        QCOMPARE(s.code, 0);
        QCOMPARE(s.sortie,
            QStringLiteral("Défi du 2026-12-13\n"
                           "1. Lettres : RRSIDRLOO\n"
                           "2. Chiffres : 8 6 75 100 5 2, cible 242\n"
                           "3. Lettres : RRAPISEOL\n"
                           "4. Chiffres : 4 10 3 9 2 7, cible 964\n"));
    }

    void lesSolutionsSontCellesDuSolveur()
    {
        // With --json each round comes out as one line holding one JSON object, hence the split on
        // newlines and the count of exactly four.
        const Sortie s = lance({ "defi", "--json", "--solutions", "2031-07-14" });
        QCOMPARE(s.code, 0);
        const QStringList lignes = s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QJsonObject o = QJsonDocument::fromJson(lignes[i].toUtf8()).object();
            QCOMPARE(o[QStringLiteral("defi")].toString(), QStringLiteral("2031-07-14"));
            QCOMPARE(o[QStringLiteral("tour")].toInt(), i + 1);
            const QJsonObject ordinateur = o[QStringLiteral("ordinateur")].toObject();
            // Even indices are rounds 1 and 3, the letter rounds; odd indices are the number
            // rounds, in the same order as the plain output.
            if (i % 2 == 0) {
                QCOMPARE(o[QStringLiteral("jeu")].toString(), QStringLiteral("lettres"));
                // The letters subcommand prints its best word on its first line, and the defi
                // answer must equal that line.
                const Sortie mots = lance({ "lettres", o[QStringLiteral("tirage")].toString() });
                QCOMPARE(ordinateur[QStringLiteral("mot")].toString(),
                    mots.sortie.section(QLatin1Char('\n'), 0, 0));
            } else {
                QCOMPARE(o[QStringLiteral("jeu")].toString(), QStringLiteral("chiffres"));
                // The plates and then the target are rebuilt as positional arguments: plates 8 6
                // 75 100 5 2 with target 242 would give "chiffres --json 8 6 75 100 5 2 242".
                QStringList tirage;
                for (const auto& p : o[QStringLiteral("plaques")].toArray())
                    tirage << QString::number(p.toInt());
                tirage << QString::number(o[QStringLiteral("cible")].toInt());
                const Sortie calcul = lance(QStringList { "chiffres", "--json" } + tirage);
                const QJsonObject complet
                    = QJsonDocument::fromJson(calcul.sortie.toUtf8()).object();
                // Only the gap to the target is compared between the two answers.
                QCOMPARE(ordinateur[QStringLiteral("ecart")].toInt(),
                    complet[QStringLiteral("ecart")].toInt());
            }
        }
    }

    // Each bad call must end with status 2, nothing on standard output, and an error text
    // containing the given fragment.
    void uneDateFautive_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("30 février")
            << QStringList { "defi", "2026-02-30" } << "n'est pas une date du calendrier";
        QTest::newRow("format") << QStringList { "defi", "13/12/2026" } << "AAAA-MM-JJ";
        QTest::newRow("sans date") << QStringList { "defi" } << "il faut une date";
        QTest::newRow("deux dates")
            << QStringList { "defi", "2026-12-13", "2026-12-14" } << "une seule date";
    }
    void uneDateFautive()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Sortie s = lance(arguments);
        QCOMPARE(s.code, 2);
        QVERIFY(s.sortie.isEmpty());
        // On failure, QVERIFY2 prints the whole error text.
        QVERIFY2(s.erreurs.contains(message), qPrintable(s.erreurs));
    }
};

QTEST_GUILESS_MAIN(TestOutilDefi)
#include "test_outil_defi.moc"
