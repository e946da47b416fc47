/*
 * Turns a calendar date into that day's challenge and the texts around it. lisDate and cle convert
 * between a date and its AAAA-MM-JJ text, and lendemain and serie step through the calendar with
 * std::chrono. graine turns the date into a seed, and one Generateur built from it feeds every
 * draw in tours in a fixed order. Changing the order or number of draws therefore changes every
 * later challenge. partage sums the points of the played tours into the text to share.
 */
#include "DefiDuJour.h"

#include "Plaques.h"
#include "SacLettres.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

namespace DefiDuJour {

namespace {

// « Quarnel! » en ASCII : la même constante pour toutes les dates.
constexpr std::uint64_t ConstanteDuJeu = 0x5175'6172'6E65'6C21ULL;

std::chrono::year_month_day enChrono(const Date& d)
{
    return std::chrono::year_month_day { std::chrono::year(d.an),
        std::chrono::month(static_cast<unsigned>(d.mois)),
        std::chrono::day(static_cast<unsigned>(d.jour)) };
}

} // namespace

std::optional<Date> lisDate(std::string_view texte, std::string& erreur)
{
    // Parses the whole slice as an int, and any leftover character makes it fail, so 2026-1a-05 is
    // refused.
    const auto nombre = [](std::string_view t, int& n) {
        const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        return ec == std::errc() && fin == t.data() + t.size();
    };
    Date d;
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-'
        || !nombre(texte.substr(0, 4), d.an) || !nombre(texte.substr(5, 2), d.mois)
        || !nombre(texte.substr(8, 2), d.jour)) {
        erreur = "une date s'écrit AAAA-MM-JJ, par exemple 2026-12-13";
        return std::nullopt;
    }
    // The four-digit field caps the year at 9999. year_month_day::ok rejects days that do not
    // exist, such as 2026-02-30.
    if (d.an < 2000 || !enChrono(d).ok()) {
        erreur = "« " + std::string(texte) + " » n'est pas une date du calendrier, de 2000 à 9999";
        return std::nullopt;
    }
    return d;
}

