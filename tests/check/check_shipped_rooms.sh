#!/bin/sh
# Every shipped room must be solvable and room 3's hidden reward reachable: runs plinth-check on
# all of maps/. Skips (status 77) while the folder holds fewer than the fifteen rooms.
check="$1"
maps="$2"
count=$(ls "$maps"/*.map 2>/dev/null | wc -l)
if [ "$count" -lt 15 ]; then
    echo "only $count rooms in $maps; skipped until all fifteen are there"
    exit 77
fi
out=$("$check" "$maps"/*.map)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || exit "$status"
if ! printf '%s\n' "$out" | grep -q "/03.map: reward reachable"; then
    echo "room 3's hidden reward cannot be earned"
    exit 1
fi
