#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds plinth in build/. Usage: scripts/setup.sh [play|test]
set -euo pipefail
cd "$(dirname "$0")/.."

play_packages=(build-essential cmake pkg-config liballegro4-dev)
test_packages=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick sox x11-utils
               clang libclang-rt-14-dev llvm-14 valgrind python3)

wanted=("${play_packages[@]}")
[ "${1:-play}" = test ] && wanted+=("${test_packages[@]}")

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
