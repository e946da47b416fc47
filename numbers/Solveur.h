// Solveur du jeu de chiffres : tables de travail, relevé des solutions et recherche exhaustive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace RechercheChiffres {

// Relevé du solveur : ce que l'affichage des solutions, la saisie du joueur et les points
// lisent après la recherche. La case 0 garde le résultat le plus proche tant qu'aucune
// solution exacte n'existe ; les cases 1 à NbSolutions gardent les solutions exactes dans
// l'ordre où la recherche les a rencontrées, doublons compris.
struct ResultatSolveur {
    ResultatSolveur();

    // Remise à zéro avant chaque tirage ; la recherche elle-même ne touche que Écart.
    void remetAZero();

    std::int16_t Écart = 1000;
    // Sans plafond : un tirage peut enregistrer plus de 16 000 solutions.
    std::int32_t NbSolutions = 0;
    std::vector<std::int32_t> SolutionValeur;
    std::vector<std::string> SolutionTexte;
    std::int32_t SolutionChoisie = 0;
    std::uint8_t PlaquesSolution = 10;
    std::uint8_t PlaquesProche = 10;
};

// Ce que la recherche demande à la fenêtre pendant qu'elle tourne.
class SuiviRecherche {
public:
    virtual ~SuiviRecherche() = default;
    // La plaque à cette position (1 à 6) est triée : la montrer avec son « Clic ».
    virtual void montrePlaque(int position) = 0;
    // Laisser la fenêtre traiter ses événements en attente.
    virtual void rendLaMain() = 0;
};

// La recherche exhaustive d'un tirage. Les tables de travail restent lisibles après la
// recherche, jusqu'à la suivante ; leurs entrées sont numérotées à partir de 1.
class Solveur {
public:
    Solveur();

    // Trie Plaques(1..6) en ordre décroissant, les montre une à une et cherche tous les calculs
    // qui atteignent Cible. Remplit `relevé`, qu'il faut avoir remis à zéro avant le tirage.
    // Les plaques sont celles de la réserve (de 1 à 100).
    void ChiffresCherche(std::array<std::int32_t, 7>& Plaques, std::int16_t Cible,
        ResultatSolveur& relevé, SuiviRecherche* suivi = nullptr);

    // Entrées à deux plaques.
    int Nb1() const { return nb1_; }
    std::int64_t Valeur1(int k) const { return t1_[k].valeur; }
    std::string Calcul1(int k) const;
    std::array<int, 2> Indice1(int k) const;
    // Chaînes à trois plaques.
    int Nb2() const { return nb2_; }
    std::int64_t Valeur2(int k) const { return t2_[k].valeur; }
    std::string Calcul2(int k) const;
    std::array<int, 3> Indice2(int k) const;
    // Chaînes à quatre plaques.
    int Nb3() const { return nb3_; }
    std::int64_t Valeur3(int k) const { return t3_[k].valeur; }
    std::string Calcul3(int k) const;
    std::array<int, 4> Indice3(int k) const;
    // Paires de paires.
    int Nb22() const { return nb22_; }
    std::int64_t Valeur22(int k) const { return t22_[k].valeur; }
    std::string Calcul22(int k) const;
    std::array<int, 4> Indice22(int k) const;
    // Dernières valeurs de travail formées (chaîne à cinq plaques, paire de paires et cinquième
    // plaque, paire et chaîne de trois).
    std::int64_t Valeur4() const { return valeur4_; }
    std::string Calcul4() const;
    std::int64_t Valeur221() const { return valeur221_; }
    std::string Calcul221() const;
    std::int64_t Valeur23() const { return valeur23_; }
    std::string Calcul23() const;

private:
    // Une entrée ne garde pas son texte : elle garde de quoi l'écrire (l'entrée dont elle
    // part, l'opération, la plaque ajoutée), car seuls les calculs retenus ont besoin du leur.
    struct Entree1 {
        std::int64_t valeur;
        std::uint8_t masque;
        std::uint8_t i, j;
        char op;
    };
    struct EntreeChaine {
        std::int64_t valeur;
        std::int32_t parent;
        std::uint8_t masque;
        std::uint8_t plaque;
        char op;
        bool inverse; // « P op (T) » au lieu de « T op P »
    };
    struct Entree22 {
        std::int64_t valeur;
        std::int32_t a, b;
        std::uint8_t masque;
        char op;
        bool bDevant; // le texte de b vient en premier
    };
    struct Recette {
        std::int32_t parent = 0;
        std::int32_t autre = 0;
        std::uint8_t plaque = 0;
        char op = '+';
        bool inverse = false;
    };
    struct Forme {
        std::int64_t valeur = 0;
        bool inverse = false;
        bool formee = false;
    };
    // Une table rangée par ensemble de plaques, dans l'ordre des entrées, pour ne parcourir
    // que les partenaires disjoints sans changer l'ordre des essais.
    struct Rangement {
        std::array<std::int32_t, 65> debut {};
        std::vector<std::int32_t> indices;
        std::vector<std::int64_t> valeurs;
    };

    Forme divise(std::int64_t V, int q) const;
    static Forme soustrait(std::int64_t V, std::int64_t P);
    static Forme multiplie(std::int64_t V, std::int64_t P);
    static Forme ajoute(std::int64_t V, std::int64_t P);

