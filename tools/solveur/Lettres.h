// Sous-commande « lettres » du solveur en ligne de commande : les mots d'un tirage de
// lettres, dans l'ordre du jeu.
#pragma once

#include "RechercheMots.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Le dictionnaire du jeu chargé et prêt pour la recherche des mots.
struct DicoCharge {
    Dictionnaire::TableDico Dico;
    RechercheMots::BornesBlocs BlocDébut {};
    RechercheMots::BornesBlocs BlocFin {};
};
// Charge Dico.txt depuis `dossier` ; en cas de faute, la dit sur `erreurs` après `prefixe`
// et rend faux.
bool chargeDico(const std::filesystem::path& dossier, DicoCharge& d, std::ostream& erreurs,
    std::string_view prefixe);

// Le travail de la sous-commande, sans rien du processus : `arguments` sont ceux qui suivent
// « lettres », `dossier` celui où chercher Dico.txt. Rend 0 si tout s'est bien passé, 1 si
// un tirage était fautif (les autres ont eu leur réponse), 2 si l'appel l'était ou si le
// dictionnaire ne se charge pas.
int modeLettres(const std::vector<std::string>& arguments, const std::filesystem::path& dossier,
    std::istream& entree, std::ostream& sortie, std::ostream& erreurs);

// Lance la sous-commande avec ses arguments (sans le nom du programme ni « lettres »),
// avec le Dico.txt posé à côté de l'exécutable.
int lanceLettres(int argc, char** argv);

// Explique l'emploi de la sous-commande.
void aideLettres(std::ostream& sortie);
