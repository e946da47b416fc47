# L'installation sous un préfixe choisi au dernier moment (« cmake --install --prefix »),
# différent de celui de la configuration : tout doit atterrir sous ce préfixe, et les
# programmes installés doivent y trouver leurs données.
# Emploi : cmake -DCONSTRUCTION=<arbre> -DPREFIXE=<dossier jetable> -P installation.cmake
foreach(variable CONSTRUCTION PREFIXE)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} manque")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIXE})
set(ENV{DESTDIR} "")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${PREFIXE}
    OUTPUT_VARIABLE journal ERROR_VARIABLE journal RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install a échoué :\n${journal}")
endif()

# Rien hors du préfixe : c'était la faute des liens écrits sous le préfixe de configuration.
file(STRINGS ${CONSTRUCTION}/install_manifest.txt installes)
foreach(fichier ${installes})
    string(FIND "${fichier}" "${PREFIXE}/" debut)
    if(NOT debut EQUAL 0)
        message(FATAL_ERROR "installé hors du préfixe : ${fichier}")
    endif()
endforeach()

foreach(attendu games/quarnel games/quarnel-solveur share/quarnel/Dico.txt share/quarnel/Clic.wav
        share/applications/org.quarnel.Quarnel.desktop
        share/metainfo/org.quarnel.Quarnel.metainfo.xml
        share/icons/hicolor/256x256/apps/quarnel.png
        share/man/man6/quarnel.6.gz share/man/man6/quarnel-solveur.6.gz
        share/doc/quarnel/copyright share/doc/quarnel/changelog.gz)
    if(NOT EXISTS ${PREFIXE}/${attendu})
        message(FATAL_ERROR "${PREFIXE}/${attendu} manque")
    endif()
endforeach()
# Les programmes seuls dans games/, la place des jeux : aucune donnée à côté d'eux, pour
# qu'ils aillent bien chercher la place installée ; rien dans bin/.
file(GLOB dansJeux RELATIVE ${PREFIXE}/games ${PREFIXE}/games/*)
list(SORT dansJeux)
if(NOT dansJeux STREQUAL "quarnel;quarnel-solveur")
    message(FATAL_ERROR "games/ devrait ne tenir que les deux programmes : ${dansJeux}")
endif()
if(EXISTS ${PREFIXE}/bin)
    message(FATAL_ERROR "bin/ ne devrait pas exister : les programmes sont dans games/")
endif()

# Le menu lance le jeu installé sous ce préfixe, pas sous celui de la configuration.
file(STRINGS ${PREFIXE}/share/applications/org.quarnel.Quarnel.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIXE}/games/quarnel")
    message(FATAL_ERROR "le menu lance « ${exec} » au lieu de ${PREFIXE}/games/quarnel")
endif()

# Le solveur installé, lancé d'ailleurs, lit le Dico.txt de share/quarnel/.
execute_process(COMMAND ${PREFIXE}/games/quarnel-solveur lettres MASCARADE
    WORKING_DIRECTORY /
    OUTPUT_VARIABLE mots ERROR_VARIABLE erreurs RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT mots MATCHES "^camarades\nmascarade\n")
    message(FATAL_ERROR "le solveur installé a rendu ${code} :\n${mots}${erreurs}")
endif()

file(REMOVE_RECURSE ${PREFIXE})
