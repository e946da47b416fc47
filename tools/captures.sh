#!/usr/bin/env bash
# Photographie le jeu joué par programme sur des tirages choisis, sous un écran virtuel
# (Xvfb), en français (virgule décimale comprise) :
#   chiffres    plaques, rouleaux, ligne refusée, solutions, tirage sans solution
#   panneaux    les panneaux en ligne avec les pages du jeu, puis l'avis de déconnexion
#   definition  la définition du Littré d'un mot de la liste (paquet stardict-xmlittre)
#   clavier     une partie jouée au clavier seul
#   reglages    le dialogue des réglages, le tirage imposé, un tour sans limite face au
#               débutant, le plein écran (sur un écran de 1920 × 1080, réglages à part)
#   defi        le défi du jour : un tour, puis le résultat et le texte à partager
# Usage : tools/captures.sh SUJET [dossier des images]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sujet="${1:?Usage : tools/captures.sh chiffres|panneaux|definition|clavier|reglages|defi [dossier]}"
outil="${QUARNEL_CAPTURES:-$racine/build/bin}/quarnel-captures-$sujet"
[ -x "$outil" ] || { echo "Construisez d'abord $outil (cible quarnel-captures-$sujet)." >&2; exit 1; }
dossier="$(cd "${2:-$racine/docs}" && pwd)"
ecran=1024x768x24
if [ "$sujet" = reglages ] || [ "$sujet" = defi ]; then
    # Les réglages et l'historique du joueur restent à lui.
    export XDG_CONFIG_HOME="$(mktemp -d)" XDG_DATA_HOME="$(mktemp -d)"
    trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"' EXIT
fi
# Le plein écran se voit sur un grand écran.
[ "$sujet" = reglages ] && ecran=1920x1080x24
LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $ecran -nolisten tcp" \
    "$outil" "$dossier"
