#!/usr/bin/env bash
# Fuzzing des unités qui lisent ce que le jeu ne maîtrise pas : Dico.txt, le texte d'une
# solution, les lignes de tirage du solveur. Chaque cible tourne DUREE secondes (30 par
# défaut) avec libFuzzer, AddressSanitizer et UndefinedBehaviorSanitizer, à partir de son
# corpus de tests/fuzz/corpus et de ses cas de régression.
#
#   tools/fuzz.sh [DUREE] [CIBLE...]      cibles : dico developpe tirage_chiffres tirage_lettres
#
# Une entrée qui plante ou qui contredit une propriété est gardée dans
# build-fuzz/trouvailles/ ; il faut alors la copier dans tests/fuzz/regressions/CIBLE/
# (elle rejoue dans les tests ordinaires) et corriger l'unité. Rend 1 s'il y en a une.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
duree="${1:-30}"
shift || true
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(dico developpe tirage_chiffres tirage_lettres)

"$racine/tools/installe-dependances.sh" --tests

construction="${QUARNEL_CONSTRUCTION_FUZZ:-$racine/build-fuzz}"
mkdir -p "$construction/trouvailles"
if ! { cmake -S "$racine/tests/fuzz" -B "$construction" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build "$construction" -j"$(nproc)"; } \
    >"$construction/construction.log" 2>&1; then
    tail -40 "$construction/construction.log"
    echo "!! les cibles de fuzzing ne se construisent pas" >&2
    exit 1
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Une cible par processeur à la fois : chacune garde ses DUREE secondes sur un processeur à
# elle, et l'ensemble finit plus tôt.
fuzz() {
    local cible="$1" corpus="$construction/corpus/$1"
    mkdir -p "$corpus"
    local options=(-max_total_time="$duree" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$construction/trouvailles/$cible-")
    [ -f "$racine/tests/fuzz/$cible.dict" ] && options+=(-dict="$racine/tests/fuzz/$cible.dict")
    local statut=0
    "$construction/fuzz_$cible" "${options[@]}" "$corpus" "$racine/tests/fuzz/corpus/$cible" \
        "$racine/tests/fuzz/regressions/$cible" >"$construction/$cible.log" 2>&1 || statut=$?
    echo "$statut" >"$construction/$cible.statut"
}
enCours=0
for cible in "${cibles[@]}"; do
    fuzz "$cible" &
    enCours=$((enCours + 1))
    if [ "$enCours" -ge "$(nproc)" ]; then
        wait -n || true
        enCours=$((enCours - 1))
    fi
done
wait

statut=0
for cible in "${cibles[@]}"; do
    echo "== $cible, ${duree} s"
    journal="$construction/$cible.log"
    if [ "$(cat "$construction/$cible.statut")" = 0 ]; then
        grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$journal" | tr '\n' ' '
        echo
    else
        statut=1
        tail -40 "$journal"
        echo "!! $cible : trouvaille gardée dans $construction/trouvailles/"
    fi
done
exit $statut
