// La fenêtre devant l'écran : un grand écran ne voit rien, un petit demande l'accord du
// joueur, change de mode et le rend en sortant ; un refus finit tout de suite ; un mode
// qui ne peut pas changer met le plateau à l'échelle.
#include "AfficheForm.h"
#include "MotLong.h"
#include "PlateformeFactice.h"
#include "TexteMode.h"
#include "VueEchelle.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(ReglesEcran::ModeAffichage)

namespace {

struct Ecran {
    QTemporaryDir dossier;
    PlateformeFactice plateforme { dossier.path() };
    std::unique_ptr<MotLong> fenetre;

    explicit Ecran(ReglesEcran::ModeAffichage mode)
    {
        QFile::copy(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt"),
            dossier.filePath(QStringLiteral("Dico.txt")));
        plateforme.mode = mode;
        fenetre = std::make_unique<MotLong>(plateforme);
    }

    static AfficheForm* dialogue()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<AfficheForm*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // Ce que fera le joueur quand le dialogue attendra sa réponse.
    void repond(std::function<void(AfficheForm&)> reponse) { reponse_ = std::move(reponse); }

    // Le démarrage : le dialogue, s'il paraît, attend sans rien retenir ; le joueur répond,
    // et le démarrage reprend par la boucle d'événements.
    void demarre()
    {
        fenetre->Form_Load();
        if (!reponse_)
            return;
        AfficheForm* d = dialogue();
        QVERIFY(d);
        reponse_(*d);
    }

    std::function<void(AfficheForm&)> reponse_;
};

const ReglesEcran::ModeAffichage Petit { 1024, 600, 24, 60 };
const ReglesEcran::ModeAffichage Grand { 1280, 1024, 24, 60 };

} // namespace

