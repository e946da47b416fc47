// Le réglage du site lu comme le jeu le lit, dans un vrai fichier de réglages : une
// virgule sans guillemets en fait une liste, que la plateforme rend telle qu'écrite pour
// qu'elle soit refusée avec son message.
#include "AdressesEnLigne.h"
#include "PlateformeQt.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// verdict turns the optional result of baseDuSite into one comparable string: the fully encoded
// URL when an address is accepted, the word "refusée" otherwise, so a single QString column can
// hold both outcomes.
QString verdict(const std::optional<QUrl>& adresse)
{
    return adresse ? adresse->toString(QUrl::FullyEncoded) : QStringLiteral("refusée");
}

} // namespace

class TestReglageSite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the raw INI line, the text texteDuReglage must give back, and the verdict.
    // The quoted row and the bare-comma row yield the same text, so the comma address is refused
    // whether QSettings read it as one string or as a list.
    void leReglageSeLitTelQuEcrit_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("une adresse")
            << QByteArray("site=https://exemple.org/jeu/") << "https://exemple.org/jeu/"
            << "https://exemple.org/jeu/";
        QTest::newRow("entre guillemets, virgule comprise")
            << QByteArray("site=\"https://a/x, https://b/\"") << "https://a/x, https://b/"
            << "refusée";
        QTest::newRow("virgule sans guillemets : une liste")
            << QByteArray("site=https://a/x, https://b/") << "https://a/x, https://b/"
            << "refusée";
        // An empty value reads back as an empty string and is refused as well.
        QTest::newRow("vide") << QByteArray("site=") << ""
                              << "refusée";
    }
    void leReglageSeLitTelQuEcrit()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        // The file is written by hand rather than through QSettings::setValue, so the test
        // controls the exact bytes, quotes and bare comma included; QTemporaryDir removes it at
        // the end of the test.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("quarnel.conf"));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("[enLigne]\n" + ligne + "\n");
        // Closing flushes the bytes before QSettings opens the same path.
        fichier.close();
        const QSettings reglages(chemin, QSettings::IniFormat);
        const QString lu
            = PlateformeQt::texteDuReglage(reglages.value(QStringLiteral("enLigne/site")));
        // The read text is compared before the verdict, so a failure shows whether reading or
        // validating went wrong.
        QCOMPARE(lu, texte);
        QCOMPARE(verdict(AdressesEnLigne::baseDuSite(lu)), attendu);
    }
};

QTEST_GUILESS_MAIN(TestReglageSite)
#include "test_reglage_site.moc"
