#!/usr/bin/env bash
# Installe, sur Debian 12 ou dérivée, les paquets qui manquent pour construire,
# lancer et tester le jeu. Ne fait rien quand tout est déjà là.
set -euo pipefail

paquets=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev
    libx11-dev libxrandr-dev fonts-liberation libbenchmark-dev libgtest-dev clang-format
    dpkg-dev file) # dpkg-shlibdeps et file : les dépendances du paquet Debian (cpack)
# Les boutons des dialogues en français, et le pilote SQLite de l'historique.
paquets+=(qt6-translations-l10n libqt6sql6-sqlite)
paquets+=(zlib1g-dev) # les articles du Littré, lus bloc par bloc dans leur fichier dictzip
# Le moteur de son, et libasound pour faire taire ses messages quand il n'y a aucune sortie.
paquets+=(libsdl2-mixer-dev libasound2-dev)
if [ "${1:-}" = "--tests" ]; then
    paquets+=(xvfb xauth imagemagick x11-utils xdotool desktop-file-utils appstream python3
        xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
    # Le vrai Littré, et le hunspell-fr dont la table des lemmes est refaite pour être vérifiée.
    paquets+=(stardict-xmlittre hunspell-fr-comprehensive)
    # L'analyse statique, et clang avec libFuzzer pour les cibles de fuzzing.
    paquets+=(clang-tidy clang libfuzzer-14-dev)
    # Un vrai serveur de son qui enregistre ce qui est joué, et de quoi retrouver chaque bruitage.
    paquets+=(pulseaudio pulseaudio-utils python3-numpy python3-scipy)
    # L'examen du paquet Debian par lintian (tools/teste-paquet.sh).
    paquets+=(lintian)
fi

manquants=()
for paquet in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" \
        || manquants+=("$paquet")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${manquants[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Il faut être root (ou avoir sudo) pour installer : ${manquants[*]}" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
