// Le démarrage de la fenêtre, ses animations de décor et la sortie du jeu.
#include "MotLong.h"
#include "PlateformeFactice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Constantes;

namespace {

// Un dossier d'application qui contient le vrai Dico.txt, sauf retouche.
struct Installation {
    // The folder must be declared before the platform, because members are built in declaration
    // order and the platform is built from the folder's path.
    QTemporaryDir dossier;
    PlateformeFactice plateforme { dossier.path() };

    // Passing false leaves the folder without Dico.txt, for the missing-dictionary case.
    explicit Installation(bool avecDico = true)
    {
        if (avecDico)
            QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt"), cheminDico());
    }
    QString cheminDico() const { return dossier.filePath(QStringLiteral("Dico.txt")); }
};

// static_cast does no runtime check, so the timer must really be a MinuterieFactice; the cast lets
// a test fire ticks by hand.
MinuterieFactice& factice(const std::unique_ptr<HiResTimer>& minuterie)
{
    return static_cast<MinuterieFactice&>(*minuterie);
}

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void apresLeDemarrageLePlateauAttendLeJoueur()
    {
        Installation installation;
        MotLong fenetre(installation.plateforme);
        fenetre.Form_Load();

        QVERIFY(installation.plateforme.erreurs.isEmpty());
        QCOMPARE(installation.plateforme.fins, 0);
        // The window opens at a fixed size whatever the screen.
        QCOMPARE(fenetre.size(), QSize(1024, 768));

        QCOMPARE(fenetre.lettres.NbLettres(), 0);
        QVERIFY(fenetre.partie.jeu() == Partie::Jeu::Aucun);
        QCOMPARE(fenetre.partie.TotalJoueur(), 0);
        QCOMPARE(fenetre.partie.TotalOrdinateur(), 0);
        QCOMPARE(fenetre.partie.NbTiragesLettres(), 0);
        QCOMPARE(fenetre.partie.NbTiragesChiffres(), 0);
        QCOMPARE(fenetre.lettres.LettresPrêtes(), 0);
        // Each of the nine tiles waits off the board on the draw line, with no letter shown.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(fenetre.TiragePic[i]->Left(), TuileEnAttente);
            QCOMPARE(fenetre.TiragePic[i]->Top(), LigneTirage);
            QCOMPARE(fenetre.LettresLbl[i]->Caption(), QString());
        }

        // These widgets must be shown on the first screen; the list after it must stay hidden
        // until a round starts.
        for (QWidget* montre : std::initializer_list<QWidget*> { fenetre.FinCmd,
                 fenetre.TirageLettresCmd, fenetre.TirageChiffresCmd, fenetre.LogoPic,
                 fenetre.Chrono, fenetre.GearFond, fenetre.DezozFond, fenetre.PointsAffichePic[0],
                 fenetre.PointsAffichePic[3], fenetre.ChiffresFondPic, fenetre.LettresFondPic })
            QVERIFY(!montre->isHidden());
        for (QWidget* cache : std::initializer_list<QWidget*> { fenetre.PrésenteImg,
                 fenetre.RejouerCmd, fenetre.AutoCmd, fenetre.TirageCmd[0], fenetre.LettresList,
                 fenetre.LettresRangLbl, fenetre.NonConnectéPic })
            QVERIFY(cache->isHidden());

        // Les deux plateaux sont en place, chacun sous son mur baissé.
        QCOMPARE(fenetre.LettresFondPic->Left(), LettresFondLeft);
        QCOMPARE(fenetre.LettresFondPic->Top(), LettresFondTop);
        QCOMPARE(fenetre.LettresMurPic->Top(), MurBaisse);
        QVERIFY(fenetre.LettresMurPic->Visible());
        QCOMPARE(fenetre.ChiffresMurPic->Top(), MurBaisse);
        QCOMPARE(fenetre.Pub0Pic->Top(), Pub0Top);
        QCOMPARE(fenetre.Pub1Pic->Left(), Pub1Left);
        QCOMPARE(fenetre.NonConnectéPic->Left(), (LargeurFenetre - 7095) / 2);

        // Tables fixes et dictionnaire.
        QCOMPARE(std::string(fenetre.Dico[1]), std::string("aaaa"));
        QCOMPARE(fenetre.BlocFin[83], Dictionnaire::NbEnregistrements);
        QCOMPARE(fenetre.Sac[1], 1); // A
        QCOMPARE(fenetre.Sac[198], 26); // Z
        QCOMPARE(fenetre.Réserve[27], 100);
        QVERIFY(fenetre.TexteDico.empty());

