#!/usr/bin/env bash
# Photographie le jeu joué par programme sur des tirages choisis, sous un écran virtuel
# (Xvfb), en français (virgule décimale comprise) :
#   chiffres    plaques, rouleaux, ligne refusée, solutions, tirage sans solution
#   panneaux    les panneaux en ligne avec les pages du jeu, puis l'avis de déconnexion
#   definition  la définition du Littré d'un mot de la liste (paquet stardict-xmlittre)
#   clavier     une partie jouée au clavier seul
#   reglages    le dialogue des réglages, le tirage imposé, un tour sans limite face au
#               débutant, le plein écran (sur un écran de 1920 × 1080, réglages à part)
# Usage : tools/captures.sh SUJET [dossier des images]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sujet="${1:?Usage : tools/captures.sh chiffres|panneaux|definition|clavier|reglages [dossier]}"
outil="${QUARNEL_CAPTURES:-$racine/build/bin}/quarnel-captures-$sujet"
[ -x "$outil" ] || { echo "Construisez d'abord $outil (cible quarnel-captures-$sujet)." >&2; exit 1; }
dossier="$(cd "${2:-$racine/docs}" && pwd)"
ecran=1024x768x24
if [ "$sujet" = reglages ]; then
    # Le plein écran se voit sur un grand écran ; les réglages du joueur restent à lui.
    ecran=1920x1080x24
    export XDG_CONFIG_HOME="$(mktemp -d)"
    trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
fi
LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $ecran -nolisten tcp" \
    "$outil" "$dossier"
