#!/usr/bin/env bash
# Installe ce qui manque, construit le jeu et le lance.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/tools/installe-dependances.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUARNEL_BENCH=OFF
cmake --build "$racine/build" -j"$(nproc)" --target quarnel quarnel_donnees
exec "$racine/build/bin/quarnel" "$@"
