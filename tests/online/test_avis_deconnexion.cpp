// L'avis de déconnexion et les panneaux en ligne sans réseau : l'avis veille dès la
// création de la fenêtre, paraît à l'impulsion de sa minuterie quand le réseau manque, se
// ferme par OK ; les panneaux montrent les pages livrées avec le jeu.
#include "ChargeurEnLigne.h"
#include "MotLong.h"
#include "PlateformeFactice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Downcasts with no runtime check, so it relies on the test platform having created the window's
// timer as a MinuterieFactice. The tests use it to fire the timer by hand instead of waiting out
// its interval.
MinuterieFactice& factice(const std::unique_ptr<HiResTimer>& minuterie)
{
    return static_cast<MinuterieFactice&>(*minuterie);
}

// Un dossier d'application avec le vrai Dico.txt et, au choix, les pages du jeu ; la
// fenêtre est créée, pas encore démarrée.
struct Installation {
    // Must stay declared before plateforme. Members are built in declaration order, and
    // plateforme's initializer reads dossier.path(). fenetre comes last, so it is destroyed first,
    // while the platform and folder it was built on still exist.
    QTemporaryDir dossier;
    PlateformeFactice plateforme { dossier.path() };
    // Held by pointer so the window can be built in the constructor body, only after the folder
    // has its files and enLigne has been set.
    std::unique_ptr<MotLong> fenetre;

    // The defaults give a folder with the shipped pages and a platform that reports no network,
    // which is the case the notice tests need.
    explicit Installation(bool avecPages = true, bool enLigne = false)
    {
        // The result of QFile::copy is not checked. If the source is missing, the folder simply
        // lacks Dico.txt and the failure shows up later in the window.
        QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt"),
            dossier.filePath(QStringLiteral("Dico.txt")));
        // avecPages = false leaves the folder without the three pages. The panels and the logo
        // then fall back to the sentence "Page indisponible pour le moment."
        if (avecPages)
            for (const char* page : { "pub0.htm", "pub1.htm", "logovel200.htm" })
                QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/") + QLatin1String(page),
                    dossier.filePath(QLatin1String(page)));
        // Set before the window is built, so it is already in place when the window is
        // constructed.
        plateforme.enLigne = enLigne;
        fenetre = std::make_unique<MotLong>(plateforme);
    }
    MotLong& f() { return *fenetre; }
    // Fires the timer synchronously, standing in for its 20000 ms interval having elapsed.
    void impulsion() { factice(f().NonConnectéTimer).declenche(); }
    // Uses isHidden rather than isVisible because the window is never shown on screen. isVisible
    // would be false throughout, while isHidden still reflects an explicit show or hide.
    bool avisOuvert() { return !f().NonConnectéPic->isHidden(); }
    // L'avis est au premier plan : le dernier des widgets de la fenêtre.
    bool avisDevant()
    {
        // Qt keeps sibling widgets in stacking order, with the last one drawn on top. An empty
        // list counts as "not in front".
        const QList<QWidget*> enfants = f().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return !enfants.isEmpty() && enfants.last() == f().NonConnectéPic;
    }
};

} // namespace

