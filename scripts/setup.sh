#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds plinth in build/. Usage: scripts/setup.sh [play|test]
#   play: only what playing needs (the game, its pictures, sounds and rooms), quietly: the
#         build's output shows only when it fails. A fresh build/ is configured without the
#         tests and benchmarks; one that test.sh configured keeps its settings.
#   test: everything, tests and benchmarks included.
# Several set-ups started together take turns (a lock in build/), so that two ./play.sh in a
# fresh clone both play: the second waits for the first one's build and finds it done.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-play}"

play_packages=(build-essential cmake pkg-config liballegro4-dev libx11-dev libpng-dev)
test_packages=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick sox x11-utils
               clang libclang-rt-14-dev llvm-14 valgrind python3
               debhelper dpkg-dev fakeroot lintian appstream man-db desktop-file-utils file)

wanted=("${play_packages[@]}")
[ "$mode" = test ] && wanted+=("${test_packages[@]}")

mkdir -p build
exec 9>build/.setup.lock
flock 9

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

if [ "$mode" = test ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DPLINTH_BENCHMARKS=ON >/dev/null
    cmake --build build -j"$(nproc)"
    exit 0
fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if [ -f build/CMakeCache.txt ]; then configured=(); else
    configured=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPLINTH_BENCHMARKS=OFF)
fi
if ! { cmake -S . -B build "${configured[@]+"${configured[@]}"}" &&
       cmake --build build -j"$(nproc)" --target plinth; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "setup.sh: the build of plinth failed" >&2
    exit 1
fi
