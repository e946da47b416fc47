// Le défi du jour : les mêmes quatre tours pour tous les joueurs d'une date (lettres,
// chiffres, lettres, chiffres), tirés de la date seule. Le générateur est écrit ici en
// entier (SplitMix64 et notre propre passage à un entier borné), jamais pris aux
// distributions de la bibliothèque standard, qui diffèrent d'une implémentation à l'autre :
// une date donne le même défi sur toute machine. Les tirages suivent les règles du jeu : le
// sac des lettres et la réserve des plaques, tuile par tuile, sans remise.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DefiDuJour {

struct Date {
    int an = 2000;
    int mois = 1;
    int jour = 1;
    bool operator==(const Date&) const = default;
};

// « AAAA-MM-JJ », une date du calendrier de 2000 à 9999 ; sinon rien, et la raison.
std::optional<Date> lisDate(std::string_view texte, std::string& erreur);
// La date écrite « AAAA-MM-JJ » : la clé du défi dans l'historique.
std::string cle(const Date& date);
// Le jour suivant, pour compter les séries de jours.
Date lendemain(const Date& date);

// SplitMix64 : un état de 64 bits, une suite fixée par sa graine.
class Generateur {
public:
    explicit Generateur(std::uint64_t graine)
        : etat_(graine)
    {
    }
    std::uint64_t suivant();
    // Un entier uniforme dans [0, n), n > 0 : les tirages qui tomberaient dans le reste
    // inégal de 2^64 par n sont refaits, si bien qu'aucune valeur n'est favorisée.
    std::uint32_t sous(std::uint32_t n);

private:
    std::uint64_t etat_;
};

// La graine d'une date : le nombre de jours depuis le 1er janvier 2000 mêlé à une
// constante du jeu.
std::uint64_t graine(const Date& date);

struct Tour {
    bool lettres = true;
    // Lettres : les neuf lettres en capitales, et les tuiles du sac qui les portent.
    std::string tirage;
    std::array<int, 9> tuiles {};
    // Chiffres : les six plaques dans l'ordre de sortie, et la cible.
    std::array<int, 6> plaques {};
    int cible = 0;
};

// Les jours d'affilée, jusqu'à `aujourdhui` compris, où le défi a été joué : 0 si
// aujourd'hui ne l'est pas.
int serie(const std::vector<Date>& joursJoues, const Date& aujourdhui);

// Les points d'un tour du défi, pour le résultat et son partage.
struct Points {
    int joueur = 0;
    int ordinateur = 0;
};

// Le texte à partager : la date, le total face à l'ordinateur, un rond par tour (plein :
// aussi bien ou mieux que l'ordinateur, à moitié : moins bien, vide : aucun point) et la
// série ; ni lettre ni nombre d'un tirage, pour ne rien dévoiler à qui ne l'a pas joué.
std::string partage(const Date& date, const std::vector<Points>& tours, int serie);

// Les quatre tours du défi de cette date. Un tour de lettres compte trois, quatre ou cinq
// voyelles (une chance sur quatre, deux, une), à des places tirées elles aussi.
std::array<Tour, 4> tours(const Date& date);

} // namespace DefiDuJour
