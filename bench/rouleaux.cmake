# Mesure des rouleaux de la cible dans la vraie fenêtre, sans écran, face à leur durée nominale.
quarnel_bench(bench_rouleaux SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_rouleaux.cpp
    LIBS quarnel_programme quarnel_fenetre)
