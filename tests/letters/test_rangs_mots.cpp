// Le rang de fréquence des mots et le mot de l'ordinateur d'un niveau moindre.
#include "RangsMots.h"

#include <QTest>

#include <fstream>
#include <sstream>

class TestRangsMots : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneTableSeLitLigneParLigne()
    {
        std::string erreur;
        const auto table = RangsMots::TableRangs::lis(
            "# en tête : le plus fréquent d'abord\nde\r\nmaison\n\nmaisons\nzythum", erreur);
        QVERIFY2(table.has_value(), erreur.c_str());
        QCOMPARE(table->taille(), 4);
        QCOMPARE(table->rang("de"), 1);
        QCOMPARE(table->rang("maison"), 2);
        QCOMPARE(table->rang("maisons"), 3);
        QCOMPARE(table->rang("zythum"), 4);
        // Absents, ou pas des mots qu'on saurait chercher.
        for (const char* absent : { "mais", "maisonnee", "", "MAISON", "maisonnettes" })
            QCOMPARE(table->rang(absent), 0);
    }

    void uneTableFautiveEstRefuseeAvecSaRaison_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("raison");
        QTest::newRow("vide") << QByteArray("# rien\n\n") << "vide";
        QTest::newRow("majuscule") << QByteArray("de\nMaison\n") << "ligne 2";
        QTest::newRow("une lettre") << QByteArray("de\na\n") << "ligne 2";
        QTest::newRow("dix lettres") << QByteArray("maisonnees\n") << "ligne 1";
        QTest::newRow("espace") << QByteArray("de \n") << "ligne 1";
        QTest::newRow("accent") << QByteArray("\xc3\xa9t\xc3\xa9\n") << "ligne 1";
        QTest::newRow("un mot deux fois") << QByteArray("de\nla\nde\n") << "rangs 1 et 3";
    }
    void uneTableFautiveEstRefuseeAvecSaRaison()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QString, raison);
        std::string erreur;
        QVERIFY(!RangsMots::TableRangs::lis(texte.toStdString(), erreur));
        QVERIFY2(QString::fromStdString(erreur).contains(raison), erreur.c_str());
    }

    // Les mots trouvés d'un tirage, dans l'ordre du jeu (les plus longs d'abord), face à une
    // petite table : l'ordinateur joue le premier qu'il connaît.
    void leMotDeLOrdinateurEstLePremierQuIlConnait_data()
    {
        QTest::addColumn<int>("motsConnus");
        QTest::addColumn<int>("place");
        // rangs : rations 5, ration 2, nation 9, art 1 ; « aorist » n'a pas de rang.
        QTest::newRow("tous ceux de la table") << 9 << 1;
        QTest::newRow("les cinq premiers") << 5 << 1;
        QTest::newRow("les quatre premiers") << 4 << 3;
        QTest::newRow("le plus fréquent seul") << 1 << 5;
        QTest::newRow("aucun") << 0 << 0;
    }
    void leMotDeLOrdinateurEstLePremierQuIlConnait()
    {
        QFETCH(int, motsConnus);
        QFETCH(int, place);
        std::string erreur;
        const auto rangs = RangsMots::TableRangs::lis(
            "art\nration\nlire\nvoir\nrations\ndire\nfaire\netre\nnation\n", erreur);
        QVERIFY2(rangs.has_value(), erreur.c_str());
        const std::vector<std::string> trouvés { "", "rations", "aorist", "ration", "nation",
            "art" };
        QCOMPARE(RangsMots::placeMotConnu(trouvés, 5, *rangs, motsConnus), place);
        // Une liste vide : l'ordinateur n'a rien à dire.
        QCOMPARE(RangsMots::placeMotConnu({ "", "" }, 0, *rangs, motsConnus), 0);
    }

    // La table livrée : chaque mot de la liste du jeu y a un rang, et un seul.
    void laTableLivreeCouvreLaListe()
    {
        std::ifstream fichier(QUARNEL_SOURCE_DIR "/data/rangs.txt", std::ios::binary);
        std::ostringstream texte;
        texte << fichier.rdbuf();
        std::string erreur;
        const auto rangs = RangsMots::TableRangs::lis(texte.str(), erreur);
        QVERIFY2(rangs.has_value(), erreur.c_str());
        std::ifstream mots(QUARNEL_SOURCE_DIR "/data/mots.txt");
        int nombre = 0;
        for (std::string mot; std::getline(mots, mot);) {
            ++nombre;
            QVERIFY2(rangs->rang(mot) > 0, mot.c_str());
        }
        QCOMPARE(rangs->taille(), nombre);
    }
};

QTEST_APPLESS_MAIN(TestRangsMots)
#include "test_rangs_mots.moc"
