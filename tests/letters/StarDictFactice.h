// Un petit dictionnaire StarDict écrit par le test : description, index (clair ou gzip),
// articles dans un fichier dictzip à blocs minuscules (un article en enjambe plusieurs) ou
// en clair. Assez de vedettes pour chaque piège de la recherche : accents, homographes,
// forme féminine accolée, pluriel en vedette, participe qui renvoie au verbe, balisage du
// Littré. Un test peut aussi donner ses propres vedettes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds the StarDict files in memory and writes them in a fixed order. Set liste and the four
// options first, then call fabrique() to fill ifo, idx, dict and positions; a test may then alter
// those strings before ecris() writes them. ecris() never calls fabrique() itself, so a test that
// skips fabrique() writes empty files.
struct StarDictFactice {
    // An article that begins with '=' redirects to the headword after it. fabrique() stores no
    // text for it, and its idx record reuses the offset and size of the target's article.
    struct Entree {
        std::string vedette;
        std::string article; // les vedettes qui partagent un article le nomment par « =VEDETTE »
    };

    // Les vedettes, dans l'ordre des octets comme StarDict les range.
    static std::vector<Entree> entrees()
    {
        const std::string debiner = "<i><small>(dé-bi-né) v. a.</small></i>\n"
                                    "    Terme populaire. Mettre en débine.\n"
                                    "    Dire du mal de quelqu'un.\n"
                                    "\n"
                                    "<b><big>ÉTYMOLOGIE</big></b>\n"
                                    "\n"
                                    "    Wallon, dibiner, dépérir.";
        // Nine numbered senses make this article several times longer than the default 64-byte
        // block, so in the dictzip file it spans many compressed chunks.
        std::string cheval = "<i><small>(che-val) s. m.</small></i>\n\n"
                             "<b>1°</b> Animal domestique de la famille des solipèdes.\n"
                             "<span foreground=\"#0000CD\">De rage et de douleur le monstre "
                             "bondissant</span>, <span foreground=\"#B22222\">RAC.</span>, "
                             "<span foreground=\"#556B2F\">Phèd. V, 6</span>.\n";
        for (int i = 2; i <= 9; ++i)
            cheval += "<b>" + std::to_string(i) + "°</b> Sens numéro " + std::to_string(i)
                + " du cheval, assez long pour passer d'un bloc à l'autre.\n";
        // Byte order puts "CHARGE" before "CHARGE, EE" because it is a prefix. The UTF-8 lead byte
        // 0xC3 of É sorts after every ASCII letter, so "DEBINER" comes before "DÉBINE" and "ÉTÉ"
        // comes last.
        return {
            { "CHARGE", "<i><small>(char-j') s. f.</small></i>\n    Ce que porte une charrette." },
            { "CHARGE, EE", "=CHARGÉ, ÉE" },
            { "CHARGÉ, ÉE", "<i><small>(char-jé, jée) part. passé</small></i>\n    Qui porte." },
            { "CHEVAL", cheval },
            { "DEBINE", "=DÉBINE" },
            { "DEBINER", "=DÉBINER" },
            { "DÉBINE", "<i><small>(dé-bi-n') s. f.</small></i>\n    Misère." },
            { "DÉBINER", debiner },
            { "FUMIGE, EE", "=FUMIGÉ" },
            { "FUMIGER",
                "<i><small>(fu-mi-jé) v. a.</small></i>\n"
                "    Terme de chimie. Exposer un corps à la fumée." },
            { "FUMIGÉ",
                "<i><small>(fu-mi-jé, jée) part. passé de fumiger</small></i>\n"
                "    Une salle d'hôpital fumigée avec soin." },
            { "HÉMIPTÈRES", "<i><small>(é-mi-ptè-r') s. m. pl.</small></i>\n    Insectes." },
            { "MAISON",
                "<i><small>(mè-zon) s. f.</small></i>\n"
                "<b>1°</b> Bâtiment servant de logis.\n"
                "<span foreground=\"#0000CD\">Ma maison est brûlée</span>, "
                "<span foreground=\"#B22222\">BOSSUET</span>.\n"
                "<b>2°</b> Ceux qui l'habitent." },
            { "PORTE-AIGLE", "<i><small>(por-t'è-gl') s. m.</small></i>\n    Officier." },
            { "TALUS.1", "<i><small>(ta-lû) s. m.</small></i>\n    Pente d'un terrain." },
            { "TALUS.2", "<i><small>(ta-lus) s. m.</small></i>\n    Os du pied." },
            { "ÉTÉ", "<i><small>(é-té) s. m.</small></i>\n    La saison chaude." },
        };
    }

