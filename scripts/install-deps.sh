#!/usr/bin/env bash
# Installs the Debian packages the build, the format check and clang-tidy
# need, by name, when any is missing.
set -euo pipefail
packages=(g++ cmake ninja-build libgtest-dev libbenchmark-dev zlib1g-dev unicode-data libicu-dev clang clang-format clang-tidy)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
