#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers and
# runs every test. Sanitizer frames are several times larger than release
# ones, so the parser's nesting-bound tests get a larger stack here than a
# release build needs. Arguments go to the configure step, as for
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan "$@"
cmake --build --preset asan
ulimit -s 65536
ctest --preset asan
