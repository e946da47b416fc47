// Solveur du jeu de chiffres : la recherche de tous les calculs qui atteignent la cible.
#include "Solveur.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace RechercheChiffres {

namespace {

// Capacités de départ des tables ; aucun tirage connu ne les dépasse, mais une table pleine
// s'agrandit plutôt que de déborder.
constexpr int capacite1 = 60;
constexpr int capacite2 = 1000;
constexpr int capacite3 = 9500;
constexpr int capacite22 = 4000;

// Au-delà, un produit ou une somme ne reviendra pas assez près d'une cible à trois chiffres
// pour mériter d'être poursuivi.
constexpr std::int64_t plafond = 110000;
// Un résultat à deux ou trois plaques n'est examiné qu'au-dessus de ce seuil : en dessous,
// il est de toute façon loin de la plus petite cible.
constexpr std::int64_t seuil = 80;

constexpr std::uint8_t toutes = 0x3F;

constexpr std::uint8_t bit(int position)
{
    return static_cast<std::uint8_t>(1u << (position - 1));
}

// Somme des positions de plaques d'un ensemble, pour chaque ensemble.
constexpr auto sommesPositions = [] {
    std::array<int, 64> sommes {};
    for (int masque = 0; masque < 64; ++masque) {
        for (int p = 1; p <= 6; ++p) {
            if (masque & bit(p))
                sommes[masque] += p;
        }
    }
    return sommes;
}();

int sommePositions(std::uint8_t masque)
{
    return sommesPositions[masque];
}

// multiplePetit[P][V] : P est un multiple de V, pour une plaque P et un partiel V plus petit.
constexpr auto multiplePetit = [] {
    std::array<std::array<bool, 101>, 101> table {};
    for (int P = 1; P <= 100; ++P) {
        for (int V = 1; V <= P; ++V)
            table[P][V] = P % V == 0;
    }
    return table;
}();

void ecrisOperateur(char op, std::string& s)
{
    s += ' ';
    s += op;
    s += ' ';
}

template <class Table> void assureCapacite(Table& table, int nb)
{
    if (nb >= static_cast<int>(table.size()))
        table.resize(table.size() * 2);
}

} // namespace

ResultatSolveur::ResultatSolveur()
    : SolutionValeur(1, 0)
    , SolutionTexte(1)
{
}

void ResultatSolveur::remetAZero()
{
    Écart = 1000;
    NbSolutions = 0;
    SolutionChoisie = 0;
    PlaquesSolution = 10;
    PlaquesProche = 10;
    // La case 0 est vidée aussi : un tirage ne doit pas montrer le résultat proche du précédent.
    SolutionValeur.assign(1, 0);
    SolutionTexte.resize(1);
    SolutionTexte[0].clear();
}

Solveur::Solveur()
    : t1_(capacite1 + 1)
    , t2_(capacite2 + 1)
    , t3_(capacite3 + 1)
    , t22_(capacite22 + 1)
{
    tampon_.reserve(128);
}

void Solveur::ChiffresCherche(std::array<std::int32_t, 7>& Plaques, std::int16_t Cible,
    ResultatSolveur& relevé, SuiviRecherche* suivi)
{
    relevé.Écart = 1000;
    écart_ = 1000;
    nb1_ = nb2_ = nb3_ = nb22_ = 0;

    // Tri par sélection, du plus grand au plus petit : dans toute paire de positions i < j,
    // la première plaque est au moins aussi grande que la seconde.
    for (int i = 1; i <= 5; ++i) {
        int m = i;
        for (int j = i + 1; j <= 6; ++j) {
            if (Plaques[m] < Plaques[j])
                m = j;
        }
        if (m != i)
            std::swap(Plaques[i], Plaques[m]);
    }
    plaques_[0] = 0;
    for (int i = 1; i <= 6; ++i) {
        plaques_[i] = Plaques[i];
        inverses_[i] = Plaques[i] > 0 ? UINT64_MAX / static_cast<std::uint64_t>(Plaques[i]) + 1 : 0;
    }
    cible_ = Cible;
    for (int q = 1; q <= 6; ++q) {
        const std::int64_t P = plaques_[q];
        justeAvant_[q]
            = { cible_, cible_ * P, cible_ + P, cible_ - P, cible_ % P == 0 ? cible_ / P : -1 };
    }
    relevé_ = &relevé;
    suivi_ = suivi;
    if (relevé.SolutionValeur.empty() || relevé.SolutionTexte.empty()) {
        relevé.SolutionValeur.resize(1, 0);
        relevé.SolutionTexte.resize(1);
    }

    // Les chaînes : chaque plaque est montrée avant que ses paires soient cherchées.
    for (int i = 1; i <= 5; ++i) {
        if (suivi_)
            suivi_->montrePlaque(i);
        for (int j = i + 1; j <= 6; ++j) {
            rendLaMain();
            Divise1(i, j);
            Multiplie1(i, j);
            Soustrait1(i, j);
            Ajoute1(i, j);
        }
    }
    if (suivi_)
        suivi_->montrePlaque(6);

    // Désormais Écart est inférieur à la cible : toute somme de trois plaques a été examinée, et
    // celle des trois plus petites (au plus 25 + 50 + 50 = 125) en est à moins de la cible, qui
    // vaut au moins 100. Aucune valeur nulle ou négative ne peut donc plus passer pour proche :
    // les soustractions sans garde qui suivent ne relèvent jamais rien d'absurde.
    phaseB();
    phaseC();
    phaseD();
    phaseE();
    phaseF();

    relevé_ = nullptr;
    suivi_ = nullptr;
}

