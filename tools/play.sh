#!/usr/bin/env bash
# Plays the game: a window where there is a display; where there is none, the demo scripts
# off-screen (the title screen and mode selection, then the whole facial chain to the photograph).
set -euo pipefail
build="${1:-build/release}"
host="$build/bin/velora"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$host"
fi
out="${VELORA_OUT:-out/demo}"
rm -rf "$out"
mkdir -p "$out/shots" "$out/gallery" "$out/data"
for script in demo full-chain; do
    "$host" --headless --data-dir "$out/data" --gallery-dir "$out/gallery" \
        --script "host/desktop/$script.script" --shots-dir "$out/shots/$script"
done
echo "No display: played host/desktop/demo.script and host/desktop/full-chain.script off-screen."
echo "Screenshots: $out/shots   Photographs: $out/gallery"
