// Les panneaux en ligne face à un vrai serveur local (serveur_panneaux.py) : les pages du
// site et leurs images s'affichent ; une réponse sans fin, trop grosse, trop lente, mal
// encodée, qui tourne en rond, qui mène ailleurs ou qui cache une bombe est coupée ou
// refusée, sans que la boucle d'événements s'arrête ; rien de la machine n'est lu pour
// une page distante ; une adresse morte ou muette laisse la partie se jouer.
#include "AdressesEnLigne.h"
#include "ChargeurEnLigne.h"
#include "MotLong.h"
#include "PlateformeFactice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

using namespace PanneauxEnLigne;

namespace {

const QColor Magenta(255, 0, 255); // carre.png, 40 × 20
const QColor Cyan(0, 255, 255); // rond.png, 30 × 30
const QColor Rouge(255, 0, 0); // tout ce qui ne doit jamais paraître

int pixels(QWidget* panneau, QColor couleur)
{
    const QImage image = panneau->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == couleur)
                ++n;
    return n;
}

// Le pouls de la boucle d'événements : le plus long silence entre deux battements dit
// si quelque chose l'a figée.
class Pouls {
public:
    Pouls()
    {
        horloge_.start();
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            const qint64 maintenant = horloge_.elapsed();
            plusLong_ = std::max(plusLong_, maintenant - dernier_);
            dernier_ = maintenant;
        });
        minuterie_.start(10);
    }
    qint64 plusLongSilenceMs() const { return std::max(plusLong_, horloge_.elapsed() - dernier_); }

private:
    QTimer minuterie_;
    QElapsedTimer horloge_;
    qint64 dernier_ = 0;
    qint64 plusLong_ = 0;
};

// Une fenêtre démarrée sur la plateforme de test, avec ce site.
struct Essai {
    QTemporaryDir dossier;
    PlateformeFactice plateforme { dossier.path() };
    std::unique_ptr<MotLong> fenetre;

    explicit Essai(const QString& site)
    {
        QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt"),
            dossier.filePath(QStringLiteral("Dico.txt")));
        plateforme.site = site;
        fenetre = std::make_unique<MotLong>(plateforme);
        fenetre->Form_Load();
    }
    MotLong& f() { return *fenetre; }
};

// Des délais courts : les attentes des tests se comptent en fractions de seconde.
ContenuEnLigne::Limites limitesDeTest()
{
    ContenuEnLigne::Limites limites;
    limites.delaiMs = 800;
    limites.dureeMaxMs = 1500;
    limites.octetsPage = 64 * 1024;
    return limites;
}

} // namespace

class TestPanneauxReseau : public QObject {
    Q_OBJECT

    QTemporaryDir local_;
    QProcess serveur_;
    QString base_;
    QString journal_;

    // Les chemins demandés au serveur depuis son lancement.
    QStringList demandes()
    {
        journal_ += QString::fromUtf8(serveur_.readAllStandardOutput());
        QStringList chemins;
        const QStringList lignes = journal_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& ligne : lignes)
            if (ligne.startsWith(QLatin1String("DEMANDE ")))
                chemins << ligne.mid(8);
        return chemins;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // De quoi tenter une page distante : une image et une feuille de style rouges.
        QImage rouge(30, 30, QImage::Format_RGB32);
        rouge.fill(Rouge);
        QVERIFY(rouge.save(local_.filePath(QStringLiteral("rouge.png"))));
        QFile feuille(local_.filePath(QStringLiteral("rouge.css")));
        QVERIFY(feuille.open(QIODevice::WriteOnly));
        feuille.write("body, p { background-color: #ff0000; color: #ff0000; }\n");
        feuille.close();

