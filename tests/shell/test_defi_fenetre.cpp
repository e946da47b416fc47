// Le défi du jour dans la fenêtre : ses quatre tours dans l'ordre, à la durée et au niveau
// de toujours quels que soient les réglages, gardés avec leur jour ; le résultat, la série et
// le texte à partager ; un seul essai par jour.
#include "DialogueDefi.h"
#include "PartieFenetre.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct Essai : PartieFenetre {
    std::vector<ResultatTour> finis;
    Essai()
    {
        f().tourTermine = [this](const ResultatTour& r) { finis.push_back(r); };
    }
    void touche(Qt::Key code) { QTest::keyClick(fenetre.get(), code); }

    // Un tour du défi joué sans rien proposer de mieux que rien.
    void joueUnTour()
    {
        MotLong& m = f();
        if (m.partie.jeu() == Partie::Jeu::Lettres) {
            QVERIFY(m.lettres.LettresPrêtes());
            m.LettresJouerCmd_Click();
        } else {
            finitRouleaux();
            m.ChiffresJouerCmd_Click();
        }
    }
};

} // namespace

class TestDefiFenetre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesQuatreToursDuJour()
    {
        Essai partie;
        MotLong& f = partie.f();
        // Les réglages du joueur ne valent pas pour le défi.
        partie.plateforme.reglages[QStringLiteral("partie/duree")] = QStringLiteral("60");
        partie.plateforme.reglages[QStringLiteral("partie/niveau")] = QStringLiteral("debutant");
        const auto tours = DefiDuJour::tours({ 2026, 12, 13 });

        QVERIFY(!f.DefiCmd->isHidden());
        partie.touche(Qt::Key_F5);
        QVERIFY(f.defiEnCours());
        QCOMPARE(f.LetTirLbl->Caption(), QStringLiteral("Défi du jour : 1 / 4"));
        QCOMPARE(f.lettres.LettresTirées(), std::string("rrsidrloo"));
        QCOMPARE(f.partie.horloge().politique().durée, 300);
        QVERIFY(f.TirageCmd[0]->isHidden());
        partie.joueUnTour();
        // Entre deux tours du défi, seul le tour suivant se propose.
        QVERIFY(f.TirageLettresCmd->isHidden());
        QVERIFY(!f.TirageChiffresCmd->isHidden());
        QVERIFY(f.ReglagesCmd->isHidden());
        QVERIFY(f.DefiCmd->isHidden());

        f.TirageChiffresCmd_Click();
        QCOMPARE(f.ChiTirLbl->Caption(), QStringLiteral("Défi du jour : 2 / 4"));
        QCOMPARE(f.chiffres.Cible, tours[1].cible);
        // L'expert : la recherche complète, exacte ici.
        QCOMPARE(f.chiffres.ordinateur.écart, std::int64_t { 0 });
        partie.joueUnTour();
        f.TirageLettresCmd_Click();
        QCOMPARE(f.lettres.LettresTirées(), std::string("rrapiseol"));
        partie.joueUnTour();
        f.TirageChiffresCmd_Click();
        partie.joueUnTour();

        QVERIFY(!f.defiEnCours());
        QCOMPARE(partie.finis.size(), std::size_t(4));
        for (const ResultatTour& r : partie.finis) {
            QCOMPARE(r.défi, std::string("2026-12-13"));
            QCOMPARE(r.niveau, std::string("expert"));
            QCOMPARE(r.politique.durée, 300);
        }
        // Le résultat, et le texte à partager dans le presse-papiers.
        DialogueDefi* d = f.dialogueDefi();
        QVERIFY(d && d->isVisible());
        QVERIFY(d->Resultat->text().contains(QStringLiteral("Série : 1 jour de suite")));
        const QString partage = d->Partage->toPlainText();
        QVERIFY(partage.startsWith(QStringLiteral("Quarnel, défi du 2026-12-13 : ")));
        QVERIFY(!partage.contains(QStringLiteral("RRSIDRLOO")));
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("&Copier"))
                b->click();
        }
        QCOMPARE(partie.plateforme.copies, QStringList { partage });
        d->close();
        // Les boutons de toujours reviennent.
        QVERIFY(!f.TirageLettresCmd->isHidden() && !f.ReglagesCmd->isHidden());

        // Un seul essai par jour : F5 rouvre le résultat, sans nouveau tour.
        partie.touche(Qt::Key_F5);
        QVERIFY(!f.defiEnCours());
        QVERIFY(f.dialogueDefi()->isVisible());
        QCOMPARE(partie.finis.size(), std::size_t(4));
    }

    // L'historique sait qu'aujourd'hui a été joué, et les deux jours d'avant : F5 montre le
    // résultat et une série de trois jours.
    void leResultatEtLaSerieViennentDeLHistorique()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.pointsDuDefi = [](const std::string& jour) {
            return jour == "2026-12-13"
                ? std::vector<DefiDuJour::Points> { { 8, 8 }, { 6, 6 }, { 7, 9 }, { 8, 8 } }
                : std::vector<DefiDuJour::Points> {};
        };
        f.joursDeDefi = [] {
            return std::vector<std::string> { "2026-12-11", "2026-12-12", "2026-12-13" };
        };
        f.DefiCmd_Click();
        QVERIFY(!f.defiEnCours());
        DialogueDefi* d = f.dialogueDefi();
        QVERIFY(d->Resultat->text().contains(QStringLiteral("Total : 29 points contre 31.")));
        QVERIFY(d->Resultat->text().contains(QStringLiteral("Série : 3 jours de suite")));
        QVERIFY(d->Partage->toPlainText().endsWith(QStringLiteral("Série : 3 jours de suite")));
    }

    // Rejouer pendant le défi l'abandonne : l'essai du jour est pris.
    void unDefiAbandonneCompte()
    {
        Essai partie;
        MotLong& f = partie.f();
        f.DefiCmd_Click();
        partie.joueUnTour();
        f.RejouerCmd_Click();
        QVERIFY(!f.defiEnCours());
        QVERIFY(!f.TirageLettresCmd->isHidden() && !f.TirageChiffresCmd->isHidden());
        f.DefiCmd_Click();
        QVERIFY(!f.defiEnCours());
        QVERIFY(
            f.dialogueDefi()->Resultat->text().contains(QStringLiteral("abandonné après 1 tour")));
    }
};

QTEST_MAIN(TestDefiFenetre)
#include "test_defi_fenetre.moc"
