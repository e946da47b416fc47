// Le format de Dico.txt : l'écriture, la lecture, l'index des blocs et chaque défaut du fichier.
#include "Dictionnaire.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace Dictionnaire;

namespace {

// Une liste synthétique aux tailles exactes des bandes : des mots distincts qui
// ne ressemblent à rien, mais dont l'ordre et les signatures sont vérifiables.
std::vector<std::string> listeSynthetique()
{
    // Emits exactly b.dernier - b.premier + 1 words of length b.longueur for each band, in band
    // order.
    std::vector<std::string> mots;
    for (const Bande& b : Bandes) {
        for (int i = 0; i <= b.dernier - b.premier; ++i) {
            std::string mot(static_cast<std::size_t>(b.longueur), 'a');
            // Letters are the base-26 digits of n, lowest digit first. For i = 0, n = 13 gives 'n'
            // then 'a' ("na" in the 2-letter band). For i = 1, n = 7932 gives 'c' (7932 % 26 = 2),
            // then 't' (305 % 26 = 19), giving "ct".
            int n = i * 7919 + 13; // mélange pour que l'ordre de la liste ne soit pas l'ordre final
            for (int k = 0; k < b.longueur; ++k) {
                mot[static_cast<std::size_t>(k)] = static_cast<char>('a' + n % 26);
                n /= 26;
            }
            mots.push_back(mot);
        }
    }
    return mots;
}

// Brouillage écrit ici d'après le format, indépendamment de l'encodeur du jeu.
std::string brouille(const std::string& clair)
{
    // clair must hold every record of every band end to end, because p walks it by band sizes and
    // never checks its length.
    std::string octets(clair.size(), '\0');
    std::size_t p = 0;
    int t = 0;
    for (const Bande& b : Bandes) {
        for (int w = b.premier; w <= b.dernier; ++w) {
            // t starts at 0, so record 1 gets t = 1. It rises to PeriodeP and then returns to 1.
            t = t % PeriodeP + 1;
            // A record is 2 * longueur bytes. The u-th byte (counting from 1) is shifted by u + t
            // - DecalageK.
            for (int u = 1; u <= 2 * b.longueur; ++u, ++p)
                octets[p] = static_cast<char>(clair[p] + u + t - DecalageK);
        }
    }
    // The whole file is stored back to front, so record 1 ends up in the last bytes.
    return { octets.rbegin(), octets.rend() };
}

// Reads the whole file as binary; a file that cannot be opened gives an empty string.
std::string lit(const QString& chemin)
{
    std::ifstream f(chemin.toStdString(), std::ios::binary);
    return { std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>() };
}

void ecrit(const QString& chemin, const std::string& octets)
{
    std::ofstream f(chemin.toStdString(), std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// Runs the real encoder and decoder to get the plain records in their final sorted order. The
// encode error is ignored, and a decode failure yields an empty string.
std::string clairDe(const std::vector<std::string>& mots)
{
    std::string erreur;
    std::string octets = encode(mots, erreur);
    TableDico table;
    if (decode(octets, table, {}))
        return {};
    return std::string(table.texte());
}

} // namespace

class TestDictionnaire : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Blocks hold at most 1000 records and never cross a band; the head block of a band takes the
    // remainder. For example, the 5-letter band has 2534..7873, which is 5340 records: a head of
    // 340 (2534..2873), then five full blocks ending at block 9.
    void bornesDesBlocs_data()
    {
        QTest::addColumn<int>("bloc");
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("fin");
        QTest::newRow("2 lettres") << 0 << 1 << 72;
        QTest::newRow("3 lettres") << 1 << 73 << 591;
        QTest::newRow("tête des 4 lettres") << 2 << 592 << 1533;
        QTest::newRow("fin des 4 lettres") << 3 << 1534 << 2533;
        QTest::newRow("tête des 5 lettres") << 4 << 2534 << 2873;
        QTest::newRow("premier millier des 5") << 5 << 2874 << 3873;
        QTest::newRow("fin des 5 lettres") << 9 << 6874 << 7873;
        QTest::newRow("tête des 6 lettres") << 10 << 7874 << 8569;
        QTest::newRow("fin des 6 lettres") << 20 << 17570 << 18569;
        QTest::newRow("tête des 7 lettres") << 21 << 18570 << 19541;
        QTest::newRow("fin des 7 lettres") << 37 << 34542 << 35541;
        QTest::newRow("tête des 8 lettres") << 38 << 35542 << 36489;
        QTest::newRow("fin des 8 lettres") << 59 << 56490 << 57489;
        QTest::newRow("tête des 9 lettres") << 60 << 57490 << 57961;
        QTest::newRow("dernier bloc") << 83 << 79962 << 80961;
    }
    void bornesDesBlocs()
    {
        QFETCH(int, bloc);
        QFETCH(int, debut);
        QFETCH(int, fin);
        // remplitBlocs fills inclusive, 1-based record bounds for each block.
        std::array<std::int32_t, NbBlocs> BlocDébut {}, BlocFin {};
        remplitBlocs(BlocDébut, BlocFin);
        QCOMPARE(BlocDébut[bloc], debut);
        QCOMPARE(BlocFin[bloc], fin);
    }

    void lesBlocsCouvrentLaTableSansTrou()
    {
        std::array<std::int32_t, NbBlocs> BlocDébut {}, BlocFin {};
        remplitBlocs(BlocDébut, BlocFin);
        QCOMPARE(BlocDébut[0], 1);
        QCOMPARE(BlocFin[NbBlocs - 1], NbEnregistrements);
        for (int b = 0; b < NbBlocs; ++b) {
            // The size limit and the gap-free chain together check the 1000-record split shown in
            // the bornesDesBlocs rows.
            QVERIFY(BlocFin[b] - BlocDébut[b] + 1 <= 1000);
            QVERIFY(BlocFin[b] >= BlocDébut[b]);
            if (b > 0)
                QCOMPARE(BlocDébut[b], BlocFin[b - 1] + 1);
            // Un bloc ne mélange jamais deux longueurs de mots.
            QCOMPARE(bandeDe(BlocDébut[b]).longueur, bandeDe(BlocFin[b]).longueur);
        }
    }

    // Checks the encoder against brouille(), an independent scrambler, and then checks a few bytes
    // by hand.
    void lEncodeurSuitLeFormat()
    {
        const auto mots = listeSynthetique();
        std::string erreur;
        const std::string octets = encode(mots, erreur);
        QVERIFY2(erreur.empty(), erreur.c_str());
        QCOMPARE(octets.size(), TailleFichier);
        const std::string clair = clairDe(mots);
        QCOMPARE(octets, brouille(clair));

        // L'enregistrement 1 est fait des 4 derniers octets du fichier, lus à rebours, avec t = 1.
        for (int u = 1; u <= 4; ++u) {
            // Record 1 has t = 1, so its u-th byte is clair[u-1] + u + 1 - DecalageK, stored at
            // TailleFichier - u after the reversal.
            const auto stocke = static_cast<unsigned char>(octets[TailleFichier - u]);
            QCOMPARE(int(stocke), clair[u - 1] + u + 1 - DecalageK);
        }
        // L'enregistrement 80961 est fait des 18 premiers octets, lus à rebours.
        const int tDernier = (NbEnregistrements - 1) % PeriodeP + 1;
        // The last record is in the 9-letter band, so it has 18 bytes. After the reversal they are
        // the first 18 bytes of the file, and tDernier is the t that brouille gives to record
        // NbEnregistrements.
        for (int u = 1; u <= 18; ++u) {
            const auto stocke = static_cast<unsigned char>(octets[18 - u]);
            QCOMPARE(int(stocke), clair[TailleFichier - 18 + u - 1] + u + tDernier - DecalageK);
        }
        // t vaut P à l'enregistrement P, puis repart à 1 à l'enregistrement P + 1.
        for (const auto& [w, t] :
            { std::pair { PeriodeP, PeriodeP }, std::pair { PeriodeP + 1, 1 } }) {
            // A record's start in clair is its band's position plus (w - premier) * 2 * longueur.
            // Its first byte has u = 1 and lands at TailleFichier - 1 - debut.
            const Bande& b = bandeDe(w);
            const std::size_t debut = b.position + std::size_t(w - b.premier) * 2 * b.longueur;
            const auto stocke = static_cast<unsigned char>(octets[TailleFichier - 1 - debut]);
            QCOMPARE(int(stocke), clair[debut] + 1 + t - DecalageK);
        }
    }

    void leDecodeurRendLesEnregistrementsTriesParBande()
    {
        const auto mots = listeSynthetique();
        std::string erreur;
        std::string octets = encode(mots, erreur);
        TableDico Dico;
        std::vector<int> progres;
        // decode returns an empty optional on success and calls the callback with the progress
        // values checked just below.
        QVERIFY(!decode(octets, Dico, [&](int w) { progres.push_back(w); }));
        QCOMPARE(progres,
            (std::vector<int> { 30000, 36000, 42000, 48000, 54000, 60000, 66000, 72000, 78000 }));
        for (int w = 1; w <= NbEnregistrements; ++w) {
            const auto e = Dico[w];
            const int n = bandeDe(w).longueur;
            // Each record is the signature of a word followed by the word itself, both n bytes
            // long.
            QCOMPARE(int(e.size()), 2 * n);
            QCOMPARE(std::string(e.substr(0, n)), signature(e.substr(n)));
            if (w > bandeDe(w).premier)
                QVERIFY(Dico[w - 1] < e);
        }
    }

    void laListeDuJeuRedonneLeFichierLivre()
    {
        std::ifstream liste(QUARNEL_SOURCE_DIR "/data/mots.txt");
        std::vector<std::string> mots;
        for (std::string mot; std::getline(liste, mot);)
            mots.push_back(mot);
        QCOMPARE(int(mots.size()), NbEnregistrements);
        std::string erreur;
        const std::string octets = encode(mots, erreur);
        QVERIFY2(erreur.empty(), erreur.c_str());
        QVERIFY2(octets == lit(QStringLiteral(QUARNEL_SOURCE_DIR "/data/Dico.txt")),
            "data/Dico.txt doit être refait avec quarnel-dico après toute retouche de "
            "data/mots.txt");
        // decode takes a modifiable buffer, so it gets a copy of the const octets.
        std::string tampon = octets;
        TableDico Dico;
        QVERIFY(!decode(tampon, Dico, {}));
        // Record 1 is the 2-letter record "aaaa": the signature "aa" followed by the word "aa".
        QCOMPARE(std::string(Dico[1]), std::string("aaaa"));
    }

    void lEncodeurRefuseUneListeNonConforme_data()
    {
        QTest::addColumn<QString>("retouche");
        QTest::addColumn<QString>("motif");
        QTest::newRow("majuscule") << "Maison"
                                   << "mot refusé";
        QTest::newRow("accent") << "été"
                                << "mot refusé";
        QTest::newRow("trop long") << "abcdefghij"
                                   << "mot refusé";
        QTest::newRow("doublon") << "double"
                                 << "mot en double";
        QTest::newRow("bande courte") << ""
                                      << "au lieu de";
    }
    // Each row changes only the end of the list. "double" copies the second-to-last word over the
    // last, an empty value drops the last word so the final band is one short, and any other value
    // replaces the last word. encode returns an empty string when it refuses a list.
    void lEncodeurRefuseUneListeNonConforme()
    {
        QFETCH(QString, retouche);
        QFETCH(QString, motif);
        auto mots = listeSynthetique();
        if (retouche == QLatin1String("double"))
            mots[mots.size() - 1] = mots[mots.size() - 2];
        else if (retouche.isEmpty())
            mots.pop_back();
        else
            mots.back() = retouche.toStdString();
        std::string erreur;
        QVERIFY(encode(mots, erreur).empty());
        QVERIFY2(QString::fromStdString(erreur).contains(motif), erreur.c_str());
    }

    // Each row gives the expected nature, the record named in the error (0 when none applies), and
    // a message fragment. The tronqué figure uses narrow no-break spaces as thousands separators.
    void chaqueDefautDuFichierEstNommeSansPlanter_data()
    {
        QTest::addColumn<QString>("defaut");
        QTest::addColumn<int>("nature");
        QTest::addColumn<int>("enregistrement");
        QTest::addColumn<QString>("motif");
        QTest::newRow("absent") << "absent" << int(ErreurDico::Nature::Absent) << 0
                                << "introuvable";
        QTest::newRow("dossier") << "dossier" << int(ErreurDico::Nature::Illisible) << 0
                                 << "ne peut pas être lu";
        QTest::newRow("vide") << "vide" << int(ErreurDico::Nature::Taille) << 0 << "0 octets";
        QTest::newRow("tronqué") << "court" << int(ErreurDico::Nature::Taille) << 0
                                 << "1\u202f211\u202f961 octets";
        QTest::newRow("trop long")
            << "long" << int(ErreurDico::Nature::Taille) << 0 << "au lieu de";
        QTest::newRow("octet hors lettres")
            << "octet" << int(ErreurDico::Nature::Caractere) << 1 << "enregistrement 1 ";
        QTest::newRow("signature fausse")
            << "signature" << int(ErreurDico::Nature::Signature) << 600 << "signature";
        QTest::newRow("désordre") << "ordre" << int(ErreurDico::Nature::Ordre) << 80961 << "ordre";
    }
    void chaqueDefautDuFichierEstNommeSansPlanter()
    {
        QFETCH(QString, defaut);
        QFETCH(int, nature);
        QFETCH(int, enregistrement);
        QFETCH(QString, motif);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Dico.txt"));
        std::string clair = clairDe(listeSynthetique());
        std::string octets = brouille(clair);
        // A directory named Dico.txt makes the path exist but unreadable as a file.
        if (defaut == QLatin1String("dossier"))
            QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Dico.txt")));
        else if (defaut == QLatin1String("vide"))
            octets.clear();
        else if (defaut == QLatin1String("court"))
            octets.pop_back();
        else if (defaut == QLatin1String("long"))
            octets += "x";
        else if (defaut == QLatin1String("octet"))
            octets.back() = '\x01';
        else if (defaut == QLatin1String("signature")) {
            // Une lettre du mot changée en une autre lettre : tout reste dans a..z.
            const Bande& b = bandeDe(600);
            // Record 600 is in the 4-letter band, so records are 8 bytes. Byte 5 falls in the word
            // half (bytes 4..7), so its signature no longer matches.
            char& c = clair[b.position + std::size_t(600 - b.premier) * 8 + 5];
            c = c == 'z' ? 'a' : char(c + 1);
            octets = brouille(clair);
        } else if (defaut == QLatin1String("ordre")) {
            // Swaps the last two 18-byte records, so record 80961 is no longer greater than record
            // 80960.
            std::swap_ranges(clair.end() - 36, clair.end() - 18, clair.end() - 18);
            octets = brouille(clair);
        }
        // For absent and dossier nothing is written, so litFichier reports the fault itself.
        if (defaut != QLatin1String("absent") && defaut != QLatin1String("dossier"))
            ecrit(chemin, octets);

        std::string tampon;
        TableDico Dico;
        // Size and access faults come from litFichier; decode runs only when the read succeeded.
        auto erreur = litFichier(chemin.toStdString(), tampon);
        if (!erreur)
            erreur = decode(tampon, Dico, {});
        QVERIFY(erreur.has_value());
        QCOMPARE(int(erreur->nature), nature);
        QCOMPARE(erreur->enregistrement, enregistrement);
        const QString message
            = QString::fromStdString(messageErreur(*erreur, chemin.toStdString()));
        QVERIFY2(message.contains(chemin), qPrintable(message));
        QVERIFY2(message.contains(motif), qPrintable(message));
        // On any fault the table must stay empty.
        QVERIFY(Dico.estVide());
    }
};

// The GUI-less main is enough because this test creates no widgets.
QTEST_GUILESS_MAIN(TestDictionnaire)
#include "test_dictionnaire.moc"
