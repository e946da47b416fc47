#!/usr/bin/env bash
# Passe clang-tidy (réglé par .clang-tidy) sur les sources du jeu, des outils, des tests et
# des mesures, avec la base de compilation d'une construction déjà faite. Tout avertissement
# fait échouer.
#
#   tools/tidy.sh [DOSSIER_DE_CONSTRUCTION] [FICHIER...]     (par défaut build-tests, tout)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
construction="${1:-build-tests}"
shift || true
if [ ! -f "$construction/compile_commands.json" ]; then
    echo "tidy : pas de compile_commands.json dans $construction ; construire d'abord." >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    fichiers=("$@")
else
    mapfile -t fichiers < <(git ls-files '*.cpp')
fi
echo "clang-tidy sur ${#fichiers[@]} fichier(s)"
# Un fichier par appel, en parallèle ; xargs rend 123 si l'un d'eux a échoué.
printf '%s\0' "${fichiers[@]}" \
    | xargs -0 -P"$(nproc)" -n1 clang-tidy -p "$construction" --quiet 2> >(grep -v \
        -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
        -e '^Use -header-filter' -e '^[0-9]* warnings\? treated as errors\?$' >&2)
