// Le tirage choisi par le joueur : ce que le sac ou la réserve pourraient donner est pris,
// le reste refusé avec sa raison.
#include "TirageImpose.h"

#include "SacLettres.h"

#include <QTest>

// Checks the parsing of a draw typed by the player, letters or numbers, as accepted or refused
// with a message.
class TestTirageImpose : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesLettres_data()
    {
        // An empty letters column marks a refusal. raison then only has to appear inside the error
        // message, so a row can give a fragment.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("lettres"); // vide : refusé
        QTest::addColumn<QString>("raison");
        QTest::newRow("capitales") << "MAISONSET"
                                   << "MAISONSET"
                                   << "";
        // Lower case is raised, and spaces and tabs are dropped, before counting: " mai sons\tet "
        // becomes MAISONSET.
        QTest::newRow("minuscules et blancs") << " mai sons\tet "
                                              << "MAISONSET"
                                              << "";
        // Nine E or nine consonants are both accepted, so no vowel–consonant balance is required.
        QTest::newRow("neuf E") << "EEEEEEEEE"
                                << "EEEEEEEEE"
                                << "";
        QTest::newRow("neuf consonnes") << "BCDFGHLMN"
                                        << "BCDFGHLMN"
                                        << "";
        // The messages show the bag's limits (one K, two H, fewer than two Y) together with the
        // count asked for.
        QTest::newRow("deux K") << "KAKEMONOS"
                                << ""
                                << "Trop de K : le sac n'en a qu'un (2 demandés).";
        QTest::newRow("deux Y") << "YYAEIOUSS"
                                << ""
                                << "Trop de Y";
        QTest::newRow("trois H") << "HHHAEIOUS"
                                 << ""
                                 << "le sac n'en a que deux (3 demandés)";
        // Exactly nine letters are needed, and the count given is quoted in the message: 0 for the
        // empty text.
        QTest::newRow("huit lettres") << "MAISONSE"
                                      << ""
                                      << "Il faut neuf lettres (8 données).";
        QTest::newRow("dix lettres") << "MAISONSETT"
                                     << ""
                                     << "(10 données)";
        QTest::newRow("chiffre") << "MAISON5ET"
                                 << ""
                                 << "« 5 » n'est pas une lettre de A à Z.";
        // An accented capital is not folded to its plain letter. It is quoted back as something
        // other than a letter from A to Z.
        QTest::newRow("accent non replié") << "MAIS\xc3\x89T"
                                           << ""
                                           << "« \xc3\x89 »";
        QTest::newRow("vide") << ""
                              << ""
                              << "(0 données)";
    }
    void lesLettres()
    {
        QFETCH(QString, texte);
        QFETCH(QString, lettres);
        QFETCH(QString, raison);
        std::string erreur;
        // lisLettres returns an empty optional on refusal and fills erreur. On success erreur only
        // serves as a failure message.
        const auto tirage = TirageImpose::lisLettres(texte.toStdString(), erreur);
        if (lettres.isEmpty()) {
            QVERIFY(!tirage);
            QVERIFY2(QString::fromStdString(erreur).contains(raison), erreur.c_str());
            return;
        }
        QVERIFY2(tirage.has_value(), erreur.c_str());
        QCOMPARE(QString::fromStdString(tirage->lettres), lettres);
        // Des tuiles distinctes du sac, qui portent chacune sa lettre.
        std::array<std::uint8_t, SacLettres::NbTuiles + 1> sac {};
        SacLettres::remplitSac(sac);
        // Each of the nine tiles must be in range, carry the letter at the same position, and
        // differ from every earlier tile, so no tile of the bag is taken twice.
        for (std::size_t k = 0; k < 9; ++k) {
            const int t = tirage->tuiles.at(k);
            QVERIFY(t >= 1 && t <= SacLettres::NbTuiles);
            QCOMPARE(char('A' + sac.at(t) - 1), tirage->lettres[k]);
            for (std::size_t j = 0; j < k; ++j)
                QVERIFY(tirage->tuiles.at(j) != t);
        }
    }

    void lesChiffres_data()
    {
        QTest::addColumn<QString>("plaques");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("raison"); // vide : accepté
        QTest::newRow("six plaques") << "75 25 10 9 8 7"
                                     << "100"
                                     << "";
        // Plates may be separated by spaces, commas or semicolons, and the target is trimmed, so "
        // 999 " reads as 999.
        QTest::newRow("virgules") << "100, 75;50,25 1 1"
                                  << " 999 "
                                  << "";
        // Plates must come from the reserve. The messages show that 12 is not in it, that it has a
        // single 100, and that it has only two of a plate such as 7.
        QTest::newRow("plaque inconnue") << "75 25 12 9 8 7"
                                         << "100"
                                         << "La plaque 12 n'est pas dans la réserve";
        QTest::newRow("deux 100") << "100 100 10 9 8 7"
                                  << "500"
                                  << "Trop de 100 : la réserve n'en a qu'une (2 demandées).";
        QTest::newRow("trois 7") << "7 7 7 9 8 6"
                                 << "500"
                                 << "n'en a que deux (3 demandées)";
        QTest::newRow("cinq plaques") << "75 25 10 9 8"
                                      << "100"
                                      << "Il faut six plaques (5 données).";
        QTest::newRow("pas un nombre") << "75 25 dix 9 8 7"
                                       << "100"
                                       << "« dix » n'est pas un nombre entier.";
        QTest::newRow("cible 99") << "75 25 10 9 8 7"
                                  << "99"
                                  << "La cible 99 n'est pas entre 100 et 999.";
        QTest::newRow("cible 1000") << "75 25 10 9 8 7"
                                    << "1000"
                                    << "La cible 1000";
        // The target field must hold exactly one number. An empty field and a field with two
        // numbers give the same message.
        QTest::newRow("sans cible") << "75 25 10 9 8 7"
                                    << ""
                                    << "Il faut une cible";
        QTest::newRow("deux cibles") << "75 25 10 9 8 7"
                                     << "100 200"
                                     << "Il faut une cible";
        // A value too large for an int is refused as not a whole number rather than wrapping.
        QTest::newRow("nombre énorme") << "75 25 10 9 8 99999999999"
                                       << "100"
                                       << "n'est pas un nombre entier";
    }
    void lesChiffres()
    {
        QFETCH(QString, plaques);
        QFETCH(QString, cible);
        QFETCH(QString, raison);
        std::string erreur;
        const auto tirage
            = TirageImpose::lisChiffres(plaques.toStdString(), cible.toStdString(), erreur);
        if (!raison.isEmpty()) {
            QVERIFY(!tirage);
            QVERIFY2(QString::fromStdString(erreur).contains(raison), erreur.c_str());
            return;
        }
        QVERIFY2(tirage.has_value(), erreur.c_str());
        // On success the target equals the trimmed text read as an integer.
        QCOMPARE(tirage->cible, cible.trimmed().toInt());
    }
};

// Runs without any application object, since these parsers need no event loop.
QTEST_APPLESS_MAIN(TestTirageImpose)
#include "test_tirage_impose.moc"
