#!/bin/sh
# The checker's measure at the level of pushes gives every figure of the measure over single
# moves (--exact-moves), on every shipped room and every fixture: the lines of both, but for their
# times, must be equal. The find effort is a figure of the graph of pushes alone (a model player
# choosing among pushes), so it is left out. Usage: push_level_same.sh PLINTH_CHECK SOURCE_DIR
check="$1"
src="$2"
fixtures="$src/tests/check/fixtures"
status=0
compare() {
    push=$("$check" --stats "$@" | sed 's/ ([0-9.]* s)$//; s/ find effort [0-9.]*,//')
    # Single moves take a hundred times the positions of pushes in the larger halls: the
    # reference gets room for 60 million (about 1.2 GiB a room).
    moves=$("$check" --stats --exact-moves --max-positions 60000000 "$@" |
        sed 's/ ([0-9.]* s)$//; s/ find effort [0-9.]*,//')
    if [ "$push" != "$moves" ]; then
        echo "push level and move level differ on $*:"
        printf '%s\n' "$push" >push.$$
        printf '%s\n' "$moves" >moves.$$
        diff push.$$ moves.$$
        rm -f push.$$ moves.$$
        status=1
    else
        printf '%s\n' "$push"
    fi
    # The search for the fewest moves gives the same verdicts and moves on either level (the
    # pushes printed are those of the way found, which may differ between equal ways).
    found=$("$check" "$@" 2>/dev/null | sed -n 's/^\(.*: [a-z ]*\) in \([0-9]*\) moves.*/\1 \2/p; s/^\(.*: [a-z ]*\) (.*/\1/p')
    found_by_moves=$("$check" --exact-moves "$@" 2>/dev/null |
        sed -n 's/^\(.*: [a-z ]*\) in \([0-9]*\) moves.*/\1 \2/p; s/^\(.*: [a-z ]*\) (.*/\1/p')
    if [ -z "$found" ] || [ "$found" != "$found_by_moves" ]; then
        echo "the searches for the fewest moves differ on $*:"
        printf '%s\n--- over single moves:\n%s\n' "$found" "$found_by_moves"
        status=1
    fi
    # The best-first search finds the same fewest pushes (or the same verdict).
    best=$("$check" --pushes "$@" 2>/dev/null |
        sed -n 's/^\(.*\): solvable in \([0-9]*\) pushes.*/\1: \2/p; s/^\(.*\): unsolvable.*/\1: unsolvable/p')
    measured=$(printf '%s\n' "$push" |
        sed -n 's/^\(.*\): stats: .*, fewest pushes \([0-9]*\) .*/\1: \2/p; s/^\(.*\): unsolvable.*/\1: unsolvable/p')
    if [ "$best" != "$measured" ]; then
        echo "the best-first search's fewest pushes differ on $*:"
        printf '%s\n--- measured:\n%s\n' "$best" "$measured"
        status=1
    fi
}
compare "$src"/maps/[0-9][0-9].map
# One room alone: its graph explored by several processes at once, the same graph.
compare -j 4 "$src"/maps/08.map
compare "$fixtures"/*.map
# The fixtures of room 10's right edge, at level 10.
compare --level 10 "$fixtures"/right_edge.map "$fixtures"/blood_stop.map "$fixtures"/wrap.map \
    "$fixtures"/one_way.map
exit $status
