#!/usr/bin/env bash
# Construit le paquet Debian (Release, sans tests ni mesures, avec le durcissement de
# Debian), vérifie son contenu, le passe à lintian et vérifie une installation sous un autre
# préfixe, puis, en root, l'installe sur la machine : le solveur se lance depuis le PATH d'un
# utilisateur, le jeu depuis son entrée du menu, tous deux dans /usr/games. Le paquet, ce
# qu'il a tiré avec lui et les fichiers du jeu lancé sont enlevés à la fin, même en cas
# d'échec.
# Usage : tools/teste-paquet.sh [dossier de construction]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-paquet}"
temporaire="$(mktemp -d)"
installe=""

nettoie() {
    if [ -n "$installe" ]; then
        echo "== Paquet Debian : désinstallation"
        dpkg --purge quarnel >/dev/null 2>&1 || true
        # Les dépendances que l'installation a dû ajouter repartent avec lui.
        paquetsInstalles >"$temporaire/apres"
        local ajoutes
        ajoutes="$(comm -13 "$temporaire/avant" "$temporaire/apres")"
        if [ -n "$ajoutes" ]; then
            # shellcheck disable=SC2086
            DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $ajoutes >/dev/null || true
        fi
    fi
    rm -rf "$temporaire"
}
trap nettoie EXIT

echec() {
    echo "ÉCHEC du paquet : $*" >&2
    exit 1
}

paquetsInstalles() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}

command -v lintian >/dev/null || echec "lintian manque (tools/installe-dependances.sh --tests)"

# Les options de durcissement de Debian (dpkg-buildflags, toutes demandées), sans -g ni -O2 :
# le type Release optimise et cpack retire les symboles. Demandées depuis le dépôt, pour que
# -ffile-prefix-map y ramène ses chemins à « . ».
drapeaux() {
    (cd "$racine" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
        dpkg-buildflags --get "$1")
}

echo "== Paquet Debian : construction"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUARNEL_WERROR=ON \
    -DBUILD_TESTING=OFF -DQUARNEL_BENCH=OFF -DQUARNEL_ATELIER=OFF \
    -DCMAKE_CXX_FLAGS="$(drapeaux CPPFLAGS) $(drapeaux CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(drapeaux LDFLAGS)" >/dev/null
cmake --build "$construction" -j"$(nproc)"
rm -f "$construction"/quarnel_*.deb
(cd "$construction" && cpack -G DEB)

# Une seule version : celle du projet, que reprennent le nom du paquet et la fiche metainfo.
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$construction/CPackConfig.cmake")"
paquet="$construction/quarnel_${version}_$(dpkg --print-architecture).deb"
[ -f "$paquet" ] || echec "$paquet n'a pas été construit"
grep -q "<release version=\"$version\"" "$racine/data/desktop/org.quarnel.Quarnel.metainfo.xml" \
    || echec "la fiche metainfo n'annonce pas la version $version"

echo "== Paquet Debian : contenu de $(basename "$paquet")"
dpkg-deb -c "$paquet" | tee "$temporaire/contenu"
awk '{ print $6 }' "$temporaire/contenu" >"$temporaire/chemins"
attendus=(usr/games/quarnel usr/games/quarnel-solveur usr/share/quarnel/Dico.txt
    usr/share/applications/org.quarnel.Quarnel.desktop
    usr/share/metainfo/org.quarnel.Quarnel.metainfo.xml
    usr/share/icons/hicolor/48x48/apps/quarnel.png usr/share/icons/hicolor/64x64/apps/quarnel.png
    usr/share/icons/hicolor/256x256/apps/quarnel.png
    usr/share/doc/quarnel/copyright usr/share/doc/quarnel/changelog.gz
    usr/share/man/man6/quarnel.6.gz usr/share/man/man6/quarnel-solveur.6.gz
    usr/share/lintian/overrides/quarnel)
