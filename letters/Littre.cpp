// Le Littré au format StarDict : description (.ifo), index (.idx ou .idx.gz), articles
// dans un fichier dictzip (.dict.dz) ou en clair (.dict).
#include "Littre.h"

#include "Lignes.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace StarDict {

namespace {

// --- Lecture de fichiers -------------------------------------------------------------

// Le fichier entier, s'il ne dépasse pas `max` octets.
std::optional<std::string> litTout(const std::string& chemin, std::size_t max)
{
    std::ifstream fichier(chemin, std::ios::binary | std::ios::ate);
    if (!fichier)
        return std::nullopt;
    const std::streamoff taille = fichier.tellg();
    if (taille < 0 || static_cast<std::uint64_t>(taille) > max)
        return std::nullopt;
    std::string texte(static_cast<std::size_t>(taille), '\0');
    fichier.seekg(0);
    if (!fichier.read(texte.data(), taille))
        return std::nullopt;
    return texte;
}

// Un fichier gzip entier décompressé, sans jamais dépasser `max` octets.
std::optional<std::string> decompresseGzip(const std::string& compresse, std::size_t max)
{
    z_stream flux {};
    if (inflateInit2(&flux, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    std::string sortie;
    std::array<char, 1 << 16> tampon;
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compresse.data()));
    flux.avail_in = static_cast<uInt>(compresse.size());
    int code = Z_OK;
    while (code == Z_OK) {
        flux.next_out = reinterpret_cast<Bytef*>(tampon.data());
        flux.avail_out = static_cast<uInt>(tampon.size());
        code = inflate(&flux, Z_NO_FLUSH);
        const std::size_t produits = tampon.size() - flux.avail_out;
        if (code != Z_OK && code != Z_STREAM_END)
            break;
        if (sortie.size() + produits > max) {
            code = Z_MEM_ERROR;
            break;
        }
        sortie.append(tampon.data(), produits);
        if (code == Z_OK && produits == 0 && flux.avail_in == 0)
            code = Z_BUF_ERROR; // fichier tronqué : plus rien à lire avant la fin du flux
    }
    inflateEnd(&flux);
    if (code != Z_STREAM_END)
        return std::nullopt;
    return sortie;
}

std::uint32_t lis32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
        | std::uint32_t(p[3]);
}

std::uint16_t lis16le(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Les articles : un fichier dictzip, lu bloc par bloc, ou un fichier en clair.
class FichierArticles {
public:
    bool ouvre(const std::string& prefixe)
    {
        if (ouvreDictzip(prefixe + ".dict.dz"))
            return true;
        fichier_ = std::ifstream(prefixe + ".dict", std::ios::binary | std::ios::ate);
        if (!fichier_)
            return false;
        const std::streamoff taille = fichier_.tellg();
        if (taille < 0)
            return false;
        tailleEnClair_ = static_cast<std::uint64_t>(taille);
        compresse_ = false;
        return true;
    }

    // Les octets [position, position + taille) du texte en clair.
    std::optional<std::string> lit(std::uint64_t position, std::uint32_t taille)
    {
        if (taille == 0 || taille > Littre::ArticleMax || position > tailleEnClair_
            || taille > tailleEnClair_ - position)
            return std::nullopt;
        std::string sortie;
        if (!compresse_) {
            sortie.resize(taille);
            fichier_.clear();
            fichier_.seekg(static_cast<std::streamoff>(position));
            if (!fichier_.read(sortie.data(), taille))
                return std::nullopt;
            return sortie;
        }
        sortie.reserve(taille);
        const std::uint64_t fin = position + taille;
        for (std::uint64_t bloc = position / longueurBloc_; bloc * longueurBloc_ < fin; ++bloc) {
            const std::string* clair = decompresseBloc(static_cast<std::size_t>(bloc));
            if (!clair)
                return std::nullopt;
            const std::uint64_t debutBloc = bloc * longueurBloc_;
            const std::uint64_t de = std::max(position, debutBloc) - debutBloc;
            const std::uint64_t a = std::min(fin, debutBloc + longueurBloc_) - debutBloc;
            // Un bloc plus court qu'annoncé (le dernier, ou un fichier faux).
            if (a > clair->size())
                return std::nullopt;
            sortie.append(*clair, static_cast<std::size_t>(de), static_cast<std::size_t>(a - de));
        }
        return sortie;
    }

private:
    // L'en-tête gzip et sa table des blocs (sous-champ « RA » du champ FEXTRA).
    bool ouvreDictzip(const std::string& chemin)
    {
        fichier_ = std::ifstream(chemin, std::ios::binary | std::ios::ate);
        if (!fichier_)
            return false;
        const std::streamoff taille = fichier_.tellg();
        if (taille < 12)
            return false;
        const auto tailleFichier = static_cast<std::uint64_t>(taille);
        // L'en-tête tient au plus dans 10 + 2 + 65535 octets, plus le nom et le commentaire.
        std::string tete(
            static_cast<std::size_t>(std::min<std::uint64_t>(tailleFichier, 1 << 18)), '\0');
        fichier_.seekg(0);
        if (!fichier_.read(tete.data(), static_cast<std::streamsize>(tete.size())))
            return false;
        const auto* o = reinterpret_cast<const unsigned char*>(tete.data());
        const std::size_t n = tete.size();
        constexpr unsigned FHCRC = 2, FEXTRA = 4, FNAME = 8, FCOMMENT = 16;
        if (o[0] != 0x1f || o[1] != 0x8b || o[2] != 8 || !(o[3] & FEXTRA))
            return false;
        const unsigned drapeaux = o[3];
        const std::size_t longueurExtra = lis16le(o + 10);
        std::size_t p = 12;
        if (p + longueurExtra > n)
            return false;
        const std::size_t finExtra = p + longueurExtra;
        bool trouve = false;
        while (p + 4 <= finExtra) {
            const std::size_t longueur = lis16le(o + p + 2);
            const std::size_t donnees = p + 4;
            if (donnees + longueur > finExtra)
                return false;
            if (o[p] == 'R' && o[p + 1] == 'A') {
                if (longueur < 6 || lis16le(o + donnees) != 1)
                    return false;
                longueurBloc_ = lis16le(o + donnees + 2);
                const std::size_t nbBlocs = lis16le(o + donnees + 4);
                if (longueurBloc_ == 0 || nbBlocs == 0 || 6 + 2 * nbBlocs > longueur)
                    return false;
                debuts_.assign(nbBlocs + 1, 0);
                for (std::size_t k = 0; k < nbBlocs; ++k)
                    debuts_[k + 1] = debuts_[k] + lis16le(o + donnees + 6 + 2 * k);
                trouve = true;
            }
            p = donnees + longueur;
        }
        if (!trouve)
            return false;
        p = finExtra;
        for (unsigned champ : { FNAME, FCOMMENT }) {
            if (!(drapeaux & champ))
                continue;
            const void* zero = std::memchr(o + p, 0, n - p);
            if (!zero)
                return false;
            p = static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - o) + 1;
        }
        if (drapeaux & FHCRC)
            p += 2;
        // Chaque bloc est rapporté au début des données ; le dernier doit tenir dans le fichier.
        for (std::uint64_t& debut : debuts_)
            debut += p;
        if (debuts_.back() > tailleFichier)
            return false;
        tailleEnClair_ = std::uint64_t(longueurBloc_) * (debuts_.size() - 1);
        compresse_ = true;
        return true;
    }

    // Le bloc décompressé (inflate brut, chaque bloc repart de zéro) ; le dernier est gardé,
    // un article long en enjambe souvent deux.
    const std::string* decompresseBloc(std::size_t bloc)
    {
        if (bloc == blocEnMemoire_)
            return &clair_;
        blocEnMemoire_ = SIZE_MAX;
        const std::uint64_t debut = debuts_[bloc];
        const std::uint64_t longueur = debuts_[bloc + 1] - debut;
        std::string compresse(static_cast<std::size_t>(longueur), '\0');
        fichier_.clear();
        fichier_.seekg(static_cast<std::streamoff>(debut));
        if (!fichier_.read(compresse.data(), static_cast<std::streamsize>(longueur)))
            return nullptr;
        z_stream flux {};
        if (inflateInit2(&flux, -MAX_WBITS) != Z_OK)
            return nullptr;
        clair_.assign(longueurBloc_, '\0');
        flux.next_in = reinterpret_cast<Bytef*>(compresse.data());
        flux.avail_in = static_cast<uInt>(compresse.size());
        flux.next_out = reinterpret_cast<Bytef*>(clair_.data());
        flux.avail_out = static_cast<uInt>(clair_.size());
        const int code = inflate(&flux, Z_SYNC_FLUSH);
        const bool debordement = flux.avail_out == 0 && flux.avail_in > 0;
        const std::size_t produits = clair_.size() - flux.avail_out;
        inflateEnd(&flux);
        if ((code != Z_OK && code != Z_STREAM_END) || debordement || produits == 0)
            return nullptr;
        clair_.resize(produits);
        blocEnMemoire_ = bloc;
        return &clair_;
    }

    std::ifstream fichier_;
    bool compresse_ = false;
    std::uint64_t tailleEnClair_ = 0;
    std::uint32_t longueurBloc_ = 0;
    std::vector<std::uint64_t> debuts_; // début de chaque bloc dans le fichier, et la fin
    std::size_t blocEnMemoire_ = SIZE_MAX;
    std::string clair_;
};

