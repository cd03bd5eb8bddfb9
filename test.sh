#!/usr/bin/env bash
# Builds plinth with everything the tests need (installing what is missing) and runs every test:
# the robustness checks (fuzzer, sanitizer build, valgrind), the whole test suite, then the
# Debian package's build and checks (scripts/build-deb.sh). Prints how long each stage took.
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
package_started=$SECONDS
package=0
"$here/scripts/build-deb.sh" || package=$?
echo "test.sh: set-up and build $((built - started)) s, robustness checks $((checked - built)) s," \
    "test suite $((package_started - checked)) s, Debian package $((SECONDS - package_started)) s," \
    "on $(nproc) cores"
if [ "$robust" -ne 0 ]; then echo "test.sh: the robustness checks failed (scripts/robust.sh)" >&2; fi
if [ "$package" -ne 0 ]; then echo "test.sh: the Debian package failed (scripts/build-deb.sh)" >&2; fi
[ "$robust" -eq 0 ] && [ "$suite" -eq 0 ] && [ "$package" -eq 0 ]
