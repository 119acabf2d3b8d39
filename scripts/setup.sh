#!/usr/bin/env bash
# Installs the dependencies, builds the release library and runs the main job,
# then the Java main job against the installed library and API jar, then the
# Objective-C main job when the build has the Objective-C binding.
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
# The Java main job: the library and the API jar from the installed tree, the
# job from the examples jar.
java -Djava.library.path=build/release/dist/lib \
  -cp build/release/dist/share/java/zubsdk.jar:build/release/examples/zubsdk-examples.jar \
  MainJob --simulator build/release/dist/bin/zubsdk-bridge-sim
# The Objective-C main job (built only with ZUB_OBJC on), against the
# installed simulator.
if grep -q '^ZUB_OBJC:BOOL=ON$' build/release/CMakeCache.txt; then
  ./build/release/examples/zubsdk_objc_main_job --simulator build/release/dist/bin/zubsdk-bridge-sim
fi