// --- Vedettes -------------------------------------------------------------------------

// La lettre A-Z (ou OE, AE) d'un caractère UTF-8 de deux octets, ou rien.
const char* replieAccent(unsigned char a, unsigned char b)
{
    if (a == 0xC5 && (b == 0x92 || b == 0x93))
        return "OE";
    if (a == 0xC5 && b == 0xB8)
        return "Y";
    if (a != 0xC3 || b < 0x80 || b > 0xBF)
        return nullptr;
    // U+00C0..U+00FF, majuscules puis minuscules : même table à 0x20 près.
    static constexpr const char* table[32] = { "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E",
        "E", "E", "I", "I", "I", "I", nullptr, "N", "O", "O", "O", "O", "O", nullptr, nullptr, "U",
        "U", "U", "U", "Y", nullptr, nullptr };
    if (b == 0xBF)
        return "Y"; // ÿ
    return table[(b - 0x80) & 0x1F];
}

// Le mot replié en majuscules A-Z dans `lettres` ; rend sa longueur, 0 s'il porte autre
// chose que des lettres ou ne tient pas. Sans allocation : tout l'index y passe.
std::size_t replieDans(std::string_view mot, std::array<char, Littre::LettresMax>& lettres)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < mot.size(); ++i) {
        const auto c = static_cast<unsigned char>(mot[i]);
        // Le cas de presque toutes les vedettes d'abord : une majuscule sans accent.
        if (unsigned(c - 'A') < 26u || unsigned(c - 'a') < 26u) {
            if (n == lettres.size())
                return 0;
            lettres[n++] = static_cast<char>(c & ~0x20);
            continue;
        }
        const char* r
            = i + 1 < mot.size() ? replieAccent(c, static_cast<unsigned char>(mot[++i])) : nullptr;
        if (!r)
            return 0;
        for (; *r; ++r) {
            if (n == lettres.size())
                return 0;
            lettres[n++] = *r;
        }
    }
    return n;
}

// La vedette sans ses numéros d'homographe (« TALUS.1 », « SE RETRACTER.2.2 »).
std::string_view sansNumero(std::string_view vedette, int& numero)
{
    numero = 0;
    for (;;) {
        const std::size_t point = vedette.rfind('.');
        if (point == std::string_view::npos || point + 1 == vedette.size())
            return vedette;
        const std::string_view chiffres = vedette.substr(point + 1);
        if (!std::all_of(
                chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; })
            || chiffres.size() > 3)
            return vedette;
        numero = std::atoi(std::string(chiffres).c_str());
        vedette = vedette.substr(0, point);
    }
}

// La clé d'un mot de 1 à 24 lettres A-Z : cinq bits par lettre, douze par mot de 64 bits,
// la première en tête, pour que les clés se comparent comme les mots.
struct Cle {
    std::uint64_t haute = 0, basse = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr) : l'outil voit un 0 dans le <=> par défaut.
    auto operator<=>(const Cle&) const = default;
};

