// Les définitions dans la vraie fenêtre, sur un petit Littré écrit par le test et désigné
// par QUARNEL_LITTRE : survol d'un mot de la liste, double-clic, tuiles du mot posé, renvoi
// suivi, fermeture, et rien du tout quand le dictionnaire manque.
#include "BulleDefinition.h"
#include "PartieFenetre.h"
#include "StarDictFactice.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

using namespace Constantes;

namespace {

struct Essai : PartieFenetre {
    // Le Littré doit être désigné avant que la fenêtre ne naisse : elle le cherche en se
    // construisant.
    struct Littre {
        QTemporaryDir dossier;
        explicit Littre(bool present)
        {
            StarDictFactice f;
            f.fabrique();
            const QString prefixe = f.ecris(dossier.path());
            qputenv("QUARNEL_LITTRE",
                (present ? prefixe : dossier.filePath(QStringLiteral("Absent"))).toUtf8());
        }
    };
    Littre littre;
    PartieFenetre partie;

    explicit Essai(bool present = true)
        : littre(present)
    {
        StarDictFactice::ecrisFichier(
            partie.dossier.filePath(QStringLiteral("lemmes.txt")), "maisons maison\n");
    }
    MotLong& f() { return partie.f(); }

    // M A I S O N S E T, puis « maisons » proposé : plus court que le mot de l'ordinateur,
    // que les tuiles écrivent ensuite.
    void joueMaisons()
    {
        f().TirageLettresCmd_Click();
        for (int t : { 128, 1, 49, 168, 65, 138, 169, 19, 180 }) {
            partie.plateforme.tirages.push_back(SacLettres::hasardPourTuile(t));
            f().TirageCmd_Click(t <= SacLettres::DerniereVoyelle ? 1 : 0);
        }
        for (const char* c = "maisons"; *c; ++c) {
            for (int j = 0; j < 9; ++j) {
                if (f().TiragePic[j]->Top() == LigneTirage
                    && f().LettresLbl[j]->Caption() == QString(QLatin1Char(*c - 'a' + 'A'))) {
                    f().TiragePic_Click(j);
                    break;
                }
            }
        }
        f().LettresJouerCmd_Click();
    }

    // Le centre de l'élément de la liste qui porte ce texte, dans la zone d'affichage.
    QPoint centreDe(const QString& texte)
    {
        const auto elements = f().LettresList->findItems(texte, Qt::MatchExactly);
        return elements.isEmpty() ? QPoint(-1, -1)
                                  : f().LettresList->visualItemRect(elements.front()).center();
    }

    static void bouge(QWidget* cible, QPoint position)
    {
        QMouseEvent e(QEvent::MouseMove, position, cible->mapToGlobal(position), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &e);
    }
    static void quitte(QWidget* cible)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(cible, &e);
    }
    void sonne() { factice(f().DefinitionTimer).declenche(); }
};

} // namespace

