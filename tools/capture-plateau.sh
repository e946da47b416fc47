#!/usr/bin/env bash
# Photographie la fenêtre du jeu sous un écran virtuel (Xvfb), comme la voit le joueur.
# Usage : tools/capture-plateau.sh [image.png] [secondes d'attente]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="${1:-$racine/docs/plateau-demarrage.png}"
attente="${2:-9}"
jeu="${QUARNEL:-$racine/build/bin/quarnel}"
[ -x "$jeu" ] || { echo "Construisez d'abord le jeu ($jeu introuvable)." >&2; exit 1; }

ecran=":$((90 + RANDOM % 100))"
Xvfb "$ecran" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$ecran" "$jeu" >/dev/null 2>&1 &
pid=$!
sleep "$attente"
DISPLAY="$ecran" /usr/bin/import -window root "$sortie"
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "Capture écrite dans $sortie"
