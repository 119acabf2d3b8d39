#!/usr/bin/env bash
# Builds the test tree with AddressSanitizer and UBSan and runs every test,
# then runs the concurrency tests again in a ThreadSanitizer tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
jobs=$(nproc)

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZUB_SANITIZE=address,undefined
cmake --build build/asan -j"$jobs"

cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DZUB_SANITIZE=thread -DZUB_TSAN_ONLY=ON
cmake --build build/tsan -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# ThreadSanitizer cannot map its shadow memory under some kernels' address
# randomisation; run its tests without randomisation where the host allows it.
no_aslr=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  no_aslr=(setarch "$(uname -m)" -R)
fi
status=0
(cd build/tsan && "${no_aslr[@]}" ctest --output-on-failure -j"$jobs") || status=1
(cd build/asan && ctest --output-on-failure -j"$jobs") || status=1
exit $status