class TestAvisDeconnexion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the timer's state right after construction, before Form_Load has run.
    void lAvisVeilleDesLaCreationMaisNeParaitQuALImpulsion()
    {
        Installation installation;
        MotLong& f = installation.f();
        QVERIFY(f.NonConnectéTimer->Enabled());
        QCOMPARE(f.NonConnectéTimer->Interval(), 20000);

        // Runs with enLigne false, so the machine is offline from the start.
        f.Form_Load();
        // Hors ligne dès le départ, mais l'avis attend la première impulsion.
        QVERIFY(!installation.avisOuvert());
        QVERIFY(f.NonConnectéTimer->Enabled());

        installation.impulsion();
        QVERIFY(installation.avisOuvert());
        QVERIFY(installation.avisDevant());
    }

    // The hook must capture installation by reference, so the same window it inspects is the one
    // whose Form_Load is running.
    void uneImpulsionPendantLeDemarrageOuvreLAvis()
    {
        // Le démarrage laisse passer les événements : l'impulsion peut tomber au milieu.
        Installation installation;
        bool tombee = false;
        bool veillait = false;
        // Runs on the platform's next pass during Form_Load. It records that it ran and whether
        // the timer was already armed, then fires an impulse mid-startup.
        installation.plateforme.aLaProchainePasse = [&] {
            tombee = true;
            veillait = installation.f().NonConnectéTimer->Enabled();
            installation.impulsion();
        };
        installation.f().Form_Load();
        QVERIFY(tombee);
        QVERIFY(veillait);
        QVERIFY(installation.avisOuvert());
        // An impulse during startup must not be logged as a platform error.
        QVERIFY(installation.plateforme.erreurs.isEmpty());
        QVERIFY(!installation.f().FinCmd->isHidden()); // le démarrage est allé au bout
    }

    void okFermeLAvisQuiRevientALImpulsionSuivante()
    {
        Installation installation;
        installation.f().Form_Load();
        installation.impulsion();
        QVERIFY(installation.avisOuvert());

        // A real mouse click goes through the button's signal. The other tests call
        // NonConnectéCmd_Click directly instead.
        QTest::mouseClick(installation.f().NonConnectéCmd, Qt::LeftButton);
        QVERIFY(!installation.avisOuvert());

        installation.impulsion();
        QVERIFY(installation.avisOuvert());
        QVERIFY(installation.avisDevant());
    }

    // Once shown, the notice ignores the network coming back, and only OK closes it. After that,
    // impulses while online leave it closed.
    void enLigneLAvisOuvertResteOuvertEtRienNeSOuvre()
    {
        Installation installation;
        installation.f().Form_Load();
        installation.impulsion();
        QVERIFY(installation.avisOuvert());

        // Switched only after the notice is already open.
        installation.plateforme.enLigne = true;
        installation.impulsion();
        QVERIFY(installation.avisOuvert());

        installation.f().NonConnectéCmd_Click();
        // Two impulses in a row show that the notice stays closed every time, not just on the
        // first pass.
        installation.impulsion();
        installation.impulsion();
        QVERIFY(!installation.avisOuvert());
        QVERIFY(installation.f().NonConnectéTimer->Enabled());
    }

    // Each row pairs whether the pages are shipped with a fragment expected in the logo: the
    // game's name when logovel200.htm is present, the fallback sentence when it is not.
    void lAvisMontreLeLogoDuJeu_data()
    {
        QTest::addColumn<bool>("avecPages");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("page livrée") << true << "QUARNEL";
        QTest::newRow("page absente") << false << "Page indisponible pour le moment.";
    }
    void lAvisMontreLeLogoDuJeu()
    {
        QFETCH(bool, avecPages);
        QFETCH(QString, attendu);
        Installation installation(avecPages);
        MotLong& f = installation.f();
        f.Form_Load();
        installation.impulsion();
        QVERIFY(installation.avisOuvert());
        QVERIFY(!f.LogoWeb->isHidden());
        // On failure, QVERIFY2 prints the panel's actual text.
        QVERIFY2(f.LogoWeb->toPlainText().contains(attendu), qPrintable(f.LogoWeb->toPlainText()));
        // Compared exactly, including the leading space.
        QCOMPARE(f.NonConnectéLbl->Caption(),
            QStringLiteral(" Vous devez être connecté à internet pour utiliser ce logiciel"));
        // La page reste lisible d'une impulsion à l'autre.
        f.NonConnectéCmd_Click();
        installation.impulsion();
        QVERIFY(f.LogoWeb->toPlainText().contains(attendu));
    }

    // Online but with no site address set. The panels then load the pages found in the folder, or
    // the fallback sentence when they are missing.
    void sansSiteLesPanneauxMontrentLesPagesDuJeu_data()
    {
        QTest::addColumn<bool>("avecPages");
        QTest::addColumn<QString>("bandeau");
        QTest::addColumn<QString>("colonne");
        QTest::newRow("pages livrées") << true << "CHIFFRES"
                                       << "hunspell-fr";
        QTest::newRow("pages absentes") << false << "Page indisponible pour le moment."
                                        << "Page indisponible pour le moment.";
    }
    void sansSiteLesPanneauxMontrentLesPagesDuJeu()
    {
        QFETCH(bool, avecPages);
        QFETCH(QString, bandeau);
        QFETCH(QString, colonne);
        Installation installation(avecPages, true);
        MotLong& f = installation.f();
        QVERIFY(f.Pub0Web->isHidden()); // volet fermé avant le démarrage
        f.Form_Load();
        QVERIFY(!f.Pub0Web->isHidden());
        QVERIFY(!f.Pub1Web->isHidden());
        QVERIFY2(f.Pub0Web->toPlainText().contains(bandeau), qPrintable(f.Pub0Web->toPlainText()));
        QVERIFY2(f.Pub1Web->toPlainText().contains(colonne), qPrintable(f.Pub1Web->toPlainText()));
        // Les pages du jeu tiennent dans la part visible de leur cadre : ni barre de
        // défilement, ni texte sous le bord de la fenêtre.
        if (avecPages) {
            for (PanneauWeb* panneau : { f.Pub0Web, f.Pub1Web }) {
                // The height of the laid-out document in pixels, truncated to int.
                const int hauteur = int(panneau->document()->size().height());
                QVERIFY2(
                    hauteur <= panneau->viewport()->height(), qPrintable(QString::number(hauteur)));
                // mapTo carries the document's bottom edge from viewport to window coordinates,
                // which catches a panel that extends past the window's bottom.
                QVERIFY(panneau->viewport()->mapTo(&f, QPoint(0, hauteur)).y() <= f.height());
            }
        }
    }

    // Une page posée à côté des données passe le même examen qu'une page du site : aucune
    // ne fige le plateau, et sa voisine saine paraît quand même.
    void unePageLivreeHostileEstRefusee_data()
    {
        // Each row holds raw bytes written over pub0.htm.
        QTest::addColumn<QByteArray>("page");
        QByteArray tables;
        // Opens 40 tables with none closed.
        for (int i = 0; i < 40; ++i)
            tables += "<table><tr><td>";
        QTest::newRow("quarante tables imbriquées") << tables + "x";
        // 300 × 1024 = 307200 bytes of 'a'. The first byte is then swapped for the three bytes
        // "<p>", giving 307202 bytes that start with a tag.
        QTest::newRow("trop grosse") << QByteArray(300 * 1024, 'a').replace(0, 1, "<p>");
        QByteArray lies;
        // 3000 words joined, per the row name, by non-breaking spaces, so they form a single
        // unbreakable run.
        for (int i = 0; i < 3000; ++i)
            lies += "mot\xc2\xa0";
        QTest::newRow("mots liés par des espaces insécables") << lies;
    }
    // Every row must end with the panel showing exactly the tropLourde() text, while pub1.htm,
    // left untouched, still appears.
    void unePageLivreeHostileEstRefusee()
    {
        QFETCH(QByteArray, page);
        Installation installation(true, true);
        QFile pub0(installation.dossier.filePath(QStringLiteral("pub0.htm")));
        // Truncate discards the copied page, so only the row's bytes remain in the file.
        QVERIFY(pub0.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pub0.write(page);
        pub0.close();
        MotLong& f = installation.f();
        f.Form_Load();
        QCOMPARE(f.Pub0Web->toPlainText(), PanneauxEnLigne::tropLourde());
        QVERIFY(f.Pub1Web->toPlainText().contains(QStringLiteral("hunspell-fr")));
    }

    void unSiteMalRegleEstSignaleDansLesPanneaux_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("ftp") << "ftp://exemple.org/jeu/";
        QTest::newRow("fichier local") << "file:///etc/";
        QTest::newRow("sans protocole") << "exemple.org";
        QTest::newRow("balises") << "<b>http://exemple.org</b>";
        QTest::newRow("démesuré") << "http://" + QString(200000, QLatin1Char('a'));
    }
    void unSiteMalRegleEstSignaleDansLesPanneaux()
    {
        QFETCH(QString, site);
        Installation installation(true, true);
        // Set after the window is built and before Form_Load, so the address is only taken into
        // account at startup.
        installation.plateforme.site = site;
        MotLong& f = installation.f();
        f.Form_Load();
        // A rejected address is reported inside the panels, not through the platform's error list.
        QVERIFY(installation.plateforme.erreurs.isEmpty());
        for (PanneauWeb* panneau : { f.Pub0Web, f.Pub1Web }) {
            QVERIFY(!panneau->isHidden());
            const QString texte = panneau->toPlainText();
            // The message quotes only the first 120 characters of the address. For the
            // 200007-character row, this and the 400-character cap below keep the text short.
            QVERIFY2(
                texte.startsWith(QStringLiteral("Adresse du site refusée : « ") + site.left(120)),
                qPrintable(texte.left(300)));
            QVERIFY(texte.size() < 400);
            QVERIFY(texte.contains(QStringLiteral("enLigne/site")));
        }
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestAvisDeconnexion)
#include "test_avis_deconnexion.moc"
