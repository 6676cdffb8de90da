#!/usr/bin/env bash
# `make test-web` (and `make bench-web` with "bench"): the page in build/web/site served by
# tools/web/serve.sh on a free loopback port, played in Debian's headless chromium through
# playwright-core (tests/web/). The browser tests compare the page's shots with the desktop
# host's shots of the same scripts, taken here first by VELORA_DESKTOP (default: the ci build's
# host, else the debug build's).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$ROOT"
MODE="${1:-test}"
tools/deps.sh web-test
if [ ! -d tests/web/node_modules/playwright-core ]; then
    command -v npm >/dev/null || tools/deps.sh npm
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
WORK=build/web/test
rm -rf "$WORK"
mkdir -p "$WORK/desktop" "$WORK/page" "$WORK/service"

if [ "$MODE" = test ]; then
    DESKTOP="${VELORA_DESKTOP:-}"
    for candidate in build/ci/bin/velora build/debug/bin/velora; do
        [ -z "$DESKTOP" ] && [ -x "$candidate" ] && DESKTOP="$candidate"
    done
    [ -n "$DESKTOP" ] || { echo "test-web: no desktop host built (make build)" >&2; exit 1; }
    for script in host/desktop/demo host/desktop/facial host/desktop/makeup tests/web/scripts/interaction; do
        name="$(basename "$script")"
        VELORA_LOOPBACK_ONLY=1 "$DESKTOP" --headless --size 576x768 --data-dir "$WORK/desktop/data-$name" \
            --script "$script.script" --shots-dir "$WORK/desktop/$name" >"$WORK/desktop/$name.log" 2>&1 ||
            { echo "test-web: the desktop host failed on $script.script" >&2; cat "$WORK/desktop/$name.log" >&2; exit 1; }
    done
fi

PORT="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
PID="$(PORT="$PORT" STATE="$ROOT/$WORK/nginx" SERVICE_ROOT="$ROOT/$WORK/service" tools/web/serve.sh --background | tail -1)"
trap 'kill "$PID" 2>/dev/null || true' EXIT
export SERVICE_ROOT="$ROOT/$WORK/service"
export VELORA_GAME_IMPLEMENTATION_KEY="$(sed -n 's/^velora_setting(VELORA_GAME_IMPLEMENTATION_KEY "\(.*\)".*/\1/p' cmake/Settings.cmake)"
cd tests/web
if [ "$MODE" = bench ]; then
    node web-test.js bench "http://127.0.0.1:$PORT/" "$ROOT/$WORK/page"
else
    node web-test.js test "http://127.0.0.1:$PORT/" "$ROOT/$WORK/desktop" "$ROOT/$WORK/page"
fi
