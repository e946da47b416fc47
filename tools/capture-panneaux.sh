#!/usr/bin/env bash
# Photographie, sous un écran virtuel (Xvfb), les panneaux en ligne avec les pages livrées
# avec le jeu, puis l'avis de déconnexion.
# Usage : tools/capture-panneaux.sh [dossier des images]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
outil="${QUARNEL_CAPTURES:-$racine/build/bin/quarnel-captures-panneaux}"
[ -x "$outil" ] || { echo "Construisez d'abord $outil (cible quarnel-captures-panneaux)." >&2; exit 1; }
dossier="$(cd "${1:-$racine/docs}" && pwd)"
LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$outil" "$dossier"
