// Les adresses permises aux panneaux en ligne : la base réglée, et ce qui reste dessous.
#include "AdressesEnLigne.h"

#include <QTest>

using namespace AdressesEnLigne;

namespace {

// Le texte d'une adresse acceptée, ou « refusée ».
QString verdict(const std::optional<QUrl>& adresse)
{
    return adresse ? adresse->toString(QUrl::FullyEncoded) : QStringLiteral("refusée");
}

const QUrl Base(QStringLiteral("https://exemple.org/jeu/"));
const QUrl Page(QStringLiteral("https://exemple.org/jeu/pages/pub0.htm"));

} // namespace

class TestAdressesEnLigne : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laBaseEstUnDossierWeb_data()
    {
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("dossier sans barre finale") << "https://exemple.org/jeu"
                                                   << "https://exemple.org/jeu/";
        QTest::newRow("serveur seul, blancs autour") << "  http://exemple.org  "
                                                     << "http://exemple.org/";
        QTest::newRow("port et dossier") << "http://127.0.0.1:8080/site/"
                                         << "http://127.0.0.1:8080/site/";
        QTest::newRow("ftp") << "ftp://exemple.org/jeu/"
                             << "refusée";
        QTest::newRow("fichier local") << "file:///usr/share/quarnel/"
                                       << "refusée";
        QTest::newRow("sans protocole") << "exemple.org/jeu"
                                        << "refusée";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "refusée";
        QTest::newRow("sans serveur") << "https:///jeu/"
                                      << "refusée";
        QTest::newRow("nom et mot de passe") << "https://alice:secret@exemple.org/jeu/"
                                             << "refusée";
        QTest::newRow("requête") << "https://exemple.org/jeu/?page=1"
                                 << "refusée";
        QTest::newRow("ancre") << "https://exemple.org/jeu/#haut"
                               << "refusée";
        QTest::newRow("remonte d'un dossier") << "https://exemple.org/jeu/%2e%2e/"
                                              << "refusée";
        QTest::newRow("port impossible") << "http://exemple.org:99999/"
                                         << "refusée";
    }
    void laBaseEstUnDossierWeb()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, attendu);
        QCOMPARE(verdict(baseDuSite(reglage)), attendu);
    }

    void seulesLesAdressesSousLaBaseSontPermises_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("relative") << "image.png"
                                  << "https://exemple.org/jeu/pages/image.png";
        QTest::newRow("remonte dans la base") << "../logo.png"
                                              << "https://exemple.org/jeu/logo.png";
        QTest::newRow("depuis la racine, dans la base") << "/jeu/logo.png"
                                                        << "https://exemple.org/jeu/logo.png";
        QTest::newRow("complète, serveur en capitales") << "https://EXEMPLE.org/jeu/a.png"
                                                        << "https://exemple.org/jeu/a.png";
        QTest::newRow("port par défaut écrit") << "https://exemple.org:443/jeu/a.png"
                                               << "https://exemple.org:443/jeu/a.png";
        QTest::newRow("requête gardée, ancre ôtée") << "a.png?v=2#haut"
                                                    << "https://exemple.org/jeu/pages/a.png?v=2";
        QTest::newRow("remonte hors de la base") << "../../secret.png"
                                                 << "refusée";
        QTest::newRow("autre dossier") << "/autre/a.png"
                                       << "refusée";
        QTest::newRow("dossier au nom voisin") << "/jeu2/a.png"
                                               << "refusée";
        QTest::newRow("autre serveur") << "https://ailleurs.org/jeu/a.png"
                                       << "refusée";
        QTest::newRow("autre serveur sans protocole") << "//ailleurs.org/jeu/a.png"
                                                      << "refusée";
        QTest::newRow("autre protocole") << "http://exemple.org/jeu/a.png"
                                         << "refusée";
        QTest::newRow("autre port") << "https://exemple.org:8443/jeu/a.png"
                                    << "refusée";
        QTest::newRow("nom d'utilisateur") << "https://moi@exemple.org/jeu/a.png"
                                           << "refusée";
        QTest::newRow("fichier local") << "file:///etc/passwd"
                                       << "refusée";
        QTest::newRow("image en ligne") << "data:image/png;base64,iVBORw0KGgo="
                                        << "refusée";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "refusée";
        QTest::newRow("points déguisés") << "%2e%2e/%2E%2E/secret.png"
                                         << "refusée";
        QTest::newRow("barres déguisées") << "..%2f..%2fsecret.png"
                                          << "refusée";
        QTest::newRow("barres inverses") << "a\\..\\..\\secret.png"
                                         << "refusée";
        QTest::newRow("vide") << "  "
                              << "refusée";
    }
    void seulesLesAdressesSousLaBaseSontPermises()
    {
        QFETCH(QString, reference);
        QFETCH(QString, attendu);
        QCOMPARE(verdict(adresseSousLaBase(Base, Page, reference)), attendu);
    }

    void lesPagesDuSiteSeNommentDepuisSaRacine_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("pub0") << "/pub0.htm"
                              << "https://exemple.org/jeu/pub0.htm";
        QTest::newRow("sans barre") << "pub1.htm"
                                    << "https://exemple.org/jeu/pub1.htm";
        QTest::newRow("barres doublées") << "//ailleurs.org/x.htm"
                                         << "https://exemple.org/jeu/ailleurs.org/x.htm";
        QTest::newRow("remonte") << "/../x.htm"
                                 << "refusée";
        QTest::newRow("racine seule") << "/"
                                      << "refusée";
    }
    void lesPagesDuSiteSeNommentDepuisSaRacine()
    {
        QFETCH(QString, page);
        QFETCH(QString, attendu);
        QCOMPARE(verdict(pageDuSite(Base, page)), attendu);
    }
};

QTEST_APPLESS_MAIN(TestAdressesEnLigne)
#include "test_adresses_en_ligne.moc"
