#!/usr/bin/env bash
# Builds the Debian packages of plinth from this tree and checks them, installing nothing:
#   1. makes the upstream tarball plinth_<upstream>.orig.tar.xz from the files git knows (with
#      their changes), debian/ left out;
#   2. builds the source and binary packages twice from it, at once, in two different folders,
#      with a different time zone and umask (dpkg-buildpackage with nocheck: the suite runs on
#      its own), and fails unless every .deb of the two builds is bit-identical;
#   3. runs lintian -EviIL +pedantic --show-overrides on the .changes: fails on every tag that
#      is not overridden in debian/*lintian-overrides, and on every override whose block has no
#      comment that gives its reason;
#   4. checks that every program is stripped and that no installed file holds a build folder;
#   5. runs the autopkgtest tests of debian/tests/control against the packages unpacked with
#      dpkg-deb -x into a temporary folder (PLINTH_ROOT points the test scripts there).
# Usage: scripts/build-deb.sh [OUTPUT_DIR]   (default build-deb/; the packages are copied there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build-deb}"
started=$SECONDS

for tool in dpkg-buildpackage dpkg-source dh lintian dpkg-deb file xz Xvfb import convert; do
    command -v "$tool" >/dev/null || { echo "build-deb.sh: $tool is missing (scripts/setup.sh test installs it)" >&2; exit 1; }
done

work="$(mktemp -d /tmp/plinth-deb-XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
upstream="${version%-*}"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"
epoch="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)"
orig="plinth_${upstream}.orig.tar.xz"

# 1. The upstream tarball: sorted names, the changelog's time, no owner, modes without the
# packer's umask, so that the same tree always makes the same bytes.
mkdir -p "$work/tree/plinth-$upstream"
if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$work/tree/plinth-$upstream"
else
    tar -C "$root" --exclude='./build*' -cf - . | tar -xf - -C "$work/tree/plinth-$upstream"
fi
rm -rf "$work/tree/plinth-$upstream/debian"
tar -C "$work/tree" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode='u+rw,go-w,go+rX' -cf - "plinth-$upstream" | xz -6 -T1 >"$work/$orig"
rm -rf "$work/tree"

# 2. Two builds at once: A in $work/a, B deeper in a folder of another name, each from the
# tarball and the tree's debian/.
build_in() {  # FOLDER TZ UMASK DPKG-BUILDPACKAGE-OPTIONS...
    local folder=$1 tz=$2 mask=$3
    shift 3
    mkdir -p "$folder"
    cp "$work/$orig" "$folder/"
    tar -xJf "$folder/$orig" -C "$folder"
    cp -r "$root/debian" "$folder/plinth-$upstream/"
    (cd "$folder/plinth-$upstream" && umask "$mask" && TZ="$tz" \
        DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc "$@") \
        >"$folder/build.log" 2>&1
}
a="$work/a" b="$work/second/build-b"
echo "build-deb.sh: building plinth $version twice ($a, TZ=UTC, umask 022; $b, TZ=Pacific/Kiritimati, umask 002)"
build_start=$SECONDS
build_in "$a" UTC 022 & pids+=($!)
build_in "$b" Pacific/Kiritimati 002 -b & pids+=($!)
failed=0
for i in 0 1; do
    if ! wait "${pids[$i]}"; then
        log="$a/build.log"
        [ "$i" = 1 ] && log="$b/build.log"
        tail -n 60 "$log" >&2
        echo "build-deb.sh: dpkg-buildpackage failed (the end of $log above)" >&2
        failed=1
    fi
done
pids=()
[ "$failed" = 0 ] || exit 1
echo "build-deb.sh: both builds took $((SECONDS - build_start)) s"

changes="$a/plinth_${version}_${arch}.changes"
[ -f "$changes" ] || { echo "build-deb.sh: $changes was not made" >&2; ls "$a" >&2; exit 1; }
mapfile -t debs < <(cd "$a" && ls -- *.deb)
for want in "plinth_${version}_${arch}.deb" "plinth-data_${version}_all.deb"; do
    [ -f "$a/$want" ] || { echo "build-deb.sh: $want was not made" >&2; failed=1; }