# Chaque bruitage et chaque page du dépôt.
for donnee in "$racine"/data/*.wav "$racine"/data/*.htm; do
    [ -e "$donnee" ] && attendus+=("usr/share/quarnel/$(basename "$donnee")")
done
for attendu in "${attendus[@]}"; do
    grep -qxF "./$attendu" "$temporaire/chemins" || echec "$attendu manque"
done
grep -vxE '\./|\./usr/.*' "$temporaire/chemins" && echec "des fichiers hors de /usr"
# Les programmes d'un jeu sont dans /usr/games, et là seulement.
grep -E '^\./usr/(local|lib/quarnel|bin|sbin)(/|$)' "$temporaire/chemins" \
    && echec "des fichiers dans /usr/local, /usr/bin, /usr/sbin ou /usr/lib/quarnel"
# Aucun lien symbolique cassé : chacun mène à un fichier du paquet ou de la machine.
mkdir "$temporaire/arbre"
dpkg-deb -x "$paquet" "$temporaire/arbre"
while IFS= read -r -d '' lien; do
    cible="$(readlink "$lien")"
    case "$cible" in
    /*) [ -e "$temporaire/arbre$cible" ] || [ -e "$cible" ] || echec "lien cassé : $lien -> $cible" ;;
    *) [ -e "$lien" ] || echec "lien cassé : $lien -> $cible" ;;
    esac
done < <(find "$temporaire/arbre" -type l -print0)
for programme in quarnel quarnel-solveur; do
    [ -x "$temporaire/arbre/usr/games/$programme" ] || echec "/usr/games/$programme n'est pas exécutable"
done
# Le menu lance le jeu du paquet par son chemin complet.
bureau="$(sed -n 's/^Exec=//p' "$temporaire/arbre/usr/share/applications/org.quarnel.Quarnel.desktop")"
[ "$bureau" = /usr/games/quarnel ] || echec "le menu lance « $bureau » au lieu de /usr/games/quarnel"

# Le journal des versions annonce la version du paquet, à la date de la fiche metainfo.
zcat "$temporaire/arbre/usr/share/doc/quarnel/changelog.gz" >"$temporaire/changelog"
versionJournal="$(dpkg-parsechangelog -l "$temporaire/changelog" -S Version)"
[ "$versionJournal" = "$version" ] || echec "le journal des versions annonce $versionJournal, pas $version"
dateJournal="$(date -u -d "@$(dpkg-parsechangelog -l "$temporaire/changelog" -S Timestamp)" +%F)"
grep -q "<release version=\"$version\" date=\"$dateJournal\"" \
    "$racine/data/desktop/org.quarnel.Quarnel.metainfo.xml" \
    || echec "la fiche metainfo ne date pas la version $version du $dateJournal, comme le journal"

# Les pages de manuel suivent les programmes : chaque sous-commande, option et variable que
# donne l'aide du solveur est dans sa page, chaque variable QUARNEL_ que lit le jeu dans la
# sienne.
page() { zcat "$temporaire/arbre/usr/share/man/man6/$1.6.gz" | sed 's/\\-/-/g'; }
page quarnel-solveur >"$temporaire/page-solveur"
page quarnel >"$temporaire/page-jeu"
aide="$("$temporaire/arbre/usr/games/quarnel-solveur" --aide)"
while IFS= read -r sousCommande; do
    grep -qF "quarnel-solveur $sousCommande" "$temporaire/page-solveur" \
        || echec "la page de quarnel-solveur ne décrit pas « $sousCommande »"
done < <(sed -nE 's/^quarnel-solveur ([a-z]+).*/\1/p' <<<"$aide")
while IFS= read -r terme; do
    grep -qF -- "$terme" "$temporaire/page-solveur" \
        || echec "la page de quarnel-solveur ne dit rien de $terme, que son aide donne"
done < <(grep -oE '(^|[[ ,|(])--?[a-z][a-z-]*|QUARNEL_[A-Z_]+' <<<"$aide" | sed -E 's/^[[ ,|(]//' | sort -u)
variables="$(grep -rhoE '(getenv|qgetenv|qEnvironmentVariable[A-Za-z]*)\([^)]*"QUARNEL_[A-Z_]+"' \
    "$racine"/{shell,display,letters,numbers,online,sound} | grep -oE 'QUARNEL_[A-Z_]+' | sort -u)"
[ -n "$variables" ] || echec "aucune variable QUARNEL_ lue par le jeu n'a été trouvée dans ses sources"
for variable in $variables; do
    grep -qF "$variable" "$temporaire/page-jeu" || echec "la page de quarnel ne dit rien de $variable"
done

champ() { dpkg-deb -f "$paquet" "$1"; }
dpkg-deb -f "$paquet" Package Version Architecture Section Maintainer Depends Recommends
[ "$(champ Section)" = games ] || echec "section $(champ Section) au lieu de games"
[ "$(champ Version)" = "$version" ] || echec "version $(champ Version) au lieu de $version"
champ Recommends | grep -qw stardict-xmlittre || echec "stardict-xmlittre n'est pas recommandé"
# Les dépendances viennent des bibliothèques liées (dpkg-shlibdeps).
for dependance in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libsdl2-mixer-2.0-0 libc6 fonts-liberation; do
    champ Depends | grep -qw "$dependance" || echec "$dependance manque aux dépendances"
done

