#!/usr/bin/env bash
# The robustness checks that follow the normal test run: the room-file fuzzer for a bounded
# time, the headless test suite built with AddressSanitizer and UndefinedBehaviorSanitizer (the
# 200,000-frame soak among its tests), and valgrind memcheck of a headless playthrough.
# Every step runs; the script fails when any of them did.
# Usage: scripts/robust.sh [BUILD_DIR]   (BUILD_DIR: the normal build, default build/)
#   PLINTH_FUZZ_SECONDS (default 60) bounds the fuzzer.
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

step "fuzzer (${PLINTH_FUZZ_SECONDS:-60} s)" "$root/fuzz/run.sh" "${PLINTH_FUZZ_SECONDS:-60}"
# The window tests run in the normal build; under the sanitizers on a loaded CI machine their
# waits for the window would be the flaky part.
step "sanitizer build and headless tests" "$root/scripts/sanitize.sh" -LE window
step "valgrind memcheck" memcheck

echo "==== robust: summary"
printf '  %s\n' "${summary[@]}"
[ ${#failed[@]} -eq 0 ]
