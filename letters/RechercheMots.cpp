// La recherche des mots d'un tirage : combinaisons, retrait des doublons, choix des blocs
// par leurs signatures et relevé des groupes de mêmes signatures.
#include "RechercheMots.h"

#include <algorithm>
#include <cstring>

namespace RechercheMots {

namespace {

// Une combinaison : les positions (0..8) des lettres prises dans le tirage trié.
struct Positions {
    std::uint8_t longueur = 0;
    std::array<std::uint8_t, NbLettresTirage> position {};
};

// L'ordre des combinaisons est une règle du jeu (il départage les mots les plus longs) :
// il est calculé une fois à la compilation. Pour chaque longueur de 9 à 2, les ensembles
// de positions croissantes se suivent dans l'ordre lexicographique.
constexpr std::array<Positions, NbCombinaisonsMax> ordreCombinaisons()
{
    std::array<Positions, NbCombinaisonsMax> table {};
    int n = 0;
    for (int k = NbLettresTirage; k >= 2; --k) {
        std::array<int, NbLettresTirage> i {};
        for (int j = 0; j < k; ++j)
            i[static_cast<std::size_t>(j)] = j;
        while (true) {
            Positions& p = table[static_cast<std::size_t>(n++)];
            p.longueur = static_cast<std::uint8_t>(k);
            for (int j = 0; j < k; ++j)
                p.position[static_cast<std::size_t>(j)]
                    = static_cast<std::uint8_t>(i[static_cast<std::size_t>(j)]);
            // Le niveau j va jusqu'à 9 − k + j : on avance le plus à droite qui le peut.
            int j = k - 1;
            while (j >= 0 && i[static_cast<std::size_t>(j)] == NbLettresTirage - k + j)
                --j;
            if (j < 0)
                break;
            ++i[static_cast<std::size_t>(j)];
            for (int m = j + 1; m < k; ++m)
                i[static_cast<std::size_t>(m)] = i[static_cast<std::size_t>(m - 1)] + 1;
        }
    }
    return table;
}

constexpr std::array<Positions, NbCombinaisonsMax> OrdreCombinaisons = ordreCombinaisons();
static_assert(OrdreCombinaisons.back().longueur == 2 && OrdreCombinaisons.back().position[0] == 7);

constexpr char enMinuscule(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Le dernier bloc de la bande des mots de n lettres.
int dernierBloc(int n)
{
    const auto suivante = static_cast<std::size_t>(n - 1);
    return suivante < Dictionnaire::Bandes.size() ? Dictionnaire::Bandes[suivante].premierBloc - 1
                                                  : Dictionnaire::NbBlocs - 1;
}

// Les enregistrements d'un bloc, vus directement dans le texte de la table : tous ont la
// même taille, ce qui évite de retrouver la bande à chaque accès.
struct VueBloc {
    const char* premier;
    std::size_t taille; // 2 × longueur du mot
    std::int32_t nombre;

    std::string_view signature(std::int32_t k, std::size_t n) const
    {
        return { premier + static_cast<std::size_t>(k) * taille, n };
    }
};

VueBloc vueBloc(const Dictionnaire::TableDico& Dico, std::int32_t debut, std::int32_t fin)
{
    const Dictionnaire::Bande& b = Dictionnaire::bandeDe(debut);
    const std::size_t taille = 2 * static_cast<std::size_t>(b.longueur);
    return { Dico.texte().data() + b.position
            + static_cast<std::size_t>(debut - b.premier) * taille,
        taille, fin - debut + 1 };
}

// Un petit ensemble de clés, remis à zéro à chaque tirage, pour le retrait des doublons.
class EnsembleCles {
public:
    // Vrai si la clé n'y était pas (elle y est ensuite).
    bool ajoute(std::uint64_t k)
    {
        std::size_t i = static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
        while (cases_[i] != 0) {
            if (cases_[i] == k)
                return false;
            i = (i + 1) & (Taille - 1);
        }
        cases_[i] = k;
        return true;
    }

private:
    static constexpr int Bits = 10;
    static constexpr std::size_t Taille = std::size_t { 1 } << Bits;
    static_assert(Taille >= 2 * NbCombinaisonsMax);
    std::array<std::uint64_t, Taille> cases_ {};
};

} // namespace

std::uint64_t cle(std::string_view lettres)
{
    // Les lettres valent 1..26 : une chaîne plus courte garde des zéros en queue et passe
    // donc avant ses prolongements, comme dans l'ordre des chaînes.
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < NbLettresTirage; ++i) {
        k <<= 5;
        if (i < lettres.size())
            k |= static_cast<std::uint64_t>(lettres[i] - 'a' + 1);
    }
    return k;
}

bool tirageValide(std::string_view lettres)
{
    return lettres.size() == NbLettresTirage
        && std::all_of(lettres.begin(), lettres.end(), [](char c) {
               const char m = enMinuscule(c);
               return m >= 'a' && m <= 'z';
           });
}

int ResultatRecherche::rang(std::string_view mot) const
{
    for (int i = 1; i <= NbMots; ++i) {
        if (MotsTrouvés[static_cast<std::size_t>(i)] == mot)
            return i;
    }
    return 0;
}

void ResultatRecherche::efface()
{
    LettresTirées.clear();
    LettresTriées.clear();
    NbCombinaisons = 0;
    NbMots = 0;
    MotsTrouvés.resize(2);
    MotsTrouvés[1].clear();
}

void TriMot(ResultatRecherche& résultat)
{
    std::string& triées = résultat.LettresTriées;
    triées = résultat.LettresTirées;
    std::transform(triées.begin(), triées.end(), triées.begin(), enMinuscule);
    std::sort(triées.begin(), triées.end());
}

void MotTousCompte(ResultatRecherche& résultat)
{
    const std::string& triées = résultat.LettresTriées;
    résultat.NbCombinaisons = 0;
    for (const Positions& p : OrdreCombinaisons) {
        std::array<char, NbLettresTirage> lettres {};
        for (std::size_t j = 0; j < p.longueur; ++j)
            lettres[j] = triées[p.position[j]];
        résultat.Combinaisons[static_cast<std::size_t>(++résultat.NbCombinaisons)].assign(
            lettres.data(), p.longueur);
    }
}

void MotTousRésultat(const Dictionnaire::TableDico& Dico, const BornesBlocs& BlocDébut,
    const BornesBlocs& BlocFin, std::string_view Combinaison, int Bloc, ResultatRecherche& résultat)
{
    const auto b = static_cast<std::size_t>(Bloc);
    const VueBloc vue = vueBloc(Dico, BlocDébut[b], BlocFin[b]);
    const std::size_t n = Combinaison.size();
    // Les signatures d'un bloc sont triées : le premier enregistrement égal qu'un parcours
    // depuis le début rencontrerait est le premier qui n'est pas plus petit.
    std::int32_t bas = 0;
    std::int32_t haut = vue.nombre;
    while (bas < haut) {
        const std::int32_t milieu = bas + (haut - bas) / 2;
        if (vue.signature(milieu, n) < Combinaison)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    std::vector<std::string>& mots = résultat.MotsTrouvés;
    for (std::int32_t k = bas; k < vue.nombre && vue.signature(k, n) == Combinaison; ++k) {
        const auto rang = static_cast<std::size_t>(++résultat.NbMots);
        const char* mot = vue.premier + static_cast<std::size_t>(k) * vue.taille + n;
        if (rang < mots.size())
            mots[rang].assign(mot, n);
        else
            mots.emplace_back(mot, n);
    }
}

void MotTableau(const Dictionnaire::TableDico& Dico, const BornesBlocs& BlocDébut,
    const BornesBlocs& BlocFin, ResultatRecherche& résultat)
{
    auto& combinaisons = résultat.Combinaisons;
    const int total = résultat.NbCombinaisons;

    // Doublons : de la fin vers le début, la première rencontre d'une combinaison est sa
    // dernière apparition ; c'est elle qui reste, à sa place.
    std::array<std::uint64_t, NbCombinaisonsMax + 1> cles {};
    std::array<bool, NbCombinaisonsMax + 1> garde {};
    EnsembleCles vues;
    for (int i = total; i >= 1; --i) {
        const auto ui = static_cast<std::size_t>(i);
        cles[ui] = cle(combinaisons[ui]);
        garde[ui] = vues.ajoute(cles[ui]);
    }
    int gardees = 0;
    for (int i = 1; i <= total; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        if (!garde[ui])
            continue;
        const auto g = static_cast<std::size_t>(++gardees);
        if (g != ui) {
            combinaisons[g] = combinaisons[ui];
            cles[g] = cles[ui];
        }
    }
    résultat.NbCombinaisons = gardees;
    résultat.NbMots = 0;
    if (Dico.estVide())
        return;

    std::array<std::uint64_t, Dictionnaire::NbBlocs> cleDebut {};
    std::array<std::uint64_t, Dictionnaire::NbBlocs> cleFin {};
    for (const Dictionnaire::Bande& bande : Dictionnaire::Bandes) {
        const auto n = static_cast<std::size_t>(bande.longueur);
        for (int b = bande.premierBloc; b <= dernierBloc(bande.longueur); ++b) {
            const auto ub = static_cast<std::size_t>(b);
            cleDebut[ub] = cle(Dico[BlocDébut[ub]].substr(0, n));
            cleFin[ub] = cle(Dico[BlocFin[ub]].substr(0, n));
        }
    }

    for (int i = 1; i <= gardees; ++i) {
        const std::string& Combinaison = combinaisons[static_cast<std::size_t>(i)];
        const std::uint64_t c = cles[static_cast<std::size_t>(i)];
        const int n = static_cast<int>(Combinaison.size());
        const int premier = Dictionnaire::Bandes[static_cast<std::size_t>(n - 2)].premierBloc;
        if (n <= 3) {
            // Un seul bloc pour les mots de 2 et de 3 lettres : toujours parcouru.
            MotTousRésultat(Dico, BlocDébut, BlocFin, Combinaison, premier, résultat);
            continue;
        }
        for (int Bloc = premier; Bloc <= dernierBloc(n); ++Bloc) {
            const auto ub = static_cast<std::size_t>(Bloc);
            // Les blocs se suivent dans l'ordre des signatures : passé celui qui commence
            // après la combinaison, aucun autre ne peut l'encadrer.
            if (cleDebut[ub] > c)
                break;
            if (c <= cleFin[ub])
                MotTousRésultat(Dico, BlocDébut, BlocFin, Combinaison, Bloc, résultat);
        }
    }
    if (résultat.MotsTrouvés.size() > static_cast<std::size_t>(résultat.NbMots) + 1)
        résultat.MotsTrouvés.resize(std::max<std::size_t>(2, résultat.NbMots + 1));
    if (résultat.NbMots == 0)
        résultat.MotsTrouvés[1].clear();
}

bool LettresCherche(std::string_view LettresTirées, const Dictionnaire::TableDico& Dico,
    const BornesBlocs& BlocDébut, const BornesBlocs& BlocFin, ResultatRecherche& résultat)
{
    résultat.efface();
    if (!tirageValide(LettresTirées))
        return false;
    résultat.LettresTirées.resize(LettresTirées.size());
    std::transform(
        LettresTirées.begin(), LettresTirées.end(), résultat.LettresTirées.begin(), enMinuscule);
    TriMot(résultat);
    MotTousCompte(résultat);
    MotTableau(Dico, BlocDébut, BlocFin, résultat);
    return true;
}

} // namespace RechercheMots
