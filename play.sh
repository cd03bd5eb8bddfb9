#!/usr/bin/env bash
# Builds plinth (installing what is missing) and plays it. Arguments go to the game: a room
# file to play for every level, or -fullscreen.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" play
args=()
for a in "$@"; do
    # The game runs in its build folder; a room path is taken from the caller's folder.
    if [ "$a" != "-fullscreen" ] && [ -e "$a" ]; then a="$(realpath "$a")"; fi
    args+=("$a")
done
cd "$here/build"
exec ./plinth "${args[@]+"${args[@]}"}"
