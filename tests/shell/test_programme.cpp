// Le vrai programme : Ctrl-C et SIGTERM passent par la sortie du jeu, qui se
// termine normalement au lieu d'être tué par le signal.
#include <QProcess>
#include <QTest>

#include <csignal>

class TestProgramme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unSignalDeFinPasseParLaSortieDuJeu_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("attenteMs");
        QTest::newRow("SIGTERM pendant le titre") << int(SIGTERM) << 300;
        QTest::newRow("Ctrl-C une fois le plateau prêt") << int(SIGINT) << 6000;
    }
    void unSignalDeFinPasseParLaSortieDuJeu()
    {
        QFETCH(int, signal);
        QFETCH(int, attenteMs);
        QProcess jeu;
        auto environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        jeu.setProcessEnvironment(environnement);
        jeu.start(QStringLiteral(QUARNEL_BIN_DIR "/quarnel"), {});
        QVERIFY(jeu.waitForStarted());
        QVERIFY(!jeu.waitForFinished(attenteMs));
        ::kill(static_cast<pid_t>(jeu.processId()), signal);
        // Le signal attend au plus la fin d'une pause du démarrage (2 s).
        QVERIFY(jeu.waitForFinished(15000));
        QCOMPARE(jeu.exitStatus(), QProcess::NormalExit);
        QCOMPARE(jeu.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgramme)
#include "test_programme.moc"
