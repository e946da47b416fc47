#!/usr/bin/env bash
# Photographie la fenêtre du jeu sous un écran virtuel (Xvfb), comme la voit le joueur.
# Usage : tools/capture-plateau.sh [image.png] [secondes d'attente]
set -euo pipefail
source "$(dirname "$0")/ecran-virtuel.sh"
sleep "${2:-9}"
photo "${1:-$racine/docs/plateau-demarrage.png}"