class TestDefinitionsFenetre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leSurvolDUnMotDeLaListeOuvreSaDefinition()
    {
        Essai p;
        p.joueMaisons();
        MotLong& f = p.f();
        QVERIFY(f.BulleDef && f.BulleDef->isHidden());
        QWidget* zone = f.LettresList->viewport();
        const QPoint centre = p.centreDe(QStringLiteral("7 MAISONS"));
        QVERIFY(centre.x() >= 0);

        QEvent entree(QEvent::Enter);
        QApplication::sendEvent(zone, &entree);
        Essai::bouge(zone, centre);
        // La bulle attend que le survol s'arrête.
        QVERIFY(f.BulleDef->isHidden());
        QVERIFY(f.DefinitionTimer->Enabled());
        Essai::bouge(zone, centre + QPoint(1, 0)); // le même mot ne relance pas l'attente
        p.sonne();
        QVERIFY(!f.BulleDef->isHidden());
        QVERIFY(!f.DefinitionTimer->Enabled());
        QCOMPARE(f.BulleDef->titre(), QStringLiteral("MAISON"));
        const QString texte = f.BulleDef->texte();
        QVERIFY2(texte.startsWith(QStringLiteral("(mè-zon) s. f.\n1° Bâtiment servant de logis.")),
            qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("Ma maison est brûlée, BOSSUET.")));
        // Posée dans la fenêtre, à gauche de la liste, sans la couvrir.
        QVERIFY(f.rect().contains(f.BulleDef->geometry()));
        QVERIFY(f.BulleDef->geometry().right() < f.LettresList->geometry().left());
        QCOMPARE(f.BulleDef->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f.BulleDef->corps()->focusPolicy(), Qt::NoFocus);

        // La souris quitte la liste : la bulle se ferme un peu après, sauf si elle y entre.
        Essai::quitte(zone);
        QVERIFY(f.DefinitionTimer->Enabled());
        QEvent dansLaBulle(QEvent::Enter);
        QApplication::sendEvent(f.BulleDef, &dansLaBulle);
        QVERIFY(!f.DefinitionTimer->Enabled());
        Essai::quitte(f.BulleDef);
        p.sonne();
        QVERIFY(f.BulleDef->isHidden());
    }

    void leDoubleClicOuvreTouteSuite()
    {
        Essai p;
        p.joueMaisons();
        MotLong& f = p.f();
        // « SAISON » n'est pas dans ce petit Littré : la bulle le dit.
        const QPoint centre = p.centreDe(QStringLiteral("6 SAISON"));
        QVERIFY(centre.x() >= 0);
        QTest::mouseDClick(f.LettresList->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(!f.BulleDef->isHidden());
        QCOMPARE(f.BulleDef->titre(), QStringLiteral("SAISON"));
        QVERIFY(f.BulleDef->texte().contains(QStringLiteral("pas d'article")));
    }

    // La bulle retirée des réglages : le survol ne l'ouvre plus, le double-clic encore.
    void sansBulleLeSurvolNOuvreRien()
    {
        Essai p;
        p.partie.plateforme.reglages[QStringLiteral("definitions/bulle")] = QStringLiteral("false");
        p.joueMaisons();
        MotLong& f = p.f();
        QWidget* zone = f.LettresList->viewport();
        const QPoint centre = p.centreDe(QStringLiteral("7 MAISONS"));
        Essai::bouge(zone, centre);
        QVERIFY(!f.DefinitionTimer->Enabled());
        QVERIFY(f.BulleDef->isHidden());
        QTest::mouseDClick(zone, Qt::LeftButton, {}, centre);
        QVERIFY(!f.BulleDef->isHidden());
        QCOMPARE(f.BulleDef->titre(), QStringLiteral("MAISON"));
    }

    void lesTuilesDuMotPoseDonnentLeurMot()
    {
        Essai p;
        p.joueMaisons();
        MotLong& f = p.f();
        // Les tuiles écrivent le mot de l'ordinateur ; leur survol l'attend, même désactivées.
        const QString plusLong = QString::fromStdString(f.lettres.MotsTrouvés()[1]).toUpper();
        int tuile = -1;
        for (int j = 0; j < 9; ++j)
            if (f.TiragePic[j]->Top() == LigneMot)
                tuile = j;
        QVERIFY(tuile >= 0);
        QVERIFY(!f.LettresLbl[tuile]->isEnabled());
        Essai::bouge(f.LettresLbl[tuile], QPoint(5, 5));
        p.sonne();
        QVERIFY(!f.BulleDef->isHidden());
        QCOMPARE(f.BulleDef->titre(), plusLong);
        // Sous les tuiles, ou au-dessus, mais jamais dessus.
        QVERIFY(!f.BulleDef->geometry().intersects(
            QRect(f.TiragePic[tuile]->mapTo(&f, QPoint(0, 0)), f.TiragePic[tuile]->size())));
    }

    // FUMIGÉ n'est qu'un renvoi : la bulle le montre, puis l'article du verbe.
    void unRenvoiMontreAussiLArticleOuIlMene()
    {
        Essai p;
        p.joueMaisons();
        MotLong& f = p.f();
        f.montreDefinition(QStringLiteral("FUMIGE"), f.LettresList->geometry());
        QVERIFY(!f.BulleDef->isHidden());
        QCOMPARE(f.BulleDef->titre(), QStringLiteral("FUMIGÉ"));
        const QString texte = f.BulleDef->texte();
        const qsizetype renvoi = texte.indexOf(QStringLiteral("part. passé de fumiger"));
        const qsizetype vedette = texte.indexOf(QStringLiteral("→ FUMIGER"));
        const qsizetype sens = texte.indexOf(QStringLiteral("Exposer un corps à la fumée."));
        QVERIFY2(renvoi >= 0 && renvoi < vedette && vedette < sens, qPrintable(texte));
    }

    void leTourSuivantFermeLaBulle()
    {
        Essai p;
        p.joueMaisons();
        MotLong& f = p.f();
        f.montreDefinition(QStringLiteral("MAISONS"), f.LettresList->geometry());
        QVERIFY(!f.BulleDef->isHidden());
        QCOMPARE(f.BulleDef->titre(), QStringLiteral("MAISON"));
        f.TirageLettresCmd_Click();
        QVERIFY(f.LettresList->isHidden());
        QVERIFY(f.BulleDef->isHidden());
        // Pendant le tour, les tuiles ne donnent rien.
        Essai::bouge(f.LettresLbl[0], QPoint(5, 5));
        QVERIFY(!f.DefinitionTimer->Enabled());
    }

    void sansLeLittreRienNeChange()
    {
        Essai p(false);
        p.joueMaisons();
        MotLong& f = p.f();
        QVERIFY(f.BulleDef == nullptr);
        QVERIFY(f.DefinitionTimer == nullptr);
        QVERIFY(f.LettresRangLbl->toolTip().isEmpty());
        Essai::bouge(f.LettresList->viewport(), p.centreDe(QStringLiteral("7 MAISONS")));
        f.montreDefinition(QStringLiteral("MAISONS"), {});
    }
};

QTEST_MAIN(TestDefinitionsFenetre)
#include "test_definitions_fenetre.moc"
