#!/bin/sh
# Draws every shipped room as the game paints it into one numbered picture, for the README and
# for room designers: each room's first frame through plinth-replay (the game's own painting and
# pictures), then laid out five by three with ImageMagick's montage.
# Usage: room_gallery.sh PLINTH_REPLAY DATA_DIR MAPS_DIR OUT.png
set -e
replay=${1:?usage: room_gallery.sh PLINTH_REPLAY DATA_DIR MAPS_DIR OUT.png}
data=${2:?}
maps=${3:?}
out=${4:?}
if ! command -v montage >/dev/null 2>&1; then
    echo "room_gallery.sh: montage (ImageMagick) is needed" >&2
    exit 1
fi
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
set --
for room in "$maps"/[0-9][0-9].map; do
    name=$(basename "$room" .map)
    level=$(expr "$name" + 0)
    # One frame with no key held: the room's whole tile layer, the player, statues and switch.
    "$replay" --level "$level" --data "$data" --screenshot "$shots/$name.bmp" "$room" - >/dev/null
    set -- "$@" -label "Room $level" "$shots/$name.bmp"
done
montage "$@" -tile 5x -geometry +6+6 -pointsize 20 -background '#202020' -fill white "$out"
echo "room_gallery.sh: wrote $out"
