#!/usr/bin/env bash
# Installs the Debian packages the build, the tests or the art generator need, only when missing.
# Usage: tools/deps.sh build|test|clang|fuzz|bench|art|web|web-test|npm
set -euo pipefail

build=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
       libsdl2-mixer-dev libcurl4-openssl-dev libjansson-dev libpugixml-dev libpng-dev libtiff-dev openjdk-17-jdk-headless
       libgl1-mesa-dri libegl1 libegl-mesa0 libgtest-dev libgmock-dev libbenchmark-dev libspng-dev)
test=("${build[@]}" nginx-light openssl black)
clang=("${build[@]}" clang)
# libFuzzer's runtime comes with clang's runtime libraries.
fuzz=("${test[@]}" clang libclang-rt-14-dev)
# The configuration service's load benchmark drives the site with wrk.
bench=("${test[@]}" wrk python3)
# The web page: emscripten (its optimiser wants acorn), dpkg-source for the libraries' sources,
# and for its tests nginx and Chromium (npm, which Node brings, installs playwright-core).
web=(emscripten node-acorn dpkg-dev gzip)
web_test=("${web[@]}" nginx-light chromium)
# Debian's npm, where the machine's Node did not bring one.
npm=(npm)
art=(librsvg2-bin sox python3 optipng fonts-roboto fonts-dejavu-core fonts-liberation2 fonts-comfortaa
     fonts-lobster imagemagick)

case "${1:-build}" in
    build) wanted=("${build[@]}") ;;
    test) wanted=("${test[@]}") ;;
    clang) wanted=("${clang[@]}") ;;
    fuzz) wanted=("${fuzz[@]}") ;;
    bench) wanted=("${bench[@]}") ;;
    art) wanted=("${art[@]}") ;;
    web) wanted=("${web[@]}") ;;
    web-test) wanted=("${web_test[@]}") ;;
    npm) wanted=("${npm[@]}") ;;
    *) echo "usage: $0 build|test|clang|fuzz|bench|art|web|web-test|npm" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Another apt or dpkg (a fresh machine's first updates) may hold the package locks: wait for them up
# to APT_LOCK_TIMEOUT seconds, through apt's own wait where it has one and by trying again where it
# gives up at once.
lock_timeout=${APT_LOCK_TIMEOUT:-600}
lock_pause=${APT_LOCK_PAUSE:-5}
deadline=$((SECONDS + lock_timeout))

apt_get() {
    local output status
    while :; do
        status=0
        output=$($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_timeout" \
            "$@" 2>&1) || status=$?
        [ -n "$output" ] && printf '%s\n' "$output"
        [ $status -eq 0 ] && return 0
        if ! grep -q "Could not get lock\|Unable to lock\|is another process using it" <<<"$output" ||
            [ $SECONDS -ge $deadline ]; then
            return $status
        fi
        echo "Waiting for the package lock held by another apt or dpkg..." >&2
        sleep "$lock_pause"
    done
}

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
