# À charger avec « source » : lance le jeu sur un écran virtuel (Xvfb), de 1024 × 768 sauf
# si ECRAN en donne un autre (par exemple ECRAN=1024x600x24).
# Définit DISPLAY, $pid (le jeu) et photo NOM (une capture de tout l'écran).
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jeu="${QUARNEL:-$racine/build/bin/quarnel}"
[ -x "$jeu" ] || { echo "Construisez d'abord le jeu ($jeu introuvable)." >&2; exit 1; }

export DISPLAY=":$((90 + RANDOM % 100))"
Xvfb "$DISPLAY" -screen 0 "${ECRAN:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
"$jeu" >/dev/null 2>&1 &
pid=$!
# À la fin, le jeu reçoit SIGTERM et passe par sa sortie habituelle.
trap 'kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT

photo() { /usr/bin/import -window root "$1"; echo "Capture écrite dans $1"; }