Cle cleDe(std::string_view lettres)
{
    // Au-delà de LettresMax, ou hors de A-Z, la clé ne dit plus rien du mot : ce qui n'y
    // tient pas est laissé de côté plutôt que de déborder sur les lettres voisines.
    static_assert(Lemmes::TableLemmes::LettresMax == Littre::LettresMax,
        "un lemme de la table doit pouvoir se chercher");
    Cle cle;
    for (std::size_t i = 0; i < std::min(lettres.size(), Littre::LettresMax); ++i) {
        if (lettres[i] < 'A' || lettres[i] > 'Z')
            continue;
        const std::uint64_t l = static_cast<std::uint64_t>(lettres[i] - 'A' + 1);
        if (i < 12)
            cle.haute |= l << (55 - 5 * i);
        else
            cle.basse |= l << (55 - 5 * (i - 12));
    }
    return cle;
}

bool ecritureAccentuee(std::string_view texte)
{
    return std::any_of(
        texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

// --- L'index ----------------------------------------------------------------------------

struct Littre::Index {
    struct Entree {
        std::uint32_t nom; // début de la vedette dans `texte`, terminée par un zéro
        std::uint32_t taille;
        std::uint64_t position;
    };
    // La clé d'une vedette dont la forme de base se replie en A-Z, et sa place dans l'index ;
    // rangées par clé puis par place. Petites, pour que le tri de l'ouverture reste bref.
    struct CleRang {
        Cle cle;
        std::uint32_t rang;
    };
    std::string texte; // le fichier d'index en clair
    std::vector<Entree> entrees; // dans l'ordre de l'index
    std::vector<CleRang> cles;
    std::string types; // « sametypesequence » ; vide, chaque article porte ses types
    FichierArticles articles;

    std::string_view nom(std::uint32_t rang) const { return texte.c_str() + entrees[rang].nom; }
    // Les vedettes dont la clé est `cle`.
    std::pair<std::vector<CleRang>::const_iterator, std::vector<CleRang>::const_iterator> memeCle(
        const Cle& cle) const
    {
        const auto debut = std::lower_bound(cles.begin(), cles.end(), cle,
            [](const CleRang& a, const Cle& c) { return a.cle < c; });
        auto fin = debut;
        while (fin != cles.end() && fin->cle == cle)
            ++fin;
        return { debut, fin };
    }
};

std::string Littre::prefixeParDefaut()
{
    if (const char* p = std::getenv("QUARNEL_LITTRE"); p && *p)
        return p;
    return "/usr/share/stardict/dic/XMLittre";
}

Littre::Littre(std::string prefixe, std::string cheminLemmes)
    : prefixe_(std::move(prefixe))
    , lemmes_(std::move(cheminLemmes))
{
}

Littre::~Littre() = default;

bool Littre::present() const
{
    return std::ifstream(prefixe_ + ".ifo").good();
}

std::string Littre::replie(std::string_view mot)
{
    std::array<char, LettresMax> lettres;
    const std::size_t n = replieDans(mot, lettres);
    return std::string(lettres.data(), n);
}

bool Littre::ouvre()
{
    if (essaye_)
        return index_ != nullptr;
    essaye_ = true;
    auto index = std::make_unique<Index>();

    // La description : quelques lignes « clé=valeur » après une ligne d'en-tête fixe.
    const auto ifo = litTout(prefixe_ + ".ifo", 1 << 16);
    if (!ifo || !ifo->starts_with("StarDict's dict ifo file"))
        return false;
    long long nbAnnonces = -1, tailleAnnoncee = -1;
    int bitsPosition = 32;
    std::string_view reste = *ifo;
    while (!reste.empty()) {
        const std::string_view ligne = Lignes::prochaineLigne(reste);
        const std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos)
            continue;
        const std::string_view cle = ligne.substr(0, egal);
        const std::string valeur(ligne.substr(egal + 1));
        if (cle == "wordcount")
            nbAnnonces = std::atoll(valeur.c_str());
        else if (cle == "idxfilesize")
            tailleAnnoncee = std::atoll(valeur.c_str());
        else if (cle == "idxoffsetbits")
            bitsPosition = std::atoi(valeur.c_str());
        else if (cle == "sametypesequence")
            index->types = valeur;
    }
    if (bitsPosition != 32 && bitsPosition != 64)
        return false;

    if (auto idx = litTout(prefixe_ + ".idx", IndexMax)) {
        index->texte = std::move(*idx);
    } else if (auto gz = litTout(prefixe_ + ".idx.gz", IndexMax)) {
        auto clair = decompresseGzip(*gz, IndexMax);
        if (!clair)
            return false;
        index->texte = std::move(*clair);
    } else {
        return false;
    }
    if (tailleAnnoncee >= 0 && static_cast<std::size_t>(tailleAnnoncee) != index->texte.size())
        return false;

    // Chaque entrée : la vedette, un zéro, la position puis la taille de l'article (grand-boutien).
    const std::string& t = index->texte;
    const auto* o = reinterpret_cast<const unsigned char*>(t.data());
    const std::size_t largeur = bitsPosition / 8 + 4;
    std::size_t p = 0;
    std::uint32_t rang = 0;
    std::array<char, LettresMax> lettres;
    index->entrees.reserve(nbAnnonces > 0 && nbAnnonces < (1 << 24) ? std::size_t(nbAnnonces) : 0);
    index->cles.reserve(index->entrees.capacity());
    std::vector<Index::CleRang> accentuees;
    while (p < t.size()) {
        const void* zero = std::memchr(o + p, 0, std::min<std::size_t>(t.size() - p, 256));
        if (!zero)
            return false;
        const std::size_t fin
            = static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - o);
        if (fin == p || t.size() - (fin + 1) < largeur)
            return false;
        const unsigned char* champs = o + fin + 1;
        std::uint64_t position = lis32(champs);
        if (bitsPosition == 64)
            position = (position << 32) | lis32(champs + 4);
        const std::uint32_t taille = lis32(champs + largeur - 4);
        index->entrees.push_back({ static_cast<std::uint32_t>(p), taille, position });

        int numero = 0;
        std::string_view base = sansNumero(std::string_view(t).substr(p, fin - p), numero);
        base = base.substr(0, std::min(base.find(','), base.size()));
        while (!base.empty() && base.back() == ' ')
            base.remove_suffix(1);
        if (const std::size_t n = replieDans(base, lettres)) {
            // Les vedettes sans accent viennent déjà dans l'ordre de leurs clés : seules les
            // autres sont à trier, puis les deux suites se fondent.
            const Index::CleRang cr { cleDe(std::string_view(lettres.data(), n)), rang };
            (ecritureAccentuee(base) ? accentuees : index->cles).push_back(cr);
        }
        ++rang;
        p = fin + 1 + largeur;
    }
    if (nbAnnonces >= 0 && static_cast<std::size_t>(nbAnnonces) != index->entrees.size())
        return false;
    const auto avant = [](const Index::CleRang& a, const Index::CleRang& b) {
        return a.cle != b.cle ? a.cle < b.cle : a.rang < b.rang;
    };
    // Un index rangé autrement que par octets n'a que le tri complet.
    if (!std::is_sorted(index->cles.begin(), index->cles.end(), avant))
        std::sort(index->cles.begin(), index->cles.end(), avant);
    std::sort(accentuees.begin(), accentuees.end(), avant);
    const std::size_t sansAccent = index->cles.size();
    index->cles.insert(index->cles.end(), accentuees.begin(), accentuees.end());
    std::inplace_merge(index->cles.begin(), index->cles.begin() + std::ptrdiff_t(sansAccent),
        index->cles.end(), avant);

    if (!index->articles.ouvre(prefixe_))
        return false;
    index_ = std::move(index);
    return true;
}

