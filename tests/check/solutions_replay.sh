#!/bin/sh
# Every solution that the checker prints for finishing a room (the check's shortest one, the
# best-first search's, and the measure's fewest-moves and fewest-pushes ones) finishes its room
# through plinth-replay, on every shipped room and every solvable fixture.
# Usage: solutions_replay.sh PLINTH_CHECK PLINTH_REPLAY SOURCE_DIR
check="$1"
replay="$2"
src="$3"
fixtures="$src/tests/check/fixtures"
status=0
played=0
# Reads "ROOM: KIND solution: SCRIPT" lines and replays each at level $1.
replay_all() {
    level_of="$1"
    while IFS= read -r line; do
        room=${line%%: *}
        script=${line#*solution: }
        # Room 3's reward solution earns the reward; it does not finish the room.
        case "$line" in *"reward solution: "*) continue ;; *"solution: "*) ;; *) continue ;; esac
        level=$level_of
        if [ "$level" = name ]; then
            name=$(basename "$room" .map)
            level=$(expr "$name" + 0 2>/dev/null || echo 1)
        fi
        out=$("$replay" --level "$level" "$room" "$script")
        played=$((played + 1))
        case "$out" in
            *'"ended": "exit"'*) ;;
            *) echo "$room: the solution \"$script\" does not finish the room: $out"; status=1 ;;
        esac
    done
}
{ "$check" --solution "$src"/maps/[0-9][0-9].map
  "$check" --pushes --solution "$src"/maps/[0-9][0-9].map
  "$check" --stats --solution "$src"/maps/[0-9][0-9].map; } >solutions.$$
replay_all name <solutions.$$
{ "$check" --stats --solution "$fixtures"/*.map
  "$check" --pushes --solution "$fixtures"/*.map; } >solutions.$$ 2>/dev/null
replay_all 1 <solutions.$$
"$check" --stats --solution --level 10 "$fixtures"/right_edge.map "$fixtures"/blood_stop.map \
    >solutions.$$
replay_all 10 <solutions.$$
rm -f solutions.$$
echo "$played solutions replayed"
[ "$played" -gt 40 ] || { echo "too few solutions found"; exit 1; }
exit $status