// ---- Les quatre opérations d'une chaîne : V est le résultat partiel, P la nouvelle plaque.

Solveur::Forme Solveur::divise(std::int64_t V, int q) const
{
    const std::int64_t P = plaques_[q];
    if (P == 1 || V == 1)
        return {};
    if (V > P) {
        if (!multipleDePlaque(V, q))
            return {};
        return { V / P, false, true };
    }
    if (P <= 100 ? !multiplePetit[P][V] : P % V != 0)
        return {};
    return { P / V, true, true };
}

bool Solveur::multipleDePlaque(std::int64_t n, int q) const
{
    // Sur 32 bits, n est un multiple de la plaque si n × ⌈2⁶⁴ / plaque⌉, pris modulo 2⁶⁴,
    // reste sous ce même nombre : une multiplication au lieu d'une division.
    if (n < 0 || n > 0xFFFFFFFF)
        return n % plaques_[q] == 0;
    return static_cast<std::uint64_t>(n) * inverses_[q] <= inverses_[q] - 1;
}

Solveur::Forme Solveur::soustrait(std::int64_t V, std::int64_t P)
{
    if (V == P)
        return {};
    if (V > P)
        return { V - P, false, true };
    return { P - V, true, true };
}

Solveur::Forme Solveur::multiplie(std::int64_t V, std::int64_t P)
{
    if (P == 1 || V == 1)
        return {};
    return { V * P, false, true };
}

Solveur::Forme Solveur::ajoute(std::int64_t V, std::int64_t P)
{
    return { V + P, false, true };
}

bool Solveur::procheQuotient(std::int64_t grand, std::int64_t petit) const
{
    // La division coûte cher : on s'assure d'abord qu'un quotient exact tomberait assez près.
    if (grand < (cible_ - écart_) * petit || grand > (cible_ + écart_) * petit)
        return false;
    return grand % petit == 0;
}

bool Solveur::procheQuotientPlaque(std::int64_t V, int q) const
{
    const std::int64_t P = plaques_[q];
    if (V < (cible_ - écart_) * P || V > (cible_ + écart_) * P)
        return false;
    return multipleDePlaque(V, q);
}

// Une fois une solution exacte connue, seuls les calculs exacts comptent : une valeur à qui il
// ne reste que la plaque q ne peut plus donner la cible que si elle vaut la cible, ou la cible
// multipliée par, augmentée de, diminuée de ou divisée par cette plaque.
bool Solveur::peutFinir(std::int64_t V, int q) const
{
    const auto& a = justeAvant_[q];
    return (V == a[0]) | (V == a[1]) | (V == a[2]) | (V == a[3]) | (V == a[4]);
}

// De même, joint à X par une opération, Y ne peut donner la cible exacte que parmi ces valeurs.
Solveur::Partenaires Solveur::partenairesJustes(std::int64_t X) const
{
    const std::int64_t C = cible_;
    return { { C * X, X % C == 0 ? X / C : -1, X + C, X - C, C % X == 0 ? C / X : -1, C - X } };
}

// ---- Étape 1 : deux plaques, la plus grande d'abord.

