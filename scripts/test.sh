#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to the configure step,
# for example -DVAKTO_FLUENT_REFERENCE=PATH.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release "$@"
cmake --build --preset release
ctest --preset release
