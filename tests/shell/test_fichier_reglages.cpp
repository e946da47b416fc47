// Les réglages dans un vrai fichier, sous un dossier de configuration temporaire : lus et
// écrits par la plateforme du jeu comme en partie.
#include "PlateformeQt.h"
#include "Reglages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

Reglages::Choix lisPar(const PlateformeQt& plateforme, QStringList& avertissements)
{
    return Reglages::lis(
        [&](std::string_view clé) -> std::optional<std::string> {
            const auto écrit = plateforme.reglage(
                QString::fromUtf8(clé.data(), static_cast<qsizetype>(clé.size())));
            return écrit ? std::optional(écrit->toStdString()) : std::nullopt;
        },
        [&](const std::string& ligne) { avertissements << QString::fromStdString(ligne); });
}

} // namespace

class TestFichierReglages : public QObject {
    Q_OBJECT

    QTemporaryDir configuration_;
    QString fichier_;

private Q_SLOTS:
    void initTestCase()
    {
        // Le dossier des réglages se fixe à la première lecture : avant elle.
        qputenv("XDG_CONFIG_HOME", configuration_.path().toUtf8());
        QApplication::setOrganizationName(QStringLiteral("Quarnel"));
        QApplication::setApplicationName(QStringLiteral("Quarnel"));
        fichier_ = configuration_.filePath(QStringLiteral("Quarnel/Quarnel.conf"));
    }

    void sansFichierLesDefauts()
    {
        PlateformeQt plateforme;
        QStringList avertissements;
        QCOMPARE(lisPar(plateforme, avertissements), Reglages::Choix {});
        QVERIFY(avertissements.isEmpty());
        QVERIFY(!QFile::exists(fichier_));
    }

    void ceQuiSEcritSeRelit()
    {
        PlateformeQt plateforme;
        Reglages::Choix choix;
        choix.durée = 45;
        choix.niveau = Niveaux::Niveau::Amateur;
        choix.sonActif = false;
        choix.volume = 20;
        choix.bulle = false;
        choix.pleinEcran = true;
        std::vector<std::pair<QString, QString>> valeurs;
        for (const auto& [clé, valeur] : Reglages::ecrit(choix))
            valeurs.emplace_back(QString::fromLatin1(clé.data(), qsizetype(clé.size())),
                QString::fromStdString(valeur));
        QVERIFY(plateforme.ecritReglages(valeurs));
        QFile f(fichier_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texte = f.readAll();
        QVERIFY2(texte.contains("[partie]\nduree=45\nniveau=amateur\n"), texte.constData());
        QVERIFY2(texte.contains("[son]\nactif=false\nvolume=20\n"), texte.constData());
        QStringList avertissements;
        QCOMPARE(lisPar(plateforme, avertissements), choix);
        QVERIFY(avertissements.isEmpty());
    }

    // Une valeur écrite à la main hors de ce qui est permis : son défaut, une ligne qui
    // nomme la clé, et les autres clés restent prises.
    void uneValeurAbimeeGardeSonDefaut()
    {
        QFile f(fichier_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[partie]\nniveau=debutant\n\n[son]\nvolume=200\n");
        f.close();
        PlateformeQt plateforme;
        QStringList avertissements;
        const Reglages::Choix choix = lisPar(plateforme, avertissements);
        QCOMPARE(choix.niveau, Niveaux::Niveau::Débutant);
        QCOMPARE(choix.volume, 100);
        QCOMPARE(avertissements.size(), 1);
        QVERIFY(avertissements.front().contains(QStringLiteral("son/volume")));
        QVERIFY(avertissements.front().contains(QStringLiteral("« 200 »")));
    }

    // Un fichier qui ne peut pas s'écrire (ici, un dossier à sa place) : l'écriture le dit.
    void unFichierQuiNeSEcritPasEstSignale()
    {
        QFile::remove(fichier_);
        QVERIFY(QDir().mkpath(fichier_));
        PlateformeQt plateforme;
        QVERIFY(!plateforme.ecritReglages(
            { { QStringLiteral("partie/duree"), QStringLiteral("60") } }));
        QVERIFY(QDir().rmdir(fichier_));
    }
};

QTEST_MAIN(TestFichierReglages)
#include "test_fichier_reglages.moc"
