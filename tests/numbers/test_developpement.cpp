// Tests du développement d'une solution : le texte du solveur devient les lignes du tableau.
#include "Developpement.h"

#include <QTest>

namespace {

// « 25 + 3 = 28 ; 75 * 4 = 300 » : les lignes attendues, dans l'ordre.
QString enClair(const std::vector<Developpement::LigneSolution>& lignes)
{
    QStringList texte;
    for (const Developpement::LigneSolution& l : lignes)
        texte << QStringLiteral("%1 %2 %3 = %4")
                     .arg(l.gauche)
                     .arg(QChar(l.opérateur))
                     .arg(l.droite)
                     .arg(l.résultat);
    return texte.join(QStringLiteral(" ; "));
}

} // namespace

class TestDeveloppement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unTexteDonneSesLignesDansLOrdre_data();
    void unTexteDonneSesLignesDansLOrdre();
    void unTexteMalFormeEstRefuse_data();
    void unTexteMalFormeEstRefuse();
};

void TestDeveloppement::unTexteDonneSesLignesDansLOrdre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("lignes");
    QTest::newRow("une ligne") << "75 + 25"
                               << "75 + 25 = 100";
    QTest::newRow("chaîne") << "75 / 25 + 7 * 10"
                            << "75 / 25 = 3 ; 3 + 7 = 10 ; 10 * 10 = 100";
    QTest::newRow("exemple du jeu") << "75 * 4 - (25 + 3)"
                                    << "25 + 3 = 28 ; 75 * 4 = 300 ; 300 - 28 = 272";
    QTest::newRow("plaque devant la chaîne") << "100 - (6 + 2)"
                                             << "6 + 2 = 8 ; 100 - 8 = 92";
    QTest::newRow("groupe au milieu") << "9 / (75 / 25) + 7 * 10"
                                      << "75 / 25 = 3 ; 9 / 3 = 3 ; 3 + 7 = 10 ; 10 * 10 = 100";
    // Trois groupes emboîtés : le plus profond, ouvert en dernier, est développé le premier.
    QTest::newRow("trois groupes emboîtés")
        << "100 - (50 / (10 - (5 + 3))) * 2"
        << "5 + 3 = 8 ; 10 - 8 = 2 ; 50 / 2 = 25 ; 100 - 25 = 75 ; 75 * 2 = 150";
    // Deux chaînes de trois jointes : un groupe dans la première, deux dans la seconde.
    QTest::newRow("groupes côte à côte")
        << "7 - (5 + 1) * (8 - (3 + 2))"
        << "3 + 2 = 5 ; 8 - 5 = 3 ; 5 + 1 = 6 ; 7 - 6 = 1 ; 1 * 3 = 3";
    // Une paire jointe à une paire de paires.
    QTest::newRow("paire de paires et paire")
        << "10 + 2 * (9 - 3) - (8 + 7)"
        << "8 + 7 = 15 ; 9 - 3 = 6 ; 10 + 2 = 12 ; 12 * 6 = 72 ; 72 - 15 = 57";
    QTest::newRow("paire de paires et dernière plaque")
        << "100 - (8 * 2 + (9 / 3)) + 4"
        << "9 / 3 = 3 ; 8 * 2 = 16 ; 16 + 3 = 19 ; 100 - 19 = 81 ; 81 + 4 = 85";
    // Une division inexacte est arrondie au plus proche, pas tronquée.
    QTest::newRow("division arrondie vers le bas") << "7 / 3"
                                                   << "7 / 3 = 2";
    QTest::newRow("division arrondie vers le haut") << "8 / 3"
                                                    << "8 / 3 = 3";
    // Un reste plus grand que la moitié du plus grand entier : le doubler débordait et
    // l'arrondi tombait du mauvais côté.
    QTest::newRow("grand reste arrondi vers le haut")
        << "999999999999999 * 9000 / (999999999999999 * 9000 + 1)"
        << "999999999999999 * 9000 = 8999999999999991000 ; 8999999999999991000 + 1 = "
           "8999999999999991001 ; 999999999999999 * 9000 = 8999999999999991000 ; "
           "8999999999999991000 / 8999999999999991001 = 1";
    QTest::newRow("un seul nombre") << "75"
                                    << "";
}

void TestDeveloppement::unTexteDonneSesLignesDansLOrdre()
{
    QFETCH(QString, texte);
    QFETCH(QString, lignes);
    const auto developpees = Developpement::developpe(texte.toStdString());
    QVERIFY(developpees.has_value());
    QCOMPARE(enClair(*developpees), lignes);
}

void TestDeveloppement::unTexteMalFormeEstRefuse_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("vide") << "";
    QTest::newRow("opérateur final") << "75 +";
    QTest::newRow("opérateur initial") << "+ 75";
    QTest::newRow("deux opérateurs") << "75 + * 25";
    QTest::newRow("deux nombres") << "75 25";
    QTest::newRow("parenthèse ouverte") << "100 - (75 + 25";
    QTest::newRow("parenthèse fermée") << "75 + 25)";
    QTest::newRow("groupe vide") << "100 - ()";
    QTest::newRow("lettre") << "75 + x";
    QTest::newRow("division par zéro") << "5 / (3 - 3)";
    QTest::newRow("quatre groupes") << "1 + (2 + (3 + (4 + (5 + 6))))";
    QTest::newRow("six lignes") << "1 + 2 + 3 + 4 + 5 + 6 + 7";
    QTest::newRow("nombre démesuré") << "99999999999999999999 + 1";
    // Le plus petit entier de 64 bits divisé par −1 n'a pas de quotient : il ne doit pas
    // faire tomber le programme.
    QTest::newRow("quotient qui déborde") << "(0 - (2147483648 * 2147483648)) * 2 / (0 - 1)";
}

void TestDeveloppement::unTexteMalFormeEstRefuse()
{
    QFETCH(QString, texte);
    QVERIFY(!Developpement::developpe(texte.toStdString()).has_value());
}

QTEST_APPLESS_MAIN(TestDeveloppement)
#include "test_developpement.moc"
