// Le dictionnaire du jeu : lecture, décodage et écriture de Dico.txt, index des blocs.
#include "Dictionnaire.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Dictionnaire {

namespace {

// Checks at compile time that the bands tile the table end to end, in both byte position and
// record number. For the first band, 2 × 2 letters × 72 records = 288 bytes, which is exactly
// where the 3-letter band starts.
constexpr bool bandesCoherentes()
{
    std::size_t position = 0;
    int suivant = 1;
    for (const Bande& b : Bandes) {
        if (b.position != position || b.premier != suivant)
            return false;
        position += 2 * static_cast<std::size_t>(b.longueur) * (b.dernier - b.premier + 1);
        suivant = b.dernier + 1;
    }
    return position == TailleFichier && suivant == NbEnregistrements + 1;
}
static_assert(bandesCoherentes(), "les bandes doivent couvrir le fichier bout à bout");

// Les octets stockés doivent rester dans 1..255 pour les lettres a..z.
static_assert('a' + 1 + 1 - DecalageK >= 1 && 'z' + 18 + PeriodeP - DecalageK <= 255);

constexpr bool estLettre(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

// Vrai si les n premiers caractères sont les lettres triées des n suivants.
bool signatureJuste(const char* enregistrement, int n)
{
    // Each signature letter counts up and each word letter counts down; if every counter ends at
    // zero, the halves are anagrams. Indexing by c - 'a' assumes letters a..z, which decode checks
    // before calling.
    int compte[26] = {};
    for (int i = 0; i < n; ++i) {
        if (i > 0 && enregistrement[i] < enregistrement[i - 1])
            return false;
        ++compte[enregistrement[i] - 'a'];
        --compte[enregistrement[n + i] - 'a'];
    }
    return std::all_of(std::begin(compte), std::end(compte), [](int c) { return c == 0; });
}

std::string enMilliers(std::size_t n)
{
    std::string s = std::to_string(n);
    // Inserts a narrow no-break space every three digits from the right. For 1211962 (size 7), i
    // takes the values 4 and then 1, giving the groups 1, 211 and 962.
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<std::size_t>(i), "\u202f");
    return s;
}

} // namespace

const Bande& bandeDe(int w)
{
    // Huit bandes : une recherche linéaire depuis la fin est la plus courte
    // pour les mots longs, de loin les plus nombreux.
    for (auto it = Bandes.rbegin(); it != Bandes.rend(); ++it) {
        if (w >= it->premier)
            return *it;
    }
    return Bandes.front();
}

void remplitBlocs(
    std::array<std::int32_t, NbBlocs>& BlocDébut, std::array<std::int32_t, NbBlocs>& BlocFin)
{
    for (const Bande& b : Bandes) {
        const int nombre = b.dernier - b.premier + 1;
        int bloc = b.premierBloc;
        BlocDébut[bloc] = b.premier;
        // The head block of a band takes the count modulo 1000, and each following block takes
        // 1000. The 4-letter band has 2533 - 592 + 1 = 1942 records, so it gets a head block
        // 592..1533 and then a block 1534..2533.
        BlocFin[bloc] = b.premier + nombre % 1000 - 1;
        for (int debut = BlocFin[bloc] + 1; debut <= b.dernier; debut += 1000) {
            ++bloc;
            BlocDébut[bloc] = debut;
            BlocFin[bloc] = debut + 999;
        }
    }
}

// This is a struct because TableDico names it as a friend, which lets it fill texte_ directly.
struct Decodeur {
    static std::optional<ErreurDico> decode(
        std::string& tampon, TableDico& Dico, const Progression& progres)
    {
        if (tampon.size() != TailleFichier)
            return ErreurDico { ErreurDico::Nature::Taille, tampon.size(), 0 };
        // Reverses the caller's buffer in place, undoing the last step of encode; the buffer stays
        // reversed afterwards.
        std::reverse(tampon.begin(), tampon.end());

        std::string& clair = Dico.texte_;
        clair.assign(TailleFichier, '\0');
        const auto* source = reinterpret_cast<const unsigned char*>(tampon.data());
        char* cible = clair.data();
        std::size_t p = 0;
        int t = 0;
        int w = 1;
        for (const Bande& b : Bandes) {
            const int f = 2 * b.longueur;
            for (; w <= b.dernier; ++w) {
                // t advances once per record and wraps from P back to 1 across band boundaries,
                // the same sequence encode uses, so both sides agree on each record's shift.
                if (++t == PeriodeP + 1)
                    t = 1;
                for (int u = 1; u <= f; ++u) {
                    const int c = source[p + u - 1] - (u + t - DecalageK);
                    // Every failure clears the text, so the table then reports itself empty.
                    if (c < 'a' || c > 'z') {
                        clair.clear();
                        return ErreurDico { ErreurDico::Nature::Caractere, 0, w };
                    }
                    cible[p + u - 1] = static_cast<char>(c);
                }
                if (!signatureJuste(cible + p, b.longueur)) {
                    clair.clear();
                    return ErreurDico { ErreurDico::Nature::Signature, 0, w };
                }
                // Each record must compare strictly greater than the one before it in the same
                // band, so a repeated record also counts as out of order. The first record of a
                // band has nothing to compare with.
                if (w > b.premier && std::memcmp(cible + p - f, cible + p, f) >= 0) {
                    clair.clear();
                    return ErreurDico { ErreurDico::Nature::Ordre, 0, w };
                }
                p += f;
                if (w > 25000 && w % 6000 == 0 && progres)
                    progres(w);
            }
        }
        return std::nullopt;
    }
};

