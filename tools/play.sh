#!/usr/bin/env bash
# Plays the game: a window where there is a display, the demo script off-screen where there is none.
set -euo pipefail
build="${1:-build/release}"
host="$build/bin/velora"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$host"
fi
out="${VELORA_OUT:-out/demo}"
mkdir -p "$out/shots" "$out/gallery" "$out/data"
"$host" --headless --data-dir "$out/data" --gallery-dir "$out/gallery" \
    --script host/desktop/demo.script --shots-dir "$out/shots"
echo "No display: played host/desktop/demo.script off-screen."
echo "Screenshots: $out/shots   Photographs: $out/gallery"
