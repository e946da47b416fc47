// La table des rangs de fréquence, lue d'un bloc puis cherchée par dichotomie.
#include "RangsMots.h"

#include "Lignes.h"

#include <algorithm>

namespace RangsMots {

namespace {

constexpr std::size_t LettresMin = 2;
constexpr std::size_t LettresMax = 9;

// Lettre par lettre, de 1 à 26 : deux mots différents n'ont jamais la même clé, et aucune
// clé d'un mot n'est nulle.
std::optional<std::uint64_t> cle(std::string_view mot)
{
    if (mot.size() < LettresMin || mot.size() > LettresMax)
        return std::nullopt;
    std::uint64_t c = 0;
    for (char lettre : mot) {
        if (lettre < 'a' || lettre > 'z')
            return std::nullopt;
        // Each letter takes five bits as 1..26, so nine letters fit in 45 bits. For example, "ab"
        // gives 1 × 32 + 2 = 34.
        c = c * 32 + static_cast<std::uint64_t>(lettre - 'a' + 1);
    }
    return c;
}

} // namespace

std::optional<TableRangs> TableRangs::lis(std::string_view texte, std::string& erreur)
{
    // The size is checked before any line is parsed, so an oversized text is rejected whole.
    if (texte.size() > TailleMax) {
        erreur = "le fichier est trop grand pour être une table de rangs";
        return std::nullopt;
    }
    TableRangs table;
    std::int32_t rang = 0;
    int numéro = 0;
    while (!texte.empty()) {
        const std::string_view ligne = Lignes::prochaineLigne(texte);
        // numéro counts every line, skipped ones included, so an error names the file's own line.
        // rang counts only words, so the first word gets rank 1.
        ++numéro;
        if (ligne.empty() || ligne.front() == '#')
            continue;
        const std::optional<std::uint64_t> c = cle(ligne);
        if (!c) {
            erreur = "ligne " + std::to_string(numéro) + " : pas un mot de 2 à 9 lettres a-z";
            return std::nullopt;
        }
        table.rangs_.emplace_back(*c, ++rang);
    }
    // Sorting by key, then by rank, puts equal words side by side for adjacent_find and readies
    // lower_bound. A duplicate is reported with its smaller rank first.
    std::sort(table.rangs_.begin(), table.rangs_.end());
    const auto double_ = std::adjacent_find(table.rangs_.begin(), table.rangs_.end(),
        [](const auto& a, const auto& b) { return a.first == b.first; });
    if (double_ != table.rangs_.end()) {
        erreur = "un mot y revient (rangs " + std::to_string(double_->second) + " et "
            + std::to_string(std::next(double_)->second) + ")";
        return std::nullopt;
    }
    if (table.rangs_.empty()) {
        erreur = "la table est vide";
        return std::nullopt;
    }
    return table;
}

int TableRangs::rang(std::string_view mot) const
{
    const std::optional<std::uint64_t> c = cle(mot);
    if (!c)
        return 0;
    const auto it
        = std::lower_bound(rangs_.begin(), rangs_.end(), std::pair(*c, std::int32_t { 0 }));
    return it != rangs_.end() && it->first == *c ? it->second : 0;
}

int placeMotConnu(const std::vector<std::string>& MotsTrouvés, int NbMots, const TableRangs& rangs,
    int motsConnus)
{
    // Places run from 1 to NbMots. The bound of size − 1 keeps every index inside the vector. When
    // motsConnus is 0 or less, no rank qualifies and 0 is returned.
    const int fin = std::min(NbMots, static_cast<int>(MotsTrouvés.size()) - 1);
    for (int i = 1; i <= fin; ++i) {
        const int r = rangs.rang(MotsTrouvés[static_cast<std::size_t>(i)]);
        if (r > 0 && r <= motsConnus)
            return i;
    }
    return 0;
}

} // namespace RangsMots
