#!/usr/bin/env bash
# Photographie un tour de lettres joué à la souris sous un écran virtuel (Xvfb) :
# le tirage en cours, un mot d'une lettre refusé qui brûle, puis le tour compté.
# Usage : tools/capture-tour.sh [dossier des images]
set -euo pipefail
dossier="$(cd "${1:-$(dirname "$0")/../docs}" && pwd)"
source "$(dirname "$0")/ecran-virtuel.sh"
clic() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.3}"; }

# Colonne des boutons (x = 734) et tuiles du plateau des lettres (case i à x = 49 + 72 i).
sleep 9
clic 734 380 3            # Lettres
clic 734 484 1.2          # Consonne
clic 734 524 1.5          # Voyelle
clic 734 484 1.5          # Consonne
photo "$dossier/tour-tirage.png"
clic 734 444 5            # Auto : les lettres qui manquent
clic 49 502 0.8           # une seule lettre : jamais un mot, elle sera refusée
photo "$dossier/tour-saisie.png"
clic 734 420 0.22         # Valider
photo "$dossier/tour-refus.png"
sleep 8
photo "$dossier/tour-compte.png"
