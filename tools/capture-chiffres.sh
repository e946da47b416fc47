#!/usr/bin/env bash
# Photographie un tour de chiffres joué par programme sur des tirages choisis, sous un
# écran virtuel (Xvfb) : plaques, rouleaux, ligne refusée, solutions, tirage sans solution.
# Usage : tools/capture-chiffres.sh [dossier des images]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
outil="${QUARNEL_CAPTURES:-$racine/build/bin/quarnel-captures-chiffres}"
[ -x "$outil" ] || { echo "Construisez d'abord $outil (cible quarnel-captures-chiffres)." >&2; exit 1; }
dossier="$(cd "${1:-$racine/docs}" && pwd)"
# Le plateau tel qu'un joueur français le voit : virgule décimale comprise.
LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$outil" "$dossier"
