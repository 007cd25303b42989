#!/usr/bin/env bash
# Formats every C++ source of the tree with clang-format (.clang-format).
# With --check, changes nothing and exits non-zero when a file is off.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [[ ${1:-} == --check ]]; then
  mode=(--dry-run --Werror)
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --style=file "${mode[@]}"
