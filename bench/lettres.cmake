quarnel_bench(bench_dictionnaire SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_dictionnaire.cpp
    LIBS quarnel_lettres)
quarnel_bench(bench_recherche SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_recherche.cpp
    LIBS quarnel_lettres quarnel_chiffres)