        serveur_.start(
            QStringLiteral(QUARNEL_PYTHON), { QStringLiteral(QUARNEL_SERVEUR), local_.path() });
        QVERIFY2(serveur_.waitForStarted(5000), qPrintable(serveur_.errorString()));
        while (!serveur_.canReadLine())
            QVERIFY2(serveur_.waitForReadyRead(10000), "le serveur ne donne pas son port");
        const int port = serveur_.readLine().trimmed().toInt();
        QVERIFY(port > 0);
        base_ = QStringLiteral("http://127.0.0.1:%1/site/").arg(port);
    }

    void cleanupTestCase()
    {
        serveur_.kill();
        serveur_.waitForFinished(5000);
    }

    void lesPanneauxMontrentLesPagesDuSiteEtLeursImages()
    {
        Essai partie(base_);
        MotLong& f = partie.f();
        Pouls pouls; // dès la fin du démarrage, qui ne laisse pas tourner la boucle
        // Le démarrage est allé au bout sans rien attendre : les volets sont encore fermés.
        QVERIFY(!f.FinCmd->isHidden());
        QVERIFY(f.Pub0Web->isHidden());
        QVERIFY(f.Pub1Web->isHidden());

        QTRY_VERIFY_WITH_TIMEOUT(
            f.Pub0Web->toPlainText().contains(QStringLiteral("Bandeau servi par le site")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            f.Pub1Web->toPlainText().contains(QStringLiteral("Colonne servie")), 5000);
        QVERIFY(!f.Pub0Web->isHidden());
        // Les images arrivent après leur page et s'y placent à leur taille ; celle de la
        // colonne se lit depuis l'adresse où la redirection a mené.
        QTRY_COMPARE_WITH_TIMEOUT(pixels(f.Pub0Web, Magenta), 40 * 20, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(pixels(f.Pub1Web, Cyan), 30 * 30, 5000);
        QCOMPARE(pixels(f.Pub0Web, Rouge), 0);
        QVERIFY(demandes().contains(QStringLiteral("/site/pages/rond.png")));
        QVERIFY2(pouls.plusLongSilenceMs() < 1000,
            qPrintable(QString::number(pouls.plusLongSilenceMs())));
    }

    void lesReponsesHostilesSontCoupeesOuRefusees_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("sans fin") << "sans-fin.htm"
                                  << QStringList { coupeeTropLongue(), "encore une ligne" };
        QTest::newRow("trop grosse")
            << "enorme.htm" << QStringList { coupeeTropLongue(), "beaucoup trop" };
        QTest::newRow("redirections en boucle") << "boucle.htm" << QStringList { indisponible() };
        QTest::newRow("redirection hors du site") << "ailleurs.htm" << QStringList { horsDuSite() };
        QTest::newRow("encodage inconnu, octets invalides")
            << "encodage.htm" << QStringList { "Café", "fin" };
        QTest::newRow("serveur muet") << "muet.htm" << QStringList { indisponible() };
        QTest::newRow("silence au milieu")
            << "lent.htm" << QStringList { coupeeTropLente(), "début de la page" };
        QTest::newRow("au compte-gouttes")
            << "goutte.htm" << QStringList { coupeeTropLente(), "une goutte" };
        QTest::newRow("tables imbriquées à l'infini")
            << "tables.htm" << QStringList { tropLourde() };
        QTest::newRow("pas une page") << "binaire.htm" << QStringList { pasUnePage() };
        QTest::newRow("page absente") << "absente.htm" << QStringList { indisponible() };
    }
    void lesReponsesHostilesSontCoupeesOuRefusees()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, attendus);
        Pouls pouls;
        PanneauWeb panneau(nullptr);
        panneau.resize(800, 155);
        ChargeurEnLigne chargeur(*AdressesEnLigne::baseDuSite(base_), limitesDeTest());
        chargeur.charge(&panneau, QLatin1Char('/') + page);
        for (const QString& attendu : attendus)
            QTRY_VERIFY2_WITH_TIMEOUT(
                panneau.toPlainText().contains(attendu), qPrintable(panneau.toPlainText()), 5000);
        QVERIFY(!panneau.isHidden());
        QVERIFY2(pouls.plusLongSilenceMs() < 1000,
            qPrintable(QString::number(pouls.plusLongSilenceMs())));
    }

    // Une page qui se redirige vers elle-même : la demande et ses redirections permises,
    // pas une de plus.
    void lesRedirectionsSontComptees()
    {
        PanneauWeb panneau(nullptr);
        panneau.resize(800, 155);
        const ContenuEnLigne::Limites limites = limitesDeTest();
        QTest::qWait(300); // les demandes des essais d'avant, toutes notées
        const auto avant = demandes().count(QStringLiteral("/site/boucle.htm"));
        ChargeurEnLigne chargeur(*AdressesEnLigne::baseDuSite(base_), limites);
        chargeur.charge(&panneau, QStringLiteral("/boucle.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(panneau.toPlainText().contains(indisponible()), 5000);
        QTest::qWait(300); // une demande de trop aurait le temps d'arriver
        QCOMPARE(
            demandes().count(QStringLiteral("/site/boucle.htm")) - avant, limites.redirections + 1);
    }

    void uneBombeDImageNEstJamaisDecodee()
    {
        Pouls pouls;
        PanneauWeb panneau(nullptr);
        panneau.resize(800, 155);
        ChargeurEnLigne chargeur(*AdressesEnLigne::baseDuSite(base_), limitesDeTest());
        chargeur.charge(&panneau, QStringLiteral("/bombe.htm"));
        // Les images d'une page arrivent ensemble : quand la bonne est là, la bombe a été
        // jugée.
        QTRY_COMPARE_WITH_TIMEOUT(pixels(&panneau, Magenta), 40 * 20, 10000);
        QVERIFY(demandes().contains(QStringLiteral("/site/bombe.png")));
        const QImage bombe = panneau.document()
                                 ->resource(QTextDocument::ImageResource,
                                     QUrl(base_ + QStringLiteral("bombe.png")))
                                 .value<QImage>();
        QVERIFY2(bombe.width() <= 1, qPrintable(QString::number(bombe.width())));
        QVERIFY2(pouls.plusLongSilenceMs() < 1000,
            qPrintable(QString::number(pouls.plusLongSilenceMs())));
    }

    void rienDeLaMachineNEstLuPourUnePageDistante()
    {
        PanneauWeb panneau(nullptr);
        panneau.resize(800, 155);
        ChargeurEnLigne chargeur(*AdressesEnLigne::baseDuSite(base_), limitesDeTest());
        chargeur.charge(&panneau, QStringLiteral("/locale.htm"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            panneau.toPlainText().contains(QStringLiteral("Page qui vise la machine")),
            qPrintable(panneau.toPlainText()), 5000);
        // L'image du site, qui arrive avec les autres, dit que toutes ont été jugées.
        QTRY_COMPARE_WITH_TIMEOUT(pixels(&panneau, Magenta), 40 * 20, 5000);
        // Ni l'image ni la feuille de style locales, ni l'image cachée dans l'adresse.
        QCOMPARE(pixels(&panneau, Rouge), 0);
    }

    void uneAdresseMorteLaisseJouer()
    {
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost));
        const quint16 port = libre.serverPort();
        libre.close();

        Essai partie(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        MotLong& f = partie.f();
        f.TirageLettresCmd_Click();
        QVERIFY(f.partie.jeu() == Partie::Jeu::Lettres);
        Pouls pouls;
        QTRY_VERIFY_WITH_TIMEOUT(f.Pub0Web->toPlainText().contains(indisponible()), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(f.Pub1Web->toPlainText().contains(indisponible()), 5000);
        QVERIFY(partie.plateforme.erreurs.isEmpty());
        QVERIFY2(pouls.plusLongSilenceMs() < 1000,
            qPrintable(QString::number(pouls.plusLongSilenceMs())));
    }

    void unServeurMuetNeRetientNiLaPartieNiLaSortie()
    {
        Essai partie(base_.section(QLatin1Char('/'), 0, 2) + QStringLiteral("/muet/"));
        MotLong& f = partie.f();
        f.TirageChiffresCmd_Click();
        QVERIFY(f.partie.jeu() == Partie::Jeu::Chiffres);
        QTest::qWait(300);
        QVERIFY(f.Pub0Web->isHidden()); // toujours rien, et personne ne l'attend

        // La fenêtre s'en va avec ses demandes en cours, sans attendre leur délai.
        QElapsedTimer duree;
        duree.start();
        partie.fenetre.reset();
        QVERIFY2(duree.elapsed() < 2000, qPrintable(QString::number(duree.elapsed())));
    }

    void aucuneDemandeNeSortDuSite()
    {
        const QStringList chemins = demandes();
        QVERIFY(chemins.contains(QStringLiteral("/site/pub0.htm")));
        for (const QString& chemin : chemins)
            QVERIFY2(chemin.startsWith(QLatin1String("/site/"))
                    || chemin.startsWith(QLatin1String("/muet/")),
                qPrintable(chemin));
    }
};

QTEST_MAIN(TestPanneauxReseau)
#include "test_panneaux_reseau.moc"
