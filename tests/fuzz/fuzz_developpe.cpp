// Le développement d'un texte de solution, sur n'importe quel texte : jamais de plantage ni
// de calcul qui déborde, et des lignes qui disent vrai.
#include "Developpement.h"
#include "Exige.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto lignes = Developpement::developpe(texte);
    if (!lignes)
        return 0;
    exige(!lignes->empty() || texte.find_first_of("+-*/") == std::string_view::npos,
        "un opérateur sans ligne");
    exige(lignes->size() <= 5, "plus de cinq lignes");
    for (const Developpement::LigneSolution& l : *lignes) {
        std::int64_t attendu = 0;
        switch (l.opérateur) {
        case '+':
            exige(!__builtin_add_overflow(l.gauche, l.droite, &attendu), "somme qui déborde");
            break;
        case '-':
            exige(!__builtin_sub_overflow(l.gauche, l.droite, &attendu), "différence qui déborde");
            break;
        case '*':
            exige(!__builtin_mul_overflow(l.gauche, l.droite, &attendu), "produit qui déborde");
            break;
        case '/':
            exige(l.droite != 0, "division par zéro");
            // Le quotient arrondi est à moins d'une unité du quotient exact.
            exige(std::abs(static_cast<long double>(l.résultat)
                      - static_cast<long double>(l.gauche) / static_cast<long double>(l.droite))
                    <= 0.5L + 1e-6L * std::abs(static_cast<long double>(l.résultat)),
                "quotient mal arrondi");
            continue;
        default:
            exige(false, "opérateur inconnu");
        }
        exige(l.résultat == attendu, "résultat faux");
    }
    return 0;
}
