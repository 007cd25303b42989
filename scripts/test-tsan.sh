#!/usr/bin/env bash
# Builds everything with the thread sanitizer and runs every test; a data race
# fails the test that ran into it. Sanitizer frames are larger than release
# ones, so the parser's nesting-bound tests get a larger stack here, as in
# scripts/test-asan.sh. Arguments go to the configure step, as for
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan "$@"
cmake --build --preset tsan
ulimit -s 65536
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
ctest --preset tsan
