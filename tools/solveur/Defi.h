// Sous-commande « defi » du solveur : les quatre tirages du défi d'une date, et les
// réponses de l'ordinateur.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// `arguments` suivent « defi » ; `dossier` est celui où chercher Dico.txt (pour
// --solutions). Rend 0, ou 2 pour un appel fautif.
int modeDefi(const std::vector<std::string>& arguments, const std::filesystem::path& dossier,
    std::ostream& sortie, std::ostream& erreurs);
int lanceDefi(int argc, char** argv);
void aideDefi(std::ostream& sortie);
