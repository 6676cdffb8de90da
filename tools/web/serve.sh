#!/usr/bin/env bash
# `make play-web`: serves build/web/site with nginx on 127.0.0.1 (PORT, default 8088) and prints
# the address; the configuration service's addresses answer on the same origin from
# SERVICE_ROOT (default build/web/service-root, made empty). With --background it returns once
# nginx listens and prints its pid on the last line (the browser tests use that).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
PORT="${PORT:-8088}"
STATE="${STATE:-$ROOT/build/web/nginx}"
SERVICE_ROOT="${SERVICE_ROOT:-$ROOT/build/web/service-root}"
mkdir -p "$STATE" "$SERVICE_ROOT/games" "$SERVICE_ROOT/icons"
sed -e "s|@STATE@|$STATE|g" -e "s|@SERVICE@|$ROOT/service/nginx|g" \
    -e "s|@SERVICE_ROOT@|$SERVICE_ROOT|g" -e "s|@SITE@|$ROOT/build/web/site|g" \
    -e "s|@ADDRESS@|127.0.0.1:$PORT|g" "$ROOT/tools/web/nginx.conf.in" >"$STATE/nginx.conf"
if [ "${1:-}" = "--background" ]; then
    nginx -c "$STATE/nginx.conf" -e "$STATE/error.log"
    for _ in $(seq 100); do
        [ -s "$STATE/nginx.pid" ] && break
        sleep 0.05
    done
    cat "$STATE/nginx.pid"
    exit 0
fi
echo "Velora is served at http://127.0.0.1:$PORT/ (Ctrl-C stops it)"
exec nginx -c "$STATE/nginx.conf" -e "$STATE/error.log" -g "daemon off;"
