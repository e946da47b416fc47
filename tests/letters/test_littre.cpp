// Le lecteur du Littré sur un petit dictionnaire StarDict écrit par le test : recherche
// (accents, homographes, lemmes, pluriel en vedette), lecture des blocs dictzip, fichiers
// abîmés, balisage en texte et en HTML ; puis, quand le paquet Debian est là, ses articles.
#include "Littre.h"
#include "StarDictFactice.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::string)

namespace {

// Une table abîmée aussi : un lemme plus long que toute vedette cherchable est écarté à
// la lecture, sans jamais être cherché.
const QString TableLemmesEssai = QStringLiteral("chevaux cheval\n"
                                                "debines debiner debine\n"
                                                "fumigez abcdefghijklmnopqrstuvwxyzabcd\n"
                                                "hemipteres hemiptere\n");

struct Essai {
    QTemporaryDir dossier;
    StarDictFactice fabrique;
    QString prefixe;

    explicit Essai(StarDictFactice f = {})
        : fabrique(std::move(f))
    {
        fabrique.fabrique();
    }
    StarDict::Littre lecteur()
    {
        prefixe = fabrique.ecris(dossier.path());
        StarDictFactice::ecrisFichier(
            dossier.filePath(QStringLiteral("lemmes.txt")), TableLemmesEssai.toStdString());
        return StarDict::Littre(
            prefixe.toStdString(), dossier.filePath(QStringLiteral("lemmes.txt")).toStdString());
    }
};

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

class TestLittre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rechercheDUnMot_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("vedette"); // vide : pas d'article
        QTest::addColumn<QString>("lemme");
        QTest::addColumn<QString>("article"); // la vedette dont l'article est attendu

