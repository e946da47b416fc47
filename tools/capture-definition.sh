#!/usr/bin/env bash
# Photographie la définition du Littré d'un mot de la liste, après un tour de lettres joué
# par programme sur un tirage choisi, sous un écran virtuel (Xvfb). Il y faut le paquet
# stardict-xmlittre.
# Usage : tools/capture-definition.sh [dossier des images]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
outil="${QUARNEL_CAPTURES:-$racine/build/bin/quarnel-captures-definition}"
[ -x "$outil" ] || { echo "Construisez d'abord $outil (cible quarnel-captures-definition)." >&2; exit 1; }
dossier="$(cd "${1:-$racine/docs}" && pwd)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$outil" "$dossier"
