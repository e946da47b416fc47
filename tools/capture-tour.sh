#!/usr/bin/env bash
# Photographie un tour de lettres joué à la souris sous un écran virtuel (Xvfb) :
# le tirage en cours, un mot d'une lettre refusé qui brûle, puis le tour compté.
# Usage : tools/capture-tour.sh [dossier des images]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${1:-$racine/docs}"
jeu="${QUARNEL:-$racine/build/bin/quarnel}"
[ -x "$jeu" ] || { echo "Construisez d'abord le jeu ($jeu introuvable)." >&2; exit 1; }

ecran=":$((90 + RANDOM % 100))"
Xvfb "$ecran" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$ecran"
"$jeu" >/dev/null 2>&1 &
pid=$!
clic() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.3}"; }
photo() { /usr/bin/import -window root "$dossier/$1"; echo "Capture écrite dans $dossier/$1"; }

# Colonne des boutons (x = 734) et tuiles du plateau des lettres (case i à x = 49 + 72 i).
sleep 9
clic 734 380 3            # Lettres
clic 734 484 1.2          # Consonne
clic 734 524 1.5          # Voyelle
clic 734 484 1.5          # Consonne
photo tour-tirage.png
clic 734 444 5            # Auto : les lettres qui manquent
clic 49 502 0.8           # une seule lettre : jamais un mot, elle sera refusée
photo tour-saisie.png
clic 734 420 0.22         # Valider
photo tour-refus.png
sleep 8
photo tour-compte.png
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
