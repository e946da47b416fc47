// Où le jeu et le solveur trouvent leurs données : Dico.txt, bruitages, pages.
#pragma once

#include <filesystem>

namespace DossierDonnees {

// Le dossier des données d'un programme posé dans « dossierProgramme » : ce dossier même
// s'il contient Dico.txt, même abîmé (arbre de construction), sinon le dossier partagé de
// l'installation (share/quarnel/), pris relativement au programme. Sans données ni ici ni
// là, c'est le dossier installé qui est rendu : c'est lui que nomme le message d'erreur.
std::filesystem::path dossierDonnees(const std::filesystem::path& dossierProgramme);

// Le même, pour le programme en cours d'exécution.
std::filesystem::path dossierDonneesDuProgramme();

} // namespace DossierDonnees
