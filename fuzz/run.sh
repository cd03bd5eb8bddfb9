#!/usr/bin/env bash
# Fuzzes the room reader and the rules, sanitized (ASan + UBSan + libFuzzer), on every core:
#   room_rules_fuzz  the reader and the rules, painting onto one-pixel stand-ins, until it has run
#                    PLINTH_FUZZ_RUNS inputs (default 10,000,000) or PLINTH_FUZZ_SECONDS have
#                    passed (default 1500, a cap for small machines);
#   room_paint_fuzz  the same inputs with the real pictures at 640x480, for PLINTH_PAINT_SECONDS
#                    (default 20).
# Both start from the kept corpus (fuzz/corpus/) and the shipped rooms and test fixtures, and
# print their executions. Then the grown corpus is minimized, and a coverage build replays it
# to print the share of lines and branches of src/level and src/rules that it reaches, naming
# every branch it does not (fuzz/unreachable.txt says why an input cannot reach some of them).
# A crash fails the run; its input is copied into tests/robust/fixtures/ as fuzz-<hash>.map,
# where the robust tests replay it.
# Usage: fuzz/run.sh [--refresh]   (--refresh replaces fuzz/corpus/ with the minimized corpus;
#                                   do that when the reader or the rules change, and commit it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PLINTH_FUZZ_BUILD:-$root/build-fuzz}"
cov_build="$build-coverage"
runs="${PLINTH_FUZZ_RUNS:-10000000}"
seconds="${PLINTH_FUZZ_SECONDS:-1500}"
paint_seconds="${PLINTH_PAINT_SECONDS:-20}"
refresh=0
[ "${1:-}" = "--refresh" ] && refresh=1
cores="$(nproc)"

configure() {
    CC=clang CXX=clang++ cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_PROJECT_INCLUDE="$root/fuzz/fuzz.cmake" -DBUILD_TESTING=OFF \
        -DPLINTH_BENCHMARKS=OFF "${@:2}" >/dev/null
}
configure "$build"
# The build runs the asset and sound makers, sanitized too; their one-shot allocations are no
# concern of the fuzzer.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"$cores" --target room_rules_fuzz \
    room_paint_fuzz >/dev/null

corpus="$build/corpus"
rm -rf "$corpus" "$build/crashes" "$build/logs"
mkdir -p "$corpus" "$build/crashes" "$build/logs"
shopt -s nullglob
for f in "$root"/fuzz/corpus/*; do cp "$f" "$corpus/"; done
kept=$(ls "$corpus" | wc -l)
for f in "$root"/maps/*.map "$root"/tests/*/fixtures/*.map "$root"/bench/rooms/*.map; do
    cp "$f" "$corpus/$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f")"
done
echo "fuzz/run.sh: $kept kept inputs and $(($(ls "$corpus" | wc -l) - kept)) rooms to start from, $cores jobs"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Printable inputs only: the room alphabet is printable, and so the corpus stays text.
# A room file is 1,230 bytes; a little more leaves room for the frames' keys and long lines.
flags=(-only_ascii=1 -max_len=1400 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
       -artifact_prefix="$build/crashes/")
failed=0

# Runs target with -jobs (one process per core, sharing the corpus folder) on the corpus in
# folder; prints the sum of the jobs' executions and the rate.
fuzz() {
    local name="$1" folder="$2" logs="$build/logs/$1"
    shift 2
    mkdir -p "$logs"
    local started=$SECONDS status=0
    (cd "$logs" && "$build/$name" -jobs="$cores" -workers="$cores" "${flags[@]}" "$@" \
        "$folder") >"$logs/main.log" 2>&1 || status=$?
    local took=$((SECONDS - started)) execs
    execs=$(cat "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{s += $1} END {print s + 0}')
    echo "fuzz/run.sh: $name: $execs executions in $took s on $cores cores" \
        "($((execs / (took > 0 ? took : 1))) per second)"
    if [ "$status" -ne 0 ]; then
        grep -hE "ERROR|SUMMARY|runtime error|==[0-9]+==" "$logs"/*.log | head -20 >&2 || true
        echo "fuzz/run.sh: $name FAILED (status $status), logs in $logs" >&2
        failed=1
    fi
}

fuzz room_rules_fuzz "$corpus" -runs=$(((runs + cores - 1) / cores)) -max_total_time="$seconds"

# The corpus minimized: the fewest inputs that reach every feature the run found.
minimized="$build/corpus-min"
rm -rf "$minimized" && mkdir -p "$minimized"
"$build/room_rules_fuzz" -merge=1 "${flags[@]}" "$minimized" "$corpus" >"$build/logs/merge.log" 2>&1 ||
    failed=1
echo "fuzz/run.sh: minimized corpus $(ls "$minimized" | wc -l) inputs" \
    "($(cat "$minimized"/* | wc -c) bytes), kept corpus $kept"

# The painting target from the minimized corpus, its new inputs in a folder of their own.
painted="$build/corpus-paint"
rm -rf "$painted" && cp -r "$minimized" "$painted"
PLINTH_DATA_DIR="$build" fuzz room_paint_fuzz "$painted" -max_total_time="$paint_seconds"

crashes=("$build"/crashes/*)
for c in "${crashes[@]}"; do
    kept_as="$root/tests/robust/fixtures/fuzz-$(sha1sum "$c" | cut -c1-12).map"
    cp "$c" "$kept_as"
    echo "fuzz/run.sh: crashing input kept as ${kept_as#$root/}: add it to git" >&2
    failed=1
done
[ "$failed" -eq 0 ] || exit 1

if [ "$refresh" -eq 1 ]; then
    mkdir -p "$root/fuzz/corpus"
    rm -f "$root"/fuzz/corpus/*
    cp "$minimized"/* "$root/fuzz/corpus/"
    echo "fuzz/run.sh: fuzz/corpus/ refreshed: commit it"
fi

"$root/fuzz/coverage.sh" "$cov_build" "$minimized"
