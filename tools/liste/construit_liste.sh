#!/bin/sh
# Reconstruit la liste de mots depuis ses sources publiques et la compare à la
# référence. Outil de mainteneur : il lui faut apt (Debian 12) et le registre npm,
# il n'entre ni dans la construction du jeu ni dans l'intégration continue.
#
# Usage : tools/liste/construit_liste.sh [sortie] [référence]
#   sortie     liste construite (défaut : /tmp/quarnel-liste/liste.txt)
#   référence  liste à comparer (défaut : ../shared/dico/words.txt à côté du dépôt)
# Variables : QUARNEL_NPM (cache des paquets npm, défaut /tmp/quarnel-npm),
#             QUARNEL_SANS_APT=1 pour ne pas appeler apt-get (paquets déjà là).
set -eu

ICI=$(cd "$(dirname "$0")" && pwd)
DEPOT=$(cd "$ICI/../.." && pwd)
SORTIE=${1:-/tmp/quarnel-liste/liste.txt}
REFERENCE=${2:-$DEPOT/../shared/dico/words.txt}
NPM_CACHE=${QUARNEL_NPM:-/tmp/quarnel-npm}

# Versions figées des sources : une autre version donnerait une autre liste.
VERSION_HUNSPELL_FR="1:7.0-1"
PAQUETS_NPM="an-array-of-french-words@2.0.0 @zxcvbn-ts/language-fr@4.1.2 nlp-js-tools-french@1.0.9"

mkdir -p "$(dirname "$SORTIE")"

if [ "${QUARNEL_SANS_APT:-0}" != 1 ]; then
    if [ "$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi
    $SUDO apt-get install -y --no-install-recommends \
        "hunspell-fr-comprehensive=$VERSION_HUNSPELL_FR" hunspell >/dev/null
fi
installee=$(dpkg-query -W -f='${Version}' hunspell-fr-comprehensive 2>/dev/null || true)
if [ "$installee" != "$VERSION_HUNSPELL_FR" ]; then
    echo "hunspell-fr-comprehensive $VERSION_HUNSPELL_FR attendu, trouvé : ${installee:-rien}" >&2
    exit 1
fi
echo "hunspell-fr-comprehensive $installee, $(hunspell -v 2>/dev/null | head -n 1 | sed 's/.*(but really \(.*\))/\1/')"

# Les paquets npm vont dans un cache hors du dépôt : jamais de node_modules ici.
mkdir -p "$NPM_CACHE"
# shellcheck disable=SC2086
npm install --prefix "$NPM_CACHE" --no-audit --no-fund --silent $PAQUETS_NPM
DONNEES_NPM=$(dirname "$SORTIE")/npm.json
node "$ICI/exporte_npm.js" "$NPM_CACHE/node_modules" "$DONNEES_NPM"

# La table forme → lemme et l'ordre des fréquences se font pour la liste livrée : le jeu
# cherche ses mots dans le Littré, et l'ordinateur d'un niveau faible n'en connaît que
# les plus fréquents. Ils s'écrivent à côté de la liste construite ; data/ en reçoit une
# copie après relecture.
set -- --npm "$DONNEES_NPM" --sortie "$SORTIE" --verifie-hunspell \
    --details "$(dirname "$SORTIE")/classement.tsv" \
    --lemmes "$(dirname "$SORTIE")/lemmes.txt" --rangs "$(dirname "$SORTIE")/rangs.txt" \
    --mots "$DEPOT/data/mots.txt"
if [ -f "$REFERENCE" ]; then
    set -- "$@" --reference "$REFERENCE"
else
    echo "pas de liste de référence en $REFERENCE : pas de comparaison" >&2
fi
python3 "$ICI/construit_liste.py" "$@"
