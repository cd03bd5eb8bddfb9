#!/usr/bin/env bash
# Builds plinth with everything the tests need (installing what is missing) and runs every test:
# the robustness checks (fuzzer, sanitizer build, valgrind), the whole test suite, then the
# Debian package's build and checks (scripts/build-deb.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" test
robust=0
"$here/scripts/robust.sh" "$here/build" || robust=$?
cd "$here/build"
suite=0
ctest --output-on-failure -j"$(nproc)" --timeout 900 || suite=$?
package=0
"$here/scripts/build-deb.sh" || package=$?
if [ "$robust" -ne 0 ]; then echo "test.sh: the robustness checks failed (scripts/robust.sh)" >&2; fi
if [ "$package" -ne 0 ]; then echo "test.sh: the Debian package failed (scripts/build-deb.sh)" >&2; fi
[ "$robust" -eq 0 ] && [ "$suite" -eq 0 ] && [ "$package" -eq 0 ]
