#!/usr/bin/env bash
# Builds the driver and the library, then expands every example under
# examples/ (each *.rs file, in name order), printing each expansion.
# Exits non-zero when any example fails to expand.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target vakto-expand vakto_macros
status=0
found=0
while IFS= read -r -d '' file; do
  found=1
  echo "=== $file"
  build/release/vakto-expand "$file" || status=1
  echo
done < <(if [[ -d examples ]]; then find examples -type f -name '*.rs' -print0 | sort -z; fi)
if [[ $found == 0 ]]; then
  echo "no examples under examples/"
fi
exit "$status"
