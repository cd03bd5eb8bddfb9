#!/usr/bin/env bash
# Builds plinth with everything the tests need (installing what is missing) and runs every test:
# the robustness checks (fuzzer, sanitizer build, valgrind), then the whole test suite. Prints
# how long each stage took.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
started=$SECONDS
"$here/scripts/setup.sh" test
built=$SECONDS
robust=0
"$here/scripts/robust.sh" "$here/build" || robust=$?
checked=$SECONDS
cd "$here/build"
suite=0
ctest --output-on-failure -j"$(nproc)" --timeout 900 || suite=$?
echo "test.sh: set-up and build $((built - started)) s, robustness checks $((checked - built)) s," \
    "test suite $((SECONDS - checked)) s, on $(nproc) cores"
if [ "$robust" -ne 0 ]; then echo "test.sh: the robustness checks failed (scripts/robust.sh)" >&2; fi
[ "$robust" -eq 0 ] && [ "$suite" -eq 0 ]
