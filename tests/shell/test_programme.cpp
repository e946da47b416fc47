// Le vrai programme : Ctrl-C, SIGTERM et SIGHUP passent par la sortie du jeu, qui se
// termine normalement au lieu d'être tué par le signal ; un démarrage impossible le dit
// et finit en échec, même sans écran visible.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
QProcessEnvironment environnementSansEcran()
{
    auto environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environnement;
}
} // namespace

class TestProgramme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unSignalDeFinPasseParLaSortieDuJeu_data()
    {
        // Une attente nulle : le signal part au premier bruitage du titre, que le journal des
        // sons note ; ainsi il tombe pendant le titre même sur une machine lente.
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("attenteMs");
        QTest::newRow("SIGTERM pendant le titre") << int(SIGTERM) << 0;
        QTest::newRow("SIGTERM pendant la pause après le titre") << int(SIGTERM) << 4200;
        QTest::newRow("Ctrl-C une fois le plateau prêt") << int(SIGINT) << 6000;
        // Le terminal ou la session qui se ferme.
        QTest::newRow("SIGHUP pendant le titre") << int(SIGHUP) << 0;
        QTest::newRow("SIGHUP une fois le plateau prêt") << int(SIGHUP) << 6000;
    }
    void unSignalDeFinPasseParLaSortieDuJeu()
    {
        QFETCH(int, signal);
        QFETCH(int, attenteMs);
        QTemporaryDir dossier;
        const QString journal = dossier.filePath(QStringLiteral("sons.txt"));
        QProcessEnvironment environnement = environnementSansEcran();
        environnement.insert(QStringLiteral("QUARNEL_JOURNAL_SONS"), journal);
        QProcess jeu;
        jeu.setProcessEnvironment(environnement);
        jeu.start(QStringLiteral(QUARNEL_BIN_DIR "/quarnel"), {});
        QVERIFY(jeu.waitForStarted());
        if (attenteMs == 0)
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(journal).size() > 0, 15000);
        else
            QVERIFY(!jeu.waitForFinished(attenteMs));
        QCOMPARE(jeu.state(), QProcess::Running);
        QElapsedTimer reponse;
        reponse.start();
        ::kill(static_cast<pid_t>(jeu.processId()), signal);
        QVERIFY(jeu.waitForFinished(15000));
        QCOMPARE(jeu.exitStatus(), QProcess::NormalExit);
        QCOMPARE(jeu.exitCode(), 0);
        // Même au milieu d'une pause de deux secondes, le signal n'attend pas qu'elle
        // finisse (la marge couvre une machine chargée).
        QVERIFY2(reponse.elapsed() < 1000, qPrintable(QString::number(reponse.elapsed())));
    }

    void unDictionnaireAbimeSansEcranFinitEnEchec_data()
    {
        QTest::addColumn<QString>("abime");
        QTest::newRow("tronqué") << "tronqué";
        // Le message nomme le fichier abîmé là où il est, à côté du programme.
        QTest::newRow("un dossier") << "dossier";
        QTest::newRow("un lien qui boucle") << "boucle";
    }
    void unDictionnaireAbimeSansEcranFinitEnEchec()
    {
        QFETCH(QString, abime);
        QTemporaryDir dossier;
        const QString jeu = dossier.filePath(QStringLiteral("quarnel"));
        const QString dico = dossier.filePath(QStringLiteral("Dico.txt"));
        QVERIFY(QFile::copy(QStringLiteral(QUARNEL_BIN_DIR "/quarnel"), jeu));
        if (abime == QLatin1String("tronqué")) {
            QFile source(QStringLiteral(QUARNEL_BIN_DIR "/Dico.txt"));
            QVERIFY(source.open(QIODevice::ReadOnly));
            QFile tronque(dico);
            QVERIFY(tronque.open(QIODevice::WriteOnly));
            tronque.write(source.read(600000));
        } else if (abime == QLatin1String("dossier")) {
            QVERIFY(QDir().mkpath(dico));
        } else {
            QVERIFY(QFile::link(dico, dico));
        }

        QProcess processus;
        processus.setProcessEnvironment(environnementSansEcran());
        processus.start(jeu, {});
        QVERIFY(processus.waitForFinished(20000));
        QCOMPARE(processus.exitStatus(), QProcess::NormalExit);
        QCOMPARE(processus.exitCode(), 1);
        const QString erreur = QString::fromUtf8(processus.readAllStandardError());
        QVERIFY2(erreur.contains(QStringLiteral("« ") + dico + QStringLiteral(" »")),
            qPrintable(erreur));
    }

    void sansSessionGraphiqueLeJeuLeDit()
    {
        QProcess processus;
        auto environnement = QProcessEnvironment::systemEnvironment();
        for (const char* variable : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            environnement.remove(QLatin1String(variable));
        processus.setProcessEnvironment(environnement);
        processus.start(QStringLiteral(QUARNEL_BIN_DIR "/quarnel"), {});
        QVERIFY(processus.waitForFinished(10000));
        QCOMPARE(processus.exitStatus(), QProcess::NormalExit);
        QCOMPARE(processus.exitCode(), 1);
        const QString erreur = QString::fromUtf8(processus.readAllStandardError());
        QVERIFY2(erreur.contains(QStringLiteral("session graphique")), qPrintable(erreur));
    }
};

QTEST_GUILESS_MAIN(TestProgramme)
#include "test_programme.moc"
