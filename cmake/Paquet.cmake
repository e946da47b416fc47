# Le paquet Debian, fait par CPack à partir des mêmes règles d'installation que
# « cmake --install » :
#   cmake -S . -B build-paquet -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUARNEL_BENCH=OFF \
#       -DQUARNEL_ATELIER=OFF
#   cmake --build build-paquet && (cd build-paquet && cpack -G DEB)
# donne build-paquet/quarnel_<version>_<architecture>.deb, installé sous /usr.
set(QUARNEL_MAINTENEUR "Mainteneurs de Quarnel <quarnel@example.org>"
    CACHE STRING "Mainteneur inscrit dans le paquet Debian (« Nom <adresse> »)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarnel)
# Une seule version, celle du projet : le paquet et la fiche metainfo la reprennent.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUARNEL_MAINTENEUR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# quarnel_<version>_<architecture>.deb, le nom attendu par les outils Debian.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Les bibliothèques liées donnent les dépendances (dpkg-shlibdeps) ; la police, que rien
# ne lie, s'ajoute à la main : le plateau est dessiné aux mesures de Liberation Sans ; de
# même le pilote SQLite de Qt, un greffon que l'historique charge.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6sql6-sqlite")
# Le dictionnaire Littré, pour les définitions des mots trouvés ; les traductions de Qt, pour
# les boutons des dialogues en français.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "stardict-xmlittre, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Un résumé, puis la description en français et en anglais ; CPack met en forme les
# lignes pour le fichier de contrôle.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu de lettres et de chiffres / letters and numbers game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Deux épreuves chronométrées contre l'ordinateur : tirer neuf lettres et former
le mot le plus long, ou combiner six plaques pour atteindre un nombre entre 100
et 999. L'ordinateur trouve tous les mots du tirage et toutes les solutions.
Le paquet fournit aussi quarnel-solveur, le solveur en ligne de commande.

Two timed rounds against the computer, in French: draw nine letters and make
the longest word, or combine six tiles to reach a number between 100 and 999.
The computer finds every word of the draw and every solution. The package
also ships quarnel-solveur, the command-line solver.")

# Ce que Debian demande à tout paquet (data/debian/) : le copyright lisible par la machine,
# le journal des versions d'un paquet natif, compressé, et les remarques de lintian écartées,
# chacune avec sa raison.
quarnel_compresse(${PROJECT_SOURCE_DIR}/data/debian/changelog QUARNEL_JOURNAL)
add_custom_target(quarnel_journal ALL DEPENDS ${QUARNEL_JOURNAL})
install(FILES data/debian/copyright ${QUARNEL_JOURNAL}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarnel)
install(FILES data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME quarnel)

include(CPack)
