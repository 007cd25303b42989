#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every C++ source of the tree, in
# parallel, with the release build's compile_commands.json (configured here
# when missing). Prints the findings of each file that has any and exits
# non-zero when there are findings.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/release/compile_commands.json ]]; then
  cmake --preset release >/dev/null
fi
tidy_one() {
  local out
  if ! out=$(clang-tidy -p build/release --quiet "$1" 2>&1); then
    grep -v '^[0-9]* warnings\? generated\.$' <<<"$out"
    return 1
  fi
}
export -f tidy_one
git ls-files -z '*.cpp' | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy_one "$1"' _