        // Réglages du système, et animations lancées.
        QCOMPARE(fenetre.DoubleClicInitial, 400);
        QCOMPARE(installation.plateforme.doubleClic, DoubleClicMs);
        // The grey colour is set once during startup.
        QCOMPARE(installation.plateforme.grisPoses.size(), std::size_t(1));
        QCOMPARE(installation.plateforme.grisPoses[0], QColor(128, 128, 128));
        QCOMPARE(fenetre.modChangeRes.ModeInitial, installation.plateforme.mode);
        QVERIFY(fenetre.GifTimer->Enabled());
        QVERIFY(fenetre.GifTimer2->Enabled());
        QCOMPARE(fenetre.GifTimer->Interval(), 100);
        QCOMPARE(fenetre.GifTimer2->Interval(), 100);
        QVERIFY(!fenetre.ChronoTimer->Enabled());
    }

    void leTitreEtLeMurSeFontEntendreEtPrennentLeurTemps()
    {
        Installation installation;
        MotLong fenetre(installation.plateforme);
        fenetre.Form_Load();

        // One Projector sound for each of the nine tile slides, then the wall's Descend and Chute,
        // in that order.
        QStringList attendus;
        for (int i = 0; i < 9; ++i)
            attendus << QStringLiteral("Projector");
        attendus << QStringLiteral("Descend") << QStringLiteral("Chute");
        QCOMPARE(installation.plateforme.bruitages, attendus);
        QVERIFY(
            installation.plateforme.fichiersSons.last().startsWith(installation.dossier.path()));
        // FichierBruit holds the path of the last sound played, resolved inside the application
        // folder.
        QCOMPARE(fenetre.FichierBruit, installation.dossier.filePath(QStringLiteral("Chute")));

        // La tuile k arrive dans sa case en 36 × (k + 1) pas, chacun visible ; puis
        // 2 s de titre, 195 pas de mur à 3 ms, et 1 s avant de montrer le plateau.
        std::vector<int> pauses(36 * 45, PasMinimalMs);
        pauses.push_back(PauseApresTitreMs);
        pauses.insert(pauses.end(), 195, PauseMurMs);
        pauses.push_back(PauseApresMurMs);
        QCOMPARE(installation.plateforme.pauses, pauses);
    }

    void lesDeuxSortiesRemettentLesReglages_data()
    {
        QTest::addColumn<bool>("parLaCaseDeFermeture");
        QTest::newRow("bouton Quitter") << false;
        QTest::newRow("case de fermeture") << true;
    }
    void lesDeuxSortiesRemettentLesReglages()
    {
        QFETCH(bool, parLaCaseDeFermeture);
        Installation installation;
        MotLong fenetre(installation.plateforme);
        fenetre.Form_Load();
        // Clearing the startup grey means the count below covers only what the exit does.
        installation.plateforme.grisPoses.clear();

        // Both ways out must reach the same exit path: one end call, the double-click back to 400
        // and the grey set once.
        if (parLaCaseDeFermeture)
            fenetre.close();
        else
            QTest::mouseClick(fenetre.FinCmd, Qt::LeftButton);

        QCOMPARE(installation.plateforme.fins, 1);
        QCOMPARE(installation.plateforme.doubleClic, 400);
        QCOMPARE(installation.plateforme.grisPoses.size(), std::size_t(1));
        QCOMPARE(installation.plateforme.grisPoses[0], QColor(128, 128, 128));
    }

    void unDictionnaireFautifArreteProprementLeDemarrage_data()
    {
        QTest::addColumn<QString>("defaut");
        QTest::addColumn<QString>("motif");
        QTest::addColumn<int>("glissades");
        // Each row gives the fault to inflict, a piece of text the error must contain, and how
        // many tiles slide before the fault is found.
        QTest::newRow("absent") << "absent"
                                << "introuvable" << 0;
        QTest::newRow("tronqué") << "court"
                                 << "au lieu de" << 0;
        // The damaged byte belongs to the record read last, so all nine tiles have already slid
        // when loading fails.
        QTest::newRow("abîmé vers la fin") << "abime"
                                           << "abîmé" << 9;
    }
    void unDictionnaireFautifArreteProprementLeDemarrage()
    {
        QFETCH(QString, defaut);
        QFETCH(QString, motif);
        QFETCH(int, glissades);
        // Only the missing case starts without a copied dictionary; the other cases damage a real
        // copy.
        Installation installation(defaut != QLatin1String("absent"));
        if (defaut != QLatin1String("absent")) {
            QFile fichier(installation.cheminDico());
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QByteArray octets = fichier.readAll();
            if (defaut == QLatin1String("court"))
                octets.chop(1000);
            else
                octets[0] = '\x01'; // le dernier enregistrement, lu en dernier
            // The file is emptied before the altered bytes are written back, so the shortened
            // content leaves no old tail behind.
            fichier.resize(0);
            fichier.write(octets);
        }
        MotLong fenetre(installation.plateforme);
        fenetre.Form_Load();

        QCOMPARE(installation.plateforme.erreurs.size(), 1);
        const QString erreur = installation.plateforme.erreurs.first();
        QVERIFY2(erreur.contains(installation.cheminDico()), qPrintable(erreur));
        QVERIFY2(erreur.contains(motif), qPrintable(erreur));
        QCOMPARE(installation.plateforme.bruitages.count(QStringLiteral("Projector")), glissades);

        // La sortie habituelle a eu lieu, sans toucher au double-clic jamais changé, et
        // dit l'échec par son statut.
        QCOMPARE(installation.plateforme.fins, 1);
        QCOMPARE(installation.plateforme.statutFin, 1);
        QVERIFY(installation.plateforme.doubleClicsPoses.empty());
        // One grey is set at startup and one at the exit, hence two.
        QCOMPARE(installation.plateforme.grisPoses.size(), std::size_t(2));
        QVERIFY(!installation.plateforme.bruitages.contains(QStringLiteral("Descend")));
        QVERIFY(!fenetre.GifTimer->Enabled());
        QVERIFY(fenetre.Dico.estVide());
        QVERIFY(fenetre.TexteDico.empty());
    }

    void lesPersonnagesTournentEnBoucle()
    {
        Installation installation;
        MotLong fenetre(installation.plateforme);
        fenetre.Form_Load();

        // GifTimer2 drives the gear: its frames go 1, 2, 3 and wrap to 1, so five ticks give 1, 2,
        // 3, 1, 2 and the last one shows GearPic2.
        auto& engrenage = factice(fenetre.GifTimer2);
        std::vector<int> images;
        for (int i = 0; i < 5; ++i) {
            engrenage.declenche();
            images.push_back(fenetre.ImageEngrenage);
        }
        QCOMPARE(images, (std::vector<int> { 1, 2, 3, 1, 2 }));
        QCOMPARE(fenetre.GearFond->surface(), fenetre.GearPic2);

        // The Dezoz frames run from 0 to 29: from frame 0, 29 ticks reach frame 29 and the
        // thirtieth wraps back to 0.
        auto& dezoz = factice(fenetre.GifTimer);
        for (int i = 0; i < 29; ++i)
            dezoz.declenche();
        QCOMPARE(fenetre.ImageDezoz, 29);
        QCOMPARE(fenetre.DezozFond->surface(), fenetre.DezozPic[29]);
        dezoz.declenche();
        QCOMPARE(fenetre.ImageDezoz, 0);
        QCOMPARE(fenetre.DezozFond->surface(), fenetre.DezozPic[0]);
    }

    void lesPersonnagesSontPeintsSurLeFondDeLaFenetre()
    {
        Installation installation;
        MotLong fenetre(installation.plateforme);
        fenetre.Form_Load();
        // Là où le masque est blanc, l'image composée montre le fond peint dessous.
        const QPoint origine(
            fenetre.GearFond->Left() / TwipsParPixel, fenetre.GearFond->Top() / TwipsParPixel);
        int pixelsDeFond = 0;
        for (int y = 0; y < EngrenageHauteur; ++y) {
            for (int x = 0; x < EngrenageLargeur; ++x) {
                // Non-white mask pixels belong to the character itself and are not compared with
                // the background.
                if ((fenetre.GearMask[0].pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                    continue;
                ++pixelsDeFond;
                QCOMPARE(
                    fenetre.GearPic1.pixel(x, y), fenetre.fond().pixel(origine + QPoint(x, y)));
            }
        }
        // This guards against a mask with no white pixels, which would let the loop pass without
        // comparing anything.
        QVERIFY(pixelsDeFond > 0);
    }
};

QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
