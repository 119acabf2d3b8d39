#!/usr/bin/env bash
# Installs the dependencies, builds the release library and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZUB_BUILD_TESTS=OFF
cmake --build build/release -j"$(nproc)"
# A fresh installed tree: the library, headers, simulator, CMake package and
# zubsdk.pc (nothing left over from an earlier version).
rm -rf build/release/dist
cmake --install build/release --prefix build/release/dist >/dev/null
./build/release/examples/zubsdk_main_job
