// La recherche des mots d'un tirage, confrontée à une recherche exhaustive sur le vrai
// dictionnaire : mêmes mots, même ordre.
#include "RechercheMots.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace RechercheMots;

namespace {

// A dictionary word prepared once in initTestCase: its text, its signature from
// Dictionnaire::signature, and a letter mask that lets forceBrute reject it quickly.
struct Entree {
    std::string mot;
    std::string signature;
    std::uint32_t lettres; // un bit par lettre présente
};

// Les ensembles de positions 0..8 de chaque taille, de 9 à 2, dans l'ordre lexicographique :
// construits ici en triant des n-uplets, sans rien emprunter au jeu.
const std::vector<std::vector<int>>& ensemblesDePositions()
{
    // Built on the first call and kept for the whole run; later calls return the stored list.
    static std::vector<std::vector<int>> tous;
    if (!tous.empty())
        return tous;
    // Sizes run from 9 down to 2, so longer sets come before shorter ones.
    for (int k = 9; k >= 2; --k) {
        std::vector<std::vector<int>> taille;
        for (int masque = 0; masque < (1 << 9); ++masque) {
            // Each 9-bit mask picks positions, and only masks with exactly k bits set are kept;
            // for k = 9 that is the single set 0..8.
            if (__builtin_popcount(static_cast<unsigned>(masque)) != k)
                continue;
            std::vector<int> e;
            for (int i = 0; i < 9; ++i) {
                if (masque & (1 << i))
                    e.push_back(i);
            }
            taille.push_back(e);
        }
        // Mask order is not lexicographic: mask 6 gives {1,2} before mask 9 gives {0,3}, while
        // lexicographic order puts {0,3} first, so each size is sorted.
        std::sort(taille.begin(), taille.end());
        tous.insert(tous.end(), taille.begin(), taille.end());
    }
    return tous;
}

// Applies every position set to the sorted draw, which gives 502 strings (512 subsets minus the
// empty one and the nine single letters), repeats included.
std::vector<std::string> combinaisonsAttendues(const std::string& tirage)
{
    std::string tries = tirage;
    // Sorting first makes every combination sorted, the form under which forceBrute looks up word
    // signatures.
    std::sort(tries.begin(), tries.end());
    std::vector<std::string> c;
    for (const auto& e : ensemblesDePositions()) {
        std::string s;
        for (int i : e)
            s += tries[static_cast<std::size_t>(i)];
        c.push_back(s);
    }
    return c;
}

// La règle des doublons telle quelle : une entrée reste si aucune égale ne la suit.
std::vector<std::string> sansDoublons(const std::vector<std::string>& c)
{
    std::vector<std::string> gardees;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // Keeps only the last copy of a repeated string; with nine e's a single string per length
        // survives, 8 in all.
        if (std::find(c.begin() + static_cast<std::ptrdiff_t>(i) + 1, c.end(), c[i]) == c.end())
            gardees.push_back(c[i]);
    }
    return gardees;
}

std::uint32_t bits(std::string_view s)
{
    // Sets bit c − 'a' for each letter, so "abc" gives 7, and a repeated letter sets the same bit
    // again.
    std::uint32_t b = 0;
    for (char c : s)
        b |= 1U << (c - 'a');
    return b;
}

std::vector<std::string> liste(const ResultatRecherche& r)
{
    // Entry 0 of MotsTrouvés is skipped: found words are numbered 1 to NbMots.
    return { r.MotsTrouvés.begin() + 1, r.MotsTrouvés.begin() + 1 + r.NbMots };
}

QByteArray enTexte(const std::vector<std::string>& mots)
{
    // Joins the words with spaces so a failed comparison prints both lists readably.
    std::string s;
    for (const auto& m : mots)
        s += m + ' ';
    return QByteArray::fromStdString(s);
}

// Le sac du jeu, par lettre : voyelles puis consonnes.
constexpr std::string_view Voyelles = "aeiouy";
// The same bag as the one checked in the points test: 89 vowels here and 109 consonants below.
constexpr std::array<int, 6> NbVoyelles = { 18, 30, 16, 12, 12, 1 };
constexpr std::string_view Consonnes = "bcdfghjklmnpqrstvwxz";
constexpr std::array<int, 20> NbConsonnes
    = { 4, 6, 6, 4, 4, 2, 1, 1, 10, 10, 12, 5, 1, 12, 12, 12, 4, 1, 1, 1 };

