#!/bin/sh
# Every shipped room must be solvable: runs plinth-check on all of maps/. Skips (status 77)
# while the folder holds fewer than the fifteen rooms.
check="$1"
maps="$2"
count=$(ls "$maps"/*.map 2>/dev/null | wc -l)
if [ "$count" -lt 15 ]; then
    echo "only $count rooms in $maps; skipped until all fifteen are there"
    exit 77
fi
exec "$check" "$maps"/*.map
