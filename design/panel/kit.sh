#!/usr/bin/env bash
# Makes one blind solver's folder: the player's sheet, the rules of movement and pushing, each
# room as text and as the game's first frame, and the look/play/probe commands that time them.
# Usage: design/panel/kit.sh BUILD_DIR OUT_DIR NAME=ROOM_FILE[:LEVEL]...
#   NAME is "ref" or a room's two digits; LEVEL defaults to NAME's number (8 for ref, whose
#   room is today's room 8 as the panel's common reference).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
out="$2"
shift 2
replay="$build/tools/replay/plinth-replay"
[ -x "$replay" ] || { echo "kit.sh: no $replay; build first" >&2; exit 1; }
mkdir -p "$out/rooms"
out="$(cd "$out" && pwd)"
cp "$here/player.md" "$here/rules.md" "$out/"
: >"$out/levels"
for arg in "$@"; do
    name="${arg%%=*}"
    rest="${arg#*=}"
    file="${rest%%:*}"
    level="${rest#"$file"}"
    level="${level#:}"
    if [ -z "$level" ]; then
        if [ "$name" = ref ]; then level=8; else level=$((10#$name)); fi
    fi
    cp "$file" "$out/rooms/$name.map"
    echo "$name $level" >>"$out/levels"
    "$replay" --level "$level" --data "$build" --screenshot "$out/$name.bmp" "$file" - >/dev/null
    convert "$out/$name.bmp" "$out/$name.png"
    rm "$out/$name.bmp"
done
cat >"$out/.run" <<RUN
#!/usr/bin/env bash
# look NAME | play NAME [--picture] SCRIPT | probe NAME [--picture] SCRIPT
set -euo pipefail
dir="\$(cd "\$(dirname "\$0")" && pwd)"
mode="\$(basename "\$0")"
name="\${1:?name a room}"
shift
level="\$(awk -v n="\$name" '\$1 == n { print \$2 }' "\$dir/levels")"
[ -n "\$level" ] || { echo "no room \$name" >&2; exit 2; }
room="\$dir/rooms/\$name.map"
if [ "\$mode" = look ]; then
    printf '%s\tlook\t%s\t-\t-\n' "\$(date +%s)" "\$name" >>"\$dir/log.tsv"
    echo "room \$name (picture: \$dir/\$name.png)"
    echo "    0123456789012345678901234567890123456789"
    awk '{ printf "%2d  %s\n", NR - 1, \$0 }' "\$room"
    exit 0
fi
picture=()
if [ "\${1:-}" = --picture ]; then picture=(--screenshot "\$dir/\$name-last.bmp"); shift; fi
script="\${*:?give the script}"
json="\$("$replay" --level "\$level" --data "$build" "\${picture[@]+"\${picture[@]}"}" "\$room" "\$script")"
if [ \${#picture[@]} -gt 0 ]; then
    convert "\$dir/\$name-last.bmp" "\$dir/\$name-last.png" && rm "\$dir/\$name-last.bmp"
fi
ended="\$(printf '%s' "\$json" | python3 -c 'import json,sys; print(json.load(sys.stdin)["ended"])')"
printf '%s\t%s\t%s\t%s\t%s\n' "\$(date +%s)" "\$mode" "\$name" "\$ended" "\$script" >>"\$dir/log.tsv"
printf '%s' "\$json" | python3 -c '
import json, sys
j = json.load(sys.stdin)
print("ended:", j["ended"], " frames:", j["frames"], " player:", (j["player_col"], j["player_row"]),
      " facing:", j["facing"], " switch pressed:", j["switch_pressed"])
print("statues (col, row; row 300 = left the room):", [tuple(s) for s in j["statues"]])
print("    0123456789012345678901234567890123456789")
for r, line in enumerate(j["tile_map"]):
    print("%2d  %s" % (r, line))
'
RUN
chmod +x "$out/.run"
for m in look play probe; do ln -sf .run "$out/$m"; done
echo "kit.sh: $out"
