// La sous-commande « lettres » du solveur : lecture des tirages, sorties en clair et en
// JSON, fautes signalées sans priver les autres lignes de leur réponse.
#include "Lettres.h"

#include "RechercheMots.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

namespace {

// Dico.txt is read from the source tree's data folder because modeLettres is called in-process,
// not from the built binary.
const std::filesystem::path DossierDico = QUARNEL_SOURCE_DIR "/data";

// Outcome of one in-process call: the return status plus everything written to the two streams.
struct Appel {
    int statut = 0;
    std::string sortie;
    std::string erreurs;
};

// Runs modeLettres with string streams in place of stdin, stdout and stderr. dossier is where it
// looks for Dico.txt, so an empty folder gives a missing dictionary.
Appel lance(const std::vector<std::string>& arguments, const std::string& entree = {},
    const std::filesystem::path& dossier = DossierDico)
{
    std::istringstream in(entree);
    std::ostringstream out, err;
    Appel a;
    a.statut = modeLettres(arguments, dossier, in, out, err);
    a.sortie = out.str();
    a.erreurs = err.str();
    return a;
}

// A final newline adds no empty entry, but blank lines in the middle stay as empty strings, which
// the batch test uses as separators.
std::vector<std::string> lignes(const std::string& texte)
{
    std::vector<std::string> l;
    std::istringstream in(texte);
    for (std::string ligne; std::getline(in, ligne);)
        l.push_back(ligne);
    return l;
}

} // namespace

// Calls modeLettres directly and compares its words with what RechercheMots finds over the same
// dictionary.
class TestSolveurLettres : public QObject {
    Q_OBJECT

    Dictionnaire::TableDico Dico;
    // Filled once by remplitBlocs in initTestCase and passed with Dico to every search.
    RechercheMots::BornesBlocs BlocDébut {};
    RechercheMots::BornesBlocs BlocFin {};

    // Les mots du jeu pour ce tirage, tels que la fenêtre les obtient.
    std::vector<std::string> motsDuJeu(const std::string& tirage)
    {
        RechercheMots::ResultatRecherche r;
        RechercheMots::LettresCherche(tirage, Dico, BlocDébut, BlocFin, r);
        // The words sit at indexes 1 to NbMots of MotsTrouvés, and slot 0 is skipped.
        return { r.MotsTrouvés.begin() + 1, r.MotsTrouvés.begin() + 1 + r.NbMots };
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::string tampon;
        // Both litFichier and decode signal success by returning false, hence the negations.
        QVERIFY(!Dictionnaire::litFichier((DossierDico / "Dico.txt").string(), tampon));
        QVERIFY(!Dictionnaire::decode(tampon, Dico, {}));
        Dictionnaire::remplitBlocs(BlocDébut, BlocFin);
    }

    void unTirageEnArgumentDonneLesMotsUnParLigne()
    {
        const Appel a = lance({ "TAPISSERA" });
        QCOMPARE(a.statut, 0);
        QCOMPARE(a.erreurs, std::string());
        const auto l = lignes(a.sortie);
        // Plain output is exactly the search result, one word per line, with the capitals lowered
        // first.
        QCOMPARE(l, motsDuJeu("tapissera"));
        QCOMPARE(l.front(), std::string("parasites"));
        QCOMPARE(l.at(4), std::string("tapissera"));
    }

    void lesLettresPeuventEtreSepareesEnArguments()
    {
        // Nine one-letter arguments are joined into one tirage.
        const Appel a = lance({ "t", "a", "p", "e", "r", "i", "o", "n", "s" });
        QCOMPARE(a.statut, 0);
        QCOMPARE(lignes(a.sortie).size(), std::size_t { 920 });
    }

    void unLotEnClairSepareLesTiragesParUneLigneVide()
    {
        // The blank line gives no tirage. Spaces inside a line, a trailing CR and capitals are all
        // ignored, so "  crabe LOTS" reads as crabelots.
        const Appel a = lance({}, "mascarade\n\nbcdfghjkl\n  crabe LOTS\r\n");
        QCOMPARE(a.statut, 0);
        std::vector<std::string> attendu = motsDuJeu("mascarade");
        attendu.emplace_back(); // séparateur
        attendu.emplace_back("(aucun mot)"); // les consonnes ont leur réponse, visible
        attendu.emplace_back(); // séparateur
        for (const auto& m : motsDuJeu("crabelots"))
            attendu.push_back(m);
        QCOMPARE(lignes(a.sortie), attendu);
    }

