#!/usr/bin/env bash
# Endurance de la vraie fenêtre : des clics et des touches au hasard pendant MINUTES
# minutes (10 par défaut) sur un écran virtuel (Xvfb), la mémoire résidente du jeu relevée
# chaque minute. Échoue si le jeu meurt en route, s'il ne sort pas proprement à la fin, ou
# si sa mémoire grossit de plus de 32 Mio après la deuxième minute.
#
#   tools/endurance-fenetre.sh [MINUTES] [GRAINE] [DOSSIER]
# Le jeu est celui de build/ (QUARNEL=chemin pour un autre). Avec DOSSIER, une capture de
# l'écran y est écrite à chaque minute, pour voir où le hasard a mené la partie.
set -euo pipefail
minutes="${1:-10}"
captures="${3:-}"
graine="${2:-1}"
RANDOM=$graine
# Les réglages que le hasard choisit dans le dialogue restent à cette endurance.
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME
source "$(dirname "$0")/ecran-virtuel.sh"

rss() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$pid/status"; }
vivant() { kill -0 "$pid" 2>/dev/null; }
entre() { echo $(($1 + RANDOM % ($2 - $1 + 1))); }

# « Quitter » (en haut de la colonne des boutons) et Ctrl+Q finiraient la partie : jamais.
clicAuHasard() {
    local x y tirage=$((RANDOM % 100))
    if [ $tirage -lt 40 ]; then # la colonne des boutons
        x=$(entre 690 778)
        y=$(entre 60 560)
    elif [ $tirage -lt 60 ]; then # plaques et opérations
        x=$(entre 255 410)
        y=$(entre 195 325)
    elif [ $tirage -lt 80 ]; then # tuiles, mot posé, lignes et liste des mots
        x=$(entre 10 660)
        y=$(entre 140 560)
    else # n'importe où
        x=$(entre 0 1023)
        y=$(entre 60 767)
    fi
    if [ $((RANDOM % 10)) -eq 0 ]; then
        xdotool mousemove "$x" "$y" click --repeat 2 1
    else
        xdotool mousemove "$x" "$y" click 1
    fi
}

touches=(c v space Return BackSpace Escape l n F2 F4 F10 F11 Left Right plus minus asterisk
    slash x Tab Down 0 1 2 3 4 5 6 7 8 9 a e i o u r s t m)
toucheAuHasard() { xdotool key "${touches[$((RANDOM % ${#touches[@]}))]}"; }

sleep 3
vivant || { echo "Le jeu n'a pas démarré." >&2; exit 1; }
echo "Endurance : $minutes minute(s), graine $graine, jeu $pid"
declare -a releves
releves[0]=$(rss)
echo "minute 0 : $(rss) Mio"
gestes=0
debut=$SECONDS
for ((m = 1; m <= minutes; m++)); do
    while [ $((SECONDS - debut)) -lt $((m * 60)) ]; do
        if [ $((RANDOM % 100)) -lt 80 ]; then clicAuHasard; else toucheAuHasard; fi
        gestes=$((gestes + 1))
        sleep "0.$(entre 05 40)"
        vivant || { echo "Le jeu est mort après $gestes gestes." >&2; exit 1; }
    done
    releves[m]=$(rss)
    echo "minute $m : ${releves[m]} Mio ($gestes gestes)"
    [ -z "$captures" ] || photo "$captures/endurance-$m.png" >/dev/null
done

# Une fin normale : SIGTERM passe par la sortie du jeu, qui doit rendre 0.
kill -TERM "$pid"
statut=0
wait "$pid" || statut=$?
trap - EXIT
kill "$xvfb" 2>/dev/null || true
echo "Sortie du jeu : statut $statut"
[ "$statut" -eq 0 ] || exit 1

reference=${releves[$((minutes >= 2 ? 2 : minutes))]}
fin=${releves[minutes]}
echo "Mémoire : ${releves[0]} Mio au départ, $reference Mio à la référence, $fin Mio à la fin"
if [ "$fin" -gt $((reference + 32)) ]; then
    echo "La mémoire grossit : +$((fin - reference)) Mio depuis la référence." >&2
    exit 1
fi
