# Le Littré : ouverture de l'index, recherche et lecture d'un article, mise en HTML.
quarnel_bench(bench_littre SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_littre.cpp
    LIBS quarnel_lettres)
