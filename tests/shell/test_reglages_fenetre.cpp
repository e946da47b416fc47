// Les réglages choisis en jeu : le dialogue « Réglages » et ce qu'il écrit, le tirage
// imposé joué au tour suivant de son genre, le plein écran.
#include "DialogueReglages.h"
#include "DialogueTirage.h"
#include "PartieFenetre.h"
#include "VueEchelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace Constantes;

namespace {

struct Essai : PartieFenetre {
    void touche(Qt::Key code) { QTest::keyClick(fenetre.get(), code); }

    static QPushButton* bouton(QDialog* dialogue, QDialogButtonBox::StandardButton genre)
    {
        return dialogue->findChild<QDialogButtonBox*>()->button(genre);
    }
};

// Cent, huit, sept, six, cinq et trois, pour 803.
const std::vector<int> TiragePlat { 3, 100, 7, 6, 5, 8 };

} // namespace

class TestReglagesFenetre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Entre deux tours, F10 ouvre le dialogue sur les réglages du fichier ; « OK » écrit
    // toutes les clés, et le tour suivant les suit.
    void leDialogueEcritSesChoixPourLeTourSuivant()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.plateforme.reglages[QStringLiteral("partie/duree")] = QStringLiteral("60");
        QVERIFY(!f.ReglagesCmd->isHidden());
        partie.touche(Qt::Key_F10);
        DialogueReglages* d = f.dialogueReglages();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->Duree->currentData().toInt(), 60);
        QCOMPARE(d->Niveau->currentIndex(), 0);
        QVERIFY(d->SonActif->isChecked());

        d->Niveau->setCurrentIndex(3);
        d->Duree->setCurrentIndex(d->Duree->findData(0));
        d->Volume->setValue(35);
        d->Bulle->setChecked(false);
        QTest::keyClick(d, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        const QMap<QString, QString> attendu { { "partie/duree", "0" },
            { "partie/niveau", "debutant" }, { "son/actif", "true" }, { "son/volume", "35" },
            { "definitions/bulle", "false" }, { "affichage/pleinEcran", "false" } };
        QCOMPARE(partie.plateforme.reglages, attendu);
        // Le son change tout de suite.
        QCOMPARE(partie.plateforme.volume, 35);

        partie.prevoit(TiragePlat, 803);
        f.TirageChiffresCmd_Click();
        partie.finitRouleaux();
        QCOMPARE(f.partie.horloge().politique().durée, 0);
        QCOMPARE(f.chiffres.ordinateur.plaques, 3);
        QVERIFY(f.ReglagesCmd->isHidden());
        // Pendant un tour, F10 n'ouvre rien.
        d->hide();
        partie.touche(Qt::Key_F10);
        QVERIFY(!f.dialogueReglages()->isVisible());
    }

    // Échap et « Annuler » ne changent rien.
    void annulerNeChangeRien()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.ReglagesCmd_Click();
        DialogueReglages* d = f.dialogueReglages();
        d->Niveau->setCurrentIndex(2);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        f.ReglagesCmd_Click();
        d = f.dialogueReglages();
        QCOMPARE(d->Niveau->currentIndex(), 0);
        d->SonActif->setChecked(false);
        Essai::bouton(d, QDialogButtonBox::Cancel)->click();
        QCOMPARE(partie.plateforme.ecrituresReglages, 0);
        QVERIFY(partie.plateforme.reglages.isEmpty());
    }

    // Un fichier de réglages qui ne s'écrit pas : le joueur le sait, et ses choix valent
    // tout de même pour la partie.
    void desReglagesQuiNeSEcriventPasValentPourLaPartie()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.plateforme.reglagesInscriptibles = false;
        f.ReglagesCmd_Click();
        f.dialogueReglages()->Niveau->setCurrentIndex(1);
        Essai::bouton(f.dialogueReglages(), QDialogButtonBox::Ok)->click();
        QVERIFY(partie.plateforme.reglages.isEmpty());
        auto* message = f.findChild<QMessageBox*>();
        QVERIFY(message);
        QVERIFY(message->text().contains(QStringLiteral("pour cette partie seulement")));
        // 642 ne s'atteint qu'avec les six plaques : le confirmé s'arrête avant.
        partie.prevoit({ 50, 50, 25, 10, 6, 5 }, 642);
        f.TirageChiffresCmd_Click();
        partie.finitRouleaux();
        QVERIFY(f.chiffres.ordinateur.écart > 0);
        QVERIFY(f.chiffres.ordinateur.plaques <= 5);
    }

    // F4 : neuf lettres choisies, refusées tant que le sac ne peut pas les donner ; le tour
    // suivant les tire une à une sans bouton, puis le hasard revient.
    void unTirageDeLettresImpose()
    {
        Essai partie;
        MotLong& f = partie.f();
        partie.touche(Qt::Key_F4);
        DialogueTirage* d = f.dialogueTirage();
        QVERIFY(d && d->isVisible());
        d->Lettres->setText(QStringLiteral("kakémonos"));
        QTest::keyClick(d, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QVERIFY(!d->Erreur->isHidden());
        QCOMPARE(d->Erreur->text(),
            QStringLiteral("Lettres : Trop de K : le sac n'en a qu'un (2 demandés)."));
        QVERIFY(!f.partie.lettresImposées());

        d->Lettres->setText(QStringLiteral("Maïsonset"));
        QTest::keyClick(d, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QVERIFY(f.partie.lettresImposées());

        partie.oublie();
        f.TirageLettresCmd_Click();
        QVERIFY(f.lettres.LettresPrêtes());
        QCOMPARE(f.lettres.LettresTirées(), std::string("maisonset"));
        // Chaque tuile a glissé, comme un tirage au bouton.
        QCOMPARE(partie.compte("Projector"), 9);
        QVERIFY(f.TirageCmd[0]->isHidden());
        QVERIFY(f.AutoCmd->isHidden());
        QVERIFY(!f.partie.lettresImposées());

        f.LettresJouerCmd_Click();
        partie.tire({ 128, 1, 49, 168, 65, 138, 169, 19, 1 });
        f.TirageLettresCmd_Click();
        QVERIFY(!f.TirageCmd[0]->isHidden());
    }

    // Six plaques et une cible choisies : le tour de chiffres suivant les montre et fait
    // rouler la cible jusqu'à elles.
    void unTirageDeChiffresImpose()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.ouvreTirageImpose();
        DialogueTirage* d = f.dialogueTirage();
        d->Plaques->setText(QStringLiteral("100 75 50 25 6 3"));
        d->Cible->setText(QStringLiteral("1000"));
        Essai::bouton(d, QDialogButtonBox::Ok)->click();
        QVERIFY(d->Erreur->text().contains(QStringLiteral("La cible 1000")));
        QCOMPARE(QApplication::focusWidget() == d->Cible || !d->isActiveWindow(), true);
        d->Cible->setText(QStringLiteral("952"));
        Essai::bouton(d, QDialogButtonBox::Ok)->click();
        QVERIFY(!d->isVisible());

        f.TirageChiffresCmd_Click();
        partie.finitRouleaux();
        QCOMPARE(f.chiffres.Cible, 952);
        std::vector<int> plaques(f.chiffres.Plaques.begin() + 1, f.chiffres.Plaques.end());
        QCOMPARE(plaques, (std::vector<int> { 100, 75, 50, 25, 6, 3 }));
        QVERIFY(!f.partie.chiffresImposés());
    }

    // F11 : le plateau agrandi à tout l'écran dans une vue, gardé dans les réglages ; F11
    // encore : la fenêtre de toujours.
    void lePleinEcranVaEtVient()
    {
        Essai partie;
        MotLong& f = partie.f();
        QVERIFY(!f.pleinEcran());
        partie.touche(Qt::Key_F11);
        QVERIFY(f.pleinEcran());
        QCOMPARE(partie.plateforme.reglages.value(QStringLiteral("affichage/pleinEcran")),
            QStringLiteral("true"));
        QVERIFY(f.parentWidget() == nullptr && f.graphicsProxyWidget() != nullptr);
        partie.touche(Qt::Key_F11);
        QVERIFY(!f.pleinEcran());
        QVERIFY(f.graphicsProxyWidget() == nullptr);
        QVERIFY(f.isVisible());
        QCOMPARE(partie.plateforme.reglages.value(QStringLiteral("affichage/pleinEcran")),
            QStringLiteral("false"));
    }

    void lEchelleDuPleinEcranGardeLaForme_data()
    {
        QTest::addColumn<QSize>("vue");
        QTest::addColumn<bool>("agrandit");
        QTest::addColumn<double>("echelle");
        QTest::newRow("1920 × 1080 : la hauteur décide")
            << QSize(1920, 1080) << true << 1080 / 768.0;
        QTest::newRow("1600 × 1200 : exactement") << QSize(1600, 1200) << true << 1600 / 1024.0;
        QTest::newRow("portrait : la largeur décide") << QSize(1080, 1920) << true << 1080 / 1024.0;
        QTest::newRow("petit écran, plein écran") << QSize(800, 600) << true << 800 / 1024.0;
        QTest::newRow("grand écran, sans plein écran") << QSize(1920, 1080) << false << 1.0;
    }
    void lEchelleDuPleinEcranGardeLaForme()
    {
        QFETCH(QSize, vue);
        QFETCH(bool, agrandit);
        QFETCH(double, echelle);
        QCOMPARE(VueEchelle::echellePour(QSizeF(1024, 768), QSizeF(vue), agrandit), echelle);
    }
};

QTEST_MAIN(TestReglagesFenetre)
#include "test_reglages_fenetre.moc"
