#!/usr/bin/env bash
# Installe ce qui manque, construit tout avec les avertissements en erreurs,
# vérifie la mise en forme, lance tous les tests, puis les relance sous
# AddressSanitizer et UndefinedBehaviorSanitizer ; passe clang-tidy et chaque cible de
# fuzzing une demi-minute ; finit par le paquet Debian.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"

# Chaque étape dit son nom, puis sa durée quand la suivante commence : de quoi voir où passe
# le temps de l'intégration continue.
phase=""
debutPhase=$SECONDS
etape() {
    [ -z "$phase" ] || printf '== Durée de l'\''étape « %s » : %d s\n' "$phase" $((SECONDS - debutPhase))
    phase="$1"
    debutPhase=$SECONDS
    [ -z "$phase" ] || echo "== $phase"
}

etape "Dépendances"
tools/installe-dependances.sh --tests
export QT_QPA_PLATFORM=offscreen
# Les essais devant un vrai serveur de son échouent s'il ne peut pas démarrer, au lieu de
# passer comme ailleurs en disant pourquoi.
export QUARNEL_SON_EXIGE=1
jobs="$(nproc)"

etape "Mise en forme"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

etape "Construction"
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_WERROR=ON -DQUARNEL_BENCH=ON
cmake --build build-tests -j"$jobs"
etape "Tests"
(cd build-tests && ctest --output-on-failure -j"$jobs")

etape "Analyse statique"
tools/tidy.sh build-tests

etape "Fuzzing, 30 s par cible"
tools/fuzz.sh 30

etape "Construction sous AddressSanitizer et UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_WERROR=ON -DQUARNEL_SANITIZE=ON \
    -DQUARNEL_BENCH=OFF -DQUARNEL_ATELIER=OFF
cmake --build build-asan -j"$jobs"
etape "Tests sous AddressSanitizer et UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$racine/tests/lsan.supp"
(cd build-asan && ctest --output-on-failure -j"$jobs")

# Enfin le paquet Debian : construit, vérifié, installé, lancé, puis enlevé.
etape "Paquet Debian"
tools/teste-paquet.sh
etape ""
echo "== Tout est passé en $((SECONDS / 60)) min $((SECONDS % 60)) s"