void Solveur::Divise1(int i, int j)
{
    const std::int64_t V = plaques_[i], P = plaques_[j];
    if (P != 1 && multipleDePlaque(V, j))
        entree1(V / P, '/', i, j);
}

void Solveur::Multiplie1(int i, int j)
{
    const std::int64_t V = plaques_[i], P = plaques_[j];
    if (P != 1)
        entree1(V * P, '*', i, j);
}

void Solveur::Soustrait1(int i, int j)
{
    const std::int64_t V = plaques_[i], P = plaques_[j];
    if (V != P)
        entree1(V - P, '-', i, j);
}

void Solveur::Ajoute1(int i, int j)
{
    entree1(plaques_[i] + plaques_[j], '+', i, j);
}

void Solveur::entree1(std::int64_t valeur, char op, int i, int j)
{
    ++nb1_;
    assureCapacite(t1_, nb1_);
    t1_[nb1_] = { valeur, static_cast<std::uint8_t>(bit(i) | bit(j)), static_cast<std::uint8_t>(i),
        static_cast<std::uint8_t>(j), op };
    if (valeur > seuil)
        Résultat2();
    for (int m = 1; m <= 6; ++m) {
        rendLaMain();
        if (m == i || m == j)
            continue;
        Divise2(i, j, m);
        Soustrait2(i, j, m);
        Ajoute2(i, j, m);
        Multiplie2(i, j, m);
    }
}

// ---- Étape 2 : une troisième plaque.

void Solveur::Divise2(int i, int j, int m)
{
    const Forme f = divise(t1_[nb1_].valeur, m);
    if (f.formee)
        entree2(f, '/', i, j, m);
}

void Solveur::Soustrait2(int i, int j, int m)
{
    const Forme f = soustrait(t1_[nb1_].valeur, plaques_[m]);
    if (f.formee)
        entree2(f, '-', i, j, m);
}

void Solveur::Ajoute2(int i, int j, int m)
{
    entree2(ajoute(t1_[nb1_].valeur, plaques_[m]), '+', i, j, m);
}

void Solveur::Multiplie2(int i, int j, int m)
{
    const Forme f = multiplie(t1_[nb1_].valeur, plaques_[m]);
    if (f.formee)
        entree2(f, '*', i, j, m);
}

void Solveur::entree2(Forme f, char op, int i, int j, int m)
{
    ++nb2_;
    assureCapacite(t2_, nb2_);
    const auto masque = static_cast<std::uint8_t>(t1_[nb1_].masque | bit(m));
    t2_[nb2_] = { f.valeur, nb1_, masque, static_cast<std::uint8_t>(m), op, f.inverse };
    // Une somme de trois plaques est toujours examinée, même petite : c'est elle qui garantit
    // un résultat proche avant les phases suivantes.
    if (op == '+' || f.valeur > seuil)
        Résultat3();
    for (int n = 1; n <= 6; ++n) {
        if (masque & bit(n))
            continue;
        Divise3(i, j, m, n);
        Soustrait3(i, j, m, n);
        Ajoute3(i, j, m, n);
        Multiplie3(i, j, m, n);
    }
}

// ---- Étape 3 : une quatrième plaque.

void Solveur::Divise3(int i, int j, int m, int n)
{
    const Forme f = divise(t2_[nb2_].valeur, n);
    if (f.formee)
        entree3(f, '/', i, j, m, n);
}

void Solveur::Soustrait3(int i, int j, int m, int n)
{
    const Forme f = soustrait(t2_[nb2_].valeur, plaques_[n]);
    if (f.formee)
        entree3(f, '-', i, j, m, n);
}

void Solveur::Ajoute3(int i, int j, int m, int n)
{
    entree3(ajoute(t2_[nb2_].valeur, plaques_[n]), '+', i, j, m, n);
}

void Solveur::Multiplie3(int i, int j, int m, int n)
{
    const Forme f = multiplie(t2_[nb2_].valeur, plaques_[n]);
    if (f.formee)
        entree3(f, '*', i, j, m, n);
}

void Solveur::entree3(Forme f, char op, int i, int j, int m, int n)
{
    ++nb3_;
    assureCapacite(t3_, nb3_);
    const auto masque = static_cast<std::uint8_t>(t2_[nb2_].masque | bit(n));
    t3_[nb3_] = { f.valeur, nb2_, masque, static_cast<std::uint8_t>(n), op, f.inverse };
    if (proche(f.valeur)) {
        const int k = nb3_;
        Résultat4(f.valeur, [this, k](std::string& s) { ecrisT3(k, s); });
    }
    for (int o = 1; o <= 6; ++o) {
        if (masque & bit(o))
            continue;
        Divise4(i, j, m, n, o);
        Soustrait4(i, j, m, n, o);
        Ajoute4(i, j, m, n, o);
        Multiplie4(i, j, m, n, o);
    }
}

