#!/usr/bin/env bash
# Builds the Debian package of plinth from this tree and checks it:
#   1. copies the tree (the files git knows, with their changes) to a temporary folder and runs
#      dpkg-buildpackage -b -us -uc there, with the package's own test step off (nocheck: the
#      suite runs on its own), so the work tree stays as it was;
#   2. runs lintian on the .deb: any error or warning fails, and so does any informational tag
#      that is not in the accepted list below;
#   3. checks that every program in it is stripped;
#   4. unpacks it with dpkg-deb -x into a temporary folder (nothing is installed into the
#      system) and starts the command of its menu entry under a private Xvfb: the game must
#      come up and show its splash.
# Usage: scripts/build-deb.sh [OUTPUT_DIR]   (default build-deb/; the .deb is copied there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build-deb}"

# Informational lintian tags that the package carries on purpose, each with its reason.
declare -A accepted_info=(
    # The pictures and sounds (13 MB) are drawn and synthesized at build time by the game's own
    # programs, so they come out of the same build as the game; one package keeps them together.
    [arch-dep-package-has-big-usr-share]="data made by the build"
    # The room drafts are what plinth-room-draft reads ("plinth-room-draft drafts/07.txt"),
    # beside the rooms made from them, not documentation.
    [package-contains-documentation-outside-usr-share-doc]="the drafts are the draft tool's input"
)

for tool in dpkg-buildpackage dh lintian dpkg-deb file Xvfb import convert; do
    command -v "$tool" >/dev/null || { echo "build-deb.sh: $tool is missing (scripts/setup.sh test installs it)" >&2; exit 1; }
done

work="$(mktemp -d /tmp/plinth-deb-XXXXXX)"
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"
deb="plinth_${version}_${arch}.deb"
src="$work/plinth-$version"
mkdir -p "$src"
if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$src"
else
    tar -C "$root" --exclude='./build*' -cf - . | tar -xf - -C "$src"
fi

echo "build-deb.sh: building $deb"
start=$(date +%s)
if ! (cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
        dpkg-buildpackage -b -us -uc >"$work/build.log" 2>&1); then
    cat "$work/build.log" >&2
    echo "build-deb.sh: dpkg-buildpackage failed" >&2
    exit 1
fi
echo "build-deb.sh: built in $(( $(date +%s) - start )) s"
[ -f "$work/$deb" ] || { echo "build-deb.sh: $deb was not made" >&2; ls "$work" >&2; exit 1; }

failed=0
lintian --display-info --tag-display-limit 0 "$work/$deb" 2>/dev/null >"$work/lintian.txt" || true
echo "build-deb.sh: lintian says:"
sed 's/^/  /' "$work/lintian.txt"
while read -r level _ tag _; do
    case "$level" in
        E: | W:) echo "build-deb.sh: lintian $level $tag" >&2; failed=1 ;;
        I:) if [ -z "${accepted_info[$tag]+set}" ]; then
                echo "build-deb.sh: lintian info tag $tag is not in the accepted list" >&2
                failed=1
            fi ;;
    esac
done < <(sort -u -k1,3 "$work/lintian.txt")

unpacked="$work/unpacked"
dpkg-deb -x "$work/$deb" "$unpacked"
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF' && ! file -b "$f" | grep -q ', stripped'; then
        echo "build-deb.sh: ${f#"$unpacked"} is not stripped" >&2
        failed=1
    fi
done < <(find "$unpacked" -type f -print0)

# The menu entry's command, its program taken from the unpacked /usr/games.
entry="$unpacked/usr/share/applications/io.github.plinth_game.plinth.desktop"
command="$(sed -n 's/^Exec=//p' "$entry")"
read -r -a words <<<"$command"
program="$unpacked/usr/games/${words[0]}"
[ -x "$program" ] || { echo "build-deb.sh: the menu entry's $program is not in the package" >&2; exit 1; }

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x960x16 -nolisten tcp 2>"$work/xvfb.err" &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "build-deb.sh: Xvfb did not start" >&2; cat "$work/xvfb.err" >&2; exit 1; }
exec 3<&-
export DISPLAY=":$display"
(cd "$work" && exec "$program" "${words[@]:1}") >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
shown=0
for _ in $(seq 30); do
    sleep 0.2
    kill -0 "$game_pid" 2>/dev/null || break
    if import -window root "$work/shot.png" 2>/dev/null &&
        [ "$(convert "$work/shot.png" -format '%[fx:maxima.r+maxima.g+maxima.b > 0 ? 1 : 0]' info:)" = 1 ]; then
        shown=1
        break
    fi
done
if kill -0 "$game_pid" 2>/dev/null && [ "$shown" = 1 ]; then
    echo "build-deb.sh: \"$command\" from the unpacked package started the game on :$display"
else
    echo "build-deb.sh: \"$command\" from the unpacked package did not show the game" >&2
    cat "$work/game.err" >&2
    failed=1
fi
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

mkdir -p "$out"
cp "$work/$deb" "$out/"
[ -f "$work/shot.png" ] && cp "$work/shot.png" "$out/started.png"
echo "build-deb.sh: $out/$deb"
exit "$failed"
