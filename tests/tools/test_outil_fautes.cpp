// Le solveur employé de travers : une sortie qui refuse d'écrire, un lecteur parti, une
// entrée énorme ou binaire, un tirage sans mot au milieu d'un lot, des arguments vides.
// Chaque fois un message clair et court en français, et un statut qui dit l'échec.
#include "LanceSolveur.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Outil = QStringLiteral(QUARNEL_BIN_DIR "/quarnel-solveur");

// L'outil lancé par l'interpréteur de commandes, pour les redirections et les tubes.
Sortie parLeShell(const QString& commande)
{
    QProcess shell;
    shell.start(QStringLiteral("bash"), { QStringLiteral("-c"), commande });
    shell.waitForFinished(60000);
    return { shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
        QString::fromUtf8(shell.readAllStandardOutput()),
        QString::fromUtf8(shell.readAllStandardError()) };
}

} // namespace

class TestOutilFautes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneSortiePleineEstUnEchec_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::newRow("lettres") << QStringLiteral("lettres MASCARADE");
        QTest::newRow("chiffres") << QStringLiteral("chiffres 75 25 10 9 8 7 100");
        QTest::newRow("chiffres en JSON") << QStringLiteral("chiffres --json 75 25 10 9 8 7 100");
        // L'aide s'écrit sur la sortie comme une réponse : perdue, c'est un échec aussi.
        QTest::newRow("aide") << QStringLiteral("--help");
        QTest::newRow("aide des lettres") << QStringLiteral("lettres --help");
        QTest::newRow("aide des chiffres") << QStringLiteral("chiffres --help");
        QTest::newRow("aide des définitions") << QStringLiteral("definition --aide");
    }
    void uneSortiePleineEstUnEchec()
    {
        QFETCH(QString, arguments);
        const Sortie s = parLeShell(Outil + QLatin1Char(' ') + arguments + " > /dev/full");
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains(QStringLiteral("écriture impossible")), qPrintable(s.erreurs));
    }

    // Les deux sous-commandes lisent leurs lots de la même façon : fins de ligne DOS, lignes
    // blanches, dernière ligne sans retour, ligne fautive au milieu.
    void lesLotsSeLisentPareil_data()
    {
        QTest::addColumn<QString>("sousCommande");
        QTest::addColumn<QByteArray>("tirage");
        QTest::addColumn<QByteArray>("forme"); // %1 : le tirage
        QTest::addColumn<int>("reponses");
        QTest::addColumn<QString>("faute"); // vide : aucune
        const QList<std::pair<QString, QByteArray>> sousCommandes {
            { QStringLiteral("lettres"), QByteArray("maisonset") },
            { QStringLiteral("chiffres"), QByteArray("75 25 10 9 8 7 100") },
        };
        for (const auto& [sc, tirage] : sousCommandes) {
            const QByteArray n = sc.toUtf8();
            QTest::addRow("%s, fins de ligne DOS", n.constData())
                << sc << tirage << QByteArray("%1\r\n%1\r\n") << 2 << QString();
            QTest::addRow("%s, lignes blanches", n.constData())
                << sc << tirage << QByteArray("\n%1\n\n \t\r\n%1\n\n") << 2 << QString();
            QTest::addRow("%s, sans retour final", n.constData())
                << sc << tirage << QByteArray("%1\n%1") << 2 << QString();
            QTest::addRow("%s, faute au milieu", n.constData())
                << sc << tirage << QByteArray("%1\n\nzz\n%1\n") << 2 << QString("ligne 3 : ");
        }
    }
    void lesLotsSeLisentPareil()
    {
        QFETCH(QString, sousCommande);
        QFETCH(QByteArray, tirage);
        QFETCH(QByteArray, forme);
        QFETCH(int, reponses);
        QFETCH(QString, faute);
        const QByteArray entree = QString::fromUtf8(forme).arg(QString::fromUtf8(tirage)).toUtf8();
        const Sortie s = lance({ sousCommande, QStringLiteral("--json") }, entree);
        QCOMPARE(s.sortie.count(QLatin1Char('\n')), reponses);
        QCOMPARE(s.sortie.count(QLatin1Char('{')) >= reponses, true);
        QCOMPARE(s.code, faute.isEmpty() ? 0 : 1);
        if (faute.isEmpty())
            QCOMPARE(s.erreurs, QString());
        else
            QVERIFY2(s.erreurs.contains(QStringLiteral("quarnel-solveur ") + sousCommande
                         + QStringLiteral(" : ") + faute),
                qPrintable(s.erreurs));
    }

    void unLecteurPartiArreteLeLot()
    {
        // Sans SIGPIPE, seule l'erreur d'écriture dit que « head » est parti : le lot
        // s'arrête à la première, au lieu de calculer tous les tirages pour rien.
        QTemporaryDir dossier;
        const QString lot = dossier.filePath(QStringLiteral("lot.txt"));
        QFile fichier(lot);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        for (int i = 0; i < 20000; ++i)
            fichier.write("maisonset\n");
        fichier.close();
        const Sortie s = parLeShell(QStringLiteral("trap '' PIPE; %1 lettres < %2 | head -1 > "
                                                   "/dev/null; echo \"${PIPESTATUS[0]}\"")
                                        .arg(Outil, lot));
        QCOMPARE(s.sortie.trimmed(), QStringLiteral("1"));
        QVERIFY2(s.erreurs.contains(QStringLiteral("écriture impossible")), qPrintable(s.erreurs));
        QCOMPARE(s.erreurs.count(QStringLiteral("écriture impossible")), 1);
    }

    void uneEntreeFautiveEstCiteeCourteEtLisible_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("nombre d'un million de chiffres")
            << QStringList { QStringLiteral("chiffres") }
            << QByteArray(1000000, '7') + " 1 2 3 4 5 100\n"
            << QStringLiteral("trop grand");
        QTest::newRow("lettre nulle") << QStringList { QStringLiteral("lettres") }
                                      << QByteArray("abcd\0efgh\n", 10) << QStringLiteral("\\x00");
        QTest::newRow("octet hors UTF-8") << QStringList { QStringLiteral("lettres") }
                                          << QByteArray("abcd\xff"
                                                        "efgh\n")
                                          << QStringLiteral("\\xff");
        // Des suites qui ont la forme de l'UTF-8 sans en être : forme trop longue, moitié
        // de paire UTF-16.
        QTest::newRow("forme trop longue") << QStringList { QStringLiteral("lettres") }
                                           << QByteArray("ab\xe0\x92\x9e"
                                                         "cdefghi\n")
                                           << QStringLiteral("\\xe0\\x92\\x9e");
        QTest::newRow("moitié de paire") << QStringList { QStringLiteral("lettres") }
                                         << QByteArray("ab\xed\xa0\x80"
                                                       "cdefghi\n")
                                         << QStringLiteral("\\xed\\xa0\\x80");
        QTest::newRow("plaque hors UTF-8")
            << QStringList { QStringLiteral("chiffres") } << QByteArray("7\xfe 1 2 3 4 5 100\n")
            << QStringLiteral("7\\xfe");
    }
    void uneEntreeFautiveEstCiteeCourteEtLisible()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, entree);
        QFETCH(QString, attendu);
        const Sortie s = lance(arguments, entree);
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains(attendu), qPrintable(s.erreurs.left(300)));
        QVERIFY2(s.erreurs.size() < 300, qPrintable(QString::number(s.erreurs.size())));
        QVERIFY(!s.erreurs.contains(QChar(0)));
    }

    void chaqueTirageDuLotALaSienne()
    {
        // Un tirage sans mot garde sa place : les blocs ne glissent pas d'un tirage.
        const Sortie s = lance({ QStringLiteral("lettres") }, "zzzzzzzzz\nmascarade\n");
        QCOMPARE(s.code, 0);
        const QStringList blocs = s.sortie.split(QStringLiteral("\n\n"));
        QCOMPARE(blocs.size(), 2);
        QCOMPARE(blocs[0], QStringLiteral("(aucun mot)"));
        QVERIFY(blocs[1].startsWith(QStringLiteral("camarades\n")));
    }

    void unArgumentVideEstUnTirageFautif_data()
    {
        QTest::addColumn<QString>("sousCommande");
        QTest::newRow("lettres") << QStringLiteral("lettres");
        QTest::newRow("chiffres") << QStringLiteral("chiffres");
    }
    void unArgumentVideEstUnTirageFautif()
    {
        QFETCH(QString, sousCommande);
        // Il ne lit pas l'entrée standard : le tirage vide donné est refusé.
        const Sortie s = lance({ sousCommande, QString() }, "mascarade\n");
        QCOMPARE(s.code, 1);
        QVERIFY(s.sortie.isEmpty());
        QVERIFY2(s.erreurs.contains(QStringLiteral("arguments : il faut")), qPrintable(s.erreurs));
    }
};

QTEST_GUILESS_MAIN(TestOutilFautes)
#include "test_outil_fautes.moc"