// ---- Étape 4 : une cinquième plaque, puis la sixième.

void Solveur::Divise4(int i, int j, int m, int n, int o)
{
    const Forme f = divise(t3_[nb3_].valeur, o);
    if (f.formee)
        valeur4(f, '/', i, j, m, n, o);
}

void Solveur::Soustrait4(int i, int j, int m, int n, int o)
{
    const Forme f = soustrait(t3_[nb3_].valeur, plaques_[o]);
    if (f.formee)
        valeur4(f, '-', i, j, m, n, o);
}

void Solveur::Ajoute4(int i, int j, int m, int n, int o)
{
    valeur4(ajoute(t3_[nb3_].valeur, plaques_[o]), '+', i, j, m, n, o);
}

void Solveur::Multiplie4(int i, int j, int m, int n, int o)
{
    const std::int64_t V = t3_[nb3_].valeur, P = plaques_[o];
    if (P != 1 && V != 1 && V * P <= plafond)
        valeur4({ V * P, false, true }, '*', i, j, m, n, o);
}

void Solveur::valeur4(Forme f, char op, int i, int j, int m, int n, int o)
{
    valeur4_ = f.valeur;
    recette4_ = { nb3_, 0, static_cast<std::uint8_t>(o), op, f.inverse };
    const int q = 21 - (i + j + m + n + o);
    if (écart_ == 0 && !peutFinir(valeur4_, q))
        return;
    if (proche(valeur4_))
        Résultat5(valeur4_, [this](std::string& s) { ecrisV4(s); });
    Combine5(q);
}

void Solveur::Combine5(int q)
{
    const std::int64_t V = valeur4_, P = plaques_[q];
    const auto texte = [this, P](char op) {
        return [this, P, op](std::string& s) {
            ecrisV4(s);
            ecrisOperateur(op, s);
            ecrisNombre(P, s);
        };
    };
    if (P != 1 && V != 1 && proche(V * P))
        Résultat6(V * P, texte('*'));
    if (V - P > seuil && proche(V - P))
        Résultat6(V - P, texte('-'));
    if (proche(V + P))
        Résultat6(V + P, texte('+'));
    if (P != 1 && V > P && procheQuotientPlaque(V, q))
        Résultat6(V / P, texte('/'));
}

// ---- Phase B : deux paires disjointes, puis une cinquième et une sixième plaque.

void Solveur::phaseB()
{
    for (int a = 1; a <= nb1_ - 1; ++a) {
        rendLaMain();
        for (int b = a + 1; b <= nb1_; ++b) {
            if (t1_[a].masque & t1_[b].masque)
                continue;
            const std::int64_t X = t1_[a].valeur, Y = t1_[b].valeur;
            // À égalité, c'est Y qui compte pour le plus grand.
            const bool xGrand = X > Y;
            const std::int64_t G = xGrand ? X : Y, p = xGrand ? Y : X;
            if (X != 1 && Y != 1 && G % p == 0)
                entree22(G / p, '/', !xGrand, a, b);
            if (X != Y)
                entree22(G - p, '-', !xGrand, a, b);
            if (X != 1 && Y != 1)
                entree22(X * Y, '*', false, a, b);
            entree22(X + Y, '+', false, a, b);
        }
    }
}

void Solveur::entree22(std::int64_t valeur, char op, bool bDevant, int a, int b)
{
    ++nb22_;
    assureCapacite(t22_, nb22_);
    const auto masque = static_cast<std::uint8_t>(t1_[a].masque | t1_[b].masque);
    t22_[nb22_] = { valeur, a, b, masque, op, bDevant };
    if (proche(valeur)) {
        const int k = nb22_;
        Résultat4(valeur, [this, k](std::string& s) { ecrisT22(k, s); });
    }
    for (int k = 1; k <= 6; ++k) {
        if (masque & bit(k))
            continue;
        Divise22(k);
        Soustrait22(k);
        Multiplie22(k);
        Ajoute22(k);
    }
}

