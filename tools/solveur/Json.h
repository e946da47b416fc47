// L'écriture JSON commune aux sous-commandes du solveur.
#pragma once

#include <string>
#include <string_view>

namespace Json {

// Ajoute le texte à s comme chaîne JSON : guillemets, barres obliques inverses et
// caractères de contrôle échappés ; l'UTF-8 passe tel quel.
void ecrisChaineJson(std::string_view texte, std::string& s);

} // namespace Json