std::optional<ErreurDico> decode(std::string& tampon, TableDico& Dico, const Progression& progres)
{
    return Decodeur::decode(tampon, Dico, progres);
}

std::optional<ErreurDico> litFichier(const std::string& chemin, std::string& tampon)
{
    std::error_code ec;
    // Using an error_code means problems come back through ec instead of a throw. A path whose
    // status cannot be read has an unknown type, and exists() is false for it, so it is reported
    // as Absent.
    const auto etat = std::filesystem::status(chemin, ec);
    if (!std::filesystem::exists(etat))
        return ErreurDico { ErreurDico::Nature::Absent };
    if (!std::filesystem::is_regular_file(etat))
        return ErreurDico { ErreurDico::Nature::Illisible };
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return ErreurDico { ErreurDico::Nature::Illisible };
    fichier.seekg(0, std::ios::end);
    const std::streamoff taille = fichier.tellg();
    if (taille < 0)
        return ErreurDico { ErreurDico::Nature::Illisible };
    // Un fichier démesuré n'est pas chargé : sa taille seule suffit à le refuser.
    if (static_cast<std::size_t>(taille) != TailleFichier)
        return ErreurDico { ErreurDico::Nature::Taille, static_cast<std::size_t>(taille) };
    tampon.resize(static_cast<std::size_t>(taille));
    fichier.seekg(0);
    if (!fichier.read(tampon.data(), taille)) {
        // A short read leaves the buffer empty rather than half filled.
        tampon.clear();
        return ErreurDico { ErreurDico::Nature::Illisible };
    }
    return std::nullopt;
}

std::string messageErreur(const ErreurDico& erreur, const std::string& chemin)
{
    const std::string fichier = "Le fichier de mots « " + chemin + " »";
    switch (erreur.nature) {
    case ErreurDico::Nature::Absent:
        return fichier + " est introuvable.";
    case ErreurDico::Nature::Illisible:
        return fichier + " ne peut pas être lu.";
    case ErreurDico::Nature::Taille:
        return fichier + " fait " + enMilliers(erreur.taille) + " octets au lieu de "
            + enMilliers(TailleFichier) + " : il est incomplet ou n'est pas le bon fichier.";
    case ErreurDico::Nature::Caractere:
        return fichier + " est abîmé : l'enregistrement " + std::to_string(erreur.enregistrement)
            + " contient un caractère qui n'est pas une lettre de a à z.";
    case ErreurDico::Nature::Signature:
        return fichier + " est abîmé : la signature de l'enregistrement "
            + std::to_string(erreur.enregistrement) + " ne correspond pas à son mot.";
    case ErreurDico::Nature::Ordre:
        return fichier + " est abîmé : l'enregistrement " + std::to_string(erreur.enregistrement)
            + " n'est pas à sa place dans l'ordre alphabétique.";
    }
    // Reached only for a nature value outside the enumerated ones.
    return fichier + " est inutilisable.";
}

std::string signature(std::string_view mot)
{
    std::string s(mot);
    // Sorts by char value, which for a..z is alphabetical: "chat" gives "acht".
    std::sort(s.begin(), s.end());
    return s;
}

std::string encode(const std::vector<std::string>& mots, std::string& erreur)
{
    std::array<std::vector<std::string>, Bandes.size()> enregistrements;
    for (const std::string& mot : mots) {
        const auto hors = std::find_if_not(mot.begin(), mot.end(),
            [](char c) { return estLettre(static_cast<unsigned char>(c)); });
        if (mot.size() < 2 || mot.size() > 9 || hors != mot.end()) {
            erreur = "mot refusé (2 à 9 lettres de a à z attendues) : « " + mot + " »";
            return {};
        }
        // Bands are indexed by word length minus 2, so 2 letters go to slot 0 and 9 letters to
        // slot 7, matching the order of Bandes.
        enregistrements[mot.size() - 2].push_back(signature(mot) + mot);
    }
    std::string clair;
    clair.reserve(TailleFichier);
    for (std::size_t i = 0; i < Bandes.size(); ++i) {
        auto& bande = enregistrements[i];
        const auto attendu = static_cast<std::size_t>(Bandes[i].dernier - Bandes[i].premier + 1);
        // Each band must have exactly its fixed count, because record numbers, positions and the
        // file size are all fixed.
        if (bande.size() != attendu) {
            erreur = std::to_string(bande.size()) + " mots de " + std::to_string(Bandes[i].longueur)
                + " lettres au lieu de " + std::to_string(attendu);
            return {};
        }
        // Sorting whole records orders them by signature, then by word, which is the strict order
        // decode checks. Equal neighbours mean a repeated word, and that word is the second half
        // of the record.
        std::sort(bande.begin(), bande.end());
        if (const auto double_ = std::adjacent_find(bande.begin(), bande.end());
            double_ != bande.end()) {
            erreur = "mot en double : « " + double_->substr(double_->size() / 2) + " »";
            return {};
        }
        for (const std::string& e : bande)
            clair += e;
    }

    // Scrambles with the same per-record t sequence as decode, then reverses the bytes as the file
    // stores them.
    std::string octets(TailleFichier, '\0');
    std::size_t p = 0;
    int t = 0;
    for (const Bande& b : Bandes) {
        const int f = 2 * b.longueur;
        for (int w = b.premier; w <= b.dernier; ++w) {
            if (++t == PeriodeP + 1)
                t = 1;
            for (int u = 1; u <= f; ++u)
                octets[p + u - 1] = static_cast<char>(clair[p + u - 1] + u + t - DecalageK);
            p += f;
        }
    }
    std::reverse(octets.begin(), octets.end());
    return octets;
}

} // namespace Dictionnaire