void Solveur::Divise22(int k)
{
    const Forme f = divise(t22_[nb22_].valeur, k);
    if (f.formee)
        valeur221(f, '/', k);
}

void Solveur::Soustrait22(int k)
{
    const Forme f = soustrait(t22_[nb22_].valeur, plaques_[k]);
    if (f.formee)
        valeur221(f, '-', k);
}

void Solveur::Multiplie22(int k)
{
    const std::int64_t V = t22_[nb22_].valeur, P = plaques_[k];
    if (P != 1 && V != 1 && V * P <= plafond)
        valeur221({ V * P, false, true }, '*', k);
}

void Solveur::Ajoute22(int k)
{
    const std::int64_t V = t22_[nb22_].valeur, P = plaques_[k];
    if (V + P <= plafond)
        valeur221({ V + P, false, true }, '+', k);
}

void Solveur::valeur221(Forme f, char op, int k)
{
    valeur221_ = f.valeur;
    recette221_ = { nb22_, 0, static_cast<std::uint8_t>(k), op, f.inverse };
    const int q = 21 - (sommePositions(t22_[nb22_].masque) + k);
    if (écart_ == 0 && !peutFinir(valeur221_, q))
        return;
    if (proche(valeur221_))
        Résultat5(valeur221_, [this](std::string& s) { ecrisV221(s); });
    Divise221(q);
    Soustrait221(q);
    Ajoute221(q);
    Multiplie221(q);
}

namespace {

// Texte d'une étape de clôture : le calcul jusque-là, l'opération, la dernière plaque.
template <class EcrisV> auto texteFermeture(const EcrisV& ecrisV, char op, std::int64_t P)
{
    return [&ecrisV, op, P](std::string& s) {
        ecrisV(s);
        ecrisOperateur(op, s);
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, P).ptr;
        s.append(chiffres, fin);
    };
}

} // namespace

void Solveur::Divise221(int q)
{
    const std::int64_t V = valeur221_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV221(s); };
    if (P != 1 && procheQuotientPlaque(V, q))
        Résultat6(V / P, texteFermeture(ecrisV, '/', P));
}

void Solveur::Soustrait221(int q)
{
    const std::int64_t V = valeur221_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV221(s); };
    if (proche(V - P))
        Résultat6(V - P, texteFermeture(ecrisV, '-', P));
}

void Solveur::Ajoute221(int q)
{
    const std::int64_t V = valeur221_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV221(s); };
    if (proche(V + P))
        Résultat6(V + P, texteFermeture(ecrisV, '+', P));
}

void Solveur::Multiplie221(int q)
{
    const std::int64_t V = valeur221_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV221(s); };
    if (P != 1 && V != 1 && proche(V * P))
        Résultat6(V * P, texteFermeture(ecrisV, '*', P));
}

// ---- Phase C : une paire et une paire de paires.

void Solveur::range(Rangement& r, int nb, const auto& masque, const auto& valeur)
{
    r.debut.fill(0);
    for (int k = 1; k <= nb; ++k)
        ++r.debut[masque(k) + 1];
    for (int m = 1; m <= 64; ++m)
        r.debut[m] += r.debut[m - 1];
    r.indices.resize(nb);
    r.valeurs.resize(nb);
    std::array<std::int32_t, 64> suivant {};
    std::copy_n(r.debut.begin(), 64, suivant.begin());
    for (int k = 1; k <= nb; ++k) {
        const std::int32_t place = suivant[masque(k)]++;
        r.indices[place] = k;
        r.valeurs[place] = valeur(k);
    }
}

template <class EcrisA, class EcrisB>
void Solveur::verifiePaire(
    std::int64_t A, std::int64_t B, const EcrisA& ecrisA, const EcrisB& ecrisB)
{
    // A compte pour le plus grand s'il l'est strictement ; A est écrit en premier dans un
    // produit ou une somme.
    const bool aGrand = A > B;
    const std::int64_t G = aGrand ? A : B, p = aGrand ? B : A;
    const auto grandDevant = [&](char op) {
        return [&, op](std::string& s) {
            if (aGrand)
                ecrisGroupe(ecrisA, op, ecrisB, s);
            else
                ecrisGroupe(ecrisB, op, ecrisA, s);
        };
    };
    const auto aDevant
        = [&](char op) { return [&, op](std::string& s) { ecrisGroupe(ecrisA, op, ecrisB, s); }; };
    if (A != 1 && B != 1 && procheQuotient(G, p))
        Résultat6(G / p, grandDevant('/'));
    if (proche(G - p))
        Résultat6(G - p, grandDevant('-'));
    if (A != 1 && B != 1 && proche(A * B))
        Résultat6(A * B, aDevant('*'));
    if (proche(A + B))
        Résultat6(A + B, aDevant('+'));
}

