#!/usr/bin/env bash
# Configures one of the two sanitizer test trees in build/<tree>, the one
# place that says how they are made (scripts/test.sh and
# scripts/stress-under-load.sh both configure through it):
#   asan  AddressSanitizer + UBSan, every test, compiled with GCC (the
#         compiler CMake finds on Debian);
#   tsan  ThreadSanitizer, the concurrency tests only, compiled with clang 14
#         (whose ThreadSanitizer is the reference one).
# So a warning of either compiler fails CI; with clang the TSan tree also
# builds and runs in less time than with GCC.
#
#   bash scripts/configure-test-tree.sh asan|tsan [cmake option...]
#
# The options are passed on to cmake (scripts/test.sh leaves the bindings
# out with them). A tsan tree configured before with another compiler starts
# afresh: when CMake clears the cache itself for a new compiler, it drops the
# other options given here.
set -euo pipefail
cd "$(dirname "$0")/.."

tree=${1:-}
case $tree in
  asan | tsan) shift ;;
  *) echo "usage: $0 asan|tsan [cmake option...]" >&2; exit 2 ;;
esac

if [ "$tree" = asan ]; then
  cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZUB_SANITIZE=address,undefined "$@"
else
  cache=build/tsan/CMakeCache.txt
  if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?clang++-14$' "$cache"; then
    rm -rf "$cache" build/tsan/CMakeFiles
  fi
  cmake -S . -B build/tsan -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=Debug -DZUB_SANITIZE=thread -DZUB_TSAN_ONLY=ON "$@"
fi