    // Le texte d'un article tel que le test l'attend.
    static std::string article(
        const std::string& vedette, const std::vector<Entree>& dans = entrees())
    {
        // Follows '=' redirects recursively until it reaches a real article. It returns an empty
        // string when the headword, or the target of its redirect, is not in the list.
        for (const Entree& e : dans)
            if (e.vedette == vedette)
                return e.article.starts_with('=') ? article(e.article.substr(1), dans) : e.article;
        return {};
    }

    // Les vedettes écrites, dans l'ordre des octets ; celles de entrees() sauf mention.
    std::vector<Entree> liste = entrees();
    // Only ecris() reads this flag; idx itself stays uncompressed, so tests that damage idx are
    // working on the plain bytes.
    bool indexGzip = false;
    // When set, dict is the plain concatenation of the articles and the file gets the .dict suffix
    // instead of .dict.dz.
    bool dictEnClair = false;
    // When set, each idx offset takes 8 big-endian bytes instead of 4, and the ifo gains
    // idxoffsetbits=64.
    bool positions64 = false;
    // Plain bytes per dictzip chunk. It is written into a 16-bit header field, so it must stay
    // below 65536.
    int longueurBloc = 64;

    // Les fichiers bruts, que les tests peuvent abîmer avant de les écrire.
    std::string ifo, idx, dict;
    // Les articles à leur position : vedette → (position, taille).
    std::vector<std::pair<std::string, std::pair<std::uint64_t, std::uint32_t>>> positions;

    void fabrique()
    {
        // The offset of each real article is the length of clair before that article is appended.
        // For example, CHARGE sits at 0, and CHARGÉ, ÉE starts right after CHARGE's text, because
        // the redirect between them adds no bytes.
        std::string clair;
        positions.clear();
        for (const Entree& e : liste) {
            if (e.article.starts_with('='))
                continue;
            positions.push_back(
                { e.vedette, { clair.size(), static_cast<std::uint32_t>(e.article.size()) } });
            clair += e.article;
        }
        // A linear search over positions. A missing name yields (0, 0), so a redirect to an absent
        // headword points at an empty article at offset 0.
        const auto position = [&](const std::string& vedette) {
            for (const auto& [v, p] : positions)
                if (v == vedette)
                    return p;
            return std::pair<std::uint64_t, std::uint32_t> {};
        };
        idx.clear();
        for (const Entree& e : liste) {
            const auto [pos, taille]
                = position(e.article.starts_with('=') ? e.article.substr(1) : e.vedette);
            idx += e.vedette;
            idx += '\0';
            // Big-endian 64-bit: the high word is written first, then the low word.
            if (positions64)
                ajoute32(idx, static_cast<std::uint32_t>(pos >> 32));
            ajoute32(idx, static_cast<std::uint32_t>(pos));
            ajoute32(idx, taille);
        }
        // wordcount counts redirects too. idxfilesize is the size of the uncompressed idx even
        // when ecris() writes it gzipped.
        ifo = "StarDict's dict ifo file\nversion=2.4.2\nbookname=Essai\nwordcount="
            + std::to_string(liste.size()) + "\nidxfilesize=" + std::to_string(idx.size())
            + (positions64 ? "\nidxoffsetbits=64" : "") + "\nsametypesequence=g\n";
        dict = dictEnClair ? clair : dictzip(clair, longueurBloc);
    }

    // Écrit les fichiers dans `dossier` ; rend le préfixe à donner au lecteur.
    QString ecris(const QString& dossier, const QString& nom = QStringLiteral("Essai")) const
    {
        QString prefixe = QDir(dossier).filePath(nom);
        ecrisFichier(prefixe + ".ifo", ifo);
        // The gzip step happens here, at write time, so idxfilesize in the ifo still describes the
        // plain index.
        ecrisFichier(prefixe + (indexGzip ? ".idx.gz" : ".idx"), indexGzip ? gzip(idx) : idx);
        ecrisFichier(prefixe + (dictEnClair ? ".dict" : ".dict.dz"), dict);
        return prefixe;
    }

    // If the file cannot be opened, nothing is written and no error is reported.
    static void ecrisFichier(const QString& chemin, const std::string& contenu)
    {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(contenu.data(), static_cast<qint64>(contenu.size()));
    }