template <class EcrisB>
void Solveur::pairesFaceAuxQuatreAutres(const Rangement& rang, const EcrisB& ecrisB)
{
    for (int a = 1; a <= nb1_; ++a) {
        rendLaMain();
        // Une entrée disjointe de la paire a occupe exactement les quatre autres plaques.
        const int libre = toutes & ~t1_[a].masque;
        const std::int64_t X = t1_[a].valeur;
        const auto ecrisX = [this, a](std::string& s) { ecrisT1(a, s); };
        const Partenaires justes = partenairesJustes(X);
        for (int r = rang.debut[libre]; r < rang.debut[libre + 1]; ++r) {
            if (écart_ == 0 && !justes.contient(rang.valeurs[r]))
                continue;
            const int b = rang.indices[r];
            verifiePaire(
                rang.valeurs[r], X, [&ecrisB, b](std::string& s) { ecrisB(b, s); }, ecrisX);
        }
    }
}

void Solveur::phaseC()
{
    range(
        rang22_, nb22_, [this](int k) { return t22_[k].masque; },
        [this](int k) { return t22_[k].valeur; });
    pairesFaceAuxQuatreAutres(rang22_, [this](int b, std::string& s) { ecrisT22(b, s); });
}

// ---- Phase D : une paire et une chaîne de trois, puis la sixième plaque.

void Solveur::phaseD()
{
    for (int a = 1; a <= nb1_; ++a) {
        rendLaMain();
        const std::uint8_t masqueA = t1_[a].masque;
        const std::int64_t X = t1_[a].valeur;
        for (int b = 1; b <= nb2_; ++b) {
            if (t2_[b].masque & masqueA)
                continue;
            const std::int64_t Y = t2_[b].valeur;
            // À égalité, c'est X qui compte pour le plus grand.
            const bool yGrand = Y > X;
            const std::int64_t G = yGrand ? Y : X, p = yGrand ? X : Y;
            if (X != 1 && Y != 1 && G % p == 0)
                valeur23(G / p, '/', yGrand, a, b);
            if (X != Y)
                valeur23(G - p, '-', yGrand, a, b);
            if (X != 1 && Y != 1 && X * Y < plafond)
                valeur23(Y * X, '*', true, a, b);
            if (X + Y < plafond)
                valeur23(Y + X, '+', true, a, b);
        }
    }
}

void Solveur::valeur23(std::int64_t valeur, char op, bool bDevant, int a, int b)
{
    valeur23_ = valeur;
    recette23_ = { a, b, 0, op, bDevant };
    const int q = 21 - sommePositions(static_cast<std::uint8_t>(t1_[a].masque | t2_[b].masque));
    if (écart_ == 0 && !peutFinir(valeur, q))
        return;
    if (proche(valeur))
        Résultat5(valeur, [this](std::string& s) { ecrisV23(s); });
    Divise23(q);
    Soustrait23(q);
    Multiplie23(q);
    Ajoute23(q);
}

void Solveur::Divise23(int q)
{
    const std::int64_t V = valeur23_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV23(s); };
    if (P != 1 && procheQuotientPlaque(V, q))
        Résultat6(V / P, texteFermeture(ecrisV, '/', P));
}

void Solveur::Soustrait23(int q)
{
    const std::int64_t V = valeur23_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV23(s); };
    if (proche(V - P))
        Résultat6(V - P, texteFermeture(ecrisV, '-', P));
}

void Solveur::Multiplie23(int q)
{
    const std::int64_t V = valeur23_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV23(s); };
    if (P != 1 && V != 1 && proche(V * P))
        Résultat6(V * P, texteFermeture(ecrisV, '*', P));
}

void Solveur::Ajoute23(int q)
{
    const std::int64_t V = valeur23_, P = plaques_[q];
    const auto ecrisV = [this](std::string& s) { ecrisV23(s); };
    if (proche(V + P))
        Résultat6(V + P, texteFermeture(ecrisV, '+', P));
}

// ---- Phase E : une paire et une chaîne de quatre.

