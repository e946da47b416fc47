#!/usr/bin/env bash
# Installe ce qui manque, construit tout avec les avertissements en erreurs,
# vérifie la mise en forme, lance tous les tests, puis les relance sous
# AddressSanitizer et UndefinedBehaviorSanitizer ; passe clang-tidy et chaque cible de
# fuzzing une demi-minute ; finit par le paquet Debian.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
tools/installe-dependances.sh --tests
export QT_QPA_PLATFORM=offscreen
# Les essais devant un vrai serveur de son échouent s'il ne peut pas démarrer, au lieu de
# passer comme ailleurs en disant pourquoi.
export QUARNEL_SON_EXIGE=1
jobs="$(nproc)"

echo "== Mise en forme"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== Construction et tests"
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_WERROR=ON -DQUARNEL_BENCH=ON
cmake --build build-tests -j"$jobs"
(cd build-tests && ctest --output-on-failure -j"$jobs")

echo "== Analyse statique"
tools/tidy.sh build-tests

echo "== Fuzzing, 30 s par cible"
tools/fuzz.sh 30

echo "== Tests sous AddressSanitizer et UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_WERROR=ON -DQUARNEL_SANITIZE=ON \
    -DQUARNEL_BENCH=OFF
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$racine/tests/lsan.supp"
(cd build-asan && ctest --output-on-failure -j"$jobs")

# Enfin le paquet Debian : construit, vérifié, installé, lancé, puis enlevé.
tools/teste-paquet.sh
