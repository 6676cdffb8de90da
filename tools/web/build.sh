#!/usr/bin/env bash
# `make web`: the game as a web page in build/web/site/ (index.html, velora-web.js, .wasm and
# .data, each with a gzip copy beside it for nginx's gzip_static). The libraries come from
# tools/web/build-deps.sh (cached); the page is built with emcmake in build/web/cmake.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$ROOT"
JOBS="${JOBS:-$(nproc)}"
tools/deps.sh web
# emcc's optimiser needs Debian's acorn module; Node 20 refuses a flag emcmake's emulator passes.
export NODE_PATH=/usr/share/nodejs
PREFIX="$(JOBS="$JOBS" tools/web/build-deps.sh)"
launchers=()
if command -v ccache >/dev/null; then
    launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B build/web/cmake -DCMAKE_BUILD_TYPE=Release -DVELORA_BUILD_TESTS=OFF \
    -DVELORA_BUILD_BENCH=OFF -DVELORA_WEB_PREFIX="$PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/tools/web/emulator.sh" "${launchers[@]}" >/dev/null
cmake --build build/web/cmake -j "$JOBS" --target velora-web

SITE=build/web/site
rm -rf "$SITE"
mkdir -p "$SITE"
cp build/web/cmake/bin/velora-web.{js,wasm,data} "$SITE/"
sed 's|{{{ SCRIPT }}}|<script async src="velora-web.js"></script>|' host/web/shell.html >"$SITE/index.html"
for file in "$SITE"/*; do
    gzip -9 -k -n "$file"
done
echo "web: the page is in $SITE ($(du -sh "$SITE" | cut -f1) with its compressed copies)"
