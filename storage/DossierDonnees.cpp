// Le dossier des données, à côté du programme ou à sa place installée.
#include "DossierDonnees.h"

#include <system_error>

namespace DossierDonnees {

std::filesystem::path dossierDonnees(const std::filesystem::path& dossierProgramme)
{
    // La construction copie les données à côté des programmes : l'arbre se lance tel quel.
    // Un Dico.txt abîmé à côté du programme (un dossier, un lien cassé ou qui boucle) le
    // désigne aussi : c'est lui que le message d'erreur doit nommer, là où il est.
    std::error_code ec;
    const auto etat = std::filesystem::symlink_status(dossierProgramme / "Dico.txt", ec);
    if (!ec && std::filesystem::exists(etat))
        return dossierProgramme;
    // Installés, les programmes sont dans bin/ et les données dans share/quarnel/ : le
    // chemin de l'un à l'autre ne dépend pas du préfixe choisi à l'installation.
    return (dossierProgramme / QUARNEL_DONNEES_DEPUIS_BIN).lexically_normal();
}

std::filesystem::path dossierDonneesDuProgramme()
{
    // /proc/self/exe désigne le fichier du programme, liens symboliques résolus.
    std::error_code ec;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", ec);
    return dossierDonnees(ec ? std::filesystem::path(".") : programme.parent_path());
}

} // namespace DossierDonnees