void Solveur::phaseE()
{
    range(
        rang3_, nb3_, [this](int k) { return t3_[k].masque; },
        [this](int k) { return t3_[k].valeur; });
    pairesFaceAuxQuatreAutres(rang3_, [this](int b, std::string& s) { ecrisT3(b, s); });
}

// ---- Phase F : deux chaînes de trois.

void Solveur::phaseF()
{
    range(
        rang2_, nb2_, [this](int k) { return t2_[k].masque; },
        [this](int k) { return t2_[k].valeur; });
    for (int a = 1; a <= nb2_ - 1; ++a) {
        rendLaMain();
        const int libre = toutes & ~t2_[a].masque;
        const std::int64_t X = t2_[a].valeur;
        const auto ecrisX = [this, a](std::string& s) { ecrisT2(a, s); };
        const Partenaires justes = partenairesJustes(X);
        const auto premier = rang2_.indices.begin() + rang2_.debut[libre];
        const auto dernier = rang2_.indices.begin() + rang2_.debut[libre + 1];
        // Seules les chaînes b > a sont essayées, et dans leur ordre.
        for (auto r = std::upper_bound(premier, dernier, a) - rang2_.indices.begin();
             r < rang2_.debut[libre + 1]; ++r) {
            if (écart_ == 0 && !justes.contient(rang2_.valeurs[r]))
                continue;
            const int b = rang2_.indices[r];
            verifiePaire(
                X, rang2_.valeurs[r], ecrisX, [this, b](std::string& s) { ecrisT2(b, s); });
        }
    }
}

// ---- Vérificateurs.

void Solveur::Résultat2()
{
    const int k = nb1_;
    resultat(2, t1_[k].valeur, [this, k](std::string& s) { ecrisT1(k, s); });
}

void Solveur::Résultat3()
{
    const int k = nb2_;
    resultat(3, t2_[k].valeur, [this, k](std::string& s) { ecrisT2(k, s); });
}

template <class Ecris> void Solveur::resultat(int k, std::int64_t v, const Ecris& ecris)
{
    ResultatSolveur& r = *relevé_;
    if (v == cible_) {
        écart_ = 0;
        r.Écart = 0;
        const std::int32_t n = ++r.NbSolutions;
        if (static_cast<std::int64_t>(r.SolutionTexte.size()) <= n
            || static_cast<std::int64_t>(r.SolutionValeur.size()) <= n) {
            r.SolutionTexte.resize(n + 1);
            r.SolutionValeur.resize(n + 1);
        }
        r.SolutionValeur[n] = static_cast<std::int32_t>(v);
        tampon_.clear();
        ecris(tampon_);
        r.SolutionTexte[n] = tampon_;
        // Le moins de plaques l'emporte ; à deux plaques, la dernière trouvée.
        const bool choisie = k == 2 || (k == 6 ? r.PlaquesSolution == 10 : r.PlaquesSolution > k);
        if (choisie) {
            r.SolutionChoisie = n;
            r.PlaquesSolution = static_cast<std::uint8_t>(k);
        }
        return;
    }
    // L'écart se calcule sur 64 bits : un produit à trois plaques peut dépasser 500 000.
    const std::int64_t d = v > cible_ ? v - cible_ : cible_ - v;
    const bool remplace = d < écart_ || (k > 2 && d == écart_ && r.PlaquesProche > k);
    if (!remplace)
        return;
    écart_ = d;
    r.Écart = static_cast<std::int16_t>(d);
    r.SolutionValeur[0] = static_cast<std::int32_t>(v);
    tampon_.clear();
    ecris(tampon_);
    r.SolutionTexte[0] = tampon_;
    r.PlaquesProche = static_cast<std::uint8_t>(k);
}

// ---- Textes, écrits seulement quand on en a besoin.

void Solveur::ecrisNombre(std::int64_t n, std::string& s) const
{
    char chiffres[24];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
    s.append(chiffres, fin);
}

template <class EcrisT, class EcrisG>
void Solveur::ecrisGroupe(const EcrisT& premier, char op, const EcrisG& second, std::string& s)
{
    premier(s);
    ecrisOperateur(op, s);
    s += '(';
    second(s);
    s += ')';
}

void Solveur::ecrisT1(int k, std::string& s) const
{
    const Entree1& e = t1_[k];
    ecrisNombre(plaques_[e.i], s);
    ecrisOperateur(e.op, s);
    ecrisNombre(plaques_[e.j], s);
}

