#!/usr/bin/env bash
# Plays the game: a window where there is a display, the demo script off-screen where there is none.
set -euo pipefail
build="${1:-build/release}"
host="$build/bin/velora"
# Until the game exists, Petal's own demo scene stands in for it.
if [ ! -x "$host" ]; then
    demo="$build/bin/petal-demo"
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        exec "$demo"
    fi
    exec "$demo" --headless --out "${VELORA_OUT:-out/demo}"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$host"
fi
out="${VELORA_OUT:-out/demo}"
mkdir -p "$out/shots" "$out/gallery" "$out/data"
"$host" --headless --data-dir "$out/data" --gallery-dir "$out/gallery" \
    --script host/desktop/demo.script --shots-dir "$out/shots"
echo "No display: played host/desktop/demo.script off-screen."
echo "Screenshots: $out/shots   Photographs: $out/gallery"