    // Chaque ligne fautive est signalée avec son numéro ; ses voisines ont leur réponse.
    void uneLigneDuLot_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("tirage");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("minuscules") << "taperions"
                                    << "taperions"
                                    << "";
        QTest::newRow("majuscules") << "TAPERIONS"
                                    << "taperions"
                                    << "";
        QTest::newRow("blancs et fin de ligne DOS") << " T a p e r i o n s \r"
                                                    << "taperions"
                                                    << "";
        QTest::newRow("huit lettres")
            << "taperion"
            << ""
            << "ligne 2 : il faut neuf lettres, par exemple « ABCDEFGHI » (8 lue(s))";
        // Only the count is pinned, since ten letters are rejected like eight.
        QTest::newRow("dix lettres") << "taperionss"
                                     << ""
                                     << "(10 lue(s))";
        QTest::newRow("lettre accentuée") << "tapérions"
                                          << ""
                                          << "ligne 2 : « é » n'est pas une lettre de a à z";
        QTest::newRow("chiffre") << "taperion5"
                                 << ""
                                 << "« 5 » n'est pas une lettre de a à z";
        // These characters would need escaping in JSON. The error goes to stderr, and the JSON
        // lines checked below must still parse.
        QTest::newRow("guillemet") << "tape\"ions"
                                   << ""
                                   << "« \" » n'est pas une lettre";
        QTest::newRow("barre oblique inverse") << "tape\\ions"
                                               << ""
                                               << "« \\ » n'est pas une lettre";
    }
    void uneLigneDuLot()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, tirage);
        QFETCH(QString, erreur);
        const Appel a = lance({ "--json" }, "mascarade\n" + ligne.toStdString() + "\nbcdfghjkl\n");
        const bool valide = !tirage.isEmpty();
        // One rejected line makes the whole run return 1, even though the other lines are
        // answered.
        QCOMPARE(a.statut, valide ? 0 : 1);
        if (valide) {
            QCOMPARE(a.erreurs, std::string());
        } else {
            QVERIFY2(QString::fromStdString(a.erreurs).contains(erreur), a.erreurs.c_str());
            QVERIFY(a.erreurs.starts_with("quarnel-solveur lettres : ligne 2 : "));
        }

        QStringList tirages;
        for (const auto& l : lignes(a.sortie)) {
            QJsonParseError faute {};
            const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(l), &faute);
            // Every output line must parse on its own, including the lines around a rejected one.
            QCOMPARE(faute.error, QJsonParseError::NoError);
            const QJsonObject o = doc.object();
            // keys() comes back sorted, so this checks the exact set of three fields, not their
            // order in the text.
            QCOMPARE(o.keys(), QStringList({ "mots", "ordinateur", "tirage" }));
            const QString t = o["tirage"].toString();
            std::vector<std::string> mots;
            for (const auto& m : o["mots"].toArray())
                mots.push_back(m.toString().toStdString());
            QCOMPARE(mots, motsDuJeu(t.toStdString()));
            // Sans niveau, l'ordinateur est l'expert : le premier mot, ou rien.
            QCOMPARE(o["ordinateur"].toObject()["mot"].toString().toStdString(),
                mots.empty() ? std::string() : mots.front());
            tirages << t;
        }
        // Output follows input order, and a rejected line leaves no object behind.
        QStringList attendus { "mascarade" };
        if (valide)
            attendus << tirage;
        attendus << "bcdfghjkl";
        QCOMPARE(tirages, attendus);
    }

    void unTirageSansMotDonneUneListeVide()
    {
        const Appel a = lance({ "--json", "kwxyzjqvb" });
        QCOMPARE(a.statut, 0);
        // Exact bytes: field order tirage, mots, ordinateur, an empty array, an empty word and one
        // trailing newline.
        QCOMPARE(a.sortie,
            std::string("{\"tirage\":\"kwxyzjqvb\",\"mots\":[],\"ordinateur\":{\"mot\":\"\"}}\n"));
    }

    void unAppelFautif_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // sansDico swaps the dictionary folder for an empty temporary one.
        QTest::addColumn<bool>("sansDico");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("erreur");
        // Usage errors such as an unknown option or a missing dictionary give 2. A bad tirage
        // gives 1 and names the arguments instead of a line number.
        QTest::newRow("option inconnue")
            << QStringList { "--xml", "abcdefghi" } << false << 2 << "option inconnue « --xml »";
        QTest::newRow("dictionnaire absent")
            << QStringList { "abcdefghi" } << true << 2 << "Dico.txt » est introuvable";
        QTest::newRow("tirage fautif en argument")
            << QStringList { "abc" } << false << 1 << "arguments : il faut neuf lettres";
    }
    void unAppelFautif()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, sansDico);
        QFETCH(int, statut);
        QFETCH(QString, erreur);
        std::vector<std::string> args;
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        QTemporaryDir vide;
        const Appel a = lance(
            args, {}, sansDico ? std::filesystem::path(vide.path().toStdString()) : DossierDico);
        QCOMPARE(a.statut, statut);
        // A failing call prints nothing on standard output.
        QCOMPARE(a.sortie, std::string());
        QVERIFY2(QString::fromStdString(a.erreurs).contains(erreur), a.erreurs.c_str());
    }

    void lAideVaSurLaSortie()
    {
        // The folder holds no dictionary, so help must not need Dico.txt. It goes to standard
        // output with status 0.
        const Appel a = lance({ "--aide" }, {}, "/nulle/part");
        QCOMPARE(a.statut, 0);
        QVERIFY(a.sortie.starts_with("quarnel-solveur lettres [--json]"));
        QCOMPARE(a.erreurs, std::string());
    }
};

QTEST_GUILESS_MAIN(TestSolveurLettres)
#include "test_solveur_lettres.moc"