void Solveur::ecrisT2(int k, std::string& s) const
{
    const EntreeChaine& e = t2_[k];
    if (e.inverse) {
        ecrisNombre(plaques_[e.plaque], s);
        ecrisOperateur(e.op, s);
        s += '(';
        ecrisT1(e.parent, s);
        s += ')';
    } else {
        ecrisT1(e.parent, s);
        ecrisOperateur(e.op, s);
        ecrisNombre(plaques_[e.plaque], s);
    }
}

void Solveur::ecrisT3(int k, std::string& s) const
{
    const EntreeChaine& e = t3_[k];
    if (e.inverse) {
        ecrisNombre(plaques_[e.plaque], s);
        ecrisOperateur(e.op, s);
        s += '(';
        ecrisT2(e.parent, s);
        s += ')';
    } else {
        ecrisT2(e.parent, s);
        ecrisOperateur(e.op, s);
        ecrisNombre(plaques_[e.plaque], s);
    }
}

void Solveur::ecrisT22(int k, std::string& s) const
{
    const Entree22& e = t22_[k];
    const int premier = e.bDevant ? e.b : e.a, second = e.bDevant ? e.a : e.b;
    ecrisT1(premier, s);
    ecrisOperateur(e.op, s);
    s += '(';
    ecrisT1(second, s);
    s += ')';
}

void Solveur::ecrisV4(std::string& s) const
{
    const Recette& r = recette4_;
    if (r.inverse) {
        ecrisNombre(plaques_[r.plaque], s);
        ecrisOperateur(r.op, s);
        s += '(';
        ecrisT3(r.parent, s);
        s += ')';
    } else {
        ecrisT3(r.parent, s);
        ecrisOperateur(r.op, s);
        ecrisNombre(plaques_[r.plaque], s);
    }
}

void Solveur::ecrisV221(std::string& s) const
{
    const Recette& r = recette221_;
    if (r.inverse) {
        ecrisNombre(plaques_[r.plaque], s);
        ecrisOperateur(r.op, s);
        s += '(';
        ecrisT22(r.parent, s);
        s += ')';
    } else {
        ecrisT22(r.parent, s);
        ecrisOperateur(r.op, s);
        ecrisNombre(plaques_[r.plaque], s);
    }
}

void Solveur::ecrisV23(std::string& s) const
{
    // parent : la paire (X) ; autre : la chaîne de trois (Y), écrite en premier si « inverse ».
    const Recette& r = recette23_;
    const auto ecrisX = [this, &r](std::string& t) { ecrisT1(r.parent, t); };
    const auto ecrisY = [this, &r](std::string& t) { ecrisT2(r.autre, t); };
    if (r.inverse)
        ecrisGroupe(ecrisY, r.op, ecrisX, s);
    else
        ecrisGroupe(ecrisX, r.op, ecrisY, s);
}

// ---- Lecture des tables.

std::string Solveur::Calcul1(int k) const
{
    std::string s;
    ecrisT1(k, s);
    return s;
}

std::string Solveur::Calcul2(int k) const
{
    std::string s;
    ecrisT2(k, s);
    return s;
}

std::string Solveur::Calcul3(int k) const
{
    std::string s;
    ecrisT3(k, s);
    return s;
}

std::string Solveur::Calcul22(int k) const
{
    std::string s;
    ecrisT22(k, s);
    return s;
}

std::string Solveur::Calcul4() const
{
    std::string s;
    ecrisV4(s);
    return s;
}

std::string Solveur::Calcul221() const
{
    std::string s;
    ecrisV221(s);
    return s;
}

std::string Solveur::Calcul23() const
{
    std::string s;
    ecrisV23(s);
    return s;
}

std::array<int, 2> Solveur::Indice1(int k) const
{
    return { t1_[k].i, t1_[k].j };
}

std::array<int, 3> Solveur::Indice2(int k) const
{
    const auto [i, j] = Indice1(t2_[k].parent);
    return { i, j, t2_[k].plaque };
}

std::array<int, 4> Solveur::Indice3(int k) const
{
    const auto [i, j, m] = Indice2(t3_[k].parent);
    return { i, j, m, t3_[k].plaque };
}

std::array<int, 4> Solveur::Indice22(int k) const
{
    const auto [a1, a2] = Indice1(t22_[k].a);
    const auto [b1, b2] = Indice1(t22_[k].b);
    return { a1, a2, b1, b2 };
}

} // namespace RechercheChiffres
