#!/usr/bin/env bash
# Load figure of the configuration service: the site of service/nginx/velora-config.conf on
# loopback (its own included files, a self-signed certificate, a temporary document root with the
# packaged sample published under a key), measured with wrk for both addresses (the key in the
# path; the key in the GIK header with a token), each over https and over plain http. Prints
# requests per second, latency percentiles and errors (any non-2xx answer or socket error).
# Target: over 20,000 requests/s for the key in the path, without errors.
#
#   bench/service-load.sh [SECONDS]      (default 10 per run)
#
# WORKERS (nginx worker processes, default 2), THREADS (wrk threads, default 2) and CONNECTIONS
# (default 64) set the load; nginx, wrk and openssl are installed by tools/deps.sh bench.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-10}
workers=${WORKERS:-2}
threads=${THREADS:-2}
connections=${CONNECTIONS:-64}
key=0f8e2c44-93aa-4c1e-b2d1-5a6b7c8d9e0f
nginx_binary=$(command -v nginx || echo /usr/sbin/nginx)

for program in "$nginx_binary" wrk openssl; do
    command -v "$program" >/dev/null || { echo "missing $program: tools/deps.sh bench" >&2; exit 2; }
done

folder=$(mktemp -d)
chmod 755 "$folder"
nginx_pid=""
cleanup() {
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
plain_port=$(free_port)
tls_port=$(free_port)

mkdir -p "$folder/www/games" "$folder/temp"
cp Images/SampleJson.txt "$folder/www/games/$key.json"
chmod -R a+rX "$folder/www"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
    -keyout "$folder/key.pem" -out "$folder/cert.pem" 2>/dev/null
chmod 644 "$folder/key.pem"

# The site as it stands, with this machine's lines (addresses, certificate, folders) replaced; a
# second copy of its server block listens for plain http.
site=$(sed -e "s|/etc/nginx/velora-config/|$PWD/service/nginx/|" \
           -e "s|/srv/velora-config/www|$folder/www|" \
           -e "s|/var/log/nginx/velora-config.access.log|$folder/access.log|" \
           -e "s|/etc/ssl/certs/config.example.com.pem|$folder/cert.pem|" \
           -e "s|/etc/ssl/private/config.example.com.key|$folder/key.pem|" \
           -e "s|listen 443 ssl;|listen 127.0.0.1:$tls_port ssl;|" \
           -e '/listen \[::\]:443 ssl;/d' \
           service/nginx/velora-config.conf)
plain_server=$(sed -n '/^server {/,/^}/p' <<<"$site" |
    sed -e "s|listen 127.0.0.1:$tls_port ssl;|listen 127.0.0.1:$plain_port;|" -e '/ssl_certificate/d')
user_line=""
[ "$(id -u)" -eq 0 ] && user_line="user nobody $(id -gn nobody);"
cat > "$folder/nginx.conf" <<EOF
$user_line
daemon off;
worker_processes $workers;
pid $folder/nginx.pid;
error_log $folder/error.log;
events { worker_connections 4096; }
http {
    client_body_temp_path $folder/temp/body;
    proxy_temp_path $folder/temp/proxy;
    fastcgi_temp_path $folder/temp/fastcgi;
    uwsgi_temp_path $folder/temp/uwsgi;
    scgi_temp_path $folder/temp/scgi;
    default_type application/octet-stream;
    sendfile on;
    keepalive_requests 1000000;
$site
$plain_server
}
EOF
"$nginx_binary" -p "$folder" -c "$folder/nginx.conf" -e "$folder/error.log" &
nginx_pid=$!
for _ in $(seq 100); do
    [ -s "$folder/nginx.pid" ] && break
    sleep 0.05
done

# wrk's report as one line: requests/s, latency percentiles in ms, errors.
cat > "$folder/report.lua" <<'EOF'
done = function(summary, latency, requests)
    local errors = summary.errors.connect + summary.errors.read + summary.errors.write
                   + summary.errors.status + summary.errors.timeout
    io.write(string.format("RESULT %.0f %.2f %.2f %.2f %.2f %d %d\n",
        summary.requests / (summary.duration / 1e6),
        latency:percentile(50) / 1000, latency:percentile(90) / 1000,
        latency:percentile(99) / 1000, latency.max / 1000, errors, summary.requests))
end
EOF

printf '%-22s %-6s %12s %9s %9s %9s %9s %8s\n' address scheme requests/s p50/ms p90/ms p99/ms max/ms errors
run() {
    local name=$1 scheme=$2 port=$3 path=$4
    shift 4
    local line
    line=$(wrk -t "$threads" -c "$connections" -d "${seconds}s" --latency -s "$folder/report.lua" \
        "$@" "$scheme://127.0.0.1:$port$path" | grep '^RESULT')
    read -r _ rate p50 p90 p99 max errors _ <<<"$line"
    printf '%-22s %-6s %12s %9s %9s %9s %9s %8s\n' "$name" "$scheme" "$rate" "$p50" "$p90" "$p99" "$max" "$errors"
}
for scheme in http https; do
    port=$plain_port
    [ "$scheme" = https ] && port=$tls_port
    run "key in the path" "$scheme" "$port" "/rest/game/impl/$key"
    run "key in GIK + token" "$scheme" "$port" "/rest/game/impl" -H "GIK: $key" -H "Authorization: ya29.bench"
done
echo "($seconds s each, $connections connections, $threads wrk threads, $workers nginx workers, $(nproc) processors)"
