// Le moteur des bruitages sans vrai serveur de son : le pilote muet de SDL tient lieu de
// sortie, un pilote qui n'existe pas tient lieu de machine sans son.
#include "MoteurSon.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path DossierDonnees = QUARNEL_SOURCE_DIR "/data";

void choisitPilote(const char* pilote)
{
    ::setenv("SDL_AUDIODRIVER", pilote, 1);
}

} // namespace

class TestMoteurSon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { choisitPilote("dummy"); }
    void cleanupTestCase() { ::unsetenv("SDL_AUDIODRIVER"); }

    void chargeLesFichiers_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // vide : le fichier n'existe pas
        QTest::addColumn<bool>("lisible");
        std::ifstream clic(DossierDonnees / "Clic.wav", std::ios::binary);
        const std::string wav((std::istreambuf_iterator<char>(clic)), {});
        QVERIFY(wav.size() > 44);
        QTest::newRow("bruitage du jeu") << QByteArray::fromStdString(wav) << true;
        QTest::newRow("absent") << QByteArray() << false;
        QTest::newRow("pas du WAV") << QByteArray("ceci n'est pas un son") << false;
        QTest::newRow("en-tête seul") << QByteArray::fromStdString(wav.substr(0, 12)) << false;
    }
    void chargeLesFichiers()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, lisible);
        QTemporaryDir dossier;
        const std::filesystem::path fichier = dossier.filePath("son.wav").toStdString();
        if (!contenu.isEmpty())
            std::ofstream(fichier, std::ios::binary).write(contenu.constData(), contenu.size());

        std::vector<std::string> avertissements;
        Son::MoteurSon moteur([&](const std::string& l) { avertissements.push_back(l); });
        const int voix = moteur.charge(fichier);
        QCOMPARE(voix >= 0, lisible);
        // Redemandé, le même fichier garde sa voix sans être relu.
        QCOMPARE(moteur.charge(fichier), voix);
        // Jouer, même une voix illisible, ne fait rien de fâcheux.
        moteur.joue(voix);
        moteur.joue(voix, Son::Melange::Seul);
        QVERIFY(avertissements.empty());
    }

    void voixDistinctes()
    {
        Son::MoteurSon moteur([](const std::string&) {});
        QVERIFY(moteur.sortieOuverte());
        const int clic = moteur.charge(DossierDonnees / "Clic.wav");
        const int chute = moteur.charge(DossierDonnees / "Chute.wav");
        QVERIFY(clic >= 0 && chute >= 0 && clic != chute);
        moteur.joue(clic);
        moteur.joue(chute);
        moteur.joue(clic);
        moteur.joue(-1);
        moteur.joue(chute + 10);
        moteur.coupeTout();
        QVERIFY(moteur.sortieOuverte());
    }

    void volumeBorne_data()
    {
        QTest::addColumn<int>("demande");
        QTest::addColumn<int>("garde");
        QTest::newRow("négatif") << -10 << 0;
        QTest::newRow("muet") << 0 << 0;
        QTest::newRow("moitié") << 55 << 55;
        QTest::newRow("plein") << 100 << 100;
        QTest::newRow("au-delà") << 250 << 100;
    }
    void volumeBorne()
    {
        QFETCH(int, demande);
        QFETCH(int, garde);
        Son::MoteurSon moteur([](const std::string&) {});
        QCOMPARE(moteur.volume(), 100);
        moteur.fixeVolume(demande);
        QCOMPARE(moteur.volume(), garde);
    }

    // Sans sortie : une ligne, une seule, et le jeu continue ; les nouveaux essais
    // n'ajoutent rien tant que rien ne change.
    void sansSortieUneLigne()
    {
        choisitPilote("absent");
        std::vector<std::string> avertissements;
        Son::MoteurSon moteur([&](const std::string& l) { avertissements.push_back(l); },
            Son::MoteurSon::TrameParDefaut, 0);
        QVERIFY(!moteur.sortieOuverte());
        const int clic = moteur.charge(DossierDonnees / "Clic.wav");
        QVERIFY(clic >= 0);
        for (int i = 0; i < 5; ++i)
            moteur.joue(clic);
        moteur.coupeTout();
        moteur.fixeVolume(40);
        QCOMPARE(moteur.volume(), 40);
        QCOMPARE(avertissements.size(), std::size_t(1));
        QVERIFY(avertissements[0].starts_with("Quarnel : pas de sortie de son ("));
        QVERIFY(avertissements[0].ends_with(") ; le jeu continue en silence."));
    }

    // Une sortie apparue en cours de partie sert au bruitage suivant, et le joueur le sait.
    void sortieRetrouvee()
    {
        choisitPilote("absent");
        std::vector<std::string> avertissements;
        Son::MoteurSon moteur([&](const std::string& l) { avertissements.push_back(l); },
            Son::MoteurSon::TrameParDefaut, 0);
        const int clic = moteur.charge(DossierDonnees / "Clic.wav");
        QVERIFY(!moteur.sortieOuverte());
        choisitPilote("dummy");
        moteur.joue(clic);
        QVERIFY(moteur.sortieOuverte());
        QCOMPARE(avertissements.size(), std::size_t(2));
        QCOMPARE(avertissements[1], std::string("Quarnel : le son est revenu."));
    }

    // Entre deux essais, le délai tient : pas d'ouverture à chaque clic de rouleau.
    void nouvelEssaiEspace()
    {
        choisitPilote("absent");
        Son::MoteurSon moteur([](const std::string&) {}, Son::MoteurSon::TrameParDefaut, 60 * 1000);
        const int clic = moteur.charge(DossierDonnees / "Clic.wav");
        choisitPilote("dummy");
        moteur.joue(clic);
        QVERIFY(!moteur.sortieOuverte());
    }

    // Sans avertisseur, la ligne va sur la sortie d'erreur ; le moteur détruit sans
    // sortie ni bruitage ne laisse rien derrière lui.
    void avertisseurParDefaut()
    {
        choisitPilote("absent");
        Son::MoteurSon moteur;
        QVERIFY(!moteur.sortieOuverte());
    }
};

QTEST_GUILESS_MAIN(TestMoteurSon)
#include "test_moteur_son.moc"