// Un tirage comme en jeu : voyelle ou consonne au hasard, tuile prise sans remise.
std::string tirageDuSac(std::mt19937& hasard)
{
    std::string voyelles, consonnes;
    for (std::size_t i = 0; i < Voyelles.size(); ++i)
        voyelles.append(static_cast<std::size_t>(NbVoyelles[i]), Voyelles[i]);
    for (std::size_t i = 0; i < Consonnes.size(); ++i)
        consonnes.append(static_cast<std::size_t>(NbConsonnes[i]), Consonnes[i]);
    std::string tirage;
    while (tirage.size() < 9) {
        // A coin flip picks the heap and a second draw picks a tile in it. Removing that tile
        // keeps a letter from coming up more often than the bag holds it; each heap has far more
        // than nine tiles, so neither runs out.
        std::string& tas = hasard() % 2 ? voyelles : consonnes;
        const std::size_t k = hasard() % tas.size();
        tirage += tas[k];
        tas.erase(k, 1);
    }
    return tirage;
}

} // namespace

class TestRecherche : public QObject {
    Q_OBJECT

    Dictionnaire::TableDico Dico;
    // Block bounds filled once by Dictionnaire::remplitBlocs and passed to every LettresCherche
    // call; the split-group test searches BlocFin for the block that holds a group.
    BornesBlocs BlocDébut {};
    BornesBlocs BlocFin {};
    // One entry per dictionary record, in record order, so entrees[w − 1] is record w.
    std::vector<Entree> entrees;
    // A single result shared by all tests; several of them first fill it with a rich search to
    // check that a later call clears it.
    ResultatRecherche r;

    // Tous les mots du dictionnaire que le tirage permet, rangés par longueur décroissante,
    // puis par la place de la dernière apparition de leur signature parmi les
    // combinaisons, puis par ordre alphabétique.
    std::vector<std::string> forceBrute(const std::string& tirage) const
    {
        std::array<int, 26> dispo {};
        for (char c : tirage)
            ++dispo[static_cast<std::size_t>(c - 'a')];
        const std::uint32_t bitsTirage = bits(tirage);
        // Later duplicates overwrite earlier ones, so each string maps to its last place, the copy
        // sansDoublons keeps.
        std::map<std::string, int> place;
        int p = 0;
        for (const auto& c : combinaisonsAttendues(tirage))
            place[c] = p++;

        struct Trouve {
            std::size_t longueur;
            int place;
            std::string mot;
            bool operator<(const Trouve& o) const
            {
                // Longer words first, then the earlier combination place, then alphabetical order.
                if (longueur != o.longueur)
                    return longueur > o.longueur;
                if (place != o.place)
                    return place < o.place;
                return mot < o.mot;
            }
        };
        std::vector<Trouve> trouves;
        for (const Entree& e : entrees) {
            // Quick rejection of any word using a letter the draw lacks.
            if (e.lettres & ~bitsTirage)
                continue;
            std::array<int, 26> reste = dispo;
            bool tient = true;
            for (char c : e.mot)
                tient = tient && --reste[static_cast<std::size_t>(c - 'a')] >= 0;
            if (tient)
                trouves.push_back({ e.mot.size(), place.at(e.signature), e.mot });
        }
        std::sort(trouves.begin(), trouves.end());
        std::vector<std::string> mots;
        mots.reserve(trouves.size());
        for (const auto& t : trouves)
            mots.push_back(t.mot);
        return mots;
    }

    // Les mots du dictionnaire de cette signature, dans l'ordre des enregistrements.
    std::vector<std::string> groupe(const std::string& signature, int& premier, int& dernier) const
    {
        std::vector<std::string> mots;
        // Records are numbered from 1, so 0 in premier means no match yet and only the first match
        // is kept there.
        premier = dernier = 0;
        for (int w = 1; w <= Dictionnaire::NbEnregistrements; ++w) {
            if (entrees[static_cast<std::size_t>(w - 1)].signature == signature) {
                mots.push_back(entrees[static_cast<std::size_t>(w - 1)].mot);
                premier = premier ? premier : w;
                dernier = w;
            }
        }
        return mots;
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::string tampon;
        // Both calls are checked with !, so a false return means success.
        QVERIFY(!Dictionnaire::litFichier(QUARNEL_SOURCE_DIR "/data/Dico.txt", tampon));
        QVERIFY(!Dictionnaire::decode(tampon, Dico, {}));
        Dictionnaire::remplitBlocs(BlocDébut, BlocFin);
        for (int w = 1; w <= Dictionnaire::NbEnregistrements; ++w) {
            const std::string_view e = Dico[w];
            // The word is taken from the second half of each record.
            const std::string mot(e.substr(e.size() / 2));
            entrees.push_back({ mot, Dictionnaire::signature(mot), bits(mot) });
        }
    }