void Littre::prepare()
{
    if (ouvre())
        lemmes_.chargee();
}

std::size_t Littre::nbEntrees()
{
    return ouvre() ? index_->entrees.size() : 0;
}

namespace {

// La ligne qui précède chaque article suivi, la vedette à sa suite.
constexpr std::string_view DebutRenvoi = "<b><big>→ ";
constexpr std::string_view FinRenvoi = "</big></b>";

// Du texte brut, échappé pour se lire comme du balisage.
std::string echappeEnBalisage(std::string_view texte)
{
    std::string echappe;
    for (char c : texte) {
        if (c == '&')
            echappe += "&amp;";
        else if (c == '<')
            echappe += "&lt;";
        else if (c == '>')
            echappe += "&gt;";
        else
            echappe += c;
    }
    return echappe;
}

// Le premier champ de texte d'un article : avec « sametypesequence », les champs se suivent
// dans l'ordre annoncé (le dernier va jusqu'au bout) ; sans, chacun commence par son type.
// Les types en minuscule sont du texte terminé par un zéro, les autres une taille puis des
// octets. Le texte brut (« m ») est échappé pour se lire comme du balisage.
std::optional<std::string> champTexte(std::string_view donnees, std::string_view types)
{
    std::size_t p = 0;
    for (std::size_t k = 0; p < donnees.size() && k < 64; ++k) {
        char type;
        if (types.empty()) {
            type = donnees[p++];
        } else if (k < types.size()) {
            type = types[k];
        } else {
            break;
        }
        const bool dernier = !types.empty() && k + 1 == types.size();
        std::string_view champ;
        if (type >= 'a' && type <= 'z') {
            const std::size_t fin = dernier ? donnees.size() : donnees.find('\0', p);
            if (fin == std::string_view::npos)
                champ = donnees.substr(p);
            else
                champ = donnees.substr(p, fin - p);
            p = fin == std::string_view::npos ? donnees.size() : fin + 1;
        } else {
            if (dernier) {
                p = donnees.size();
                continue;
            }
            if (donnees.size() - p < 4)
                return std::nullopt;
            const std::uint32_t taille
                = lis32(reinterpret_cast<const unsigned char*>(donnees.data() + p));
            if (taille > donnees.size() - p - 4)
                return std::nullopt;
            p += 4 + taille;
            continue;
        }
        if (type == 'g' || type == 'h' || type == 'x')
            return std::string(champ);
        if (type == 'm' || type == 'l' || type == 't' || type == 'y')
            return echappeEnBalisage(champ);
    }
    return std::nullopt;
}

} // namespace