done
for deb in "${debs[@]}"; do
    if cmp -s "$a/$deb" "$b/$deb"; then
        echo "build-deb.sh: $deb ($(stat -c %s "$a/$deb") bytes) is bit-identical in both builds"
    else
        echo "build-deb.sh: $deb differs between the builds; files that differ:" >&2
        mkdir -p "$work/diff/a" "$work/diff/b"
        dpkg-deb -R "$a/$deb" "$work/diff/a/$deb" 2>/dev/null || true
        dpkg-deb -R "$b/$deb" "$work/diff/b/$deb" 2>/dev/null || true
        diff -rq "$work/diff/a/$deb" "$work/diff/b/$deb" | sed 's/^/  /' >&2 || true
        failed=1
    fi
done

# 3. lintian, every tag overridden or failing; each block of overrides starts with its reason.
lintian -EviIL +pedantic --show-overrides --tag-display-limit 0 "$changes" \
    >"$work/lintian.txt" 2>&1 || true
echo "build-deb.sh: lintian -EviIL +pedantic --show-overrides says:"
grep -E '^[A-Z]: ' "$work/lintian.txt" | sed 's/^/  /'
while read -r line; do
    echo "build-deb.sh: lintian tag not overridden: $line" >&2
    failed=1
done < <(grep -E '^[EWIPXC]: ' "$work/lintian.txt" || true)
for overrides in "$root"/debian/*lintian-overrides "$root"/debian/source/lintian-overrides; do
    [ -f "$overrides" ] || continue
    if ! awk 'BEGIN { commented = 0; bad = 0 }
              /^[ \t]*$/ { commented = 0; next }
              /^#/ { commented = 1; next }
              !commented { print FILENAME ": line " NR " has no comment with its reason"; bad = 1 }
              END { exit bad }' "$overrides" >&2; then
        failed=1
    fi
done

# 4. Stripped programs, and no build folder in any installed file.
unpacked="$work/root"
for deb in "${debs[@]}"; do dpkg-deb -x "$a/$deb" "$unpacked"; done
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF' && ! file -b "$f" | grep -q ', stripped'; then
        case "$f" in */usr/lib/debug/*) continue ;; esac
        echo "build-deb.sh: ${f#"$unpacked"} is not stripped" >&2
        failed=1
    fi
done < <(find "$unpacked" -type f -print0)
if grep -rlF -e "$a" -e "$b" -e "$work" "$unpacked" >"$work/paths.txt"; then
    echo "build-deb.sh: installed files hold a build folder:" >&2
    sed "s|^$unpacked|  |" "$work/paths.txt" >&2
    failed=1
fi

# 5. The autopkgtest tests against the unpacked packages.
mapfile -t tests < <(sed -n 's/^Tests: *//p' "$root/debian/tests/control" | tr ' ,' '\n\n' | sed '/^$/d')
for t in "${tests[@]}"; do
    if PLINTH_ROOT="$unpacked" PLINTH_SHOT="$work/started.png" \
        timeout 120 sh "$root/debian/tests/$t" >"$work/test-$t.log" 2>&1; then
        echo "build-deb.sh: autopkgtest $t: pass ($(tail -n 1 "$work/test-$t.log"))"
    else
        echo "build-deb.sh: autopkgtest $t: FAIL" >&2
        sed 's/^/  /' "$work/test-$t.log" >&2
        failed=1
    fi
done

mkdir -p "$out"
rm -f "$out"/plinth*_*
(cd "$a" && cp -- *.deb *.changes *.buildinfo *.dsc *.debian.tar.* "$orig" "$out/")
[ -f "$work/started.png" ] && cp "$work/started.png" "$out/started.png"
for deb in "${debs[@]}"; do echo "build-deb.sh: $out/$deb ($(du -k "$out/$deb" | cut -f1) KiB)"; done
echo "build-deb.sh: done in $((SECONDS - started)) s"
exit "$failed"