    void lesCombinaisonsSuiventLOrdreDesPositions_data()
    {
        QTest::addColumn<QString>("tirage");
        QTest::newRow("lettres distinctes") << "ihgfedcba";
        QTest::newRow("lettres répétées") << "salsaette";
        QTest::newRow("neuf fois la même") << "eeeeeeeee";
    }
    void lesCombinaisonsSuiventLOrdreDesPositions()
    {
        QFETCH(QString, tirage);
        r.efface();
        // Sets the draw by hand and runs the sorting step alone, then checks it before
        // combinations are built.
        r.LettresTirées = tirage.toStdString();
        TriMot(r);
        std::string tries = r.LettresTirées;
        std::sort(tries.begin(), tries.end());
        QCOMPARE(r.LettresTriées, tries);

        MotTousCompte(r);
        // Before duplicates are removed, every draw gives NbCombinaisonsMax combinations, even
        // nine identical letters.
        QCOMPARE(r.NbCombinaisons, NbCombinaisonsMax);
        const std::vector<std::string> avant(
            r.Combinaisons.begin() + 1, r.Combinaisons.begin() + 1 + r.NbCombinaisons);
        QCOMPARE(avant, combinaisonsAttendues(r.LettresTirées));
        // C(9,k) combinaisons de chaque longueur k, les plus longues d'abord.
        const std::map<std::size_t, int> parLongueur = { { 9, 1 }, { 8, 9 }, { 7, 36 }, { 6, 84 },
            { 5, 126 }, { 4, 126 }, { 3, 84 }, { 2, 36 } };
        for (const auto& [k, n] : parLongueur) {
            QCOMPARE(static_cast<int>(std::count_if(avant.begin(), avant.end(),
                         [k = k](const std::string& c) { return c.size() == k; })),
                n);
        }
        // Checks only that lengths never increase along the list.
        QVERIFY(std::is_sorted(avant.begin(), avant.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); }));
    }

    void lesDoublonsGardentLeurDerniereApparition_data()
    {
        QTest::addColumn<QString>("tirage");
        QTest::addColumn<int>("nombre");
        // Nine e's keep one string per length and distinct letters keep all 502; rows with −1 skip
        // the count and rely on the list comparison.
        QTest::newRow("neuf E") << "eeeeeeeee" << 8;
        QTest::newRow("lettres distinctes") << "abcdefghi" << 502;
        QTest::newRow("une paire") << "aabcdefgh" << -1;
        QTest::newRow("tirage courant") << "salsaette" << -1;
    }
    void lesDoublonsGardentLeurDerniereApparition()
    {
        QFETCH(QString, tirage);
        QFETCH(int, nombre);
        // A well-formed draw returns true; the combinations left must equal the last-copy rule
        // applied to the full expected list.
        QVERIFY(LettresCherche(tirage.toStdString(), Dico, BlocDébut, BlocFin, r));
        const auto attendues = sansDoublons(combinaisonsAttendues(tirage.toStdString()));
        const std::vector<std::string> gardees(
            r.Combinaisons.begin() + 1, r.Combinaisons.begin() + 1 + r.NbCombinaisons);
        QCOMPARE(gardees, attendues);
        if (nombre >= 0)
            QCOMPARE(r.NbCombinaisons, nombre);
    }

    void neufEDonnentUneCombinaisonParLongueur()
    {
        QVERIFY(LettresCherche("EEEEEEEEE", Dico, BlocDébut, BlocFin, r));
        // An uppercase draw is stored in lowercase.
        QCOMPARE(r.LettresTirées, std::string("eeeeeeeee"));
        QCOMPARE(r.NbCombinaisons, 8);
        for (int k = 9; k >= 2; --k)
            QCOMPARE(r.Combinaisons[static_cast<std::size_t>(10 - k)],
                std::string(static_cast<std::size_t>(k), 'e'));
    }

    // Quelques centaines de tirages tirés du sac comme en jeu, plus des tirages de lettres
    // quelconques pour toucher les lettres rares, plus le tirage le plus riche de la liste.
    void laRechercheTrouveCeQueTrouveLaForceBrute()
    {
        // A fixed seed makes every run check the same draws.
        std::mt19937 hasard(20240611);
        std::vector<std::string> tirages = { "taperions", "eeeeeeeee", "aaaaaaaaa" };
        for (int i = 0; i < 250; ++i)
            tirages.push_back(tirageDuSac(hasard));
        for (int i = 0; i < 50; ++i) {
            std::string t;
            for (int k = 0; k < 9; ++k)
                t += static_cast<char>('a' + hasard() % 26);
            tirages.push_back(t);
        }
        int total = 0;
        for (const std::string& t : tirages) {
            QVERIFY(LettresCherche(t, Dico, BlocDébut, BlocFin, r));
            const auto attendus = forceBrute(t);
            // The vectors are compared first; only a mismatch is printed as text, so the failure
            // shows both lists.
            if (liste(r) != attendus)
                QCOMPARE(enTexte(liste(r)), enTexte(attendus));
            // motLePlusLong must give the first expected word, or an empty string when nothing is
            // found.
            QCOMPARE(r.motLePlusLong(), attendus.empty() ? std::string() : attendus.front());
            total += r.NbMots;
        }
        // Guards against empty results everywhere, which would make every comparison pass.
        QVERIFY2(total > 20000, "les tirages aléatoires doivent trouver des mots");
    }

    void leTirageLePlusRicheGardeTousSesMots()
    {
        QVERIFY(LettresCherche("taperions", Dico, BlocDébut, BlocFin, r));
        QCOMPARE(r.NbMots, 920);
        QCOMPARE(liste(r), forceBrute("taperions"));
        // The 920th word has rank 920: rang gives a word's position in the list.
        QCOMPARE(r.rang(r.MotsTrouvés[920]), 920);
    }

    // Sans limite de nombre : une liste synthétique où un seul tirage trouve des milliers
    // de mots, dont un groupe qui couvre tous les blocs de sa bande.
    void unTirageTrouvePlusDeMilleMots()
    {
        std::vector<std::string> mots;
        std::string permutation = "abcdefghi";
        // The first 23472 permutations of "abcdefghi", in lexicographic order, all anagrams of one
        // draw.
        for (int i = 0; i < 23472; ++i) {
            mots.push_back(permutation);
            std::next_permutation(permutation.begin(), permutation.end());
        }
        // Le reste des bandes avec des lettres que le tirage n'a pas.
        for (const Dictionnaire::Bande& b : Dictionnaire::Bandes) {
            if (b.longueur == 9)
                continue;
            // Writes n in base 17 with the letters j to z, units first, so no word can come from a
            // draw of a to i. For example n = 18 and length 3 give "kkj". The nine-letter band is
            // skipped because the permutations fill it.
            for (int i = 0, n = 0; i <= b.dernier - b.premier; ++i, ++n) {
                std::string mot;
                for (int k = 0, x = n; k < b.longueur; ++k, x /= 17)
                    mot += static_cast<char>('j' + x % 17);
                mots.push_back(mot);
            }
        }
        std::string erreur;
        // An empty erreur means the list was accepted; decode again returns false on success.
        std::string octets = Dictionnaire::encode(mots, erreur);
        QVERIFY2(erreur.empty(), erreur.c_str());
        Dictionnaire::TableDico synthetique;
        QVERIFY(!Dictionnaire::decode(octets, synthetique, {}));

        // The bounds of the real dictionary are reused with the synthetic table.
        QVERIFY(LettresCherche("ihgfedcba", synthetique, BlocDébut, BlocFin, r));
        QCOMPARE(r.NbMots, 23472);
        const std::vector<std::string> attendus(mots.begin(), mots.begin() + 23472);
        QVERIFY(liste(r) == attendus);
        QCOMPARE(r.rang(attendus.back()), 23472);
    }

    void lesAnagrammesDeNeufLettresViennentEnTete_data()
    {
        QTest::addColumn<QString>("tirage");
        QTest::addColumn<QStringList>("entete");
        QTest::newRow("deux anagrammes") << "mascarade" << QStringList { "camarades", "mascarade" };
        QTest::newRow("cinq anagrammes")
            << "tapissera"
            << QStringList { "parasites", "paressait", "passerait", "repassait", "tapissera" };
    }
    void lesAnagrammesDeNeufLettresViennentEnTete()
    {
        QFETCH(QString, tirage);
        QFETCH(QStringList, entete);
        QVERIFY(LettresCherche(tirage.toStdString(), Dico, BlocDébut, BlocFin, r));
        // There must be more words than anagrams so the next entry exists, and that entry has 8
        // letters, showing that all nine-letter words came first.
        QVERIFY(r.NbMots > entete.size());
        for (int i = 0; i < entete.size(); ++i)
            QCOMPARE(
                QString::fromStdString(r.MotsTrouvés[static_cast<std::size_t>(i + 1)]), entete[i]);
        QCOMPARE(
            r.MotsTrouvés[static_cast<std::size_t>(entete.size() + 1)].size(), std::size_t { 8 });
        QCOMPARE(QString::fromStdString(r.motLePlusLong()), entete.front());
    }

    // Un groupe de même signature coupé par la frontière de deux blocs : les deux blocs
    // sont parcourus et le groupe sort entier, dans l'ordre du dictionnaire.
    void unGroupeAChevalSurDeuxBlocsSortEntier_data()
    {
        QTest::addColumn<QString>("tirage");
        QTest::addColumn<QString>("signature");
        QTest::newRow("5 lettres, blocs 4 et 5") << "crabelots"
                                                 << "abcer";
        QTest::newRow("7 lettres, blocs 24 et 25") << "specialtu"
                                                   << "aceilps";
        QTest::newRow("9 lettres, blocs 63 et 64") << "tapissera"
                                                   << "aaeiprsst";
    }
    void unGroupeAChevalSurDeuxBlocsSortEntier()
    {
        QFETCH(QString, tirage);
        QFETCH(QString, signature);
        int premier = 0, dernier = 0;
        const auto mots = groupe(signature.toStdString(), premier, dernier);
        QVERIFY(mots.size() >= 2);
        const auto fin = std::find_if(
            BlocFin.begin(), BlocFin.end(), [&](std::int32_t f) { return f >= premier; });
        // Finds the first block end at or after the group's first record; if that end comes before
        // its last record, the group spans two blocks.
        QVERIFY2(*fin < dernier, "la liste a changé : le groupe n'est plus coupé");

        QVERIFY(LettresCherche(tirage.toStdString(), Dico, BlocDébut, BlocFin, r));
        const auto trouves = liste(r);
        const auto debut = std::find(trouves.begin(), trouves.end(), mots.front());
        QVERIFY(debut != trouves.end());
        // The group must come out in one piece and in record order from the place of its first
        // word.
        QVERIFY(static_cast<std::size_t>(trouves.end() - debut) >= mots.size());
        QCOMPARE(std::vector<std::string>(debut, debut + static_cast<std::ptrdiff_t>(mots.size())),
            mots);
    }

    void unTirageSansMot_data()
    {
        QTest::addColumn<QString>("tirage");
        QTest::newRow("consonnes") << "bcdfghjkl";
        QTest::newRow("lettres rares") << "kwxyzjqvb";
    }
    void unTirageSansMot()
    {
        QFETCH(QString, tirage);
        // A rich search first, so a zero count shows that the earlier results were cleared.
        QVERIFY(LettresCherche("taperions", Dico, BlocDébut, BlocFin, r));
        QVERIFY(LettresCherche(tirage.toStdString(), Dico, BlocDébut, BlocFin, r));
        QCOMPARE(r.NbMots, 0);
        QCOMPARE(r.motLePlusLong(), std::string());
        QCOMPARE(r.rang("pieton"), 0);
        QCOMPARE(r.rang(""), 0);
    }

    void leRangDuMotDuJoueur_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<int>("rang");
        QTest::newRow("le plus long") << "parasites" << 1;
        QTest::newRow("un autre anagramme") << "tapissera" << 5;
        QTest::newRow("mot du dictionnaire hors du tirage") << "pierre" << 0;
        // Only exact lowercase words have a rank; uppercase gives 0.
        QTest::newRow("en majuscules") << "PARASITES" << 0;
        QTest::newRow("vide") << "" << 0;
    }
    void leRangDuMotDuJoueur()
    {
        QFETCH(QString, mot);
        QFETCH(int, rang);
        QVERIFY(LettresCherche("TAPISSERA", Dico, BlocDébut, BlocFin, r));
        QCOMPARE(r.rang(mot.toStdString()), rang);
    }

    void unTirageMalFormeEstRefuse_data()
    {
        QTest::addColumn<QString>("tirage");
        QTest::newRow("vide") << "";
        QTest::newRow("huit lettres") << "abcdefgh";
        QTest::newRow("dix lettres") << "abcdefghij";
        QTest::newRow("chiffre") << "abcdefgh1";
        QTest::newRow("espace") << "abcd efgh";
        QTest::newRow("accent") << "abcdefghé";
    }
    void unTirageMalFormeEstRefuse()
    {
        QFETCH(QString, tirage);
        QVERIFY(LettresCherche("taperions", Dico, BlocDébut, BlocFin, r));
        // A rejected draw returns false and still leaves both counts at 0 after the earlier rich
        // search.
        QVERIFY(!LettresCherche(tirage.toStdString(), Dico, BlocDébut, BlocFin, r));
        QCOMPARE(r.NbMots, 0);
        QCOMPARE(r.NbCombinaisons, 0);
        QCOMPARE(r.motLePlusLong(), std::string());
    }
};

QTEST_GUILESS_MAIN(TestRecherche)
#include "test_recherche.moc"