std::string cle(const Date& date)
{
    char texte[16];
    // Writes n right to left over exactly that many digits, padding with zeros, so month 3 becomes
    // 03.
    const auto ecris = [&texte](char* p, int n, int chiffres) {
        for (int i = chiffres - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
    };
    ecris(texte, date.an, 4);
    texte[4] = '-';
    ecris(texte + 5, date.mois, 2);
    texte[7] = '-';
    ecris(texte + 8, date.jour, 2);
    return std::string(texte, 10);
}

Date lendemain(const Date& date)
{
    // Going through sys_days handles month and year ends: 2024-02-28 gives 2024-02-29, and
    // 2024-12-31 gives 2025-01-01.
    const std::chrono::year_month_day suivant { std::chrono::sys_days(enChrono(date))
        + std::chrono::days(1) };
    return { static_cast<int>(suivant.year()), static_cast<int>(unsigned(suivant.month())),
        static_cast<int>(unsigned(suivant.day())) };
}

std::uint64_t Generateur::suivant()
{
    etat_ += 0x9E37'79B9'7F4A'7C15ULL;
    std::uint64_t z = etat_;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

std::uint32_t Generateur::sous(std::uint32_t n)
{
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    // La plus grande valeur multiple de n moins un : au-delà, le reste favoriserait les
    // petites valeurs.
    const std::uint64_t limite = Max - (Max % n + 1) % n;
    // For n = 4, 2^64 divides evenly and limite equals Max, so nothing is redrawn. For n = 3, Max
    // % 3 is 0 and limite is Max − 1, so only the value Max is redrawn.
    std::uint64_t x = 0;
    do
        x = suivant();
    while (x > limite);
    return static_cast<std::uint32_t>(x % n);
}

std::uint64_t graine(const Date& date)
{
    // The day count is 0 for 2000-01-01, whose seed is then just the game constant. The
    // multiplication binds before the XOR.
    const auto jours = std::chrono::sys_days(enChrono(date))
        - std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    return static_cast<std::uint64_t>(jours.count()) * 0x2545'F491'4F6C'DD1DULL ^ ConstanteDuJeu;
}

std::array<Tour, 4> tours(const Date& date)
{
    Generateur g(graine(date));
    std::array<std::uint8_t, SacLettres::NbTuiles + 1> sac {};
    SacLettres::remplitSac(sac);
    std::array<Tour, 4> défi;
    for (std::size_t t = 0; t < défi.size(); ++t) {
        Tour& tour = défi.at(t);
        // Tours 0 and 2 are letters, tours 1 and 3 are numbers.
        tour.lettres = t % 2 == 0;
        if (tour.lettres) {
            // Le nombre de voyelles, puis leurs places : un mélange de Fisher-Yates.
            const std::uint32_t r = g.sous(4);
            // r is uniform over 0..3: 0 gives three vowels, 3 gives five, and 1 or 2 give four.
            const int voyelles = r == 0 ? 3 : (r == 3 ? 5 : 4);
            // The first `voyelles` slots are marked. The pass below then swaps each slot i, from 8
            // down to 1, with a slot drawn from 0..i.
            std::array<bool, 9> voyelle {};
            for (int k = 0; k < voyelles; ++k)
                voyelle.at(static_cast<std::size_t>(k)) = true;
            for (std::uint32_t i = 8; i > 0; --i)
                std::swap(voyelle.at(i), voyelle.at(g.sous(i + 1)));
            // Chaque tuile du bon genre, parmi celles encore dans le sac, a la même chance.
            std::array<bool, SacLettres::NbTuiles + 1> sortie {};
            std::array<int, 2> sorties {}; // consonnes, voyelles déjà tirées
            for (std::size_t k = 0; k < 9; ++k) {
                const bool v = voyelle.at(k);
                // Tiles 1 to DerniereVoyelle are vowels and the rest up to NbTuiles are
                // consonants. restantes removes the tiles of that kind already drawn, and the
                // post-increment counts this draw.
                const int premiere = v ? 1 : SacLettres::DerniereVoyelle + 1;
                const int derniere = v ? SacLettres::DerniereVoyelle : SacLettres::NbTuiles;
                const int restantes = derniere - premiere + 1 - sorties.at(v ? 1 : 0)++;
                // The rang-th tile still in the bag is found by skipping drawn ones: with tiles 1
                // and 3 out and rang 1, the scan passes 2 and stops at 4.
                std::uint32_t rang = g.sous(static_cast<std::uint32_t>(restantes));
                int tuile = premiere;
                for (;; ++tuile) {
                    if (sortie.at(static_cast<std::size_t>(tuile)))
                        continue;
                    if (rang == 0)
                        break;
                    --rang;
                }
                sortie.at(static_cast<std::size_t>(tuile)) = true;
                tour.tuiles.at(k) = tuile;
                // A bag value of 1 gives 'A', 2 gives 'B', and so on.
                tour.tirage += static_cast<char>('A' + sac.at(static_cast<std::size_t>(tuile)) - 1);
            }
        } else {
            // Plates come without replacement from Réserve entries 1 to 27, so the i-th draw
            // chooses among the 27 − i left; entry 0 is never drawn.
            std::array<bool, 28> sortie {};
            for (std::size_t i = 0; i < tour.plaques.size(); ++i) {
                std::uint32_t rang = g.sous(static_cast<std::uint32_t>(27 - i));
                std::size_t k = 1;
                for (;; ++k) {
                    if (sortie.at(k))
                        continue;
                    if (rang == 0)
                        break;
                    --rang;
                }
                sortie.at(k) = true;
                tour.plaques.at(i) = ReservePlaques::Réserve.at(k);
            }
            // The target is uniform from 100 to 999.
            tour.cible = 100 + static_cast<int>(g.sous(900));
        }
    }
    return défi;
}

int serie(const std::vector<Date>& joursJoues, const Date& aujourdhui)
{
    const auto joue = [&joursJoues](const Date& d) {
        return std::find(joursJoues.begin(), joursJoues.end(), d) != joursJoues.end();
    };
    int n = 0;
    // Walks back one day at a time, stopping at the first unplayed day or before 2000. A date
    // played today and yesterday, but not the day before, gives 2. Each day is a linear search of
    // joursJoues.
    for (std::chrono::sys_days jour(enChrono(aujourdhui));; jour -= std::chrono::days(1)) {
        const std::chrono::year_month_day d(jour);
        const Date date { static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
            static_cast<int>(unsigned(d.day())) };
        if (date.an < 2000 || !joue(date))
            return n;
        ++n;
    }
}

std::string partage(const Date& date, const std::vector<Points>& tours, int serie)
{
    int joueur = 0;
    int ordinateur = 0;
    std::string carres;
    // A tie, 0 against 0 included, gives the full circle because that test comes first. The empty
    // circle needs zero player points and a computer score above that.
    for (const Points& p : tours) {
        joueur += p.joueur;
        ordinateur += p.ordinateur;
        // Des signes que toute police a, plutôt que des émojis qu'un bureau sans police
        // d'émojis montrerait en carrés vides.
        carres += p.joueur >= p.ordinateur ? "\u25CF" : (p.joueur > 0 ? "\u25D0" : "\u25CB");
    }
    std::string texte = "Quarnel, défi du ";
    texte += cle(date);
    texte += " : ";
    texte += std::to_string(joueur);
    texte += " points contre ";
    texte += std::to_string(ordinateur);
    texte += '\n';
    texte += carres;
    // The series line appears only from two days on.
    if (serie > 1) {
        texte += "\nSérie : ";
        texte += std::to_string(serie);
        texte += " jours de suite";
    }
    return texte;
}

} // namespace DefiDuJour
