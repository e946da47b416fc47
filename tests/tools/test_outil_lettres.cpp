// L'outil « quarnel-solveur lettres » tel qu'on le lance : Dico.txt trouvé à côté de
// l'exécutable, un processus pour des milliers de tirages, lignes fautives signalées.
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "LanceSolveur.h"

// Runs the built quarnel-solveur binary through lance and checks the lettres subcommand from the
// outside: arguments, stdin batches, errors, help and levels.
class TestOutilLettres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTirageEnArgumentDonneSesMotsDansLOrdreDuJeu()
    {
        const Sortie s = lance({ "lettres", "MASCARADE" });
        QCOMPARE(s.code, 0);
        QCOMPARE(s.erreurs, QString());
        const QStringList mots = s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(mots.size() > 2);
        // Longest words come first. The two nine-letter anagrams lead, and the list ends on a
        // two-letter word.
        QCOMPARE(mots.mid(0, 2), QStringList({ "camarades", "mascarade" }));
        QCOMPARE(mots.back().size(), 2);
    }

    void lOptionPeutPrecederLaSousCommande()
    {
        const Sortie avant = lance({ "--json", "lettres", "MASCARADE" });
        const Sortie apres = lance({ "lettres", "--json", "MASCARADE" });
        QCOMPARE(avant.code, 0);
        // An option is accepted before or after the subcommand name, and both placements give
        // identical output.
        QCOMPARE(avant.sortie, apres.sortie);
        // The tirage is echoed in lowercase although it was given in capitals.
        QVERIFY(avant.sortie.startsWith(QStringLiteral("{\"tirage\":\"mascarade\"")));
    }

    void unLotEntierPasseDansUnSeulProcessus()
    {
        QByteArray entree;
        const QByteArrayList tirages { "taperions", "mascarade", "kwxyzjqvb", "crabelots" };
        // The thousand lines cycle through four tirages, so line i and line i + 4 of the output
        // must be equal.
        for (int i = 0; i < 1000; ++i)
            entree += tirages[i % tirages.size()] + '\n';
        entree.insert(0, "abc\n");
        const Sortie s = lance({ "lettres", "--json" }, entree);
        QCOMPARE(s.code, 1);
        QCOMPARE(s.erreurs,
            QStringLiteral("quarnel-solveur lettres : ligne 1 : il faut neuf lettres, par "
                           "exemple « ABCDEFGHI » (3 lue(s))\n"));
        const QStringList lignes = s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The rejected line produces no output line, so exactly one thousand remain.
        QCOMPARE(lignes.size(), 1000);
        for (int i = 0; i < 4; ++i) {
            const QJsonObject o = QJsonDocument::fromJson(lignes[i].toUtf8()).object();
            QCOMPARE(o["tirage"].toString(), QString::fromLatin1(tirages[i]));
            QCOMPARE(lignes[i + 4], lignes[i]);
        }
        QCOMPARE(
            QJsonDocument::fromJson(lignes[0].toUtf8()).object()["mots"].toArray().size(), 920);
        // A tirage with no word still gets a full object, with an empty list and an empty computer
        // word.
        QCOMPARE(lignes[2],
            QStringLiteral("{\"tirage\":\"kwxyzjqvb\",\"mots\":[],\"ordinateur\":{\"mot\":\"\"}}"));
    }

    void lAideGeneraleNommeLaSousCommande()
    {
        const Sortie s = lance({ "--aide" });
        QCOMPARE(s.code, 0);
        QVERIFY(s.sortie.contains(QStringLiteral("quarnel-solveur lettres [--json]")));
        QVERIFY(s.sortie.contains(QStringLiteral("quarnel-solveur chiffres")));
    }

    // À chaque niveau, le mot de l'ordinateur est le premier des mots trouvés que sa part
    // de la table des rangs (posée à côté de l'outil) contient ; en clair, une ligne le dit.
    void aChaqueNiveauLePremierMotConnu()
    {
        // Each non-empty line of rangs.txt holds one word, and a word's rank is its line number
        // counted from 1.
        QFile fichier(QStringLiteral(QUARNEL_BIN_DIR "/rangs.txt"));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QHash<QString, int> rangs;
        for (const QByteArray& ligne : fichier.readAll().split('\n')) {
            if (!ligne.isEmpty())
                rangs.insert(QString::fromLatin1(ligne), int(rangs.size()) + 1);
        }
        const QByteArray entree = "taperions\nmascarade\nkwxyzjqvb\neaitrsnlo\nzythumsax\n";
        const std::pair<const char*, int> niveaux[]
            = { { "confirme", 40000 }, { "amateur", 20000 }, { "debutant", 8000 } };
        for (const auto& [niveau, connus] : niveaux) {
            const Sortie s = lance({ "lettres", "--json", "--niveau", niveau }, entree);
            QCOMPARE(s.code, 0);
            for (const QString& ligne : s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QJsonObject o = QJsonDocument::fromJson(ligne.toUtf8()).object();
                QString attendu;
                for (const auto& mot : o[QStringLiteral("mots")].toArray()) {
                    const int rang = rangs.value(mot.toString());
                    // The expected computer word is the first found word within the level's ranks,
                    // and stays empty when none qualifies.
                    if (rang > 0 && rang <= connus) {
                        attendu = mot.toString();
                        break;
                    }
                }
                QCOMPARE(
                    o[QStringLiteral("ordinateur")].toObject()[QStringLiteral("mot")].toString(),
                    attendu);
            }
        }
        // The --niveau=valeur form is accepted too, and plain output names the level on the
        // computer's line.
        const Sortie clair = lance({ "lettres", "--niveau=debutant", "kwxyzjqvb" });
        QCOMPARE(clair.sortie,
            QStringLiteral("(aucun mot)\nOrdinateur (niveau debutant) : aucun mot\n"));
    }
};

QTEST_GUILESS_MAIN(TestOutilLettres)
#include "test_outil_lettres.moc"