std::optional<ArticleLittre> Littre::cherche(std::string_view mot)
{
    const std::string lettres = replie(mot);
    if (lettres.empty() || !ouvre())
        return std::nullopt;

    // La vedette qui ressemble le plus à `voulu` : du numéro d'homographe demandé s'il y en
    // a un, sans forme féminine accolée, écrite exactement comme lui, puis sans numéro ou au
    // plus petit, puis la première de l'index.
    const auto meilleure
        = [this](const std::string& voulu, int numeroVoulu) -> std::optional<std::uint32_t> {
        const auto [debut, fin] = index_->memeCle(cleDe(voulu));
        std::optional<std::uint32_t> choisie;
        std::tuple<bool, bool, bool, int, std::uint32_t> meilleurRang;
        for (auto it = debut; it != fin; ++it) {
            int numero = 0;
            const std::string_view base = sansNumero(index_->nom(it->rang), numero);
            const bool autreNumero = numeroVoulu > 0 && numero != numeroVoulu;
            const bool feminin = base.find(',') != std::string_view::npos;
            const bool autreEcriture = base != voulu;
            const std::tuple rang { autreNumero, feminin, autreEcriture, numero, it->rang };
            if (!choisie || rang < meilleurRang) {
                choisie = it->rang;
                meilleurRang = rang;
            }
        }
        return choisie;
    };

    const auto article = [&](std::uint32_t rang, const std::string& voulu,
                             std::string lemme) -> std::optional<ArticleLittre> {
        const Index::Entree& e = index_->entrees[rang];
        const auto donnees = index_->articles.lit(e.position, e.taille);
        if (!donnees)
            return std::nullopt;
        auto texte = champTexte(*donnees, index_->types);
        if (!texte)
            return std::nullopt;
        // Le même article sous une vedette accentuée (DEBINER et DÉBINER) : on montre celle-ci.
        int numero = 0;
        std::string_view vedette = sansNumero(index_->nom(rang), numero);
        const auto [debut, fin] = index_->memeCle(cleDe(voulu));
        for (auto it = debut; it != fin; ++it) {
            const Index::Entree& autreEntree = index_->entrees[it->rang];
            if (autreEntree.position != e.position || autreEntree.taille != e.taille)
                continue;
            int n = 0;
            const std::string_view autre = sansNumero(index_->nom(it->rang), n);
            if (ecritureAccentuee(autre) && !ecritureAccentuee(vedette)
                && (autre.find(',') == std::string_view::npos)
                    == (vedette.find(',') == std::string_view::npos))
                vedette = autre;
        }
        return ArticleLittre { std::string(vedette), std::move(*texte), {}, std::move(lemme), {} };
    };

    // L'article de `lettres` (replié en A-Z) et l'entrée d'où il vient : le mot, de ce
    // numéro d'homographe s'il en a un, puis ses lemmes, puis son pluriel.
    const auto trouve
        = [&](const std::string& lettres,
              int numero) -> std::optional<std::pair<ArticleLittre, const Index::Entree*>> {
        std::vector<std::string> essais { lettres };
        std::string minuscules = lettres;
        for (char& c : minuscules)
            c = static_cast<char>(c - 'A' + 'a');
        for (std::string lemme : lemmes_.lemmes(minuscules)) {
            for (char& c : lemme)
                c = static_cast<char>(c - 'a' + 'A');
            essais.push_back(std::move(lemme));
        }
        if (lettres.size() < LettresMax)
            essais.push_back(lettres + 'S');

        for (std::size_t k = 0; k < essais.size(); ++k) {
            const auto rang = meilleure(essais[k], k == 0 ? numero : 0);
            if (!rang)
                continue;
            std::string lemme;
            if (k > 0) {
                lemme = essais[k];
                for (char& c : lemme)
                    c = static_cast<char>(c - 'A' + 'a');
            }
            if (auto a = article(*rang, essais[k], std::move(lemme))) {
                a->mot = lettres;
                return std::pair { std::move(*a), &index_->entrees[*rang] };
            }
        }
        return std::nullopt;
    };

    auto trouvee = trouve(lettres, 0);
    if (!trouvee)
        return std::nullopt;
    ArticleLittre& a = trouvee->first;
    // Les articles lus, pour ne jamais revenir à l'un d'eux (A → B → A) : deux vedettes qui
    // partagent un article (FUMIGÉ et FUMIGE, EE) en font un seul.
    std::vector<const Index::Entree*> lus { trouvee->second };
    std::size_t debutDernier = 0; // le dernier article ajouté, dans a.balisage
    for (int pas = 0; pas < RenvoisMax; ++pas) {
        const auto renvoi = renvoiDe(std::string_view(a.balisage).substr(debutDernier));
        if (!renvoi)
            break;
        const std::string cible = replie(renvoi->vedette);
        if (cible.empty())
            break;
        auto suite = trouve(cible, renvoi->numero);
        if (!suite)
            break;
        const Index::Entree* entree = suite->second;
        if (std::any_of(lus.begin(), lus.end(), [&](const Index::Entree* lu) {
                return lu->position == entree->position && lu->taille == entree->taille;
            }))
            break;
        const std::string tete = '\n' + std::string(DebutRenvoi)
            + echappeEnBalisage(suite->first.vedette) + std::string(FinRenvoi) + '\n';
        if (a.balisage.size() + tete.size() + suite->first.balisage.size() > ArticleMax)
            break;
        a.balisage += tete;
        debutDernier = a.balisage.size();
        a.balisage += suite->first.balisage;
        a.renvois.push_back(std::move(suite->first.vedette));
        lus.push_back(entree);
    }
    return std::move(a);
}

// --- Mise en forme du balisage ----------------------------------------------------------

namespace {

// Une balise lue : son nom en minuscules, fermante ou non, et sa couleur de premier plan.
struct Balise {
    std::string nom;
    bool fermante = false;
    bool autoFermee = false;
    std::string couleur;
};

bool lettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Lit la balise qui commence en `p` (sur '<') ; rend sa longueur, ou 0 si ce n'en est pas
// une (le '<' est alors du texte).
std::size_t lisBalise(std::string_view s, std::size_t p, Balise& balise)
{
    const std::size_t fin = s.find('>', p);
    if (fin == std::string_view::npos || fin - p > 512)
        return 0;
    std::string_view dedans = s.substr(p + 1, fin - p - 1);
    balise = {};
    if (!dedans.empty() && dedans.front() == '/') {
        balise.fermante = true;
        dedans.remove_prefix(1);
    }
    if (!dedans.empty() && dedans.back() == '/') {
        balise.autoFermee = true;
        dedans.remove_suffix(1);
    }
    std::size_t i = 0;
    while (i < dedans.size() && lettre(dedans[i]))
        balise.nom += static_cast<char>(dedans[i++] | 0x20);
    if (balise.nom.empty())
        return 0;
    // Les attributs : nom="valeur" ou nom='valeur', séparés par des blancs.
    while (i < dedans.size()) {
        const std::size_t blancs = i;
        while (i < dedans.size() && (dedans[i] == ' ' || dedans[i] == '\t'))
            ++i;
        if (i == dedans.size())
            break;
        if (i == blancs || balise.fermante)
            return 0;
        std::string attribut;
        while (i < dedans.size() && (lettre(dedans[i]) || dedans[i] == '_' || dedans[i] == '-'))
            attribut += static_cast<char>(dedans[i++] | 0x20);
        if (attribut.empty() || i + 1 >= dedans.size() || dedans[i] != '=')
            return 0;
        const char guillemet = dedans[++i];
        if (guillemet != '"' && guillemet != '\'')
            return 0;
        const std::size_t finValeur = dedans.find(guillemet, i + 1);
        if (finValeur == std::string_view::npos)
            return 0;
        const std::string_view valeur = dedans.substr(i + 1, finValeur - i - 1);
        if (attribut == "foreground" || attribut == "fgcolor" || attribut == "color")
            balise.couleur = valeur;
        i = finValeur + 1;
    }
    return fin - p + 1;
}

// L'entité qui commence en `p` (sur '&') : son texte UTF-8 et sa longueur, 0 si ce n'en
// est pas une.
std::size_t lisEntite(std::string_view s, std::size_t p, std::string& texte)
{
    const std::size_t fin = s.find(';', p);
    if (fin == std::string_view::npos || fin - p > 10)
        return 0;
    const std::string_view nom = s.substr(p + 1, fin - p - 1);
    static constexpr std::pair<std::string_view, std::string_view> nommees[] = { { "lt", "<" },
        { "gt", ">" }, { "amp", "&" }, { "quot", "\"" }, { "apos", "'" }, { "nbsp", "\xC2\xA0" } };
    for (const auto& [n, t] : nommees) {
        if (nom == n) {
            texte = t;
            return fin - p + 1;
        }
    }
    if (nom.size() < 2 || nom[0] != '#')
        return 0;
    const bool hexa = nom[1] == 'x' || nom[1] == 'X';
    const std::string chiffres(nom.substr(hexa ? 2 : 1));
    if (chiffres.empty()
        || chiffres.find_first_not_of(hexa ? "0123456789abcdefABCDEF" : "0123456789")
            != std::string::npos)
        return 0;
    const unsigned long code = std::strtoul(chiffres.c_str(), nullptr, hexa ? 16 : 10);
    // Ni caractère de commande, ni moitié de paire, ni au-delà d'Unicode.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0xD800 && code < 0xE000)
        || code > 0x10FFFF)
        return 0;
    texte.clear();
    if (code < 0x80) {
        texte += static_cast<char>(code);
    } else if (code < 0x800) {
        texte += static_cast<char>(0xC0 | (code >> 6));
        texte += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        texte += static_cast<char>(0xE0 | (code >> 12));
        texte += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        texte += static_cast<char>(0xF0 | (code >> 18));
        texte += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        texte += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (code & 0x3F));
    }
    return fin - p + 1;
}

