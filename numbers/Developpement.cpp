// Développement d'une solution du jeu de chiffres : lecture du texte en lignes de calcul.
#include "Developpement.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace Developpement {

namespace {

// Le tableau des solutions a cinq lignes et le texte d'une solution au plus trois groupes.
constexpr int maxLignes = 5;
constexpr int maxGroupes = 3;
// Au-delà, un nombre n'est pas celui d'une plaque ou d'un calcul du jeu.
constexpr std::int64_t plusGrandNombre = 1'000'000'000'000'000;

std::optional<std::int64_t> calcule(std::int64_t a, char op, std::int64_t b)
{
    std::int64_t r = 0;
    switch (op) {
    case '+':
        if (__builtin_add_overflow(a, b, &r))
            return std::nullopt;
        return r;
    case '-':
        if (__builtin_sub_overflow(a, b, &r))
            return std::nullopt;
        return r;
    case '*':
        if (__builtin_mul_overflow(a, b, &r))
            return std::nullopt;
        return r;
    case '/': {
        // Le plus petit entier divisé par −1 déborde (et fait tomber le processeur).
        if (b == 0 || (a == std::numeric_limits<std::int64_t>::min() && b == -1))
            return std::nullopt;
        // Arrondi au plus proche, la demie s'éloignant de zéro ; le solveur ne divise
        // de toute façon que juste. Le reste se compare en valeurs absolues non signées :
        // doubler un grand reste déborderait.
        const std::int64_t q = a / b, reste = a % b;
        const auto grandeur = [](std::int64_t v) {
            return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        };
        if (grandeur(reste) >= grandeur(b) - grandeur(reste))
            return (a < 0) == (b < 0) ? q + 1 : q - 1;
        return q;
    }
    default:
        return std::nullopt;
    }
}

class Lecture {
public:
    explicit Lecture(std::string_view texte)
        : texte_(texte)
    {
    }

    std::optional<std::vector<LigneSolution>> lis()
    {
        if (!trouveGroupes())
            return std::nullopt;
        for (int g = nbGroupes_; g >= 1; --g) {
            const auto valeur = lisChaine(ouverture_[g] + 1, fermeture_[g]);
            if (!valeur)
                return std::nullopt;
            valeurGroupe_[g] = *valeur;
            developpe_[g] = true;
        }
        if (!lisChaine(0, texte_.size()))
            return std::nullopt;
        return std::move(lignes_);
    }

private:
    // Un « ( » ouvre le groupe suivant et devient le groupe courant ; un « ) » ferme le groupe
    // courant et revient au précédent par son numéro.
    bool trouveGroupes()
    {
        int profondeur = 0;
        for (std::size_t p = 0; p < texte_.size(); ++p) {
            if (texte_[p] == '(') {
                if (++nbGroupes_ > maxGroupes)
                    return false;
                ouverture_[nbGroupes_] = p;
                profondeur = nbGroupes_;
            } else if (texte_[p] == ')') {
                if (profondeur < 1 || fermeture_[profondeur] != 0)
                    return false;
                fermeture_[profondeur] = p;
                --profondeur;
            }
        }
        for (int g = 1; g <= nbGroupes_; ++g) {
            if (fermeture_[g] <= ouverture_[g])
                return false;
        }
        return true;
    }

    // Lit la chaîne entre debut et fin (exclu) et rend sa valeur : le résultat de sa dernière
    // ligne, ou son seul nombre.
    std::optional<std::int64_t> lisChaine(std::size_t debut, std::size_t fin)
    {
        int nombres = 0;
        int lignesDeLaChaine = 0;
        char operateur = 0;
        std::int64_t valeur = 0;

        const auto stocke = [&](std::int64_t nombre) {
            operandes_.push_back(nombre);
            if (++nombres == 1) {
                valeur = nombre;
                return true;
            }
            if (operateur == 0 || static_cast<int>(lignes_.size()) >= maxLignes)
                return false;
            const std::int64_t gauche = operandes_[operandes_.size() - 2];
            const auto resultat = calcule(gauche, operateur, nombre);
            if (!resultat)
                return false;
            lignes_.push_back({ gauche, operateur, nombre, *resultat });
            valeur = *resultat;
            ++lignesDeLaChaine;
            operateur = 0;
            return true;
        };

        for (std::size_t p = debut; p < fin; ++p) {
            const char c = texte_[p];
            if (c >= '0' && c <= '9') {
                std::int64_t nombre = 0;
                for (; p < fin && texte_[p] >= '0' && texte_[p] <= '9'; ++p) {
                    nombre = nombre * 10 + (texte_[p] - '0');
                    if (nombre > plusGrandNombre)
                        return std::nullopt;
                }
                --p;
                if (!stocke(nombre))
                    return std::nullopt;
            } else if (c == '(') {
                const int g = groupeOuvertA(p);
                if (g == 0 || !developpe_[g] || !stocke(valeurGroupe_[g]))
                    return std::nullopt;
                p = fermeture_[g];
            } else if (c == '+' || c == '-' || c == '*' || c == '/') {
                if (nombres == 0 || operateur != 0)
                    return std::nullopt;
                // Le résultat de la ligne précédente devient l'opérande gauche de la suivante.
                if (lignesDeLaChaine > 0)
                    operandes_.push_back(valeur);
                operateur = c;
            } else if (c != ' ') {
                return std::nullopt;
            }
        }
        if (nombres == 0 || operateur != 0)
            return std::nullopt;
        return valeur;
    }

    int groupeOuvertA(std::size_t p) const
    {
        for (int g = 1; g <= nbGroupes_; ++g) {
            if (ouverture_[g] == p)
                return g;
        }
        return 0;
    }

    std::string_view texte_;
    int nbGroupes_ = 0;
    std::array<std::size_t, maxGroupes + 1> ouverture_ {};
    std::array<std::size_t, maxGroupes + 1> fermeture_ {};
    std::array<std::int64_t, maxGroupes + 1> valeurGroupe_ {};
    std::array<bool, maxGroupes + 1> developpe_ {};
    std::vector<std::int64_t> operandes_;
    std::vector<LigneSolution> lignes_;
};

} // namespace

std::optional<std::vector<LigneSolution>> developpe(std::string_view texte)
{
    return Lecture(texte).lis();
}

} // namespace Developpement
