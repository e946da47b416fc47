// Les nombres du plateau des chiffres : écriture et relecture des légendes, résultats acceptés
// ou refusés, police selon la longueur.
#include "Nombres.h"

#include <QTest>

#include <string>

namespace {

// Converts to QString so that QCOMPARE prints both sides of a failed comparison the same way.
QString enQString(const std::string& texte)
{
    return QString::fromStdString(texte);
}

} // namespace

class TestNombres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uneLegendeEstLaFormeDecimaleLaPlusCourte_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<char>("separateur");
        QTest::addColumn<QString>("legende");
        // Le plus grand produit de six plaques : jamais d'exposant.
        const double produit = 100.0 * 75 * 75 * 50 * 50 * 25;
        QTest::newRow("plus grand produit") << produit << '.' << "35156250000";
        QTest::newRow("plus grand produit, virgule") << produit << ',' << "35156250000";
        QTest::newRow("très grand") << 1e20 << '.' << "100000000000000000000";
        // At 1e-7, the digits are still written out with the chosen separator and no exponent.
        QTest::newRow("très petit") << 1e-7 << ',' << "0,0000001";
        QTest::newRow("entier sans virgule") << 100.0 << ',' << "100";
        QTest::newRow("demi") << 7.0 / 2 << ',' << "3,5";
        // coupeAuxCentiemes cuts 2.333… down to 2.33, and the legend then shows only those two
        // decimals, with either separator.
        QTest::newRow("tiers coupé, virgule")
            << Nombres::coupeAuxCentiemes(7.0 / 3) << ',' << "2,33";
        QTest::newRow("tiers coupé, point") << Nombres::coupeAuxCentiemes(7.0 / 3) << '.' << "2.33";
        // Non coupé, un tiers garde tous les chiffres qu'il faut pour se relire exactement.
        QTest::newRow("tiers entier") << 7.0 / 3 << ',' << "2,3333333333333335";
        // 3 − 5 keeps its minus sign. 3 − 3 gives a plain 0.
        QTest::newRow("soustraction négative") << 3.0 - 5 << ',' << "-2";
        QTest::newRow("soustraction nulle") << 3.0 - 3 << ',' << "0";
    }
    void uneLegendeEstLaFormeDecimaleLaPlusCourte()
    {
        QFETCH(double, x);
        QFETCH(char, separateur);
        QFETCH(QString, legende);
        QCOMPARE(enQString(Nombres::ecritNombre(x, separateur)), legende);
    }

    // Ce que la fenêtre écrit, elle le relit pour juger la ligne : l'aller-retour doit être
    // exact, quelle que soit la virgule de l'utilisateur.
    void uneLegendeSeRelitExactement_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<char>("separateur");
        const struct {
            const char* nom;
            double x;
        } valeurs[] = {
            { "tiers", 7.0 / 3 },
            { "deux tiers", 2.0 / 3 },
            { "un dixième", 0.1 },
            { "tiers coupé", Nombres::coupeAuxCentiemes(7.0 / 3) },
            { "plus grand produit", 100.0 * 75 * 75 * 50 * 50 * 25 },
            { "grand quotient", 100.0 * 75 * 75 * 50 * 50 / 7 },
            { "négatif", -2.0 },
            { "zéro", 0.0 },
            { "très petit", 1e-7 },
            { "très grand", 1e20 },
            { "décimal quelconque", 123456.789 },
        };
        // Each value is written with both separators, which gives 22 rows named after the value
        // and the separator.
        for (const auto& v : valeurs)
            for (const char separateur : { ',', '.' })
                QTest::addRow("%s, « %c »", v.nom, separateur) << v.x << separateur;
    }
    void uneLegendeSeRelitExactement()
    {
        QFETCH(double, x);
        QFETCH(char, separateur);
        const std::string legende = Nombres::ecritNombre(x, separateur);
        // litNombre takes no separator, so it must accept legends written with a comma as well as
        // a point.
        const std::optional<double> relu = Nombres::litNombre(legende);
        QVERIFY2(relu.has_value(), legende.c_str());
        // The comparison is exact, with no tolerance. On failure, the message shows the legend and
        // the value read back.
        QVERIFY2(*relu == x, (legende + " relu " + Nombres::ecritNombre(*relu, '.')).c_str());
    }

    // Anything but a bare decimal is refused: an exponent, surrounding spaces, two separators, a
    // lone sign or separator, nan and inf.
    void ceQuiNEstPasUnNombreEstRefuse_data()
    {
        QTest::addColumn<QString>("legende");
        QTest::newRow("vide") << "";
        QTest::newRow("lettres") << "abc";
        QTest::newRow("deux virgules") << "1,2,3";
        QTest::newRow("virgule et point") << "1.2,3";
        QTest::newRow("lettre finale") << "12x";
        QTest::newRow("exposant") << "1e5";
        QTest::newRow("espace devant") << " 12";
        QTest::newRow("espace derrière") << "12 ";
        QTest::newRow("virgule seule") << ",";
        QTest::newRow("signe seul") << "-";
        QTest::newRow("pas un nombre") << "nan";
        QTest::newRow("infini") << "inf";
    }
    void ceQuiNEstPasUnNombreEstRefuse()
    {
        QFETCH(QString, legende);
        QVERIFY(!Nombres::litNombre(legende.toStdString()).has_value());
    }

    void unResultatEntierAuMoinsUnEstAccepte_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("accepte");
        // Only whole values of at least 1 are accepted. 1.000000001 is refused, so no tolerance
        // applies.
        QTest::newRow("un") << 1.0 << true;
        QTest::newRow("deux") << 2.0 << true;
        QTest::newRow("plus grand produit") << 100.0 * 75 * 75 * 50 * 50 * 25 << true;
        QTest::newRow("zéro") << 0.0 << false;
        QTest::newRow("négatif") << -2.0 << false;
        QTest::newRow("demi") << 2.5 << false;
        QTest::newRow("juste sous un") << 0.999 << false;
        QTest::newRow("juste au-dessus de un") << 1.000000001 << false;
        QTest::newRow("tiers") << 7.0 / 3 << false;
    }
    void unResultatEntierAuMoinsUnEstAccepte()
    {
        QFETCH(double, y);
        QFETCH(bool, accepte);
        QCOMPARE(Nombres::resultatAccepte(y), accepte);
    }

    // Le résultat refusé se montre coupé aux centièmes, vers le bas : on compare la légende
    // que voit le joueur.
    void unResultatRefuseEstCoupeAuxCentiemes_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("legende");
        QTest::newRow("7 / 3") << 7.0 / 3 << "2,33";
        // Cutting always goes down: 0.666… gives 0,66, never 0,67.
        QTest::newRow("2 / 3, jamais arrondi au plus près") << 2.0 / 3 << "0,66";
        QTest::newRow("1 / 3") << 1.0 / 3 << "0,33";
        QTest::newRow("7 / 2, déjà au dixième") << 7.0 / 2 << "3,5";
        QTest::newRow("3 - 5, entier négatif intact") << 3.0 - 5 << "-2";
        QTest::newRow("3 - 3") << 3.0 - 3 << "0";
        // 35156250000 / 7 = 5022321428.571…, cut to 5022321428,57.
        QTest::newRow("grand quotient") << 100.0 * 75 * 75 * 50 * 50 * 25 / 7 << "5022321428,57";
        // Des quotients qui tombent juste sur un dixième ou un centième : la virgule flottante
        // ne doit pas leur retirer un centième.
        QTest::newRow("23 / 5") << 23.0 / 5 << "4,6";
        QTest::newRow("29 / 100") << 29.0 / 100 << "0,29";
        QTest::newRow("57 / 100") << 57.0 / 100 << "0,57";
    }
    void unResultatRefuseEstCoupeAuxCentiemes()
    {
        QFETCH(double, x);
        QFETCH(QString, legende);
        QCOMPARE(enQString(Nombres::ecritNombre(Nombres::coupeAuxCentiemes(x), ',')), legende);
    }

    void laPoliceDependDeLaLongueur_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<QString>("police");
        QTest::addColumn<int>("taille");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<int>("haut");
        // The length thresholds: 1 to 4 is arial 16 bold, 5 to 7 is arial 10 bold, 8 to 9 is arial
        // 8 bold, and from 10 on it is arial narrow 8, not bold.
        QTest::newRow("1") << 1 << "arial" << 16 << true << 15;
        QTest::newRow("4") << 4 << "arial" << 16 << true << 15;
        QTest::newRow("5") << 5 << "arial" << 10 << true << 60;
        QTest::newRow("7") << 7 << "arial" << 10 << true << 60;
        QTest::newRow("8") << 8 << "arial" << 8 << true << 75;
        QTest::newRow("9") << 9 << "arial" << 8 << true << 75;
        QTest::newRow("10") << 10 << "arial narrow" << 8 << false << 60;
        // 11 is the length of "35156250000", and 18 the length of "2,3333333333333335".
        QTest::newRow("plus grand produit, 11") << 11 << "arial narrow" << 8 << false << 60;
        QTest::newRow("tiers entier, 18") << 18 << "arial narrow" << 8 << false << 60;
        QTest::newRow("très long, 100") << 100 << "arial narrow" << 8 << false << 60;
    }
    void laPoliceDependDeLaLongueur()
    {
        QFETCH(int, longueur);
        QFETCH(QString, police);
        QFETCH(int, taille);
        QFETCH(bool, gras);
        QFETCH(int, haut);
        // The style depends only on the legend's length, not on its content.
        const Nombres::StyleNombre style = Nombres::styleNombre(static_cast<std::size_t>(longueur));
        QCOMPARE(QString::fromLatin1(style.police), police);
        QCOMPARE(style.taille, taille);
        QCOMPARE(style.gras, gras);
        QCOMPARE(style.haut, haut);
    }
};

QTEST_APPLESS_MAIN(TestNombres)
#include "test_nombres.moc"