// La nature d'une ligne d'article, lue sur son balisage.
enum class Nature { Vide, Tete, Sens, SousSens, Citation, Rubrique, Renvoi, Texte };

Nature natureDe(std::string_view ligne)
{
    const std::size_t debut = ligne.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return Nature::Vide;
    const std::string_view l = ligne.substr(debut);
    if (l.starts_with(DebutRenvoi))
        return Nature::Renvoi;
    if (l.starts_with("<b><big>"))
        return Nature::Rubrique;
    if (l.starts_with("<i><small>"))
        return Nature::Tete;
    if (l.starts_with("<span"))
        return Nature::Citation;
    if (l.starts_with("<b>") && l.size() > 3 && l[3] >= '0' && l[3] <= '9')
        return Nature::Sens;
    if (debut > 0)
        return Nature::SousSens;
    return Nature::Texte;
}

// Les balises que l'on garde, telles quelles en HTML.
bool baliseGardee(std::string_view nom)
{
    static constexpr std::string_view gardees[]
        = { "b", "i", "u", "s", "tt", "sub", "sup", "small", "big", "span" };
    return std::find(std::begin(gardees), std::end(gardees), nom) != std::end(gardees);
}

// Les couleurs du Littré, nommées par ce qu'elles marquent.
std::string_view classeDeCouleur(std::string couleur)
{
    for (char& c : couleur)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (couleur == "#0000CD")
        return "c";
    if (couleur == "#B22222")
        return "a";
    if (couleur == "#556B2F")
        return "r";
    return {};
}

void ajouteEchappe(std::string& sortie, std::string_view texte)
{
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '&')
            sortie += "&amp;";
        else if (c == '<')
            sortie += "&lt;";
        else if (c == '>')
            sortie += "&gt;";
        else if (c == '"')
            sortie += "&quot;";
        else if (u >= 0x20 || c == '\t')
            sortie += c;
    }
}

// Au-delà, une balise ouvrante est ignorée : chaque ligne rouvre toutes celles qui sont
// ouvertes, et un article abîmé qui n'en ferme aucune ferait grandir sa mise en page comme
// le produit de ses balises par ses lignes.
constexpr std::size_t OuvertesMax = 16;

// Parcourt le balisage ligne à ligne : `ligne(nature)` au début de chaque ligne non vide,
// `texte` pour chaque morceau de texte (entités rendues), `ouvre` et `ferme` pour chaque
// balise gardée, bien emboîtées (une balise fermée sans avoir été ouverte est ignorée, une
// balise restée ouverte est fermée en fin de ligne et rouverte à la suivante, au plus
// OuvertesMax à la fois). `arret(octets lus)` en fin de ligne : vrai pour s'arrêter là.
template <class Ligne, class Texte, class Ouvre, class Ferme, class Fin, class Arret>
void parcours(std::string_view balisage, Ligne ligne, Texte texte, Ouvre ouvre, Ferme ferme,
    Fin finLigne, Arret arret)
{
    std::vector<Balise> ouvertes;
    std::size_t p = 0;
    while (p < balisage.size()) {
        const std::size_t bout = std::min(balisage.find('\n', p), balisage.size());
        std::string_view l = balisage.substr(p, bout - p);
        p = bout + 1;
        const Nature nature = natureDe(l);
        if (nature == Nature::Vide)
            continue;
        l.remove_prefix(l.find_first_not_of(" \t"));
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t' || l.back() == '\r'))
            l.remove_suffix(1);
        // Un article suivi repart de rien : une balise que le renvoi a laissée ouverte ne
        // déborde pas sur lui.
        if (nature == Nature::Renvoi)
            ouvertes.clear();
        ligne(nature);
        for (const Balise& b : ouvertes)
            ouvre(b);
        std::size_t debutTexte = 0;
        const auto vide = [&](std::size_t jusque) {
            if (jusque > debutTexte)
                texte(l.substr(debutTexte, jusque - debutTexte));
        };
        for (std::size_t i = 0; i < l.size();) {
            Balise b;
            std::string entite;
            std::size_t n = 0;
            if (l[i] == '<' && (n = lisBalise(l, i, b)) > 0) {
                vide(i);
                if (baliseGardee(b.nom) && !b.autoFermee) {
                    if (!b.fermante && ouvertes.size() < OuvertesMax) {
                        ouvertes.push_back(b);
                        ouvre(b);
                    } else if (b.fermante) {
                        const auto it = std::find_if(ouvertes.rbegin(), ouvertes.rend(),
                            [&](const Balise& o) { return o.nom == b.nom; });
                        if (it != ouvertes.rend()) {
                            const std::size_t garde
                                = static_cast<std::size_t>(ouvertes.rend() - it - 1);
                            while (ouvertes.size() > garde) {
                                ferme(ouvertes.back());
                                ouvertes.pop_back();
                            }
                        }
                    }
                }
                i += n;
                debutTexte = i;
            } else if (l[i] == '&' && (n = lisEntite(l, i, entite)) > 0) {
                vide(i);
                texte(entite);
                i += n;
                debutTexte = i;
            } else {
                ++i;
            }
        }
        vide(l.size());
        for (auto it = ouvertes.rbegin(); it != ouvertes.rend(); ++it)
            ferme(*it);
        finLigne(nature);
        if (arret(p))
            break;
    }
}

} // namespace

