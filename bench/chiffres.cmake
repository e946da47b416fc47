# Mesure du solveur de chiffres : temps par tirage sur des tirages au hasard de la réserve
# et sur un tirage lourd.
quarnel_bench(bench_chiffres SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_chiffres.cpp LIBS quarnel_chiffres)
# La réponse de l'ordinateur à chaque niveau, lettres et chiffres.
quarnel_bench(bench_niveaux SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_niveaux.cpp
    LIBS quarnel_chiffres quarnel_lettres quarnel_partie)
