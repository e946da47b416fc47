// Le lecteur du Littré sur un petit dictionnaire StarDict écrit par le test : recherche
// (accents, homographes, lemmes, pluriel en vedette), renvois suivis, lecture des blocs
// dictzip, fichiers abîmés, balisage en texte et en HTML ; puis, quand le paquet Debian est
// là, ses articles.
#include "Littre.h"
#include "StarDictFactice.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Tests the Littré reader from the StarDict classes against a small dictionary that
// StarDictFactice builds and writes into a temporary folder, with a lemma table beside it. The
// tests cover lookup through StarDict::Littre::cherche, cross-reference detection with renvoiDe,
// how followed articles are joined, re-reading each file format, damaged files, conversion of
// markup to text and to HTML, and Lemmes::TableLemmes. Most tests are data-driven: each *_data
// slot fills a QTest table and its twin fetches one row per run. std::string is registered as a
// metatype so those tables can hold raw markup without converting it to QString.
Q_DECLARE_METATYPE(std::string)

namespace {

// Une table abîmée aussi : un lemme plus long que toute vedette cherchable est écarté à
// la lecture, sans jamais être cherché.
const QString TableLemmesEssai = QStringLiteral("chevaux cheval\n"
                                                "debines debiner debine\n"
                                                "fumigez abcdefghijklmnopqrstuvwxyzabcd\n"
                                                "hemipteres hemiptere\n");

// Holds everything one lookup test needs: the temporary folder, the factory whose bytes are
// written into it, and the prefix of the written files. The folder is deleted with the Essai, so
// the Essai must outlive every reader it hands out.
struct Essai {
    QTemporaryDir dossier;
    StarDictFactice fabrique;
    QString prefixe;

    // A default StarDictFactice produces the standard entries; a caller that sets `liste` or the
    // format flags first gets those instead. Generation happens here, once, before anything is
    // written.
    explicit Essai(StarDictFactice f = {})
        : fabrique(std::move(f))
    {
        fabrique.fabrique();
    }
    // Each call writes the dictionary files and the lemma table again, then opens a reader on
    // them. The prefix it stores is the path without extension, to which the file suffixes are
    // appended.
    StarDict::Littre lecteur()
    {
        prefixe = fabrique.ecris(dossier.path());
        // The table always contains the line for "fumigez", whose 30-letter lemma is longer than
        // the 24-letter maximum that laTableDesLemmes checks. It is dropped on load, so "fumigez"
        // finds nothing.
        StarDictFactice::ecrisFichier(
            dossier.filePath(QStringLiteral("lemmes.txt")), TableLemmesEssai.toStdString());
        return StarDict::Littre(
            prefixe.toStdString(), dossier.filePath(QStringLiteral("lemmes.txt")).toStdString());
    }
};

// Converts UTF-8 bytes to QString so that a failing QCOMPARE prints readable, accented text.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Des renvois écrits comme dans le Littré, et ce qu'un dictionnaire abîmé pourrait faire :
// une chaîne de trois renvois, deux articles qui renvoient l'un à l'autre, une vedette qui
// renvoie à son propre article sous une autre écriture.
std::vector<StarDictFactice::Entree> vedettesQuiRenvoient()
{
    // Both headwords of the CZAR/TSAR pair point at each other, and ALEBRENÉ leads to ALBRENÉ,
    // then HALBRENÉ, then the participle's verb HALBRENER, a chain longer than the two hops
    // allowed. ANTIAR points to a headword that does not exist, and QUARTAN names a homograph by
    // number.
    return {
        { "ABYMER", "<i><small>(a-bi-mé) v. a.</small></i>\n    Voy. ABÎMER." },
        { "ABÎMER", "<i><small>(a-bi-mé) v. a.</small></i>\n<b>1°</b> Précipiter dans un abîme." },
        { "ALBRENÉ", "<i><small> adj.</small></i>\n    Voy. HALBRENÉ." },
        { "ALEBRENÉ", "<i><small> adj.</small></i>\n    Voy. ALBRENÉ." },
        { "ANTIAR", "<i><small>(an-ti-ar) s. m.</small></i>\n    Voy. UPAS ANTIAR." },
        { "CZAR", "<i><small>(tsar) s. m.</small></i>\n    Voy. TSAR." },
        { "ESTRAPONTIN", "<i><small>(è-stra-pon-tin) voy. STRAPONTIN.</small></i>" },
        { "HALBRENER",
            "<i><small>(hal-bre-né) v. n.</small></i>\n<b>1°</b> Chasser aux canards sauvages." },
        { "HALBRENÉ",
            "<i><small>(hal-bre-né, née) part. passé de halbrener</small></i>\n"
            "    Terme de fauconnerie." },
        { "QUART.1", "<i><small>(kar) s. m.</small></i>\n<b>1°</b> La quatrième partie." },
        { "QUART.2", "<i><small>(kar) s. m.</small></i>\n    Terme de marine. Vase de fer." },
        { "QUARTAN", "<i><small>(kar-tan) s. m.</small></i>\n    Voy. QUART 2." },
        { "STRAPONTIN", "=ESTRAPONTIN" },
        { "TSAR", "<i><small>(tsar) s. m.</small></i>\n    Voy. CZAR." },
    };
}

} // namespace

