// Ce que les sous-commandes du solveur partagent pour parler : citer sans danger ce que
// l'utilisateur a donné, et savoir qu'une écriture a échoué.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace SortieSolveur {

// Le texte tel qu'un message d'erreur peut le citer : octets nuls, de contrôle ou hors
// UTF-8 écrits \xNN, et coupé au-delà de quelques dizaines de caractères.
std::string cite(std::string_view texte);

// Écrit et vide le flux ; en cas d'échec (disque plein, lecteur parti), le dit une fois
// sur `erreurs` et rend faux : il faut alors s'arrêter.
bool ecrisTout(
    std::ostream& sortie, std::string_view texte, std::ostream& erreurs, std::string_view prefixe);

// Écrit l'aide demandée sur la sortie, comme une réponse ; rend le statut du programme :
// 0, ou 1 quand l'écriture a échoué (et l'a dit sur `erreurs`).
int ecrisAide(std::ostream& sortie, void (*aide)(std::ostream&), std::ostream& erreurs,
    std::string_view prefixe);

// Une sous-commande qui résout des tirages : celui des arguments, ou un par ligne de
// l'entrée (les lignes blanches sautées, fin de ligne DOS comprise, dernière ligne sans
// retour lue aussi).
struct Lot {
    std::ostream& sortie;
    std::ostream& erreurs;
    std::string_view prefixe;
    bool json = false;
    // La réponse à un tirage, ou rien et la faute dans `erreur`.
    std::function<std::optional<std::string>(std::string_view tirage, std::string& erreur)> resous;
};

// Résout `arguments` s'il est donné, sinon chaque ligne de `entree` ; une ligne vide
// sépare deux réponses en clair. Une faute est dite avec son origine (« arguments »,
// « ligne N ») et le lot continue ; une écriture ratée l'arrête. Rend le statut du
// programme : 0, ou 1 s'il y a eu une faute ou une écriture ratée.
int traiteLot(const Lot& lot, const std::optional<std::string>& arguments, std::istream& entree);

} // namespace SortieSolveur
