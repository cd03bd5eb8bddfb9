#!/bin/sh
# Writes the table of the rooms (docs/rooms.md) from what plinth-check finds in each room and
# the words of drafts/themes.txt. Usage: rooms_table.sh PLINTH_CHECK [SOURCE_DIR] > docs/rooms.md
set -e
check=${1:?usage: rooms_table.sh PLINTH_CHECK [SOURCE_DIR]}
root=${2:-$(dirname "$0")/../..}
cd "$root"

found=$(mktemp)
trap 'rm -f "$found"' EXIT
"$check" maps/[0-9][0-9].map >"$found" || {
    echo "rooms_table.sh: plinth-check did not find every room solvable" >&2
    cat "$found" >&2
    exit 1
}

awk -v themes=drafts/themes.txt '
BEGIN {
    FS = "\t"
    while ((getline line < themes) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, f, "\t")
        theme[f[1] + 0] = f[2]
    }
    FS = " "
}
# maps/NN.map: solvable in M moves, P pushes (K positions, T s)
# maps/NN.map: reward reachable in M moves, P pushes (K positions, T s)
{
    n = substr($1, 6, 2) + 0
    gsub(/[(,]/, "")
    for (i = 2; i <= NF; ++i) {
        if ($i == "moves") moves = $(i - 1)
        if ($i == "pushes") pushes = $(i - 1)
        if ($i == "positions") positions = $(i - 1)
        if ($i == "s)" || $i == "s") seconds = $(i - 1)
    }
    total += seconds
    if ($2 == "solvable") {
        row[n] = sprintf("| %d | %s | %d | %d | %d |", n, theme[n], moves, pushes, positions)
        rooms[++count] = n
    } else if ($2 == "reward") {
        reward = sprintf("Room %d'"'"'s hidden reward can be earned in %d moves, %d pushes (%d positions searched).", n, moves, pushes, positions)
    }
}
END {
    print "# The rooms"
    print ""
    print "Made by tools/room_draft/rooms_table.sh from plinth-check'"'"'s findings and drafts/themes.txt;"
    print "do not edit by hand. Moves and pushes are those of a shortest solution."
    print ""
    print "| Room | Teaches or asks | Moves | Pushes | Positions searched |"
    print "|------|-----------------|-------|--------|--------------------|"
    for (i = 1; i <= count; ++i) print row[rooms[i]]
    print ""
    if (reward != "") print reward
    printf "All %d rooms checked in %.2f s of search.\n", count, total
}' "$found"
