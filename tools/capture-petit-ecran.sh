#!/usr/bin/env bash
# Photographie le jeu sur un écran de 1024 × 600 qui ne peut pas changer de mode (Xvfb) :
# le dialogue d'accord, puis le plateau mis à l'échelle de l'écran, au repos et pendant un
# tour de chiffres joué à la souris.
# Usage : tools/capture-petit-ecran.sh [dossier des images]
set -euo pipefail
dossier="$(cd "${1:-$(dirname "$0")/../docs}" && pwd)"
export ECRAN=1024x600x24
source "$(dirname "$0")/ecran-virtuel.sh"
dialogue=""
for _ in $(seq 100); do
    dialogue="$(xdotool search --onlyvisible --name Quarnel 2>/dev/null | head -n 1)" && [ -n "$dialogue" ] && break
    sleep 0.1
done
sleep 0.5
photo "$dossier/ecran-accord.png"
xdotool mousemove --window "$dialogue" 121 188 click 1 # « Je suis d'accord »
sleep 10
photo "$dossier/ecran-petit.png"
clic() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.4}"; }
clic 685 240 9 # « Chiffres », à l'échelle : la recherche, les rouleaux, le mur du joueur
clic 330 166   # la première plaque
clic 333 234   # +
clic 370 166   # la deuxième plaque
photo "$dossier/ecran-petit-chiffres.png"
