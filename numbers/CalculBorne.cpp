// La réponse de l'ordinateur d'un niveau moindre : tous les calculs sur au plus N plaques.
//
// Plutôt qu'essayer les calculs un à un, on range les valeurs par ensemble de plaques : un
// calcul sur l'ensemble E est une opération entre un calcul sur une partie A de E et un
// calcul sur le reste. Deux calculs de même valeur sur le même ensemble se valent pour la
// suite : on ne garde que le premier, et le nombre de valeurs reste petit.
#include "CalculBorne.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace RechercheChiffres {

ReponseOrdinateur reponseDuReleve(const ResultatSolveur& relevé, int Cible)
{
    ReponseOrdinateur r;
    const bool exacte = relevé.NbSolutions >= 1;
    const auto k = static_cast<std::size_t>(exacte ? relevé.SolutionChoisie : 0);
    if (k < relevé.SolutionTexte.size() && k < relevé.SolutionValeur.size()) {
        r.texte = relevé.SolutionTexte[k];
        r.valeur = relevé.SolutionValeur[k];
    }
    r.plaques = exacte ? relevé.PlaquesSolution : relevé.PlaquesProche;
    r.écart = exacte ? 0 : std::abs(r.valeur - Cible);
    return r;
}

namespace {

constexpr int NbPlaques = 6;
constexpr int NbEnsembles = 1 << NbPlaques;

// Une valeur formée sur un ensemble : l'opération, et ses deux opérandes (la partie A
// de l'ensemble et son reste, chacun par son numéro d'entrée). Une plaque seule n'a pas
// d'opération.
struct Entree {
    std::int64_t valeur = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::uint8_t partieA = 0;
    char op = 0;
    // Vrai quand l'opérande du reste s'écrit en premier (b − a, b / a…).
    bool bDevant = false;
};

class Recherche {
public:
    Recherche(const std::array<std::int32_t, 7>& Plaques, int Cible, int plaquesMax)
        : cible_(Cible)
        , plaquesMax_(std::clamp(plaquesMax, 2, NbPlaques))
    {
        for (int i = 0; i < NbPlaques; ++i)
            plaques_.at(i) = Plaques.at(i + 1);
    }

    ReponseOrdinateur cherche()
    {
        for (int i = 0; i < NbPlaques; ++i)
            table_.at(1U << i).push_back({ plaques_.at(i), 0, 0, 0, 0, false });
        for (int taille = 2; taille <= plaquesMax_ && !exacte(); ++taille) {
            for (unsigned ensemble = 1; ensemble < NbEnsembles && !exacte(); ++ensemble) {
                if (std::popcount(ensemble) == taille)
                    forme(ensemble, taille == plaquesMax_);
            }
        }
        ReponseOrdinateur r;
        if (meilleure_.op == 0)
            return r;
        r.valeur = meilleure_.valeur;
        r.plaques = std::popcount(ensembleMeilleure_);
        r.écart = écartMeilleure_;
        écris(ensembleMeilleure_, meilleure_, r.texte);
        return r;
    }

private:
    bool exacte() const { return meilleure_.op != 0 && écartMeilleure_ == 0; }

