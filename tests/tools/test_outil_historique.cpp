// « quarnel-solveur historique » sur une base écrite par le jeu : une ligne JSON par tour
// avec les noms des autres sorties du solveur, le CSV, le chemin de la base.
#include "Historique.h"
#include "LanceSolveur.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the quarnel-solveur "historique" subcommand as a separate process against a history base
// that the test fills through the game's own Historique API, then checks what the tool prints.
// initTestCase writes one letters round and then one numbers round into a base inside a temporary
// directory. Every later test reads that same file through chemin_, so initTestCase must run
// first, which QtTest does. The JSON test expects one object per round in insertion order, and the
// CSV test checks the header and the quoting. The last test checks where --chemin points, the exit
// code for a missing base and the exit code for an unknown option.
class TestOutilHistorique : public QObject {
    Q_OBJECT

    QTemporaryDir dossier_;
    // Path of the base built in dossier_, shared by every test. The file lives as long as the test
    // object that owns the temporary directory.
    QString chemin_;

private Q_SLOTS:
    void initTestCase()
    {
        // cheminDans maps a folder to the base file inside it. leCheminEtLesFautes uses the same
        // function to predict what --chemin prints.
        chemin_ = Historique::cheminDans(dossier_.path());
        Historique::Base base(chemin_, QStringLiteral("ecriture"));
        // The base must report Prete before rows can be added. QVERIFY stops the setup here if it
        // does not.
        QVERIFY(base.ouvre().etat == Historique::Ouverture::Etat::Prete);
        // Genre is left at its default, which the JSON test expects to come out as "lettres".
        ResultatTour l;
        l.tirage = "maisonset";
        l.motJoueur = "maisons";
        l.motOrdinateur = "samnites";
        l.motLePlusLong = "samnites";
        l.pointsJoueur = 7;
        l.pointsOrdinateur = 8;
        ResultatTour c;
        c.genre = ResultatTour::Genre::Chiffres;
        c.plaques = { 100, 8, 7, 6, 5, 3 };
        c.cible = 803;
        // The player's single step is stored as operands, operator and result, and must come back
        // as the text "100 * 8 = 800".
        c.lignes = { { 100, '*', 8, 800 } };
        c.valeurJoueur = 800;
        // The computer's answer is a plain expression. The tool must split it into two steps, 100
        // * 8 = 800 then 800 + 3 = 803, taken left to right.
        c.solutionOrdinateur = "100 * 8 + 3";
        c.valeurOrdinateur = 803;
        c.pointsJoueur = 4;
        c.pointsOrdinateur = 8;
        // Only this round has a défi. The letters round leaves it unset, which must come out as
        // JSON null.
        c.défi = "2026-12-13";
        QString erreur;
        // Both rows share one fixed timestamp, so nothing depends on the clock.
        const QDateTime quand(QDate(2026, 12, 13), QTime(21, 0));
        // ajoute reports failure through erreur. The letters row goes in first, and both readers
        // below rely on that order.
        QVERIFY(base.ajoute(Historique::depuisResultat(l, quand), erreur));
        QVERIFY(base.ajoute(Historique::depuisResultat(c, quand), erreur));
    }

