#!/usr/bin/env bash
# Replays a corpus through the reader-and-rules target built with clang's coverage mapping and
# prints the share of lines and branches of src/level and src/rules that it reaches, then every
# branch direction that no input took: marked with the reason from fuzz/unreachable.txt where
# no input can take it, else as not reached yet.
# Usage: fuzz/coverage.sh BUILD_DIR CORPUS_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
corpus="$2"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PROJECT_INCLUDE="$root/fuzz/fuzz.cmake" -DPLINTH_FUZZ_COVERAGE=ON \
    -DBUILD_TESTING=OFF -DPLINTH_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target room_rules_fuzz >/dev/null

rm -f "$build"/rules-*.profraw
(cd "$build" && LLVM_PROFILE_FILE="$build/rules-%p.profraw" ./room_rules_fuzz -runs=0 \
    -only_ascii=1 -max_len=1400 "$corpus" >"$build/replay.log" 2>&1)
llvm-profdata-14 merge -sparse -o "$build/rules.profdata" "$build"/rules-*.profraw
cov=(-instr-profile="$build/rules.profdata" "$build/room_rules_fuzz" "$root/src/level"
     "$root/src/rules")

# The TOTAL line of the report: regions, functions, lines and branches, each with its count,
# misses and share.
total=$(llvm-cov-14 report "${cov[@]}" | awk '$1 == "TOTAL"')
read -r _ _ _ _ _ _ _ lines lines_missed lines_share branches branches_missed branches_share \
    <<<"$total"
echo "fuzz/coverage.sh: $(ls "$corpus" | wc -l) inputs reach, in src/level and src/rules," \
    "$((lines - lines_missed)) of $lines lines ($lines_share)" \
    "and $((branches - branches_missed)) of $branches branches ($branches_share)"

# Every branch direction that no input took, and every line that none reached, with the reason
# where fuzz/unreachable.txt gives one (an entry: file|direction or "line"|text on the line|why).
llvm-cov-14 show -show-branches=count -use-color=false "${cov[@]}" >"$build/show.txt"
python3 - "$build/show.txt" "$root" "$root/fuzz/unreachable.txt" <<'PY'
import re, sys
show, root, reasons_file = sys.argv[1], sys.argv[2] + "/", sys.argv[3]
reasons = []
for entry in open(reasons_file):
    if entry.strip() and not entry.startswith("#"):
        reasons.append(entry.rstrip("\n").split("|", 3))
def why(file, kind, text):
    for r_file, r_kind, r_text, r_why in reasons:
        if r_file == file and r_kind == kind and r_text in text:
            return r_why
    return None
file, source, unreached = None, {}, []
for raw in open(show):
    raw = raw.rstrip("\n")
    if raw.startswith("/") and raw.endswith(":"):
        file = raw[:-1].replace(root, "")
        continue
    m = re.match(r"^ *(\d+)\|([^|]*)\|(.*)$", raw)
    if m:
        number, count, text = int(m.group(1)), m.group(2).strip(), m.group(3)
        source[(file, number)] = text
        if count == "0":
            unreached.append((file, number, "line", text))
        continue
    m = re.search(r"Branch \((\d+):\d+\): \[True: ([^,]+), False: ([^\]]+)\]", raw)
    if m:
        number = int(m.group(1))
        text = source.get((file, number), "")
        for direction, count in (("true", m.group(2)), ("false", m.group(3))):
            if count.strip() == "0":
                unreached.append((file, number, direction, text))
# A block of unreached lines in a row is told once, by its first line.
previous = None
for file, number, kind, text in unreached:
    if kind == "line":
        if previous == (file, number - 1):
            previous = (file, number)
            continue
        previous = (file, number)
    reason = why(file, kind, text)
    where = f"{file}:{number} {'line' if kind == 'line' else 'branch ' + kind}: {text.strip()}"
    print(f"  no input can reach {where}  ({reason})" if reason else f"  not reached yet: {where}")
PY