echo "== Paquet Debian : lintian"
# Chaque écart porte sa raison : un commentaire juste au-dessus de lui.
awk '/^[^#[:space:]]/ && precedente !~ /^#/ { print; sansRaison = 1 } { precedente = $0 }
    END { exit sansRaison }' "$temporaire/arbre/usr/share/lintian/overrides/quarnel" \
    || echec "un écart de lintian sans raison (un commentaire juste au-dessus de lui)"
# Toutes les remarques, jusqu'aux pédantes, font échouer, hormis les écarts expliqués ; un
# écart qui ne sert plus est une remarque lui aussi.
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning,info,pedantic "$paquet" || echec "lintian refuse le paquet"

echo "== Installation sous un autre préfixe que celui de la configuration"
cmake -DCONSTRUCTION="$construction" -DPREFIXE="$temporaire/prefixe" \
    -P "$racine/tests/installation.cmake"

if [ "$(id -u)" -ne 0 ]; then
    echo "== Paquet Debian : installation sur la machine sautée (il faut être root)"
    exit 0
fi
if dpkg-query -W -f='${Status}' quarnel 2>/dev/null | grep -q "install ok installed" \
    || [ -e /usr/games/quarnel ] || [ -e /usr/games/quarnel-solveur ] \
    || [ -e /usr/bin/quarnel ] || [ -e /usr/bin/quarnel-solveur ]; then
    echo "== Paquet Debian : installation sur la machine sautée (un Quarnel y est déjà installé," \
        "il n'est pas touché)"
    exit 0
fi

echo "== Paquet Debian : installation sur la machine"
paquetsInstalles >"$temporaire/avant"
installe=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$paquet"

echo "== Le solveur installé, lancé par un utilisateur"
# /usr/games est sur le PATH que Debian donne à ses utilisateurs (/etc/profile), pas sur
# celui de root : le solveur y est cherché par un compte sans droits, dans une session neuve.
# shellcheck disable=SC2016
sortie="$(cd / && runuser -u nobody -- env -i bash -lc \
    'command -v quarnel-solveur && quarnel-solveur lettres MASCARADE')" \
    || echec "quarnel-solveur ne se lance pas depuis le PATH d'un utilisateur : $sortie"
[ "$(head -n 1 <<<"$sortie")" = /usr/games/quarnel-solveur ] \
    || echec "le PATH d'un utilisateur mène à $(head -n 1 <<<"$sortie"), pas à /usr/games/quarnel-solveur"
mots="$(tail -n +2 <<<"$sortie")"
[ "$(head -n 2 <<<"$mots")" = $'camarades\nmascarade' ] \
    || echec "quarnel-solveur lettres MASCARADE a rendu : $(head -n 5 <<<"$mots")"
echo "$(wc -l <<<"$mots") mots pour MASCARADE"

echo "== Le jeu installé, lancé comme par le menu, sous un écran virtuel"
# Le jeu écrit ses réglages et ses caches dans un dossier jetable, pas chez l'utilisateur.
mkdir -m 700 "$temporaire/maison" "$temporaire/execution"
export HOME="$temporaire/maison" XDG_RUNTIME_DIR="$temporaire/execution"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
# La fenêtre du plateau (1024 × 768) ne paraît qu'une fois Dico.txt lu ; sans lui, seul un
# message d'erreur, plus petit, porterait le nom du jeu.
# shellcheck disable=SC2016
timeout 180 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    QT_QPA_PLATFORM=xcb "$2" >"$1" 2>&1 &
    jeu=$!
    fenetres="$(timeout 60 xdotool search --sync --onlyvisible --name "^Quarnel\$" || true)"
    plateau=""
    for fenetre in $fenetres; do
        eval "$(xdotool getwindowgeometry --shell "$fenetre")"
        [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] && plateau="$fenetre"
    done
    kill -TERM "$jeu"
    # Le jeu finit en quelques secondes ; au-delà de 30, il est tué et le test échoue.
    for _ in $(seq 300); do
        kill -0 "$jeu" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$jeu" 2>/dev/null
    code=0
    wait "$jeu" || code=$?
    [ -n "$plateau" ] || { echo "aucune fenêtre du plateau (fenêtres : ${fenetres:-aucune})" >&2; exit 1; }
    [ "$code" -eq 0 ] || { echo "le jeu a fini avec le code $code" >&2; exit 1; }
' _ "$temporaire/jeu.txt" "$(sed -n 's/^Exec=//p' /usr/share/applications/org.quarnel.Quarnel.desktop)" || {
    cat "$temporaire/jeu.txt" >&2 2>/dev/null || true
    echec "le jeu installé ne s'est pas ouvert ou n'a pas fini proprement"
}
echo "La fenêtre du jeu installé a paru, puis le jeu a fini proprement sur SIGTERM."
echo "== Paquet Debian : tout va bien"