class TestEcranFenetre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unGrandEcranNeChangeRien()
    {
        Ecran ecran(Grand);
        bool dialogueVu = false;
        ecran.plateforme.aLaProchainePasse = [&] { dialogueVu = Ecran::dialogue() != nullptr; };
        ecran.demarre();
        QVERIFY(!dialogueVu);
        QCOMPARE(ecran.fenetre->modChangeRes.ModeInitial, Grand);
        ecran.fenetre->FinCmd_Click();
        QVERIFY(ecran.plateforme.modesAppliques.empty());
        QCOMPARE(ecran.fenetre->echelle(), 1.0);
        QCOMPARE(ecran.plateforme.fins, 1);
    }

    void unPetitEcranChangeAvecLAccordPuisLeRend()
    {
        Ecran ecran(Petit);
        ecran.repond([](AfficheForm& d) {
            QCOMPARE(d.Label1->Caption(),
                QStringLiteral("La résolution doit être changée en 1024 X 768"));
            QCOMPARE(
                d.Label2->Caption(), QStringLiteral("Elle sera restituée en sortant du programme"));
            d.OkOuiCmd->Click();
        });
        ecran.demarre();
        QCOMPARE(ecran.plateforme.modesAppliques,
            (std::vector<ReglesEcran::ModeAffichage> { { 1024, 768, 24, 60 } }));
        // Deux secondes pour que l'écran se pose, puis les deux secondes après le titre.
        QCOMPARE(
            std::count(ecran.plateforme.pauses.begin(), ecran.plateforme.pauses.end(), 2000), 2);
        QVERIFY(!Ecran::dialogue());
        // Le démarrage va jusqu'au bout.
        QVERIFY(ecran.fenetre->GifTimer->Enabled());
        ecran.fenetre->FinCmd_Click();
        QCOMPARE(ecran.plateforme.modesAppliques.back(), Petit);
        QCOMPARE(ecran.plateforme.modesAppliques.size(), std::size_t(2));
    }

    void laCaseDeFermetureRendLeModeAussi()
    {
        Ecran ecran(Petit);
        ecran.repond([](AfficheForm& d) { d.OkOuiCmd->Click(); });
        ecran.demarre();
        ecran.fenetre->close();
        QCOMPARE(ecran.plateforme.fins, 1);
        QCOMPARE(ecran.plateforme.modesAppliques,
            (std::vector<ReglesEcran::ModeAffichage> { { 1024, 768, 24, 60 }, Petit }));
    }

    void unRefusFinitSurLeChamp_data()
    {
        QTest::addColumn<bool>("parLaCase");
        QTest::newRow("« Je ne suis pas d'accord »") << false;
        QTest::newRow("case de fermeture") << true;
    }
    void unRefusFinitSurLeChamp()
    {
        QFETCH(bool, parLaCase);
        Ecran ecran(Petit);
        ecran.repond([parLaCase](AfficheForm& d) {
            if (parLaCase)
                d.close();
            else
                d.OkNonCmd->Click();
        });
        ecran.demarre();
        QCOMPARE(ecran.plateforme.fins, 1);
        // Rien n'a changé, rien n'est remis ; le démarrage s'est arrêté là.
        QVERIFY(ecran.plateforme.modesAppliques.empty());
        QVERIFY(ecran.plateforme.grisPoses.empty());
        QVERIFY(ecran.plateforme.doubleClicsPoses.empty());
        QVERIFY(!ecran.fenetre->GifTimer->Enabled());
        QVERIFY(ecran.fenetre->isHidden());
    }

    // Le dialogue au clavier seul : le joueur n'a pas de souris sous la main.
    void leDialogueSeRepondAuClavier_data()
    {
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<bool>("accord");
        QTest::newRow("Entrée : le bouton par défaut") << QList<int> { Qt::Key_Return } << true;
        QTest::newRow("Entrée du pavé") << QList<int> { Qt::Key_Enter } << true;
        QTest::newRow("Espace") << QList<int> { Qt::Key_Space } << true;
        QTest::newRow("Échap refuse") << QList<int> { Qt::Key_Escape } << false;
        QTest::newRow("Tab puis Entrée : le refus")
            << QList<int> { Qt::Key_Tab, Qt::Key_Return } << false;
        QTest::newRow("Tab deux fois puis Espace : l'accord")
            << QList<int> { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space } << true;
        QTest::newRow("Tab puis Échap : le refus")
            << QList<int> { Qt::Key_Tab, Qt::Key_Escape } << false;
    }
    void leDialogueSeRepondAuClavier()
    {
        QFETCH(QList<int>, touches);
        QFETCH(bool, accord);
        Ecran ecran(Petit);
        ecran.repond([touches](AfficheForm& d) {
            QApplication::setActiveWindow(&d);
            QCOMPARE(d.focusWidget(), d.OkOuiCmd);
            QCOMPARE(d.OkOuiCmd->accessibleName(), QStringLiteral("Je suis d'accord"));
            QCOMPARE(d.OkNonCmd->accessibleName(), QStringLiteral("Je ne suis pas d'accord"));
            // Chaque touche va où va le clavier : au bouton qui a le focus.
            for (const int touche : touches)
                QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key(touche));
        });
        ecran.demarre();
        if (accord) {
            QCOMPARE(ecran.plateforme.modesAppliques,
                (std::vector<ReglesEcran::ModeAffichage> { { 1024, 768, 24, 60 } }));
            QCOMPARE(ecran.plateforme.fins, 0);
            ecran.fenetre->FinCmd_Click();
        } else {
            QVERIFY(ecran.plateforme.modesAppliques.empty());
            QCOMPARE(ecran.plateforme.fins, 1);
        }
    }

    void unSignalPendantLeDialogueFinitSansRienChanger()
    {
        Ecran ecran(Petit);
        ecran.demarre();
        QVERIFY(Ecran::dialogue());
        ecran.fenetre->FinCmd_Click();
        QVERIFY(!Ecran::dialogue());
        QCOMPARE(ecran.plateforme.fins, 1);
        QVERIFY(ecran.plateforme.modesAppliques.empty());
        QVERIFY(!ecran.fenetre->GifTimer->Enabled());
    }

    void sansChangementPossibleLePlateauSeMetALEchelle_data()
    {
        QTest::addColumn<ReglesEcran::ModeAffichage>("mode");
        QTest::addColumn<bool>("systemeAccepte");
        QTest::addColumn<int>("essais");
        QTest::newRow("mode refusé par le système") << Petit << false << 1;
        // Un écran qui dit 0 Hz (écran virtuel) : aucune règle, le mode en place reste.
        QTest::newRow("fréquence lue nulle")
            << ReglesEcran::ModeAffichage { 1024, 600, 24, 0 } << true << 0;
    }
    void sansChangementPossibleLePlateauSeMetALEchelle()
    {
        QFETCH(ReglesEcran::ModeAffichage, mode);
        QFETCH(bool, systemeAccepte);
        QFETCH(int, essais);
        Ecran ecran(mode);
        ecran.plateforme.modeAccepte = systemeAccepte;
        ecran.repond([](AfficheForm& d) { d.OkOuiCmd->Click(); });
        ecran.demarre();
        QCOMPARE(int(ecran.plateforme.modesAppliques.size()), essais);
        QCOMPARE(ecran.fenetre->echelle(), 600.0 / 768);
        QVERIFY(ecran.fenetre->graphicsProxyWidget()); // logée dans la vue réduite
        QCOMPARE(std::count(ecran.plateforme.pauses.begin(), ecran.plateforme.pauses.end(), 2000),
            1); // celle qui suit le titre, pas celle d'un changement de mode
        QVERIFY(ecran.fenetre->GifTimer->Enabled());
        ecran.fenetre->FinCmd_Click();
        QCOMPARE(int(ecran.plateforme.modesAppliques.size()), essais);
        QCOMPARE(ecran.plateforme.fins, 1);
    }

    // Un écran qui ne peut pas prendre le mode du jeu (Wayland, écran mis à l'échelle 2,
    // mode absent) ne fait pas demander : le plateau se réduit d'office à la place que le
    // bureau laisse à la fenêtre, panneaux et barre de titre ôtés.
    void unModeImpossibleNeSeDemandePas_data()
    {
        QTest::addColumn<ReglesEcran::ModeAffichage>("mode");
        QTest::addColumn<int>("disponible");
        QTest::addColumn<int>("lignes");
        QTest::newRow("1024 × 600, rien d'ôté") << Petit << 0 << 600;
        QTest::newRow("1024 × 600, un panneau et la barre de titre") << Petit << 541 << 541;
        QTest::newRow("1920 × 1080 à l'échelle 2")
            << ReglesEcran::ModeAffichage { 960, 540, 24, 60 } << 500 << 500;
    }
    void unModeImpossibleNeSeDemandePas()
    {
        QFETCH(ReglesEcran::ModeAffichage, mode);
        QFETCH(int, disponible);
        QFETCH(int, lignes);
        Ecran ecran(mode);
        ecran.plateforme.modeOffert = false;
        ecran.plateforme.disponible = disponible;
        bool demande = false;
        ecran.plateforme.aLaProchainePasse = [&demande] { demande = Ecran::dialogue() != nullptr; };
        ecran.demarre();
        QVERIFY(!demande);
        QVERIFY(ecran.plateforme.modesAppliques.empty());
        QCOMPARE(ecran.plateforme.fins, 0);
        QCOMPARE(ecran.fenetre->echelle(), lignes / 768.0);
        QVERIFY(ecran.fenetre->graphicsProxyWidget());
        ecran.fenetre->FinCmd_Click();
    }

    // Le joueur d'accord mais le système refuse : la réduction suit la place disponible.
    void unModeRefuseSeReduitALaPlaceDisponible()
    {
        Ecran ecran(Petit);
        ecran.plateforme.modeAccepte = false;
        ecran.plateforme.disponible = 560;
        ecran.repond([](AfficheForm& d) { d.OkOuiCmd->Click(); });
        ecran.demarre();
        QCOMPARE(ecran.fenetre->echelle(), 560 / 768.0);
        ecran.fenetre->FinCmd_Click();
    }

    // Là où le bureau seul connaît la place (Wayland), la vue réduite prend toute celle
    // qu'il lui donne et y fait tenir le plateau entier, centré.
    void laVueQuiOccupeLaPlaceYFaitTenirLePlateau()
    {
        QWidget plateau;
        plateau.resize(1024, 768);
        VueEchelle vue(&plateau, 0.5);
        vue.occupeLaPlace();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        for (const QSize taille : { QSize(700, 560), QSize(900, 500), QSize(1200, 1000) }) {
            vue.resize(taille);
            QTRY_COMPARE(vue.size(), taille);
            const double attendue
                = std::min({ 1.0, taille.width() / 1024.0, taille.height() / 768.0 });
            QCOMPARE(vue.transform().m11(), attendue);
            const QRect montre = vue.mapFromScene(QRectF(0, 0, 1024, 768)).boundingRect();
            QVERIFY(vue.viewport()->rect().adjusted(-1, -1, 1, 1).contains(montre));
        }
    }
};

QTEST_MAIN(TestEcranFenetre)
#include "test_ecran_fenetre.moc"