std::string balisageEnTexte(std::string_view balisage)
{
    std::string sortie;
    bool ligneVide = true; // une ligne vide vient d'être écrite (ou rien encore)
    parcours(
        balisage,
        [&](Nature nature) {
            if ((nature == Nature::Rubrique || nature == Nature::Renvoi) && !ligneVide)
                sortie += '\n';
            if (nature == Nature::Citation)
                sortie += "    ";
        },
        [&](std::string_view morceau) {
            for (char c : morceau)
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                    sortie += c;
        },
        [](const Balise&) {}, [](const Balise&) {},
        [&](Nature) {
            sortie += '\n';
            ligneVide = false;
        },
        [](std::size_t) { return false; });
    return sortie;
}

std::string balisageEnHtml(std::string_view balisage, std::size_t limite)
{
    // La mise en page grandit avec ce qu'on écrit : même un balisage court ne doit pas en
    // écrire plus que quelques fois la limite.
    const std::size_t plafond = limite > std::string::npos / SortieParOctetMax
        ? std::string::npos
        : SortieParOctetMax * limite;
    std::string sortie;
    bool coupe = false;
    parcours(
        balisage,
        [&](Nature nature) {
            switch (nature) {
            case Nature::Tete:
                sortie += "<p class=\"tete\">";
                break;
            case Nature::Sens:
                sortie += "<p class=\"sens\">";
                break;
            case Nature::SousSens:
                sortie += "<p class=\"sous-sens\">";
                break;
            case Nature::Citation:
                sortie += "<p class=\"cit\">";
                break;
            case Nature::Rubrique:
                sortie += "<p class=\"rubrique\">";
                break;
            case Nature::Renvoi:
                sortie += "<p class=\"renvoi\">";
                break;
            default:
                sortie += "<p>";
            }
        },
        [&](std::string_view morceau) { ajouteEchappe(sortie, morceau); },
        [&](const Balise& b) {
            // Qt règle <small> d'un cran fixe que la feuille de style ne change pas : une
            // classe laisse la bulle choisir la taille.
            if (b.nom == "small") {
                sortie += "<span class=\"petit\">";
                return;
            }
            if (b.nom != "span") {
                sortie += '<' + b.nom + '>';
                return;
            }
            const std::string_view classe = classeDeCouleur(b.couleur);
            sortie += classe.empty() ? std::string("<span>")
                                     : "<span class=\"" + std::string(classe) + "\">";
        },
        [&](const Balise& b) {
            sortie += b.nom == "small" ? std::string("</span>") : "</" + b.nom + '>';
        },
        [&](Nature) { sortie += "</p>\n"; },
        [&](std::size_t lus) {
            coupe = lus < balisage.size() && (lus >= limite || sortie.size() >= plafond);
            return coupe;
        });
    if (coupe)
        sortie += "<p class=\"suite\">…</p>\n";
    return sortie;
}

// --- Renvois ------------------------------------------------------------------------------

