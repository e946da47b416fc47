// Sous-commande « definition » du solveur en ligne de commande : l'article du Littré d'un
// mot, en texte brut.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// Le travail de la sous-commande, sans rien du processus : `arguments` sont ceux qui suivent
// « definition », `prefixeLittre` celui des fichiers du dictionnaire, `dossier` celui où
// chercher lemmes.txt. Rend 0 si l'article est écrit, 1 si le mot n'a pas d'article ou si le
// Littré n'est pas là, 2 si l'appel était fautif.
int modeDefinition(const std::vector<std::string>& arguments, const std::string& prefixeLittre,
    const std::filesystem::path& dossier, std::ostream& sortie, std::ostream& erreurs);

// Lance la sous-commande avec ses arguments (sans le nom du programme ni « definition ») :
// le Littré de QUARNEL_LITTRE ou du paquet Debian, lemmes.txt à côté de l'exécutable.
int lanceDefinition(int argc, char** argv);

// Explique l'emploi de la sous-commande.
void aideDefinition(std::ostream& sortie);