    bool proche(std::int64_t valeur) const
    {
        const std::int64_t d = valeur > cible_ ? valeur - cible_ : cible_ - valeur;
        return d <= écart_;
    }
    bool procheQuotient(std::int64_t grand, std::int64_t petit) const;
    bool procheQuotientPlaque(std::int64_t V, int q) const;
    bool multipleDePlaque(std::int64_t n, int q) const;
    struct Partenaires {
        std::array<std::int64_t, 6> v;
        bool contient(std::int64_t y) const
        {
            return (y == v[0]) | (y == v[1]) | (y == v[2]) | (y == v[3]) | (y == v[4])
                | (y == v[5]);
        }
    };
    bool peutFinir(std::int64_t V, int q) const;
    Partenaires partenairesJustes(std::int64_t X) const;
    void rendLaMain() const
    {
        if (suivi_)
            suivi_->rendLaMain();
    }

    // Étape 1 et la chaîne qui en part.
    void Divise1(int i, int j);
    void Multiplie1(int i, int j);
    void Soustrait1(int i, int j);
    void Ajoute1(int i, int j);
    void entree1(std::int64_t valeur, char op, int i, int j);
    void Divise2(int i, int j, int m);
    void Soustrait2(int i, int j, int m);
    void Ajoute2(int i, int j, int m);
    void Multiplie2(int i, int j, int m);
    void entree2(Forme f, char op, int i, int j, int m);
    void Divise3(int i, int j, int m, int n);
    void Soustrait3(int i, int j, int m, int n);
    void Ajoute3(int i, int j, int m, int n);
    void Multiplie3(int i, int j, int m, int n);
    void entree3(Forme f, char op, int i, int j, int m, int n);
    void Divise4(int i, int j, int m, int n, int o);
    void Soustrait4(int i, int j, int m, int n, int o);
    void Ajoute4(int i, int j, int m, int n, int o);
    void Multiplie4(int i, int j, int m, int n, int o);
    void valeur4(Forme f, char op, int i, int j, int m, int n, int o);
    void Combine5(int q);

    // Phases qui joignent des résultats partiels sur des plaques disjointes.
    void phaseB();
    void phaseC();
    void phaseD();
    void phaseE();
    void phaseF();
    void entree22(std::int64_t valeur, char op, bool bDevant, int a, int b);
    void Divise22(int k);
    void Soustrait22(int k);
    void Multiplie22(int k);
    void Ajoute22(int k);
    void valeur221(Forme f, char op, int k);
    void Divise221(int q);
    void Soustrait221(int q);
    void Ajoute221(int q);
    void Multiplie221(int q);
    void valeur23(std::int64_t valeur, char op, bool bDevant, int a, int b);
    void Divise23(int q);
    void Soustrait23(int q);
    void Multiplie23(int q);
    void Ajoute23(int q);
    template <class EcrisA, class EcrisB>
    void verifiePaire(std::int64_t A, std::int64_t B, const EcrisA& ecrisA, const EcrisB& ecrisB);
    static void range(Rangement& r, int nb, const auto& masque, const auto& valeur);
    // Phases C et E : chaque paire face aux entrées rangées qui prennent les quatre autres plaques.
    template <class EcrisB>
    void pairesFaceAuxQuatreAutres(const Rangement& rang, const EcrisB& ecrisB);

    // Vérificateurs, nommés d'après le nombre de plaques du candidat.
    void Résultat2();
    void Résultat3();
    template <class Ecris> void Résultat4(std::int64_t v, const Ecris& ecris)
    {
        resultat(4, v, ecris);
    }
    template <class Ecris> void Résultat5(std::int64_t v, const Ecris& ecris)
    {
        resultat(5, v, ecris);
    }
    template <class Ecris> void Résultat6(std::int64_t v, const Ecris& ecris)
    {
        resultat(6, v, ecris);
    }
    template <class Ecris> void resultat(int k, std::int64_t v, const Ecris& ecris);

    // Écriture des textes à la demande.
    void ecrisT1(int k, std::string& s) const;
    void ecrisT2(int k, std::string& s) const;
    void ecrisT3(int k, std::string& s) const;
    void ecrisT22(int k, std::string& s) const;
    void ecrisV4(std::string& s) const;
    void ecrisV221(std::string& s) const;
    void ecrisV23(std::string& s) const;
    void ecrisNombre(std::int64_t n, std::string& s) const;
    template <class EcrisT, class EcrisG>
    static void ecrisGroupe(const EcrisT& premier, char op, const EcrisG& second, std::string& s);

    std::array<std::int64_t, 7> plaques_ {};
    std::array<std::uint64_t, 7> inverses_ {};
    std::array<std::array<std::int64_t, 5>, 7> justeAvant_ {};
    std::int64_t cible_ = 0;
    std::int64_t écart_ = 1000;
    ResultatSolveur* relevé_ = nullptr;
    SuiviRecherche* suivi_ = nullptr;
    std::string tampon_;

    int nb1_ = 0, nb2_ = 0, nb3_ = 0, nb22_ = 0;
    std::vector<Entree1> t1_;
    std::vector<EntreeChaine> t2_;
    std::vector<EntreeChaine> t3_;
    std::vector<Entree22> t22_;
    std::int64_t valeur4_ = 0, valeur221_ = 0, valeur23_ = 0;
    Recette recette4_, recette221_, recette23_;
    Rangement rang2_, rang3_, rang22_;
};

} // namespace RechercheChiffres
