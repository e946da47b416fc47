# Joué à l'installation (« cmake --install », cpack) : le fichier du bureau est installé avec,
# pour Exec, le chemin complet du jeu sous le préfixe de cette installation. Le menu lance
# ainsi le jeu installé avec lui, même dans une session dont le PATH n'a pas games/ (celui
# de root, celui d'une session ouverte par systemd).
# Attend QUARNEL_BUREAU (le fichier source, où Exec ne nomme que « quarnel »),
# QUARNEL_BUREAU_COPIE (où écrire la copie), QUARNEL_DOSSIER_PROGRAMMES et
# QUARNEL_DOSSIER_APPLICATIONS (relatifs au préfixe).
set(jeu "${CMAKE_INSTALL_PREFIX}/${QUARNEL_DOSSIER_PROGRAMMES}/quarnel")
if(NOT jeu MATCHES "^[A-Za-z0-9_./+,:@=-]+$")
    # Un chemin à blancs ou à caractères réservés s'écrit entre guillemets, où « " », « ` »,
    # « $ » et « \ » s'échappent d'une barre oblique inverse ; puis, la valeur d'Exec étant
    # une chaîne, chaque barre oblique inverse est doublée et « % » aussi.
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" jeu "${jeu}")
    string(REPLACE "\\" "\\\\" jeu "${jeu}")
    string(REPLACE "%" "%%" jeu "${jeu}")
    set(jeu "\"${jeu}\"")
endif()

file(READ "${QUARNEL_BUREAU}" texte)
string(REGEX REPLACE "(^|\n)Exec=quarnel\n" "\\1Exec=${jeu}\n" installe "${texte}")
if(installe STREQUAL texte)
    message(FATAL_ERROR "${QUARNEL_BUREAU} : aucune ligne « Exec=quarnel » à compléter")
endif()
file(WRITE "${QUARNEL_BUREAU_COPIE}" "${installe}")
cmake_path(ABSOLUTE_PATH QUARNEL_DOSSIER_APPLICATIONS BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
file(INSTALL DESTINATION "${QUARNEL_DOSSIER_APPLICATIONS}" TYPE FILE
    FILES "${QUARNEL_BUREAU_COPIE}")
