#!/usr/bin/env bash
# The robustness checks that follow the normal test run: the room-file fuzzer for a bounded
# time, the headless test suite built with AddressSanitizer and UndefinedBehaviorSanitizer (the
# 200,000-frame soak among its tests) in a fresh clone inside a private folder, and valgrind
# memcheck of a headless playthrough.
# Every step runs; the script fails when any of them did.
# Usage: scripts/robust.sh [BUILD_DIR]   (BUILD_DIR: the normal build, default build/)
#   PLINTH_FUZZ_RUNS and PLINTH_FUZZ_SECONDS bound the fuzzer (see fuzz/run.sh).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
failed=()
summary=()

step() {
    local name="$1"
    shift
    echo "==== robust: $name"
    local started=$SECONDS
    if "$@"; then
        summary+=("$name: passed in $((SECONDS - started)) s")
    else
        summary+=("$name: FAILED after $((SECONDS - started)) s")
        failed+=("$name")
    fi
}

# Memcheck on the checker's headless playthrough when it is built, and on a random-play soak of
# the shipped rooms (the soak's own fixtures when none are shipped).
memcheck() {
    local vg=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
              --errors-for-leak-kinds=definite,indirect,possible --num-callers=30
              --suppressions="$root/tests/robust/valgrind.supp" --quiet)
    local ok=0
    local playthrough
    playthrough="$(find "$build/tests/playthrough" -maxdepth 1 -type f -executable 2>/dev/null | head -1)"
    if [ -n "$playthrough" ]; then
        echo "memcheck: $playthrough"
        (cd "$build" && "${vg[@]}" "$playthrough") || ok=1
    else
        echo "memcheck: no playthrough built (tests/playthrough/); the soak alone"
    fi
    local rooms=()
    compgen -G "$build/maps/*.map" >/dev/null ||
        rooms=("$root/bench/rooms/busy.map" "$root/tests/robust/fixtures/soak_switch.map")
    echo "memcheck: plinth-soak --frames 3000 ${rooms[*]}"
    (cd "$build" && "${vg[@]}" ./tools/soak/plinth-soak --frames 3000 --seed 7 "${rooms[@]}") || ok=1
    return $ok
}

# The sanitized suite runs in a fresh clone inside a folder from mktemp -d (mode 0700, which only
# its owner may enter), so that every run shows the suite passing wherever a clone lives and
# whoever may enter the folders above it. Edits not yet committed are carried over, so that the
# clone tests the tree as it stands.
sanitize_in_fresh_clone() {
    local dir
    dir="$(mktemp -d)"
    echo "fresh clone in $dir (mode $(stat -c %a "$dir"))"
    if ! git clone -q --no-hardlinks "$root" "$dir/plinth"; then
        echo "cannot clone $root (the checks need a git checkout)" >&2
        rm -rf "$dir"
        return 1
    fi
    (cd "$root" && git diff HEAD --binary) | (cd "$dir/plinth" && git apply --allow-empty) &&
        (cd "$root" && git ls-files -z --others --exclude-standard |
            xargs -0r cp --parents -t "$dir/plinth") || return 1
    local status=0
    PLINTH_ASAN_BUILD="$dir/plinth/build-asan" "$dir/plinth/scripts/sanitize.sh" "$@" || status=$?
    if [ "$status" -eq 0 ]; then rm -rf "$dir"; else echo "the clone stays in $dir to look at" >&2; fi
    return $status
}

step "fuzzer and its coverage" "$root/fuzz/run.sh"
# The window tests run in the normal build; under the sanitizers on a loaded CI machine their
# waits for the window would be the flaky part.
step "sanitizer build and headless tests, fresh clone in a private folder" \
    sanitize_in_fresh_clone -LE 'window|shipped_rooms'
step "valgrind memcheck" memcheck

echo "==== robust: summary"
printf '  %s\n' "${summary[@]}"
[ ${#failed[@]} -eq 0 ]
