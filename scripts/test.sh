#!/usr/bin/env bash
# Builds the test tree with AddressSanitizer and UBSan (GCC) and runs every
# test, then runs the concurrency tests again in a ThreadSanitizer tree
# (clang 14), then cross-builds the Windows layer and runs its tests under
# wine (scripts/test-windows.sh).
# At the end (also after a failure) it prints how long each phase took, wall
# and CPU time (user + system of the phase's processes), so every CI log shows
# where the time goes. scripts/ci-time.sh runs this from a clean clone on two
# cores without a compiler cache.
#
# ZUB_TEST_CORE_ONLY=1 leaves out the bindings (Java, Objective-C) and the
# Windows layer, to measure what the library and its own tests cost.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

phase_names=()
phase_walls=()
phase_cpus=()
phase_name=""
phase_start=0
phase_cpu_start=0

times_file=$(mktemp)
# Sets cpu_now to the CPU seconds (user + system) used so far by the finished
# child processes and their children. `times` runs in this shell (a command
# substitution would be a fresh process that has no children yet).
cpu_now=0
read_cpu() {
  times >"$times_file"
  cpu_now=$(awk 'function sec(t, m) { m = t; sub(/m.*/, "", m); sub(/^[0-9]+m/, "", t); sub(/s$/, "", t); return m * 60 + t }
    NR == 2 { printf "%.0f", sec($1) + sec($2) }' "$times_file")
}

phase_end() {
  if [ -n "$phase_name" ]; then
    read_cpu
    phase_names+=("$phase_name")
    phase_walls+=($((SECONDS - phase_start)))
    phase_cpus+=($((cpu_now - phase_cpu_start)))
    phase_name=""
  fi
}

phase() {
  phase_end
  phase_name=$1
  phase_start=$SECONDS
  read_cpu
  phase_cpu_start=$cpu_now
}

print_phases() {
  local status=$?
  phase_end
  echo
  echo "Phase times ($jobs jobs):"
  printf '  %-13s %9s %9s\n' phase wall cpu
  local i total_wall=0 total_cpu=0
  for i in "${!phase_names[@]}"; do
    printf '  %-13s %8ss %8ss\n' "${phase_names[$i]}" "${phase_walls[$i]}" "${phase_cpus[$i]}"
    total_wall=$((total_wall + phase_walls[i]))
    total_cpu=$((total_cpu + phase_cpus[i]))
  done
  printf '  %-13s %8ss %8ss\n' total "$total_wall" "$total_cpu"
  rm -f "$times_file"
  exit "$status"
}
trap print_phases EXIT

phase dependencies
bash scripts/setup-deps.sh

phase configure
core_only=${ZUB_TEST_CORE_ONLY:-0}
options=()
if [ "$core_only" = 1 ]; then
  options=(-DZUB_JAVA=OFF -DZUB_OBJC=OFF)
fi
# build/asan with GCC, build/tsan with clang 14 (see the script).
bash scripts/configure-test-tree.sh asan "${options[@]}"
bash scripts/configure-test-tree.sh tsan "${options[@]}"

phase "ASan build"
cmake --build build/asan -j"$jobs"

phase "TSan build"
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
# Most tests spend their time waiting on loopback peers and timers, so two
# tests per core keep the cores busy: on two cores the ASan tests took 583 s
# at -j2 and 415 s at -j4, for the same CPU time. The tests check no time
# limits a loaded machine could break.
test_jobs=$((jobs * 2))
status=0
phase "TSan tests"
(cd build/tsan && "${no_aslr[@]}" ctest --output-on-failure -j"$test_jobs") || status=1
phase "ASan tests"
(cd build/asan && ctest --output-on-failure -j"$test_jobs") || status=1
if [ "$core_only" != 1 ]; then
  phase "Windows layer"
  bash scripts/test-windows.sh || status=1
fi
exit $status
