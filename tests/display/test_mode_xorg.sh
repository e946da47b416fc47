#!/usr/bin/env bash
# Le jeu change pour de bon le mode d'un vrai serveur X (Xorg, pilote « dummy ») et le rend
# par chacune de ses sorties : bouton « Quitter », SIGTERM, Ctrl-C, dictionnaire abîmé ;
# un écran assez grand ne voit ni dialogue ni changement ; un refus finit tout de suite.
# Usage : test_mode_xorg.sh JEU XORG_CONF   (code 77 : test sauté, faute de Xorg ou de root)
set -uo pipefail
jeu="$1"
conf="$2"
command -v Xorg >/dev/null && command -v xrandr >/dev/null && command -v xdotool >/dev/null \
    || { echo "Xorg, xrandr ou xdotool absent : test sauté"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "Xorg factice : il faut être root, test sauté"; exit 77; }

travail="$(mktemp -d)"
numero=$((60 + RANDOM % 200))
while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do numero=$((numero + 1)); done
export DISPLAY=":$numero"
Xorg "$DISPLAY" -noreset -nolisten tcp -config "$conf" -logfile "$travail/xorg.log" \
    >/dev/null 2>&1 &
xorg=$!
jeu_pid=""
nettoie() {
    [ -n "$jeu_pid" ] && kill -KILL "$jeu_pid" 2>/dev/null
    kill "$xorg" 2>/dev/null
    wait "$xorg" 2>/dev/null
    rm -rf "$travail"
}
trap nettoie EXIT
for _ in $(seq 50); do xrandr >/dev/null 2>&1 && break; sleep 0.1; done
xrandr >/dev/null 2>&1 || { echo "Xorg n'a pas démarré"; cat "$travail/xorg.log"; exit 1; }

echecs=0
echoue() { echo "ÉCHEC : $*"; echecs=$((echecs + 1)); }
mode() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
fixe_mode() { xrandr --output DUMMY0 --mode "$1"; }

# Attend qu'une fenêtre visible de cette taille existe ; écrit son identifiant.
attends_fenetre() {
    local taille="$1" secondes="$2" w
    for _ in $(seq $((secondes * 10))); do
        for w in $(xdotool search --onlyvisible --name Quarnel 2>/dev/null); do
            if xdotool getwindowgeometry "$w" | grep -q "Geometry: $taille"; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}
attends_mode() {
    for _ in $(seq $((${2} * 10))); do [ "$(mode)" = "$1" ] && return 0; sleep 0.1; done
    return 1
}
attends_fin() {
    for _ in $(seq $((${2} * 10))); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}
lance() {
    QT_QPA_PLATFORM=xcb "${1:-$jeu}" >"$travail/jeu.log" 2>&1 &
    jeu_pid=$!
}
# Boutons du dialogue d'accord (480 × 240) et « Quitter » de la fenêtre.
accepte() { xdotool mousemove --window "$1" 121 188 click 1; }
refuse() { xdotool mousemove --window "$1" 357 188 click 1; }
quitte() { xdotool mousemove --window "$1" 734 35 click 1; }

echo "== 1024 × 600 : accord, 1024 × 768, puis « Quitter » rend 1024 × 600"
fixe_mode 1024x600
lance
dialogue="$(attends_fenetre 480x240 15)" || echoue "pas de dialogue d'accord"
[ "$(mode)" = 1024x600 ] || echoue "le mode a changé avant l'accord : $(mode)"
accepte "$dialogue"
attends_mode 1024x768 5 || echoue "pas de 1024 × 768 après l'accord : $(mode)"
fenetre="$(attends_fenetre 1024x768 15)" || echoue "la fenêtre du jeu n'a pas paru"
sleep 9 # le titre, puis le mur des lettres : « Quitter » paraît à la fin du démarrage
quitte "$fenetre"
attends_fin "$jeu_pid" 5 || echoue "« Quitter » n'a pas fini le jeu"
[ "$(mode)" = 1024x600 ] || echoue "mode non rendu après « Quitter » : $(mode)"

for signal in TERM INT; do
    echo "== 1024 × 600 : accord, puis SIG$signal au milieu du démarrage"
    fixe_mode 1024x600
    lance
    dialogue="$(attends_fenetre 480x240 15)" || echoue "pas de dialogue d'accord"
    accepte "$dialogue"
    attends_mode 1024x768 5 || echoue "pas de 1024 × 768 après l'accord : $(mode)"
    sleep 1
    kill -"$signal" "$jeu_pid"
    attends_fin "$jeu_pid" 5 || echoue "SIG$signal n'a pas fini le jeu"
    [ "$(mode)" = 1024x600 ] || echoue "mode non rendu après SIG$signal : $(mode)"
done

echo "== 1024 × 600 : refus, le jeu finit sur-le-champ sans rien changer"
fixe_mode 1024x600
lance
dialogue="$(attends_fenetre 480x240 15)" || echoue "pas de dialogue d'accord"
refuse "$dialogue"
attends_fin "$jeu_pid" 2 || echoue "le refus n'a pas fini le jeu"
[ "$(mode)" = 1024x600 ] || echoue "le refus a changé le mode : $(mode)"

echo "== 1024 × 600 : accord, dictionnaire abîmé : le message, puis le mode rendu"
mkdir -p "$travail/abime"
cp "$jeu" "$(dirname "$jeu")"/*.wav "$travail/abime/" 2>/dev/null
head -c 600000 "$(dirname "$jeu")/Dico.txt" >"$travail/abime/Dico.txt"
fixe_mode 1024x600
lance "$travail/abime/$(basename "$jeu")"
dialogue="$(attends_fenetre 480x240 15)" || echoue "pas de dialogue d'accord"
accepte "$dialogue"
attends_mode 1024x768 5 || echoue "pas de 1024 × 768 après l'accord : $(mode)"
sleep 3
xdotool key Return 2>/dev/null # ferme le message d'erreur, s'il attend encore
attends_fin "$jeu_pid" 10 || echoue "un dictionnaire abîmé n'a pas fini le jeu"
[ "$(mode)" = 1024x600 ] || echoue "mode non rendu après un dictionnaire abîmé : $(mode)"

echo "== 1280 × 1024 : ni dialogue ni changement"
fixe_mode 1280x1024
lance
attends_fenetre 1024x768 15 >/dev/null || echoue "la fenêtre du jeu n'a pas paru"
attends_fenetre 480x240 1 >/dev/null && echoue "un dialogue d'accord sur un grand écran"
[ "$(mode)" = 1280x1024 ] || echoue "le mode a changé : $(mode)"
kill -TERM "$jeu_pid"
attends_fin "$jeu_pid" 5 || echoue "SIGTERM n'a pas fini le jeu"
[ "$(mode)" = 1280x1024 ] || echoue "le mode a changé à la sortie : $(mode)"
jeu_pid=""

[ "$echecs" -eq 0 ] && echo "Tout est rendu." && exit 0
echo "$echecs échec(s)"
exit 1
