// Le dossier des données, cherché dans de vrais arbres : celui de la construction (données
// à côté du programme) et celui d'une installation (programme dans bin/, données dans
// share/quarnel/).
#include "DossierDonnees.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

std::filesystem::path chemin(const QString& dossier)
{
    return std::filesystem::path(QFile::encodeName(dossier).toStdString());
}

bool poseDico(const QString& dossier)
{
    QFile dico(dossier + QStringLiteral("/Dico.txt"));
    return QDir().mkpath(dossier) && dico.open(QIODevice::WriteOnly) && dico.write("x") == 1;
}

} // namespace

class TestDossierDonnees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leDossierDesDonneesEstCeluiQuiTientDico_data()
    {
        QTest::addColumn<bool>("aCote");
        QTest::addColumn<bool>("installe");
        QTest::addColumn<bool>("attenduACote");
        QTest::newRow("arbre de construction : à côté du programme") << true << false << true;
        QTest::newRow("installé : dans share/quarnel") << false << true << false;
        QTest::newRow("les deux : l'arbre de construction l'emporte") << true << true << true;
        // Sans données nulle part, le message d'erreur nomme la place installée.
        QTest::newRow("ni l'un ni l'autre : la place installée") << false << false << false;
    }
    void leDossierDesDonneesEstCeluiQuiTientDico()
    {
        QFETCH(bool, aCote);
        QFETCH(bool, installe);
        QFETCH(bool, attenduACote);
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString bin = racine.filePath(QStringLiteral("bin"));
        // La place installée, écrite sans « .. » : c'est ainsi qu'elle doit être rendue.
        const QString partage
            = QDir::cleanPath(bin + QStringLiteral("/" QUARNEL_DONNEES_DEPUIS_BIN));
        QVERIFY(QDir().mkpath(bin));
        if (aCote)
            QVERIFY(poseDico(bin));
        if (installe)
            QVERIFY(poseDico(partage));

        QCOMPARE(QString::fromStdString(DossierDonnees::dossierDonnees(chemin(bin)).string()),
            attenduACote ? bin : partage);
    }

    // Un Dico.txt abîmé à côté du programme désigne ce dossier : le message d'erreur
    // nommera le fichier là où il est, pas une place installée qui n'existe pas.
    void unDicoAbimeACoteDuProgrammeEstCeluiQuiCompte_data()
    {
        QTest::addColumn<QString>("abime");
        QTest::newRow("un dossier") << "dossier";
        QTest::newRow("un lien cassé") << "lien cassé";
        QTest::newRow("un lien qui boucle") << "boucle";
    }
    void unDicoAbimeACoteDuProgrammeEstCeluiQuiCompte()
    {
        QFETCH(QString, abime);
        QTemporaryDir racine;
        const QString bin = racine.filePath(QStringLiteral("bin"));
        const QString dico = bin + QStringLiteral("/Dico.txt");
        QVERIFY(QDir().mkpath(bin));
        if (abime == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(dico));
        else if (abime == QLatin1String("lien cassé"))
            QVERIFY(QFile::link(bin + QStringLiteral("/absent.txt"), dico));
        else
            QVERIFY(QFile::link(dico, dico));
        QCOMPARE(DossierDonnees::dossierDonnees(chemin(bin)), chemin(bin));
    }
};

QTEST_GUILESS_MAIN(TestDossierDonnees)
#include "test_dossier_donnees.moc"
