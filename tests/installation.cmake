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

foreach(attendu bin/quarnel bin/quarnel-solveur share/quarnel/Dico.txt share/quarnel/Clic.wav
        share/applications/org.quarnel.Quarnel.desktop
        share/metainfo/org.quarnel.Quarnel.metainfo.xml
        share/icons/hicolor/256x256/apps/quarnel.png)
    if(NOT EXISTS ${PREFIXE}/${attendu})
        message(FATAL_ERROR "${PREFIXE}/${attendu} manque")
    endif()
endforeach()
# Les programmes seuls dans bin/ : aucune donnée à côté d'eux, pour qu'ils aillent bien
# chercher la place installée.
file(GLOB dansBin RELATIVE ${PREFIXE}/bin ${PREFIXE}/bin/*)
list(SORT dansBin)
if(NOT dansBin STREQUAL "quarnel;quarnel-solveur")
    message(FATAL_ERROR "bin/ devrait ne tenir que les deux programmes : ${dansBin}")
endif()

# Le solveur installé, lancé d'ailleurs, lit le Dico.txt de share/quarnel/.
execute_process(COMMAND ${PREFIXE}/bin/quarnel-solveur lettres MASCARADE
    WORKING_DIRECTORY /
    OUTPUT_VARIABLE mots ERROR_VARIABLE erreurs RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT mots MATCHES "^camarades\nmascarade\n")
    message(FATAL_ERROR "le solveur installé a rendu ${code} :\n${mots}${erreurs}")
endif()

file(REMOVE_RECURSE ${PREFIXE})
