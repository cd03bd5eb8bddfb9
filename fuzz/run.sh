#!/usr/bin/env bash
# Builds the room-file fuzzer with clang (ASan + UBSan + libFuzzer) in build-fuzz and runs it
# for a bounded time from the seed corpus: the shipped rooms and the test fixtures. Prints the
# number of executions. A crash fails the run; its input is copied into tests/robust/fixtures/
# as fuzz-<hash>.map, where the robust tests replay it.
# Usage: fuzz/run.sh [SECONDS]   (default 60)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PLINTH_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-60}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PROJECT_INCLUDE="$root/fuzz/fuzz.cmake" -DBUILD_TESTING=OFF -DPLINTH_BENCHMARKS=OFF >/dev/null
# The build runs the asset and sound makers, sanitized too; their one-shot allocations are no
# concern of the fuzzer.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"$(nproc)" --target room_fuzz >/dev/null

seeds="$build/seeds"
rm -rf "$seeds" "$build/crashes"
mkdir -p "$seeds" "$build/corpus" "$build/crashes"
shopt -s nullglob
for f in "$root"/maps/*.map "$root"/tests/*/fixtures/*.map "$root"/bench/rooms/*.map; do
    cp "$f" "$seeds/$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f")"
done
echo "fuzz/run.sh: $(ls "$seeds" | wc -l) seed files, ${seconds} s"

log="$build/fuzz.log"
status=0
(cd "$build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./room_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/" corpus seeds) >"$log" 2>&1 || status=$?

execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
echo "fuzz/run.sh: ${execs:-0} executions in ${seconds} s, corpus $(ls "$build/corpus" | wc -l) files"
crashes=("$build"/crashes/*)
if [ "$status" -ne 0 ] || [ ${#crashes[@]} -gt 0 ]; then
    grep -E "ERROR|SUMMARY|runtime error|==[0-9]+==" "$log" | head -20 >&2 || true
    for c in "${crashes[@]}"; do
        kept="$root/tests/robust/fixtures/fuzz-$(sha1sum "$c" | cut -c1-12).map"
        cp "$c" "$kept"
        echo "fuzz/run.sh: crashing input kept as ${kept#$root/}: add it to git" >&2
    done
    echo "fuzz/run.sh: FAILED (status $status), log in $log" >&2
    exit 1
fi