namespace {

// Au-delà, la ligne d'un « voy. » en dit trop pour n'être qu'un renvoi : ceux du Littré qui
// portent une remarque (« Voy. FAÇON, n° 14. L'Académie écrit sans façon… ») restent sous
// 150 octets, et plus long vient une définition (« Genre de vers nématoïdes. Filaire de
// Médine, voy. DRAGONNEAU. Filaire bronchial… »).
constexpr std::size_t LigneRenvoiMax = 160;
// Au-delà, ce qui précède « voy. » est une définition, plus une courte mention (« Terme
// d'histoire naturelle. », « Mauvaise orthographe. », « Sel de Seignette, »).
constexpr std::size_t MentionMax = 48;

// La lettre qui commence en `p` : sa longueur en octets, 0 si ce n'en est pas une ;
// `majuscule` dit sa casse. Celles des vedettes : A-Z, a-z, les lettres de Latin-1, Œ, œ.
std::size_t lettreEn(std::string_view s, std::size_t p, bool& majuscule)
{
    const auto a = static_cast<unsigned char>(s[p]);
    if ((a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z')) {
        majuscule = a <= 'Z';
        return 1;
    }
    if (p + 1 >= s.size())
        return 0;
    const auto b = static_cast<unsigned char>(s[p + 1]);
    if (!replieAccent(a, b))
        return 0;
    majuscule = a == 0xC3 ? b < 0xA0 : (b == 0x92 || b == 0xB8);
    return 2;
}

// La vedette qui commence en `p`, et son numéro d'homographe (« TROUSSEQUIN 2 ») ; `p` passe
// après. Des lettres, un trait d'union entre deux d'entre elles ; si `capitales`, rien que
// des majuscules, plusieurs mots séparés d'une espace (« ARBRE DE JUDÉE »). Rien s'il n'y a
// pas là un tel mot, s'il est élidé (« plur. de l'adj. ») ou s'il n'est qu'un préfixe
// (« Voy. MÉGA-. », « HÉMA.... »), qu'aucune vedette de lettres ne porte.
std::optional<Renvoi> vedetteEn(std::string_view s, std::size_t& p, bool capitales)
{
    std::size_t fin = p;
    for (std::size_t i = p; i < s.size();) {
        bool majuscule = false;
        if (const std::size_t n = lettreEn(s, i, majuscule)) {
            if (capitales && !majuscule)
                return std::nullopt; // « Voyez les cygnes… » : une phrase, pas une vedette
            i += n;
            fin = i;
            continue;
        }
        const bool liaison = s[i] == '-' || (capitales && s[i] == ' ');
        bool suivante = false;
        if (!liaison || i != fin || i + 1 >= s.size() || lettreEn(s, i + 1, suivante) == 0
            || (capitales && !suivante))
            break;
        ++i;
    }
    const std::string_view apres = s.substr(fin);
    if (fin == p || apres.starts_with('\'') || apres.starts_with("’") || apres.starts_with('-')
        || apres.starts_with(".."))
        return std::nullopt;
    Renvoi renvoi { std::string(s.substr(p, fin - p)), 0 };
    p = fin;
    // Un ou deux chiffres après une espace, puis ni chiffre ni lettre : « bâtir 1. ».
    std::size_t i = fin + 1;
    int numero = 0;
    while (i < s.size() && i < fin + 3 && s[i] >= '0' && s[i] <= '9')
        numero = 10 * numero + (s[i++] - '0');
    bool majuscule = false;
    if (fin < s.size() && s[fin] == ' ' && i > fin + 1
        && (i == s.size() || ((s[i] < '0' || s[i] > '9') && lettreEn(s, i, majuscule) == 0))) {
        renvoi.numero = numero;
        p = i;
    }
    return renvoi;
}

// `s` commence par `debut` (écrit en minuscules), sa première lettre en capitale ou non.
bool commencePar(std::string_view s, std::string_view debut)
{
    if (debut.empty() || s.size() < debut.size())
        return false;
    const char premiere = s[0] >= 'A' && s[0] <= 'Z' ? static_cast<char>(s[0] - 'A' + 'a') : s[0];
    return premiere == debut[0] && s.substr(1, debut.size() - 1) == debut.substr(1);
}

// « part. passé de fumiger », « pluriel de AIL » : la forme d'une autre vedette.
std::optional<Renvoi> renvoiDeForme(std::string_view s)
{
    static constexpr std::string_view formes[]
        = { "part. passé", "part passé", "participe passé", "part. présent", "pluriel", "plur." };
    static constexpr std::string_view liaisons[] = { " du verbe ", " de ", " d'" };
    for (const std::string_view forme : formes) {
        if (!commencePar(s, forme))
            continue;
        std::string_view reste = s.substr(forme.size());
        if (reste.starts_with(". ")) // « part. présent. de avoir »
            reste.remove_prefix(1);
        if (reste.starts_with(" invariable"))
            reste.remove_prefix(11);
        for (const std::string_view liaison : liaisons) {
            if (reste.starts_with(liaison)) {
                std::size_t p = liaison.size();
                return vedetteEn(reste, p, false);
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// « Le même que ALIGNETTE. », « Synonyme de coss (voy. ce mot). » : toute la ligne.
std::optional<Renvoi> renvoiDEquivalence(std::string_view s)
{
    static constexpr std::string_view debuts[] = { "le même que ", "même sens que ", "synonyme de ",
        "synonyme d'", "syn. de ", "syn. d'" };
    for (const std::string_view debut : debuts) {
        if (!commencePar(s, debut))
            continue;
        std::size_t p = debut.size();
        auto renvoi = vedetteEn(s, p, false);
        if (!renvoi)
            return std::nullopt;
        std::string_view reste = s.substr(p);
        for (const std::string_view fin : { " (voy. ce mot)", " (voy ce mot)", "." })
            if (reste.starts_with(fin))
                reste.remove_prefix(fin.size());
        if (!reste.empty())
            return std::nullopt;
        return renvoi;
    }
    return std::nullopt;
}

// « Voy. ABÎMER. », « Terme de marine. Voy. YOLE. », « Sel de Seignette, voy. SEL, n° 5. » :
// un renvoi en tête de phrase, après une courte mention au plus, hors de toute parenthèse.
std::optional<Renvoi> renvoiDeVoir(std::string_view s)
{
    for (std::size_t k = 0; k < s.size() && k <= MentionMax; ++k) {
        if (s[k] == '(')
            return std::nullopt;
        const bool enTete = k == 0
            || (k >= 2 && s[k - 1] == ' '
                && (s[k - 2] == '.' || s[k - 2] == ',' || s[k - 2] == ';'));
        if (!enTete || !commencePar(s.substr(k), "voy"))
            continue;
        for (const std::string_view suite : { "ez ", ". ", " " }) {
            if (!s.substr(k + 3).starts_with(suite))
                continue;
            std::size_t p = k + 3 + suite.size();
            if (auto renvoi = vedetteEn(s, p, true))
                return renvoi;
            break;
        }
    }
    return std::nullopt;
}

// La tête sans la prononciation qui l'ouvre entre parenthèses, ni la virgule qui la suit.
std::string_view sansPrononciation(std::string_view tete)
{
    if (tete.starts_with('(')) {
        int profondeur = 0;
        std::size_t i = 0;
        for (; i < tete.size(); ++i) {
            if (tete[i] == '(')
                ++profondeur;
            else if (tete[i] == ')' && --profondeur == 0)
                break;
        }
        tete = i < tete.size() ? tete.substr(i + 1) : std::string_view();
    }
    while (!tete.empty() && (tete.front() == ' ' || tete.front() == ',' || tete.front() == ';'))
        tete.remove_prefix(1);
    return tete;
}

// Sans les blancs qui l'entourent, ni la fin de ligne.
std::string_view sansBlancs(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<Renvoi> renvoiDe(std::string_view balisage)
{
    // La définition, en texte brut : la tête, puis les lignes jusqu'à la première rubrique
    // ou à l'étymologie. Un sens numéroté dit que l'article a sa propre définition.
    // Un participe ou un pluriel sans sens numéroté n'a guère que des exemples, une glose au
    // plus : c'est l'article du verbe, ou du singulier, qui dit ce qu'il veut dire.
    std::optional<Renvoi> forme;
    std::string tete;
    std::string premiere;
    std::size_t nbLignes = 0;
    bool citation = false;
    bool debut = true;
    for (std::size_t p = 0; p < balisage.size();) {
        const std::size_t bout = std::min(balisage.find('\n', p), balisage.size());
        const std::string_view ligne = balisage.substr(p, bout - p);
        p = bout + 1;
        const Nature nature = natureDe(ligne);
        if (nature == Nature::Vide)
            continue;
        const std::string texte = balisageEnTexte(ligne);
        const std::string_view brut = sansBlancs(texte);
        if (std::exchange(debut, false) && nature == Nature::Tete) {
            tete = sansPrononciation(brut);
            forme = renvoiDeForme(tete);
            continue;
        }
        if (nature == Nature::Rubrique || nature == Nature::Renvoi || brut.starts_with("ÉTYM"))
            break;
        if (nature == Nature::Sens)
            return std::nullopt;
        citation = citation || nature == Nature::Citation;
        if (nbLignes++ == 0)
            premiere = brut;
        else if (!forme)
            return std::nullopt; // plus d'une ligne : une définition
    }
    if (forme)
        return forme;
    if (citation)
        return std::nullopt;
    const std::string_view ligne = nbLignes == 1 ? std::string_view(premiere) : tete;
    if (ligne.size() > LigneRenvoiMax)
        return std::nullopt;
    if (nbLignes == 1)
        if (auto renvoi = renvoiDeForme(ligne))
            return renvoi;
    if (auto renvoi = renvoiDEquivalence(ligne))
        return renvoi;
    return renvoiDeVoir(ligne);
}

} // namespace StarDict
