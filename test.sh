#!/usr/bin/env bash
# Builds plinth with everything the tests need (installing what is missing) and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" test
cd "$here/build"
ctest --output-on-failure -j"$(nproc)" --timeout 900
