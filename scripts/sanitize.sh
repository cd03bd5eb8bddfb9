#!/usr/bin/env bash
# Builds the game, its tools and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan and runs the whole test suite there. Any sanitizer report fails the run: a
# memory error or undefined behaviour ends the program at once, a leak makes it exit non-zero.
# Usage: scripts/sanitize.sh [ctest arguments, e.g. -LE window]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PLINTH_ASAN_BUILD:-$root/build-asan}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/robust/lsan.supp:print_suppressions=0"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLINTH_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
if ! cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1; then
    tail -40 "$build/build.log" >&2
    echo "scripts/sanitize.sh: the sanitized build failed (log in $build/build.log)" >&2
    exit 1
fi
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 900 "$@"