    void uneLigneJsonParTour()
    {
        // lance runs the tool and returns its exit code, standard output and standard error.
        const Sortie s = lance({ "historique", "--base", chemin_ });
        QCOMPARE(s.code, 0);
        QCOMPARE(s.erreurs, QString());
        // SkipEmptyParts drops the trailing newline, so two rounds give exactly two entries.
        const QStringList lignes = s.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 2);
        const QJsonObject l = QJsonDocument::fromJson(lignes[0].toUtf8()).object();
        QCOMPARE(l[QStringLiteral("jeu")].toString(), QStringLiteral("lettres"));
        QCOMPARE(l[QStringLiteral("tirage")].toString(), QStringLiteral("maisonset"));
        QCOMPARE(l[QStringLiteral("joueur")].toObject()[QStringLiteral("mot")].toString(),
            QStringLiteral("maisons"));
        QCOMPARE(l[QStringLiteral("joueur")].toObject()[QStringLiteral("points")].toInt(), 7);
        QCOMPARE(l[QStringLiteral("ordinateur")].toObject()[QStringLiteral("mot")].toString(),
            QStringLiteral("samnites"));
        // The key must be present and null. An absent key would read as undefined and fail isNull.
        QVERIFY(l[QStringLiteral("defi")].isNull());
        const QJsonObject c = QJsonDocument::fromJson(lignes[1].toUtf8()).object();
        QCOMPARE(c[QStringLiteral("jeu")].toString(), QStringLiteral("chiffres"));
        QCOMPARE(c[QStringLiteral("plaques")].toArray(), QJsonArray({ 100, 8, 7, 6, 5, 3 }));
        QCOMPARE(c[QStringLiteral("cible")].toInt(), 803);
        const QJsonObject joueur = c[QStringLiteral("joueur")].toObject();
        QCOMPARE(joueur[QStringLiteral("valeur")].toInt(), 800);
        QCOMPARE(joueur[QStringLiteral("lignes")].toArray(), QJsonArray({ "100 * 8 = 800" }));
        const QJsonObject ordinateur = c[QStringLiteral("ordinateur")].toObject();
        QCOMPARE(ordinateur[QStringLiteral("points")].toInt(), 8);
        QCOMPARE(ordinateur[QStringLiteral("valeur")].toInt(), 803);
        // The computer's single expression is expanded into one string per step.
        QCOMPARE(ordinateur[QStringLiteral("lignes")].toArray(),
            QJsonArray({ "100 * 8 = 800", "800 + 3 = 803" }));
        QCOMPARE(c[QStringLiteral("defi")].toString(), QStringLiteral("2026-12-13"));
    }

    void enCsv()
    {
        const Sortie s = lance({ "historique", "--csv", "--base", chemin_ });
        QCOMPARE(s.code, 0);
        // CSV records end in CRLF. Splitting on it gives the header plus two rows, hence three.
        const QStringList lignes = s.sortie.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 3);
        // Only the start of the header is pinned, so columns after cible can change without
        // breaking this check.
        QVERIFY(lignes[0].startsWith(QStringLiteral("id,quand,jeu,tirage,plaques,cible,")));
        // Les lignes d'un calcul portent un point-virgule : le champ est entre guillemets.
        QVERIFY2(lignes[2].contains(QStringLiteral("\"100 * 8 = 800; 800 + 3 = 803\"")),
            qPrintable(lignes[2]));
    }

    void leCheminEtLesFautes()
    {
        // A raw QProcess is used so that XDG_DATA_HOME can point into the temporary directory for
        // this one run.
        QProcess outil;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dossier_.path());
        outil.setProcessEnvironment(env);
        outil.start(
            QStringLiteral(QUARNEL_BIN_DIR "/quarnel-solveur"), { "historique", "--chemin" });
        QVERIFY(outil.waitForFinished());
        // With XDG_DATA_HOME set, the printed path must equal cheminDans for the Quarnel/Quarnel
        // folder under it.
        QCOMPARE(QString::fromUtf8(outil.readAllStandardOutput()).trimmed(),
            Historique::cheminDans(dossier_.filePath(QStringLiteral("Quarnel/Quarnel"))));

        // A base that does not exist gives code 1 and a message, and the tool must not create the
        // file while looking for it.
        const Sortie absente
            = lance({ "historique", "--base", dossier_.filePath(QStringLiteral("rien.sqlite")) });
        QCOMPARE(absente.code, 1);
        QVERIFY(absente.erreurs.contains(QStringLiteral("pas d'historique")));
        QVERIFY(!QFile::exists(dossier_.filePath(QStringLiteral("rien.sqlite"))));
        // An unknown option is a usage error, code 2, kept apart from code 1 for a missing base.
        QCOMPARE(lance({ "historique", "--vite" }).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestOutilHistorique)
#include "test_outil_historique.moc"