        // DEBINER et DÉBINER partagent l'article : la vedette montrée est l'accentuée.
        QTest::newRow("mot tel quel") << "debiner"
                                      << "DÉBINER"
                                      << ""
                                      << "DÉBINER";
        QTest::newRow("saisi accentué") << "Débiner"
                                        << "DÉBINER"
                                        << ""
                                        << "DÉBINER";
        // Aucune vedette ETE : les accents viennent de l'index.
        QTest::newRow("accents rendus") << "ete"
                                        << "ÉTÉ"
                                        << ""
                                        << "ÉTÉ";
        // CHARGE a son article ; CHARGÉ, ÉE (et CHARGE, EE) passent après.
        QTest::newRow("écrit exactement") << "charge"
                                          << "CHARGE"
                                          << ""
                                          << "CHARGE";
        QTest::newRow("premier homographe") << "talus"
                                            << "TALUS"
                                            << ""
                                            << "TALUS.1";
        // Le lemme le plus probable d'abord : débiner avant débine.
        QTest::newRow("par le lemme") << "debines"
                                      << "DÉBINER"
                                      << "debiner"
                                      << "DÉBINER";
        QTest::newRow("pluriel irrégulier") << "CHEVAUX"
                                            << "CHEVAL"
                                            << "cheval"
                                            << "CHEVAL";
        // Le lemme n'a pas d'article, le pluriel en a un.
        QTest::newRow("pluriel en vedette") << "hemiptere"
                                            << "HÉMIPTÈRES"
                                            << "hemipteres"
                                            << "HÉMIPTÈRES";
        QTest::newRow("lemme trop long dans la table") << "fumigez"
                                                       << ""
                                                       << ""
                                                       << "";
        QTest::newRow("mot absent") << "zoom"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("trait d'union") << "porte-aigle"
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("chiffre") << "talus1"
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("vide") << ""
                              << ""
                              << ""
                              << "";
        QTest::newRow("trop long") << QString(25, QLatin1Char('a')) << ""
                                   << ""
                                   << "";
    }

    void rechercheDUnMot()
    {
        QFETCH(QString, mot);
        QFETCH(QString, vedette);
        QFETCH(QString, lemme);
        QFETCH(QString, article);
        Essai essai;
        StarDict::Littre littre = essai.lecteur();
        const auto a = littre.cherche(mot.toStdString());
        QCOMPARE(a.has_value(), !vedette.isEmpty());
        if (!a)
            return;
        QCOMPARE(q(a->vedette), vedette);
        QCOMPARE(q(a->lemme), lemme);
        QCOMPARE(q(a->mot), mot.toUpper().replace(QStringLiteral("É"), QStringLiteral("E")));
        QCOMPARE(q(a->balisage), q(StarDictFactice::article(article.toStdString())));
    }

    void chaqueFormatSeRelit_data()
    {
        QTest::addColumn<int>("longueurBloc");
        QTest::addColumn<bool>("dictEnClair");
        QTest::addColumn<bool>("indexGzip");
        QTest::addColumn<bool>("positions64");
        // Blocs de 7 octets : chaque article en enjambe plusieurs ; 64 : CHEVAL en enjambe
        // une dizaine et le dernier bloc est court ; 65535 : un seul bloc.
        QTest::newRow("blocs de 7") << 7 << false << false << false;
        QTest::newRow("blocs de 64") << 64 << false << false << false;
        QTest::newRow("un seul bloc") << 65535 << false << false << false;
        QTest::newRow("articles en clair") << 64 << true << false << false;
        QTest::newRow("index gzip") << 64 << false << true << false;
        QTest::newRow("positions sur 64 bits") << 64 << false << false << true;
    }

    void chaqueFormatSeRelit()
    {
        QFETCH(int, longueurBloc);
        QFETCH(bool, dictEnClair);
        QFETCH(bool, indexGzip);
        QFETCH(bool, positions64);
        StarDictFactice f;
        f.longueurBloc = longueurBloc;
        f.dictEnClair = dictEnClair;
        f.indexGzip = indexGzip;
        f.positions64 = positions64;
        Essai essai(f);
        StarDict::Littre littre = essai.lecteur();
        QCOMPARE(littre.nbEntrees(), StarDictFactice::entrees().size());
        // Dans un ordre qui revient en arrière dans le fichier, pour que le bloc gardé en
        // mémoire ne serve pas toujours.
        const std::pair<const char*, const char*> cas[]
            = { { "talus", "TALUS.1" }, { "cheval", "CHEVAL" }, { "charge", "CHARGE" },
                  { "ete", "ÉTÉ" }, { "debiner", "DÉBINER" }, { "debine", "DÉBINE" },
                  { "hemipteres", "HÉMIPTÈRES" }, { "cheval", "CHEVAL" } };
        for (const auto& [mot, vedette] : cas) {
            const auto a = littre.cherche(mot);
            QVERIFY2(a.has_value(), mot);
            QCOMPARE(q(a->balisage), q(StarDictFactice::article(vedette)));
        }
    }

    void unDictionnaireAbimeNeDonnePasDArticle_data()
    {
        QTest::addColumn<int>("defaut");
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<bool>("chevalLu"); // l'article de CHEVAL, après l'abîme
        QTest::addColumn<bool>("debinerLu"); // celui de DÉBINER, hors de l'abîme

        QTest::newRow("sans description") << 0 << false << false << false;
        QTest::newRow("description étrangère") << 1 << false << false << false;
        QTest::newRow("index coupé dans une entrée") << 2 << false << false << false;
        QTest::newRow("index coupé entre deux entrées") << 3 << false << false << false;
        QTest::newRow("taille d'index fausse") << 4 << false << false << false;
        QTest::newRow("position hors du fichier") << 5 << true << false << true;
        QTest::newRow("taille démesurée") << 6 << true << false << true;
        QTest::newRow("pas un fichier gzip") << 7 << false << false << false;
        QTest::newRow("bloc compressé abîmé") << 8 << true << false << true;
        QTest::newRow("dictzip tronqué") << 9 << false << false << false;
        QTest::newRow("index gzip tronqué") << 10 << false << false << false;
        QTest::newRow("sans articles") << 11 << false << false << false;
        QTest::newRow("vedette sans fin") << 12 << false << false << false;
        QTest::newRow("table des blocs plus longue que le champ") << 13 << false << false << false;
        QTest::newRow("type d'article inconnu") << 14 << true << false << false;
    }

    void unDictionnaireAbimeNeDonnePasDArticle()
    {
        QFETCH(int, defaut);
        QFETCH(bool, ouvert);
        QFETCH(bool, chevalLu);
        QFETCH(bool, debinerLu);
        StarDictFactice f;
        f.indexGzip = defaut == 10;
        f.fabrique();
        // L'entrée de CHEVAL dans l'index : sa vedette, le zéro, position et taille.
        const std::size_t cheval = f.idx.find(std::string("CHEVAL\0", 7)) + 7;
        // Le premier bloc compressé, dans l'en-tête dictzip.
        const std::size_t donnees = 12 + std::size_t(std::uint8_t(f.dict[10]))
            + 256 * std::size_t(std::uint8_t(f.dict[11]));
        switch (defaut) {
        case 1:
            f.ifo = "Un autre format\nwordcount=13\n";
            break;
        case 2:
            f.idx.resize(f.idx.size() - 3);
            f.ifo.replace(f.ifo.find("idxfilesize"), 11, "autre"); // seule la coupe compte
            break;
        case 3:
            // La dernière entrée retirée en entier : seul le compte annoncé le voit.
            f.idx.resize(f.idx.size() - StarDictFactice::entrees().back().vedette.size() - 9);
            f.ifo.replace(f.ifo.find("idxfilesize"), 11, "autre");
            break;
        case 4:
            f.ifo.replace(f.ifo.find("idxfilesize=") + 12, 1, "9");
            break;
        case 5:
            f.idx.replace(cheval, 4, "\x7f\xff\xff\xff");
            break;
        case 6:
            f.idx.replace(cheval + 4, 4, "\xff\xff\xff\xff");
            break;
        case 7:
            f.dict[0] = 'X';
            break;
        case 8: {
            // Le quatrième bloc (octets 192 à 255 en clair, dans CHEVAL) commence par un type
            // de bloc deflate réservé ; ceux de DÉBINER restent intacts.
            std::size_t debut = donnees;
            for (int k = 0; k < 3; ++k)
                debut += std::uint8_t(f.dict[22 + 2 * k]) + 256 * std::uint8_t(f.dict[23 + 2 * k]);
            f.dict[debut] = static_cast<char>(0xFF);
            break;
        }
        case 9:
            f.dict.resize(f.dict.size() / 2);
            break;
        case 11:
            f.dict.clear();
            break;
        case 12:
            f.idx = std::string(300, 'A');
            f.ifo.replace(f.ifo.find("idxfilesize"), 11, "autre");
            f.ifo.replace(f.ifo.find("wordcount"), 9, "autre");
            break;
        case 13:
            // CHCNT annonce plus de blocs que le champ n'en tient.
            f.dict[12 + 4 + 4] = static_cast<char>(0xFF);
            break;
        case 14:
            f.ifo.replace(f.ifo.find("sametypesequence=g"), 18, "sametypesequence=W");
            break;
        }
        QTemporaryDir dossier;
        const QString prefixe = f.ecris(dossier.path());
        if (defaut == 0)
            QFile::remove(prefixe + ".ifo");
        if (defaut == 10) {
            const QString gz = prefixe + ".idx.gz";
            QFile fichier(gz);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QVERIFY(fichier.resize(fichier.size() - 12));
        }
        if (defaut == 11)
            QFile::remove(prefixe + ".dict.dz");
        StarDict::Littre littre(prefixe.toStdString());
        QCOMPARE(littre.ouvre(), ouvert);
        QCOMPARE(littre.cherche("cheval").has_value(), chevalLu);
        QCOMPARE(littre.cherche("debiner").has_value(), debinerLu);
    }

    void leBalisageDevientDuTexte_data()
    {
        QTest::addColumn<std::string>("balisage");
        QTest::addColumn<std::string>("texte");
        QTest::newRow("article") << StarDictFactice::article("DÉBINER")
                                 << std::string("(dé-bi-né) v. a.\n"
                                                "Terme populaire. Mettre en débine.\n"
                                                "Dire du mal de quelqu'un.\n"
                                                "\n"
                                                "ÉTYMOLOGIE\n"
                                                "Wallon, dibiner, dépérir.\n");
        QTest::newRow("citation en retrait")
            << std::string("<b>1°</b> Sens.\n<span foreground=\"#0000CD\">Vers</span>, "
                           "<span foreground=\"#B22222\">RAC.</span>\n")
            << std::string("1° Sens.\n    Vers, RAC.\n");
        QTest::newRow("entités") << std::string("A &amp; B &lt;C&gt; &#233;t&#xE9; &quot;x&quot;")
                                 << std::string("A & B <C> été \"x\"\n");
        QTest::newRow("entités fausses") << std::string("&bidule; &#0; &#xD800; & seul")
                                         << std::string("&bidule; &#0; &#xD800; & seul\n");
        QTest::newRow("chevron seul")
            << std::string("a < b et c > d") << std::string("a < b et c > d\n");
        QTest::newRow("balise inconnue")
            << std::string("x<blink>y</blink>z") << std::string("xyz\n");
        QTest::newRow("commandes ôtées")
            << std::string("a\x01\x1b[31mb\r") << std::string("a[31mb\n");
        QTest::newRow("vide") << std::string() << std::string();
    }

    void leBalisageDevientDuTexte()
    {
        QFETCH(std::string, balisage);
        QFETCH(std::string, texte);
        QCOMPARE(q(StarDict::balisageEnTexte(balisage)), q(texte));
    }

    void leBalisageDevientDuHtmlSur_data()
    {
        QTest::addColumn<std::string>("balisage");
        QTest::addColumn<std::string>("html");
        QTest::newRow("natures des lignes")
            << std::string("<i><small>(ta-lû) s. m.</small></i>\n<b>1°</b> Pente.\n    Talus "
                           "de gazon.\n<b><big>HISTORIQUE</big></b>\nTexte.")
            << std::string(
                   "<p class=\"tete\"><i><span class=\"petit\">(ta-lû) s. m.</span></i></p>\n"
                   "<p class=\"sens\"><b>1°</b> Pente.</p>\n"
                   "<p class=\"sous-sens\">Talus de gazon.</p>\n"
                   "<p class=\"rubrique\"><b><big>HISTORIQUE</big></b></p>\n"
                   "<p>Texte.</p>\n");
        QTest::newRow("couleurs du Littré")
            << std::string("<span foreground=\"#0000cd\">v</span><span foreground='#B22222'>"
                           "a</span><span foreground=\"#556B2F\">r</span><span "
                           "foreground=\"red\">x</span>")
            << std::string("<p class=\"cit\"><span class=\"c\">v</span><span class=\"a\">a"
                           "</span><span class=\"r\">r</span><span>x</span></p>\n");
        QTest::newRow("tout le reste échappé")
            << std::string("<script>alert(\"x\")</script><a href=\"http://x\">lien</a> "
                           "<img src=x onerror=y> &lt;b&gt;")
            << std::string("<p>alert(&quot;x&quot;)lien &lt;img src=x onerror=y&gt; "
                           "&lt;b&gt;</p>\n");
        QTest::newRow("attributs en trop ignorés")
            << std::string("<span foreground=\"#0000CD\" style=\"x\">v</span>")
            << std::string("<p class=\"cit\"><span class=\"c\">v</span></p>\n");
        QTest::newRow("balises refermées à chaque ligne") << std::string(
            "<i>un\ndeux</i> trois") << std::string("<p><i>un</i></p>\n<p><i>deux</i> trois</p>\n");
        QTest::newRow("mal emboîtées") << std::string("<b><i>x</b>y</i></small>z")
                                       << std::string("<p><b><i>x</i></b>yz</p>\n");
        QTest::newRow("jamais fermées") << std::string(
            "<b><big>x") << std::string("<p class=\"rubrique\"><b><big>x</big></b></p>\n");
    }

    void leBalisageDevientDuHtmlSur()
    {
        QFETCH(std::string, balisage);
        QFETCH(std::string, html);
        QCOMPARE(q(StarDict::balisageEnHtml(balisage)), q(html));
    }

    void unLongArticleSArreteEnFinDeLigne()
    {
        const std::string balisage = "<b>1°</b> un.\n<b>2°</b> deux.\n<b>3°</b> trois.\n";
        QCOMPARE(q(StarDict::balisageEnHtml(balisage, 5)),
            QStringLiteral("<p class=\"sens\"><b>1°</b> un.</p>\n<p class=\"suite\">…</p>\n"));
        QCOMPARE(q(StarDict::balisageEnHtml(balisage, balisage.size())),
            q(StarDict::balisageEnHtml(balisage)));
    }

    // Un article abîmé qui ouvre des milliers de balises sans les fermer, puis aligne des
    // lignes courtes : chaque ligne les rouvrirait toutes.
    void unArticleAbimeGardeUneMiseEnPageBornee()
    {
        std::string balisage;
        for (int i = 0; i < 7000; ++i)
            balisage += "<b>";
        for (int i = 0; i < 1500; ++i)
            balisage += "x\n";
        const std::size_t limite = 24000;
        QVERIFY(balisage.size() <= limite);
        const std::string html = StarDict::balisageEnHtml(balisage, limite);
        QVERIFY2(html.size() <= StarDict::SortieParOctetMax * limite + 1000,
            qPrintable(QString::number(html.size())));
        QVERIFY(html.ends_with("<p class=\"suite\">…</p>\n"));
        // Sans limite, seule la profondeur bornée la retient.
        QVERIFY(StarDict::balisageEnHtml(balisage).size() < 2000 * balisage.size());
    }

    void laTableDesLemmes_data()
    {
        QTest::addColumn<QString>("contenu");
        QTest::addColumn<QString>("forme");
        QTest::addColumn<QStringList>("lemmes");
        const QString table = QStringLiteral("chevaux cheval\ndebines debiner debine\n");
        QTest::newRow("un lemme") << table << "chevaux" << QStringList { "cheval" };
        QTest::newRow("deux, dans l'ordre")
            << table << "debines" << QStringList { "debiner", "debine" };
        QTest::newRow("forme absente") << table << "cheval" << QStringList {};
        QTest::newRow("préfixe d'une forme") << table << "debine" << QStringList {};
        QTest::newRow("désordonnée") << QStringLiteral("zoo zoos\nchevaux cheval\nabc abcd\n")
                                     << "chevaux" << QStringList { "cheval" };
        QTest::newRow("lignes fautives ignorées")
            << QStringLiteral("chevaux\nChevaux cheval\nchevaux Cheval\nchevaux cheval\r\n")
            << "chevaux" << QStringList { "cheval" };
        QTest::newRow("lemme répété ou égal à la forme") << QStringLiteral(
            "suis suivre suis suivre etre\n") << "suis" << QStringList { "suivre", "etre" };
        QTest::newRow("fichier vide") << QString() << "chevaux" << QStringList {};
        const QString long24 = QStringLiteral("abcdefghijklmnopqrstuvwx");
        QTest::newRow("lemme au plus long")
            << QStringLiteral("mot %1\n").arg(long24) << "mot" << QStringList { long24 };
        QTest::newRow("lemme trop long")
            << QStringLiteral("mot %1y\n").arg(long24) << "mot" << QStringList {};
        QTest::newRow("forme trop longue")
            << QStringLiteral("%1y mot\n").arg(long24) << long24 + "y" << QStringList {};
    }

    void laTableDesLemmes()
    {
        QFETCH(QString, contenu);
        QFETCH(QString, forme);
        QFETCH(QStringList, lemmes);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lemmes.txt"));
        StarDictFactice::ecrisFichier(chemin, contenu.toStdString());
        Lemmes::TableLemmes table(chemin.toStdString());
        QStringList trouves;
        for (const std::string& l : table.lemmes(forme.toStdString()))
            trouves << q(l);
        QCOMPARE(trouves, lemmes);
        // Un fichier absent ne donne rien, sans faute.
        Lemmes::TableLemmes absente(dossier.filePath(QStringLiteral("absent.txt")).toStdString());
        QVERIFY(absente.lemmes("chevaux").empty());
    }

    void lePaquetDebianDonneSesArticles()
    {
        StarDict::Littre littre(
            "/usr/share/stardict/dic/XMLittre", QUARNEL_SOURCE_DIR "/data/lemmes.txt");
        if (!littre.present())
            QSKIP("stardict-xmlittre n'est pas installé");
        QCOMPARE(littre.nbEntrees(), std::size_t(122910));
        const struct {
            const char* mot;
            const char* vedette;
            const char* lemme;
            const char* debut;
        } cas[] = {
            { "debines", "DÉBINER", "debiner", "(dé-bi-né) v. a.\nTerme populaire." },
            { "fumige", "FUMIGÉ", "", "(fu-mi-jé, jée) part. passé de fumiger" },
            { "chevaux", "CHEVAL", "cheval", "(che-val) s. m.\n1° Animal domestique" },
        };
        for (const auto& c : cas) {
            const auto a = littre.cherche(c.mot);
            QVERIFY2(a.has_value(), c.mot);
            QCOMPARE(q(a->vedette), QString::fromUtf8(c.vedette));
            QCOMPARE(q(a->lemme), QString::fromUtf8(c.lemme));
            QVERIFY2(StarDict::balisageEnTexte(a->balisage).starts_with(c.debut), c.mot);
        }
    }
};

QTEST_GUILESS_MAIN(TestLittre)
#include "test_littre.moc"
