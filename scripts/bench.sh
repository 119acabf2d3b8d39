#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs every one, printing its table.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZUB_BUILD_TESTS=OFF -DZUB_BUILD_BENCH=ON
cmake --build build/bench -j"$(nproc)"
for b in build/bench/bench/bin/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
