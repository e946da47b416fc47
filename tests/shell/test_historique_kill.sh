#!/usr/bin/env bash
# Le vrai jeu sous Xvfb, joué au clavier : un tour de lettres et un tour de chiffres sur des
# tirages imposés (F4), puis SIGKILL. Les deux tours sont dans l'historique, avec leurs
# points, lus par « quarnel-solveur historique ».
# Usage : test_historique_kill.sh JEU SOLVEUR   (code 77 : test sauté, faute d'Xvfb)
set -uo pipefail
jeu="$1"
solveur="$2"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null \
    || { echo "Xvfb ou xdotool absent : test sauté"; exit 77; }

travail="$(mktemp -d)"
export XDG_DATA_HOME="$travail/donnees" XDG_CONFIG_HOME="$travail/reglages"
export XDG_RUNTIME_DIR="$travail/run" LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
numero=$((300 + RANDOM % 300))
while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do numero=$((numero + 1)); done
export DISPLAY=":$numero"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
jeu_pid=""
nettoie() {
    [ -n "$jeu_pid" ] && kill -KILL "$jeu_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$travail"
}
trap nettoie EXIT
sleep 1

echec() { echo "ÉCHEC : $*"; exit 1; }
# Attend jusqu'à N secondes qu'une fenêtre visible porte ce titre ; écrit son identifiant.
fenetre() {
    local titre="$1" secondes="$2" w
    for _ in $(seq $((secondes * 10))); do
        w=$(xdotool search --onlyvisible --name "$titre" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}
# Le nombre de tours gardés, attendu jusqu'à N secondes.
attends_tours() {
    local voulus="$1" secondes="$2"
    for _ in $(seq $((secondes * 5))); do
        [ "$("$solveur" historique 2>/dev/null | wc -l)" -ge "$voulus" ] && return 0
        sleep 0.2
    done
    return 1
}
tape() { xdotool type --delay 120 "$1"; }

"$jeu" >"$travail/jeu.log" 2>&1 &
jeu_pid=$!
principale=$(fenetre '^Quarnel$' 30) || echec "la fenêtre du jeu n'a pas paru"
sleep 2
xdotool windowfocus --sync "$principale" 2>/dev/null
xdotool key space # le titre s'achève d'un coup
sleep 3

# Lettres : M A I S O N S E T imposé, « maisons » proposé.
xdotool key F4
fenetre '^Tirage' 10 >/dev/null || echec "F4 n'a pas ouvert le tirage imposé"
tape maisonset
xdotool key Return
sleep 1
xdotool windowfocus --sync "$principale" 2>/dev/null
xdotool key l
sleep 6
tape maisons
xdotool key Return
attends_tours 1 30 || echec "le tour de lettres n'est pas dans l'historique"
sleep 4

# Chiffres : 100 8 7 6 5 3 pour 803 ; 100 × 8 + 3 l'atteint et se propose seul.
xdotool key F4
fenetre '^Tirage' 10 >/dev/null || echec "F4 n'a pas rouvert le tirage imposé"
xdotool key Tab
tape "100 8 7 6 5 3"
xdotool key Tab
tape 803
xdotool key Return
sleep 1
xdotool windowfocus --sync "$principale" 2>/dev/null
xdotool key n
sleep 12
tape "100*8+3"
attends_tours 2 30 || echec "le tour de chiffres n'est pas dans l'historique"

kill -KILL "$jeu_pid"
wait "$jeu_pid" 2>/dev/null
jeu_pid=""

export_=$("$solveur" historique) || echec "l'export ne lit pas la base après SIGKILL"
echo "$export_"
[ "$(echo "$export_" | wc -l)" -eq 2 ] || echec "deux tours attendus"
echo "$export_" | sed -n 1p | grep -q '"jeu":"lettres","tirage":"maisonset","joueur":{"points":7,"mot":"maisons"},"ordinateur":{"points":8,"mot":"samnites"}' \
    || echec "le tour de lettres n'a pas ses points"
echo "$export_" | sed -n 2p | grep -q '"cible":803,"joueur":{"points":8,"valeur":803' \
    || echec "le tour de chiffres n'a pas ses points"
echo "$export_" | sed -n 2p | grep -q '"ordinateur":{"points":8,"valeur":803' \
    || echec "le tour de chiffres n'a pas la réponse de l'ordinateur"
echo "Les deux tours ont survécu à SIGKILL."