    // Big-endian: 0x01020304 becomes the bytes 01 02 03 04.
    static void ajoute32(std::string& s, std::uint32_t v)
    {
        for (int decalage = 24; decalage >= 0; decalage -= 8)
            s += static_cast<char>((v >> decalage) & 0xFF);
    }

    // Little-endian, low 16 bits only; any higher bits are dropped.
    static void ajoute16le(std::string& s, std::uint32_t v)
    {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    }

    // Le format de dictzip : un flux gzip dont chaque bloc de `longueur` octets en clair finit
    // par un vidage complet, et dont le champ FEXTRA « RA » donne la taille compressée.
    static std::string dictzip(const std::string& clair, int longueur)
    {
        z_stream flux {};
        // Raw deflate with no zlib or gzip wrapper, because the gzip header and trailer are
        // written by hand below.
        deflateInit2(&flux, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        std::string donnees;
        std::vector<std::uint32_t> tailles;
        // An empty clair gives zero chunks, so no deflate call is made and the compressed data is
        // empty.
        for (std::size_t debut = 0; debut < clair.size(); debut += longueur) {
            const std::size_t n = std::min<std::size_t>(longueur, clair.size() - debut);
            const bool dernier = debut + n == clair.size();
            flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(clair.data() + debut));
            flux.avail_in = static_cast<uInt>(n);
            const std::size_t avant = donnees.size();
            int code;
            // For a full flush, the loop repeats while the 4096-byte buffer came back full, since
            // more output may be pending. For the last chunk it repeats until deflate reports the
            // end of the stream.
            do {
                char tampon[4096];
                flux.next_out = reinterpret_cast<Bytef*>(tampon);
                flux.avail_out = sizeof tampon;
                // Z_FULL_FLUSH aligns the output to a byte and resets the compression state. Each
                // chunk can therefore be inflated on its own from its recorded offset, which is
                // what lets a reader jump to an article in the middle of the file.
                code = deflate(&flux, dernier ? Z_FINISH : Z_FULL_FLUSH);
                donnees.append(tampon, sizeof tampon - flux.avail_out);
            } while (dernier ? code != Z_STREAM_END : flux.avail_out == 0);
            // The compressed size of this chunk only. It is written later as a 16-bit entry in the
            // RA table.
            tailles.push_back(static_cast<std::uint32_t>(donnees.size() - avant));
        }
        deflateEnd(&flux);

        // The gzip magic bytes, the deflate method, and the FLG byte with only FEXTRA set.
        std::string s = "\x1f\x8b\x08\x04";
        // A zero MTIME, then XFL 2 (maximum compression) and OS 3.
        s += std::string("\0\0\0\0\x02\x03", 6);
        // XLEN counts the 4-byte subfield header plus its payload. With 10 chunks, for example,
        // XLEN is 10 + 20 = 30 and LEN is 26.
        ajoute16le(s, static_cast<std::uint32_t>(10 + 2 * tailles.size()));
        s += "RA";
        // LEN covers version, chunk length and chunk count (2 bytes each) plus 2 bytes per chunk.
        ajoute16le(s, static_cast<std::uint32_t>(6 + 2 * tailles.size()));
        ajoute16le(s, 1);
        ajoute16le(s, static_cast<std::uint32_t>(longueur));
        ajoute16le(s, static_cast<std::uint32_t>(tailles.size()));
        for (std::uint32_t t : tailles)
            ajoute16le(s, t);
        // The gzip trailer follows: CRC-32 of the plain text, then its size modulo 2^32, both
        // little-endian.
        s += donnees;
        const uLong crc = crc32(
            0, reinterpret_cast<const Bytef*>(clair.data()), static_cast<uInt>(clair.size()));
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>((crc >> (8 * k)) & 0xFF);
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>((clair.size() >> (8 * k)) & 0xFF);
        return s;
    }

    static std::string gzip(const std::string& clair)
    {
        z_stream flux {};
        // 16 + MAX_WBITS makes zlib emit the gzip header and trailer itself.
        deflateInit2(&flux, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // compressBound plus room for the gzip header and trailer, so the single Z_FINISH call
        // below has enough output space.
        std::string sortie(compressBound(static_cast<uLong>(clair.size())) + 64, '\0');
        flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(clair.data()));
        flux.avail_in = static_cast<uInt>(clair.size());
        flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
        flux.avail_out = static_cast<uInt>(sortie.size());
        deflate(&flux, Z_FINISH);
        // Trims the buffer to the bytes deflate actually produced.
        sortie.resize(sortie.size() - flux.avail_out);
        deflateEnd(&flux);
        return sortie;
    }
};
