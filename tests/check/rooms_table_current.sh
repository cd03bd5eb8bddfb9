#!/bin/sh
# docs/rooms.md must be what `plinth-check --table` makes of the shipped rooms today, with the
# blind panel's figures after it (design/panel/panel_table.py); when it is
# not, the difference is printed and `cmake --build <dir> --target rooms_table` remakes it.
check="$1"
root="$2"
made=$(mktemp)
trap 'rm -f "$made"' EXIT
{ "$check" --table "$root/drafts/themes.txt" "$root"/maps/[0-9][0-9].map &&
    python3 "$root/design/panel/panel_table.py" "$check" "$root"; } >"$made" 2>/dev/null || {
    echo "plinth-check could not make the table"
    exit 1
}
if ! diff -u "$root/docs/rooms.md" "$made"; then
    echo "docs/rooms.md is not the checker's table: remake it with the rooms_table target"
    exit 1
fi
