#!/usr/bin/env bash
# Installs the Debian packages the build, the tests or the art generator need, only when missing.
# Usage: tools/deps.sh build|test|art
set -euo pipefail

build=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
       libsdl2-mixer-dev libcurl4-openssl-dev libjansson-dev libpugixml-dev openjdk-17-jdk-headless
       libgl1-mesa-dri libegl1 libegl-mesa0 libgtest-dev libgmock-dev libbenchmark-dev)
test=("${build[@]}" nginx-light)
art=(librsvg2-bin sox python3 optipng fonts-roboto fonts-dejavu-core fonts-liberation2 fonts-comfortaa
     fonts-lobster imagemagick)

case "${1:-build}" in
    build) wanted=("${build[@]}") ;;
    test) wanted=("${test[@]}") ;;
    art) wanted=("${art[@]}") ;;
    *) echo "usage: $0 build|test|art" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
