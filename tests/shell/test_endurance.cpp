// L'endurance : mille tours joués au hasard par les traitements, comme un joueur qui
// cliquerait n'importe où sur ce qui est montré, taperait n'importe quoi et laisserait
// l'horloge courir. Rien ne doit casser, et l'état du jeu doit rester cohérent.
#include "PartieFenetre.h"

#include <QTest>

#include <random>

using namespace Constantes;

namespace {

// Ce qu'un clic peut atteindre : un contrôle qui a un traitement, montré et actif (sauf
// « Quitter », qui finirait l'essai).
std::vector<std::function<void()>> clicsPossibles(MotLong& f)
{
    std::vector<std::function<void()>> clics;
    const auto ajoute = [&](auto* controle) {
        if (controle->Click && controle->isVisibleTo(&f) && controle->isEnabled()
            && static_cast<QWidget*>(controle) != f.FinCmd)
            clics.push_back(controle->Click);
    };
    // Les contrôles n'ont pas de méta-objet à eux : on les reconnaît par leur type.
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (auto* image = dynamic_cast<Image*>(w))
            ajoute(image);
        else if (auto* boite = dynamic_cast<BoiteImage*>(w))
            ajoute(boite);
        else if (auto* etiquette = dynamic_cast<Etiquette*>(w))
            ajoute(etiquette);
    }
    return clics;
}

} // namespace

class TestEndurance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void milleToursAuHasard()
    {
        PartieFenetre partie;
        MotLong& f = partie.f();
        std::mt19937 hasard(20261212);
        const auto tire = [&](int n) { return int(hasard() % unsigned(n)); };
        const QString touches = QStringLiteral("lncvLN 0123456789+-*/xEAISTRUO");
        int tours = 0;
        long actions = 0;
        while (tours < 1000) {
            QVERIFY2(++actions < 5'000'000, "la partie n'avance plus");
            // Les rouleaux tournent seuls jusqu'à leur arrêt.
            while (
                f.CompteTimer1->Enabled() || f.CompteTimer2->Enabled() || f.CompteTimer3->Enabled())
                for (auto* m : { &f.CompteTimer1, &f.CompteTimer2, &f.CompteTimer3 })
                    if ((*m)->Enabled())
                        factice(*m).declenche();

            const int choix = tire(100);
            if (choix < 55) {
                const auto clics = clicsPossibles(f);
                if (!clics.empty()) {
                    const bool debut = f.TirageLettresCmd->isVisibleTo(&f);
                    const int avant = f.NbTiragesLettres + f.NbTiragesChiffres;
                    clics[std::size_t(tire(int(clics.size())))]();
                    if (debut && f.NbTiragesLettres + f.NbTiragesChiffres != avant)
                        ++tours;
                }
            } else if (choix < 90) {
                for (auto* m : { &f.ChronoTimer, &f.TimerMessage })
                    if ((*m)->Enabled() && tire(2) == 0)
                        factice(*m).declenche();
            } else if (choix < 97) {
                const QChar c = touches[tire(int(touches.size()))];
                QTest::keyClicks(&f, QString(c));
            } else {
                const Qt::Key speciales[] = { Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace,
                    Qt::Key_Left, Qt::Key_Right, Qt::Key_Space };
                QTest::keyClick(&f, speciales[tire(6)]);
            }

            // L'état reste celui d'une partie possible.
            QVERIFY(f.TotalJoueur <= f.TotalOrdinateur);
            QVERIFY(f.chiffres.CaseCalcul >= 1 && f.chiffres.CaseCalcul <= 11);
            QVERIFY(f.chiffres.LigneCalcul >= 1 && f.chiffres.LigneCalcul <= 6);
            QVERIFY(f.NbLettres <= 8);
            QVERIFY(f.lettres.NbLettresMot <= 9);
            QCOMPARE(partie.plateforme.fins, 0);
        }
        QVERIFY(f.TotalOrdinateur > 0);
    }
};

QTEST_MAIN(TestEndurance)
#include "test_endurance.moc"
