#!/usr/bin/env bash
# Builds the benchmarks (Release-like RelWithDebInfo, in build-bench) and prints the table of
# figures, each against a reference measured in the same run. Usage: bench/run.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
reps="${PLINTH_BENCH_REPETITIONS:-5}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
targets=(frame_bench)
# The room checker's benchmark, when the checker is part of this build.
cmake --build "$build" --target help | grep -w check_bench >/dev/null && targets+=(check_bench)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null

out="$build/bench-results"
mkdir -p "$out"
jsons=()
for t in "${targets[@]}"; do
    (cd "$build" && "./bench/$t" --benchmark_repetitions="$reps" \
        --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true --benchmark_format=json \
        --benchmark_out="$out/$t.json" >/dev/null 2>"$out/$t.stderr") || {
        echo "bench/run.sh: $t failed:" >&2; cat "$out/$t.stderr" >&2; exit 1; }
    jsons+=("$out/$t.json")
done

echo "Machine: $(getconf _NPROCESSORS_ONLN) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'),"\
     "$(date -u +%Y-%m-%d), medians of $reps repetitions"
python3 "$root/bench/table.py" "${jsons[@]}"