    // Toutes les valeurs de l'ensemble ; au dernier rang, on ne garde que la meilleure,
    // car rien ne se construit plus dessus.
    void forme(unsigned ensemble, bool dernier)
    {
        std::vector<Entree>& entrees = table_.at(ensemble);
        std::unordered_map<std::int64_t, std::int32_t> vues;
        if (!dernier)
            vues.reserve(256);
        for (unsigned a = (ensemble - 1) & ensemble; a != 0; a = (a - 1) & ensemble) {
            const unsigned b = ensemble ^ a;
            // Chaque partage une fois : les deux sens de chaque opération sont essayés.
            if (a > b)
                continue;
            const std::vector<Entree>& ta = table_.at(a);
            const std::vector<Entree>& tb = table_.at(b);
            for (std::size_t i = 0; i < ta.size(); ++i) {
                for (std::size_t j = 0; j < tb.size(); ++j) {
                    const std::int64_t x = ta[i].valeur;
                    const std::int64_t y = tb[j].valeur;
                    const auto garde = [&](std::int64_t v, char op, bool bDevant) {
                        const Entree e { v, static_cast<std::int32_t>(i),
                            static_cast<std::int32_t>(j), static_cast<std::uint8_t>(a), op,
                            bDevant };
                        juge(ensemble, e);
                        if (!dernier
                            && vues.emplace(v, static_cast<std::int32_t>(entrees.size())).second)
                            entrees.push_back(e);
                    };
                    garde(x + y, '+', false);
                    if (x > y)
                        garde(x - y, '-', false);
                    else if (y > x)
                        garde(y - x, '-', true);
                    if (x != 1 && y != 1) {
                        garde(x * y, '*', false);
                        if (x % y == 0)
                            garde(x / y, '/', false);
                        else if (y % x == 0)
                            garde(y / x, '/', true);
                    }
                    if (exacte())
                        return;
                }
            }
        }
    }

    void juge(unsigned ensemble, const Entree& e)
    {
        const std::int64_t d = e.valeur > cible_ ? e.valeur - cible_ : cible_ - e.valeur;
        const bool mieux = meilleure_.op == 0 || d < écartMeilleure_
            || (d == écartMeilleure_
                && std::popcount(ensemble) < std::popcount(ensembleMeilleure_));
        if (!mieux)
            return;
        meilleure_ = e;
        ensembleMeilleure_ = ensemble;
        écartMeilleure_ = d;
    }

    static void écrisNombre(std::int64_t n, std::string& s)
    {
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
        s.append(chiffres, fin);
    }

    // Comme les solutions de la recherche complète : une chaîne lue de gauche à droite,
    // un opérande formé de plusieurs plaques entre parenthèses à droite de son opérateur.
    // Pour + et ×, l'opérande le plus long va devant, pour que la chaîne soit la plus longue
    // et les parenthèses les moins nombreuses.
    void écris(unsigned ensemble, const Entree& e, std::string& s) const
    {
        if (e.op == 0) {
            écrisNombre(e.valeur, s);
            return;
        }
        const unsigned a = e.partieA;
        const unsigned b = ensemble ^ a;
        const Entree& ea = table_.at(a).at(static_cast<std::size_t>(e.a));
        const Entree& eb = table_.at(b).at(static_cast<std::size_t>(e.b));
        bool bDevant = e.bDevant;
        if (e.op == '+' || e.op == '*') {
            const int pa = std::popcount(a);
            const int pb = std::popcount(b);
            bDevant = pb > pa || (pb == pa && eb.valeur > ea.valeur);
        }
        const unsigned ensembleGauche = bDevant ? b : a;
        const unsigned ensembleDroit = bDevant ? a : b;
        const Entree& gauche = bDevant ? eb : ea;
        const Entree& droit = bDevant ? ea : eb;
        écris(ensembleGauche, gauche, s);
        s += ' ';
        s += e.op;
        s += ' ';
        if (droit.op == 0) {
            écrisNombre(droit.valeur, s);
            return;
        }
        s += '(';
        écris(ensembleDroit, droit, s);
        s += ')';
    }

    std::array<std::int64_t, NbPlaques> plaques_ {};
    std::int64_t cible_;
    int plaquesMax_;
    std::array<std::vector<Entree>, NbEnsembles> table_;
    Entree meilleure_;
    unsigned ensembleMeilleure_ = 0;
    std::int64_t écartMeilleure_ = 0;
};

} // namespace

ReponseOrdinateur meilleurCalcul(
    const std::array<std::int32_t, 7>& Plaques, int Cible, int plaquesMax)
{
    return Recherche(Plaques, Cible, plaquesMax).cherche();
}

} // namespace RechercheChiffres
