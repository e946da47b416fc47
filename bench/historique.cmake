# L'historique : un tour ajouté, un tour confié au journal, cent mille tours relus.
quarnel_bench(bench_historique SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_historique.cpp
    LIBS quarnel_historique)