// Each private slot is a test run by QTest; a slot named X_data supplies the rows for X.
class TestLittre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `vedette` is the headword the article should display, with its homograph suffix removed.
    // `lemme` is empty when the word matched directly. `article` is the headword whose factory
    // markup the result must equal exactly.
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
        // Mixed case and an accent in the input still land on the same entry, because the word is
        // uppercased and É is folded before matching.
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
        // The displayed headword drops the ".1" suffix, but the markup is that of the first
        // homograph, TALUS.1.
        QTest::newRow("premier homographe") << "talus"
                                            << "TALUS"
                                            << ""
                                            << "TALUS.1";
        // Le lemme le plus probable d'abord : débiner avant débine.
        QTest::newRow("par le lemme") << "debines"
                                      << "DÉBINER"
                                      << "debiner"
                                      << "DÉBINER";
        // The lemma table is consulted even for uppercase input, so the table must be keyed on the
        // folded form.
        QTest::newRow("pluriel irrégulier") << "CHEVAUX"
                                            << "CHEVAL"
                                            << "cheval"
                                            << "CHEVAL";
        // Le lemme n'a pas d'article, le pluriel en a un.
        QTest::newRow("pluriel en vedette") << "hemiptere"
                                            << "HÉMIPTÈRES"
                                            << "hemipteres"
                                            << "HÉMIPTÈRES";
        // Without its lemma, "fumigez" has nothing to fall back on: the one lemma in the table was
        // discarded at load.
        QTest::newRow("lemme trop long dans la table") << "fumigez"
                                                       << ""
                                                       << ""
                                                       << "";
        QTest::newRow("mot absent") << "zoom"
                                    << ""
                                    << ""
                                    << "";
        // Hyphens and digits are not accepted in a searched word, even though "talus" alone would
        // match.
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
        // 25 letters is one more than the 24-letter maximum, so the search is refused before any
        // lookup is made.
        QTest::newRow("trop long") << QString(25, QLatin1Char('a')) << ""
                                   << ""
                                   << "";
    }

    // One row per run: builds a fresh dictionary, looks up `mot` and checks every field of the
    // returned article.
    void rechercheDUnMot()
    {
        QFETCH(QString, mot);
        QFETCH(QString, vedette);
        QFETCH(QString, lemme);
        QFETCH(QString, article);
        Essai essai;
        StarDict::Littre littre = essai.lecteur();
        const auto a = littre.cherche(mot.toStdString());
        // Whether an article is expected is encoded as a non-empty expected headword, so the rows
        // with no article stop here.
        QCOMPARE(a.has_value(), !vedette.isEmpty());
        if (!a)
            return;
        QCOMPARE(q(a->vedette), vedette);
        QCOMPARE(q(a->lemme), lemme);
        // The `mot` field must hold the input uppercased with only É folded to E. For example,
        // "Débiner" becomes "DÉBINER" and then "DEBINER", and "hemiptere" becomes "HEMIPTERE".
        QCOMPARE(q(a->mot), mot.toUpper().replace(QStringLiteral("É"), QStringLiteral("E")));
        // Markup is compared with the factory's own rendering of the expected entry, so any change
        // to the factory's articles is reflected automatically.
        QCOMPARE(q(a->balisage), q(StarDictFactice::article(article.toStdString())));
    }

    // `numero` is the homograph number carried by the reference, and 0 when none is given. An
    // empty `vedette` means renvoiDe must return nothing.
    void renvoiDUnArticle_data()
    {
        QTest::addColumn<std::string>("balisage");
        QTest::addColumn<QString>("vedette"); // vide : l'article a sa propre définition
        QTest::addColumn<int>("numero");

        // Les formes du Littré (paquet stardict-xmlittre), telles qu'il les écrit.
        QTest::newRow("participe passé")
            << std::string("<i><small>(fu-mi-jé, jée) part. passé de fumiger</small></i>\n"
                           "    Une salle d'hôpital fumigée avec soin, pour la désinfecter.")
            << "fumiger" << 0;
        // The elided "d'accourir" must still yield the verb: the apostrophe is cut off along with
        // the preposition.
        QTest::newRow("participe d'un verbe en voyelle")
            << std::string("<i><small>(a-kou-ru, rue) part. passé d'accourir</small></i>")
            << "accourir" << 0;
        QTest::newRow("participe du verbe, suivi d'une citation")
            << std::string("<i><small>(ar, ar-s') part. passé du verbe ARDRE ou "
                           "ARDOIR</small></i>\n<span foreground=\"#0000CD\">Tous ceux qui "
                           "furent ards</span>, <span foreground=\"#B22222\">VOLT.</span>")
            << "ARDRE" << 0;
        QTest::newRow("participe présent")
            << std::string("<i><small>(è-iant) part. présent. de avoir.</small></i>") << "avoir"
            << 0;
        QTest::newRow("participe invariable")
            << std::string("<i><small>(kon-pa-ru) part. passé invariable de "
                           "comparaître</small></i>")
            << "comparaître" << 0;
        // A trailing number after the verb names a homograph. "harper 2" therefore yields headword
        // "harper" with number 2.
        QTest::newRow("participe d'un homographe")
            << std::string("<i><small>(har-pé, pée) part. passé de harper 2</small></i>")
            << "harper" << 2;
        QTest::newRow("participe qui a ses sens")
            << std::string("<i><small>(re-mé-mo-ré, rée) part. passé de remémorer</small></i>\n"
                           "\n<b>1°</b> Remis dans la mémoire.")
            << "" << 0;
        // The head line alone has nothing to point to: "part. passé." names no verb.
        QTest::newRow("participe sans verbe nommé")
            << std::string("<i><small>(ab-di-ké, kée) part. passé.</small></i>\n"
                           "    La couronne de Suède abdiquée par Christine.")
            << "" << 0;
        QTest::newRow("pluriel") << std::string("<i><small>(ô) pluriel de AIL.</small></i>")
                                 << "AIL" << 0;
        QTest::newRow("pluriel sous la tête")
            << std::string("<i><small>(mè-sieû ; l's se lie : mè-sieû-z et mesdames)</small>"
                           "</i>\n    Pluriel de MONSIEUR (voy. ce mot).")
            << "MONSIEUR" << 0;
        // A reference inside parentheses after an elided word does not count, even though SON 1 is
        // named.
        QTest::newRow("pluriel d'un mot élidé")
            << std::string("<i><small>(sê), plur. de l'adj. poss. son (voy. SON 1).</small></i>")
            << "" << 0;
        QTest::newRow("voy.") << std::string("<i><small>(a-bi-mé) v. a.</small></i>\n"
                                             "    Voy. ABÎMER.")
                              << "ABÎMER" << 0;
        QTest::newRow("voyez") << std::string("<i><small> s. f.</small></i>\n    Voyez JACQUERIE.")
                               << "JACQUERIE" << 0;
        QTest::newRow("voy sans point")
            << std::string("<i><small>(bé-kar) s. m.</small></i>\n    Voy BECCARD.") << "BECCARD"
            << 0;
        QTest::newRow("voy. dans la tête")
            << std::string("<i><small>(dé-suin-ta-j') voy. DESSUINTAGE.</small></i>")
            << "DESSUINTAGE" << 0;
        // "n° 5" is a sense number, not a homograph, so the number stays 0 and only PAYS is
        // returned.
        QTest::newRow("voy. et le numéro d'un sens")
            << std::string("<i><small>(pè-yi-z'), voy. PAYS, n° 5.</small></i>") << "PAYS" << 0;
        QTest::newRow("voy. après une mention")
            << std::string("<i><small>(i-o-l') s. f.</small></i>\n"
                           "    Terme de marine. Voy. YOLE.")
            << "YOLE" << 0;
        QTest::newRow("voy. un homographe")
            << std::string("<i><small>(tru-skin) s. m.</small></i>\n    Voy. TROUSSEQUIN 2.")
            << "TROUSSEQUIN" << 2;
        // A reference line followed by an ÉTYMOLOGIE section still counts as the article's whole
        // definition.
        QTest::newRow("voy. avant l'étymologie")
            << std::string("<i><small>(krâ-no-lo-jie) s. f.</small></i>\n    Voy CRANIOLOGIE.\n"
                           "\n<b><big>ÉTYMOLOGIE</big></b>\n\n    Terme grec signifiant tête.")
            << "CRANIOLOGIE" << 0;
        QTest::newRow("voy. une vedette de deux mots")
            << std::string("<i><small>(an-ti-ar) s. m.</small></i>\n    Voy. UPAS ANTIAR.")
            << "UPAS ANTIAR" << 0;
        QTest::newRow("le même que") << std::string("<i><small>(a-li-né-t') s. f.</small></i>\n"
                                                    "    Le même que ALIGNETTE.")
                                     << "ALIGNETTE" << 0;
        // The headword is returned with its lowercase spelling as written after "d'", without
        // normalisation.
        QTest::newRow("synonyme") << std::string("<i><small>(an-che-no) s. m.</small></i>\n"
                                                 "    Synonyme d'écheno (voy. ce mot).")
                                  << "écheno" << 0;

        // Ce qui n'est qu'une référence, ou une définition.
        QTest::newRow("voy. entre parenthèses")
            << std::string("<i><small>(ror-té) v. a.</small></i>\n"
                           "    Lier avec une rorte (voy. RORTE).")
            << "" << 0;
        QTest::newRow("voy. de l'étymologie")
            << std::string("<i><small>(bi-sko-t') s. f.</small></i>\n    Tranche de pain séchée "
                           "au four.\n\n<b><big>ÉTYMOLOGIE</big></b>\n\n    Voy. BISCUIT.")
            << "" << 0;
        QTest::newRow("voy. de la prononciation")
            << std::string("<i><small>(diz'-sè ; voy. SEPT pour la prononciation) adj."
                           "</small></i>\n    numér. cardinal, des deux genres.")
            << "" << 0;
        QTest::newRow("voyez d'une phrase")
            << std::string("<i><small>(dri-llé) v. n.</small></i>\n    Voyez comme il drille.")
            << "" << 0;
        // « V. » est ici la nature d'un verbe, non un renvoi.
        QTest::newRow("V. n.") << std::string("<i><small>(chô-mé)</small></i>\n"
                                              "    V. n. Chaumer dans un champ.")
                               << "" << 0;
        QTest::newRow("synonyme dans une définition")
            << std::string("<i><small>(a-lou-è-ti-n') s. f.</small></i>\n"
                           "    Synonyme vulgaire de l'alouette.")
            << "" << 0;
        // A target ending in a hyphen is a prefix, not a headword, so it is not followed.
        QTest::newRow("voy. un préfixe")
            << std::string("<i><small>(mé-ga-lo)</small></i>\n    Voy. MÉGA-.") << "" << 0;
        // A definition line after the "Voy." means the article has its own meaning, so nothing is
        // followed.
        QTest::newRow("voy. puis une définition")
            << std::string("<i><small>(tsar) s. m.</small></i>\n    Voy. TSAR.\n"
                           "    Nom du souverain de la Russie.")
            << "" << 0;
        // The reference sits on a line that goes on for 200 more characters, so the line is not
        // taken as a bare reference.
        QTest::newRow("voy. dans une longue ligne")
            << std::string("<i><small>(a-vè-n') s. f.</small></i>\n    Voy. AVOINE. ")
                + std::string(200, 'x')
            << "" << 0;
        QTest::newRow("vide") << std::string() << "" << 0;
    }

    // Calls the free function renvoiDe directly, without any dictionary, so it runs on the markup
    // alone.
    void renvoiDUnArticle()
    {
        QFETCH(std::string, balisage);
        QFETCH(QString, vedette);
        QFETCH(int, numero);
        const auto renvoi = StarDict::renvoiDe(balisage);
        QCOMPARE(renvoi.has_value(), !vedette.isEmpty());
        if (!renvoi)
            return;
        QCOMPARE(q(renvoi->vedette), vedette);
        QCOMPARE(renvoi->numero, numero);
    }

    // `suivis` are the exact headwords whose articles are appended, homograph suffix included.
    // `montrees` are the names the reader exposes in `renvois` and in the arrow lines, with the
    // suffix removed.
    void unRenvoiEstSuivi_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("vedette"); // celle de l'article trouvé
        QTest::addColumn<QStringList>("suivis"); // les vedettes des articles suivis
        QTest::addColumn<QStringList>("montrees"); // telles que l'article les montre

        QTest::newRow("voy.") << "abymer"
                              << "ABYMER" << QStringList { "ABÎMER" } << QStringList { "ABÎMER" };
        QTest::newRow("sans renvoi") << "abimer"
                                     << "ABÎMER" << QStringList {} << QStringList {};
        // ALBRENÉ refers to HALBRENÉ, whose participle head names halbrener, so two articles are
        // followed. The count of two is reached exactly.
        QTest::newRow("deux renvois, puis le participe")
            << "albrene"
            << "ALBRENÉ" << QStringList { "HALBRENÉ", "HALBRENER" }
            << QStringList { "HALBRENÉ", "HALBRENER" };
        // Starting one step earlier, the same chain stops after two hops, so HALBRENER is not
        // reached.
        QTest::newRow("pas plus de deux") << "alebrene"
                                          << "ALEBRENÉ" << QStringList { "ALBRENÉ", "HALBRENÉ" }
                                          << QStringList { "ALBRENÉ", "HALBRENÉ" };
        // CZAR and TSAR point to each other; the loop ends after TSAR because CZAR is already
        // shown.
        QTest::newRow("l'un à l'autre")
            << "czar"
            << "CZAR" << QStringList { "TSAR" } << QStringList { "TSAR" };
        QTest::newRow("à son propre article") << "estrapontin"
                                              << "ESTRAPONTIN" << QStringList {} << QStringList {};
        // "Voy. QUART 2" selects QUART.2, but the displayed name drops the suffix.
        QTest::newRow("à un homographe")
            << "quartan"
            << "QUARTAN" << QStringList { "QUART.2" } << QStringList { "QUART" };
        // UPAS ANTIAR is absent, so the article is returned alone with an empty list of
        // references.
        QTest::newRow("à une vedette absente") << "antiar"
                                               << "ANTIAR" << QStringList {} << QStringList {};
    }

    void unRenvoiEstSuivi()
    {
        QFETCH(QString, mot);
        QFETCH(QString, vedette);
        QFETCH(QStringList, suivis);
        QFETCH(QStringList, montrees);
        const auto liste = vedettesQuiRenvoient();
        // The factory is configured before Essai copies it in, since its constructor generates the
        // files right away.
        StarDictFactice f;
        f.liste = liste;
        Essai essai(f);
        StarDict::Littre littre = essai.lecteur();
        const auto a = littre.cherche(mot.toStdString());
        QVERIFY(a.has_value());
        QCOMPARE(q(a->vedette), vedette);
        QStringList renvois;
        for (const std::string& r : a->renvois)
            renvois << q(r);
        QCOMPARE(renvois, montrees);
        // L'article trouvé d'abord, puis chacun de ceux où il mène sous sa vedette.
        std::string attendu = StarDictFactice::article(vedette.toStdString(), liste);
        for (qsizetype k = 0; k < suivis.size(); ++k)
            attendu += "\n<b><big>→ " + montrees[k].toStdString() + "</big></b>\n"
                + StarDictFactice::article(suivis[k].toStdString(), liste);
        QCOMPARE(q(a->balisage), q(attendu));
    }

    // Each of the two articles is grown past `taille`. With ArticleMax/3 each, the two together
    // take about two thirds of the cap. With ArticleMax/5*3 each, they take about six fifths, so
    // only the participle alone fits.
    void unRenvoiGardeLArticleSousSaTailleMax_data()
    {
        QTest::addColumn<std::size_t>("taille"); // de chacun des deux articles
        QTest::addColumn<bool>("suivi");
        QTest::newRow("ensemble en deçà") << std::size_t(StarDict::Littre::ArticleMax / 3) << true;
        QTest::newRow("ensemble au-delà")
            << std::size_t(StarDict::Littre::ArticleMax / 5 * 3) << false;
    }

    // Un participe aux exemples sans fin et un verbe aussi long : chacun se lit, les deux
    // ensemble dépasseraient la taille qu'aucun article ne doit passer.
    void unRenvoiGardeLArticleSousSaTailleMax()
    {
        QFETCH(std::size_t, taille);
        QFETCH(bool, suivi);
        std::string participe = "<i><small>(gro-si, sie) part. passé de grossir</small></i>\n";
        std::string verbe = "<i><small>(gro-sir) v. a.</small></i>\n";
        // Padding stops at the first line that reaches `taille`, so each article is at most one
        // line longer than that.
        while (participe.size() < taille)
            participe += "    Un fleuve grossi par les pluies.\n";
        while (verbe.size() < taille)
            verbe += "    Rendre gros.\n";
        StarDictFactice f;
        f.liste = { { "GROSSI", participe }, { "GROSSIR", verbe } };
        f.dictEnClair = true;
        Essai essai(f);
        StarDict::Littre littre = essai.lecteur();
        const auto a = littre.cherche("grossi");
        QVERIFY(a.has_value());
        // When the verb is not followed, no reference is reported either, so `renvois` and the
        // markup stay consistent.
        QCOMPARE(a->renvois.size(), std::size_t(suivi ? 1 : 0));
        QVERIFY(a->balisage.size() <= StarDict::Littre::ArticleMax);
        // When the verb is followed, it must appear in full at the end; a cut-off verb article
        // would fail this check.
        QCOMPARE(a->balisage.ends_with(verbe), suivi);
    }

    // `longueurBloc` is the dictzip chunk size in uncompressed bytes. The other flags select an
    // uncompressed .dict, a gzipped .idx, and 64-bit article positions in the index.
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
        // The entry count read from the files must equal the number of factory entries in every
        // format.
        QCOMPARE(littre.nbEntrees(), StarDictFactice::entrees().size());
        // Dans un ordre qui revient en arrière dans le fichier, pour que le bloc gardé en
        // mémoire ne serve pas toujours.
        const std::pair<const char*, const char*> cas[]
            = { { "talus", "TALUS.1" }, { "cheval", "CHEVAL" }, { "charge", "CHARGE" },
                  { "ete", "ÉTÉ" }, { "debiner", "DÉBINER" }, { "debine", "DÉBINE" },
                  { "hemipteres", "HÉMIPTÈRES" }, { "cheval", "CHEVAL" } };
        // "cheval" is looked up both second and last, so it is read again after the reader has
        // moved on to other blocks.
        for (const auto& [mot, vedette] : cas) {
            const auto a = littre.cherche(mot);
            QVERIFY2(a.has_value(), mot);
            QCOMPARE(q(a->balisage), q(StarDictFactice::article(vedette)));
        }
    }

    // `defaut` picks one kind of damage in the switch below. `ouvert` is the expected result of
    // ouvre(). The last two columns say whether CHEVAL, whose data is damaged in some rows, and
    // DÉBINER, which is always left intact, can still be read.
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
        // Row 10 needs a gzipped index to truncate, so that format is chosen before generating.
        f.indexGzip = defaut == 10;
        f.fabrique();
        // L'entrée de CHEVAL dans l'index : sa vedette, le zéro, position et taille.
        const std::size_t cheval = f.idx.find(std::string("CHEVAL\0", 7)) + 7;
        // Le premier bloc compressé, dans l'en-tête dictzip.
        const std::size_t donnees = 12 + std::size_t(std::uint8_t(f.dict[10]))
            + 256 * std::size_t(std::uint8_t(f.dict[11]));
        switch (defaut) {
        case 1:
            // The first line no longer identifies a StarDict description, while the entry count it
            // declares is still correct.
            f.ifo = "Un autre format\nwordcount=13\n";
            break;
        case 2:
            // The last three bytes of the final entry's size are cut. The declared index size is
            // renamed out of the way, so only the truncation itself can be noticed.
            f.idx.resize(f.idx.size() - 3);
            f.ifo.replace(f.ifo.find("idxfilesize"), 11, "autre"); // seule la coupe compte
            break;
        case 3:
            // La dernière entrée retirée en entier : seul le compte annoncé le voit.
            f.idx.resize(f.idx.size() - StarDictFactice::entrees().back().vedette.size() - 9);
            f.ifo.replace(f.ifo.find("idxfilesize"), 11, "autre");
            break;
        case 4:
            // The first digit of the declared index size is replaced with 9, so it no longer
            // matches the file.
            f.ifo.replace(f.ifo.find("idxfilesize=") + 12, 1, "9");
            break;
        case 5:
            // The index stores positions big-endian, so this gives CHEVAL a position near 2 GiB,
            // far past the end of the data. The other entries keep working.
            f.idx.replace(cheval, 4, "\x7f\xff\xff\xff");
            break;
        case 6:
            // A size of 0xFFFFFFFF for CHEVAL alone; the file still opens, but that article must
            // be refused.
            f.idx.replace(cheval + 4, 4, "\xff\xff\xff\xff");
            break;
        case 7:
            // Breaks the first byte of the gzip magic number.
            f.dict[0] = 'X';
            break;
        case 8: {
            // Le quatrième bloc (octets 192 à 255 en clair, dans CHEVAL) commence par un type
            // de bloc deflate réservé ; ceux de DÉBINER restent intacts.
            std::size_t debut = donnees;
            // The 2-byte chunk sizes start at byte 22 of the dictzip header. Adding the first
            // three gives the offset of the fourth chunk.
            for (int k = 0; k < 3; ++k)
                debut += std::uint8_t(f.dict[22 + 2 * k]) + 256 * std::uint8_t(f.dict[23 + 2 * k]);
            f.dict[debut] = static_cast<char>(0xFF);
            break;
        }
        case 9:
            // Cuts off the second half of the compressed data, so the file no longer holds every
            // chunk it announces.
            f.dict.resize(f.dict.size() / 2);
            break;
        case 11:
            f.dict.clear();
            break;
        case 12:
            // An index of 300 letters with no NUL byte. Both declared counts are renamed, so only
            // the missing terminator can be detected.
            f.idx = std::string(300, 'A');
            f.ifo.replace(f.ifo.find("idxfilesize"), 11, "autre");
            f.ifo.replace(f.ifo.find("wordcount"), 9, "autre");
            break;
        case 13:
            // CHCNT annonce plus de blocs que le champ n'en tient.
            f.dict[12 + 4 + 4] = static_cast<char>(0xFF);
            break;
        case 14:
            // The file opens, but an article type other than g is not read, so no lookup succeeds.
            f.ifo.replace(f.ifo.find("sametypesequence=g"), 18, "sametypesequence=W");
            break;
        }
        QTemporaryDir dossier;
        const QString prefixe = f.ecris(dossier.path());
        // Damages that concern whole files are applied after writing: the description is removed,
        // the gzipped index is truncated, or the data file is removed.
        if (defaut == 0)
            QFile::remove(prefixe + ".ifo");
        if (defaut == 10) {
            const QString gz = prefixe + ".idx.gz";
            QFile fichier(gz);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            // Removing 12 bytes takes off more than the 8-byte gzip trailer (CRC and length), so
            // some compressed data is lost too.
            QVERIFY(fichier.resize(fichier.size() - 12));
        }
        if (defaut == 11)
            QFile::remove(prefixe + ".dict.dz");
        // Built without a lemma table, so only direct matches are tried. ouvre() is called
        // explicitly to check its return value before any lookup.
        StarDict::Littre littre(prefixe.toStdString());
        QCOMPARE(littre.ouvre(), ouvert);
        QCOMPARE(littre.cherche("cheval").has_value(), chevalLu);
        QCOMPARE(littre.cherche("debiner").has_value(), debinerLu);
    }

    void leBalisageDevientDuTexte_data()
    {
        QTest::addColumn<std::string>("balisage");
        QTest::addColumn<std::string>("texte");
        // Tags are dropped and the indentation of continuation lines is removed. The output always
        // ends with a newline when the input is not empty.
        QTest::newRow("article") << StarDictFactice::article("DÉBINER")
                                 << std::string("(dé-bi-né) v. a.\n"
                                                "Terme populaire. Mettre en débine.\n"
                                                "Dire du mal de quelqu'un.\n"
                                                "\n"
                                                "ÉTYMOLOGIE\n"
                                                "Wallon, dibiner, dépérir.\n");
        // A line made of colored citation spans is indented by four spaces in plain text.
        QTest::newRow("citation en retrait")
            << std::string("<b>1°</b> Sens.\n<span foreground=\"#0000CD\">Vers</span>, "
                           "<span foreground=\"#B22222\">RAC.</span>\n")
            << std::string("1° Sens.\n    Vers, RAC.\n");
        QTest::newRow("entités") << std::string("A &amp; B &lt;C&gt; &#233;t&#xE9; &quot;x&quot;")
                                 << std::string("A & B <C> été \"x\"\n");
        // An unknown name, code point 0, a lone surrogate and an isolated ampersand are all left
        // exactly as written.
        QTest::newRow("entités fausses") << std::string("&bidule; &#0; &#xD800; & seul")
                                         << std::string("&bidule; &#0; &#xD800; & seul\n");
        QTest::newRow("chevron seul")
            << std::string("a < b et c > d") << std::string("a < b et c > d\n");
        QTest::newRow("balise inconnue")
            << std::string("x<blink>y</blink>z") << std::string("xyz\n");
        // Control bytes, the escape character and \r are removed; the printable "[31m" that
        // followed the escape stays.
        QTest::newRow("commandes ôtées")
            << std::string("a\x01\x1b[31mb\r") << std::string("a[31mb\n");
        // An arrow line that introduces a followed article is preceded by a blank line in plain
        // text.
        QTest::newRow("article suivi")
            << std::string("<i><small>(a-bi-mé) v. a.</small></i>\nVoy. ABÎMER.\n"
                           "<b><big>→ ABÎMER</big></b>\n<b>1°</b> Précipiter.")
            << std::string("(a-bi-mé) v. a.\nVoy. ABÎMER.\n\n→ ABÎMER\n1° Précipiter.\n");
        // Empty markup gives empty text, without the trailing newline other rows get.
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
        // Each line becomes a paragraph whose class depends on how the line starts. An italic
        // small head gives "tete", a bold number gives "sens", four spaces of indentation give
        // "sous-sens" with the spaces removed, and a bold big heading gives "rubrique". Small text
        // becomes a span of class "petit".
        QTest::newRow("natures des lignes")
            << std::string("<i><small>(ta-lû) s. m.</small></i>\n<b>1°</b> Pente.\n    Talus "
                           "de gazon.\n<b><big>HISTORIQUE</big></b>\nTexte.")
            << std::string(
                   "<p class=\"tete\"><i><span class=\"petit\">(ta-lû) s. m.</span></i></p>\n"
                   "<p class=\"sens\"><b>1°</b> Pente.</p>\n"
                   "<p class=\"sous-sens\">Talus de gazon.</p>\n"
                   "<p class=\"rubrique\"><b><big>HISTORIQUE</big></b></p>\n"
                   "<p>Texte.</p>\n");
        // Colors are matched regardless of case and in either kind of quotes. Three known colors
        // map to classes c, a and r; any other color keeps a bare span. A line holding such spans
        // gets the class "cit".
        QTest::newRow("couleurs du Littré")
            << std::string("<span foreground=\"#0000cd\">v</span><span foreground='#B22222'>"
                           "a</span><span foreground=\"#556B2F\">r</span><span "
                           "foreground=\"red\">x</span>")
            << std::string("<p class=\"cit\"><span class=\"c\">v</span><span class=\"a\">a"
                           "</span><span class=\"r\">r</span><span>x</span></p>\n");
        // Script and link tags are removed but their text is kept and escaped. The img tag is
        // output as escaped text, and entities already present pass through unchanged.
        QTest::newRow("tout le reste échappé")
            << std::string("<script>alert(\"x\")</script><a href=\"http://x\">lien</a> "
                           "<img src=x onerror=y> &lt;b&gt;")
            << std::string("<p>alert(&quot;x&quot;)lien &lt;img src=x onerror=y&gt; "
                           "&lt;b&gt;</p>\n");
        QTest::newRow("attributs en trop ignorés")
            << std::string("<span foreground=\"#0000CD\" style=\"x\">v</span>")
            << std::string("<p class=\"cit\"><span class=\"c\">v</span></p>\n");
        // Tags still open at a line break are closed at the end of that line and reopened on the
        // next, so every paragraph is well formed.
        QTest::newRow("balises refermées à chaque ligne") << std::string(
            "<i>un\ndeux</i> trois") << std::string("<p><i>un</i></p>\n<p><i>deux</i> trois</p>\n");
        // A closing tag closes any tags opened inside it, and closing tags that match nothing open
        // are dropped.
        QTest::newRow("mal emboîtées") << std::string("<b><i>x</b>y</i></small>z")
                                       << std::string("<p><b><i>x</i></b>yz</p>\n");
        QTest::newRow("jamais fermées") << std::string(
            "<b><big>x") << std::string("<p class=\"rubrique\"><b><big>x</big></b></p>\n");
        // Une balise restée ouverte dans le renvoi s'arrête à l'article suivi.
        QTest::newRow("article suivi")
            << std::string("<i>Voy. ABÎMER.\n<b><big>→ ABÎMER</big></b>\nPrécipiter.")
            << std::string("<p><i>Voy. ABÎMER.</i></p>\n"
                           "<p class=\"renvoi\"><b><big>→ ABÎMER</big></b></p>\n"
                           "<p>Précipiter.</p>\n");
    }

    void leBalisageDevientDuHtmlSur()
    {
        QFETCH(std::string, balisage);
        QFETCH(std::string, html);
        QCOMPARE(q(StarDict::balisageEnHtml(balisage)), q(html));
    }

    // The limit is checked at line ends: with 5 bytes, the first line is still written in full,
    // and a "suite" paragraph with an ellipsis marks the cut.
    void unLongArticleSArreteEnFinDeLigne()
    {
        const std::string balisage = "<b>1°</b> un.\n<b>2°</b> deux.\n<b>3°</b> trois.\n";
        QCOMPARE(q(StarDict::balisageEnHtml(balisage, 5)),
            QStringLiteral("<p class=\"sens\"><b>1°</b> un.</p>\n<p class=\"suite\">…</p>\n"));
        // A limit equal to the input size must give exactly the same output as no limit.
        QCOMPARE(q(StarDict::balisageEnHtml(balisage, balisage.size())),
            q(StarDict::balisageEnHtml(balisage)));
    }

    // Un article abîmé qui ouvre des milliers de balises sans les fermer, puis aligne des
    // lignes courtes : chaque ligne les rouvrirait toutes.
    void unArticleAbimeGardeUneMiseEnPageBornee()
    {
        // 7000 "<b>" take 21000 bytes and 1500 "x\n" take 3000, so the input is exactly 24000
        // bytes, equal to the limit.
        std::string balisage;
        for (int i = 0; i < 7000; ++i)
            balisage += "<b>";
        for (int i = 0; i < 1500; ++i)
            balisage += "x\n";
        const std::size_t limite = 24000;
        QVERIFY(balisage.size() <= limite);
        const std::string html = StarDict::balisageEnHtml(balisage, limite);
        // The output may not exceed SortieParOctetMax bytes per allowed input byte, plus a margin
        // of 1000.
        QVERIFY2(html.size() <= StarDict::SortieParOctetMax * limite + 1000,
            qPrintable(QString::number(html.size())));
        // Although the input fits within the limit, the output bound forces a cut, which the
        // "suite" paragraph marks.
        QVERIFY(html.ends_with("<p class=\"suite\">…</p>\n"));
        // Sans limite, seule la profondeur bornée la retient.
        QVERIFY(StarDict::balisageEnHtml(balisage).size() < 2000 * balisage.size());
    }

    // Every lemma expected below consists of lowercase ASCII letters and is at most 24 characters
    // long.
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
        // A lookup matches whole forms only: "debine" is a prefix of "debines" and finds nothing.
        QTest::newRow("préfixe d'une forme") << table << "debine" << QStringList {};
        // Lines need not be sorted in the file for lookup to work.
        QTest::newRow("désordonnée") << QStringLiteral("zoo zoos\nchevaux cheval\nabc abcd\n")
                                     << "chevaux" << QStringList { "cheval" };
        // A line with no lemma, a form or lemma containing a capital letter, and nothing else are
        // rejected. The last line, ending in \r\n, is the one that supplies "cheval".
        QTest::newRow("lignes fautives ignorées")
            << QStringLiteral("chevaux\nChevaux cheval\nchevaux Cheval\nchevaux cheval\r\n")
            << "chevaux" << QStringList { "cheval" };
        // Duplicates and the form itself are dropped from its own lemmas, and the remaining order
        // is kept: "suivre" then "etre".
        QTest::newRow("lemme répété ou égal à la forme") << QStringLiteral(
            "suis suivre suis suivre etre\n") << "suis" << QStringList { "suivre", "etre" };
        QTest::newRow("fichier vide") << QString() << "chevaux" << QStringList {};
        const QString long24 = QStringLiteral("abcdefghijklmnopqrstuvwx");
        QTest::newRow("lemme au plus long")
            << QStringLiteral("mot %1\n").arg(long24) << "mot" << QStringList { long24 };
        // One letter past 24 rejects the lemma while keeping the form's line from crashing the
        // lookup.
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
        // The table reads its file in the constructor; lemmes() then answers from memory.
        Lemmes::TableLemmes table(chemin.toStdString());
        QStringList trouves;
        for (const std::string& l : table.lemmes(forme.toStdString()))
            trouves << q(l);
        QCOMPARE(trouves, lemmes);
        // Un fichier absent ne donne rien, sans faute.
        Lemmes::TableLemmes absente(dossier.filePath(QStringLiteral("absent.txt")).toStdString());
        QVERIFY(absente.lemmes("chevaux").empty());
    }

    // Runs on the real installed package only when it is present, with the project's own lemma
    // table. The entry count and sample articles pin the expected behaviour on real data.
    void lePaquetDebianDonneSesArticles()
    {
        StarDict::Littre littre(
            "/usr/share/stardict/dic/XMLittre", QUARNEL_SOURCE_DIR "/data/lemmes.txt");
        if (!littre.present())
            QSKIP("stardict-xmlittre n'est pas installé");
        // The exact entry count of the installed dictionary.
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
            // Only the beginning of the plain-text rendering is checked, so later changes to the
            // real articles do not break the test.
            QVERIFY2(StarDict::balisageEnTexte(a->balisage).starts_with(c.debut), c.mot);
        }
        // Les renvois du Littré : un participe, et sa plus longue chaîne.
        const struct {
            const char* mot;
            std::vector<std::string> renvois;
        } renvois[] = {
            { "fumige", { "FUMIGER" } },
            { "albrene", { "HALBRENÉ", "HALBRENER" } },
            { "abymer", { "ABÎMER" } },
            { "cheval", {} },
        };
        // The `renvois` list must match exactly: one hop for the participle, the two-hop limit for
        // the albrene chain, and none for an article with its own definition.
        for (const auto& r : renvois) {
            const auto a = littre.cherche(r.mot);
            QVERIFY2(a.has_value(), r.mot);
            QVERIFY2(a->renvois == r.renvois, r.mot);
        }
    }
};

// Generates a main() that runs the tests without a GUI application. The moc include that follows
// is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLittre)
#include "test_littre.moc"
