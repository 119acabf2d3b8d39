#!/usr/bin/env bash
# Runs chosen tests thousands of times in the sanitizer trees while the
# machine is loaded far beyond its cores, to bring out what a quiet machine
# never shows: several copies of each test run at once, next to CPU hogs
# (a busy loop each) on every core of the core list. Not part of the test
# command: run it when a test failed once under load and the cause is not
# known, or after changing concurrency code.
#
#   bash scripts/stress-under-load.sh [options] [set...]
#
# Runs the named sets (every set of the table when none is named), one after
# another, in each of their trees. Options:
#   --runs N           runs of each set in each tree (default: the set's own)
#   --copies N         processes of one set running at once (default 8)
#   --hogs-per-core N  busy loops pinned to each core of the list (default 2)
#   --cores LIST       a taskset core list (e.g. 4-7 or 0,2,4); the tests and
#                      the hogs run on these cores only (default: all cores)
#   --chunk N          runs per process (--gtest_repeat; default 20)
#   --trees LIST       only these trees of each set (e.g. tsan)
#   --no-build         use the executables as they are
#   --jobs N           build jobs (default 4)
#   --list             print the table and stop
#
# The table: one row per set, six fields separated by "|" (blanks around a
# field are dropped):
#   name | trees | executable | gtest filter | runs | environment
#     name         a word that names the set on the command line
#     trees        asan, tsan or both, separated by commas (build/<tree>,
#                  configured as scripts/test.sh configures it, through
#                  scripts/configure-test-tree.sh)
#     executable   the test executable, relative to the tree (a test group's
#                  executable is tests/<group>; build/<tree>/tests/*.filters
#                  lists each group's tests)
#     filter       the --gtest_filter; several tests separated by ":"
#     runs         how many times the set runs in each tree by default (each
#                  run runs every test the filter selects once)
#     environment  extra VAR=value words for the tests (after the sanitizer
#                  options below, so they may replace those), or empty
# Adding a set is adding a row. For example, an Objective-C test that lives
# in an executable of its own:
#   objc-observers | tsan | tests/objc_concurrency_test | ObserverSuite.Name | 2000 |
#
# A run is one execution of the filter's tests (one gtest iteration). A run
# fails when a test of it fails, or when its process ends without finishing
# its iterations (a sanitizer report ends the process). The logs of processes
# with a failed run are kept under build/stress/<date-time>/; the others are
# deleted. A test may print diagnostic lines of the form
#   wrong transfer (<kind>): <what it got>
# for every transfer that did not get its own single answer, ending in
# "[accepted: <why>]" when the test accepts it: they are collected from every
# log, passed or failed, into wrong-transfers.txt and counted by kind (and
# accepted or not) in the summary. The load average is sampled every 10 s
# into load.txt. The summary (summary.txt, also printed) gives per set and
# tree the runs, the failed runs, the failures by test and the wrong
# transfers by kind. The exit status is 1 when any run failed.
set -euo pipefail
cd "$(dirname "$0")/.."

SETS=(
  # name           | trees     | executable                             | gtest filter | runs | environment
  "curl-parallel   | tsan,asan | tests/tests_support_network_http_curl | CurlHttpClientTest.ParallelTransfersEachCompleteOnceWithTheirOwnAnswer | 2000 |"
  "curl-stop       | tsan,asan | tests/tests_support_network_http_curl | CurlHttpClientTest.StopRacingTheAnswerCompletesOnce:CurlHttpClientFailureTest.StopRightAfterStartStillCompletesOnce:CurlHttpClientFailureTest.ACompletionMayStopAnotherTransfer:CurlHttpClientFailureTest.StoppingARunningTransferCompletesItOnceAsCanceled | 2000 |"
  "curl-reuse      | tsan,asan | tests/tests_support_network_http_curl | CurlHttpClientTest.TransfersInheritNothingFromThePreviousTransferOnTheirHandle:CurlHttpClientTest.SequentialTransfersShareOneConnection:CurlHttpClientTest.TransfersAreServedWhileAnotherWaitsForItsPeer | 2000 |"
  "curl-delivery   | tsan,asan | tests/tests_support_network_http_curl | CurlHttpClientFailureTest.BurstOfSlowCompletionsRunsAtOnceOnABoundedNumberOfThreads:CurlHttpClientFailureTest.DestroyedClientWaitsForTheCompletionsUnderWay:DeliveryPoolTest.* | 2000 |"
  # An Objective-C observer added while wrappers come and go, and behind the
  # backlog a stalled delivery left; then with the rest of their suite.
  "objc-state-events | tsan,asan | tests/objc_concurrency_test | BridgeStateEventsTest.EventsFlowWhileTheMainThreadAddsRemovesAndReleasesWrappers:BridgeStateEventsTest.AnObserverAddedBehindTheBacklogOfAStallHearsWhileEventsKeepComing | 500 | TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=wrappers/objc/platform/linux/tsan.supp LSAN_OPTIONS=suppressions=wrappers/objc/platform/linux/lsan.supp"
  "objc-state-suite  | tsan      | tests/objc_concurrency_test | BridgeStateEventsTest.* | 500 | TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=wrappers/objc/platform/linux/tsan.supp LSAN_OPTIONS=suppressions=wrappers/objc/platform/linux/lsan.supp"
  "state-dispatcher  | tsan,asan | tests/tests_src_domain_object_device_bridge_state | BridgeStateCallbackDispatcherTest.* | 200 |"
  # A search's end still on its way to the Objective-C adapter while the
  # bridge wrapper ends.
  "objc-search-end   | asan      | tests/objc_simulator_test | BridgeObjectTest.ASearchSendsTheSerialsAndReportsToTheLastObserver | 2000 | LSAN_OPTIONS=suppressions=wrappers/objc/platform/linux/lsan.supp"
  # The snapshot write and the model lock of the update that asked for it.
  "snapshot-write-lock | tsan,asan | tests/tests_src_domain_object_device_bridge_state | BridgeStateSnapshotTest.AWriteRunsWithNoLockOfTheStateHeld | 2000 |"
  # Connects, disconnects and teardowns of a local connection at random points.
  "local-connection-stress | asan,tsan | tests/tests_src_connection_bridgeconnection | LocalBridgeConnectionStressTest.* | 200 |"
)

runs_option=""
copies=8
hogs_per_core=2
cores=""
chunk=20
trees_option=""
build=1
jobs=4
chosen=()

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
  exit "${1:-0}"
}

while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs_option=$2; shift 2 ;;
    --copies) copies=$2; shift 2 ;;
    --hogs-per-core) hogs_per_core=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --chunk) chunk=$2; shift 2 ;;
    --trees) trees_option=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    --list)
      printf '%s\n' "${SETS[@]}"
      exit 0
      ;;
    -h | --help) usage 0 ;;
    -*) echo "unknown option $1" >&2; usage 2 >&2 ;;
    *) chosen+=("$1"); shift ;;
  esac
done

trim() {
  local text=$1
  text=${text#"${text%%[![:blank:]]*}"}
  text=${text%"${text##*[![:blank:]]}"}
  printf '%s' "$text"
}

# Splits a row into row_name, row_trees, row_executable, row_filter,
# row_runs and row_environment.
read_row() {
  local fields
  IFS='|' read -r -a fields <<<"$1|"
  row_name=$(trim "${fields[0]:-}")
  row_trees=$(trim "${fields[1]:-}")
  row_executable=$(trim "${fields[2]:-}")
  row_filter=$(trim "${fields[3]:-}")
  row_runs=$(trim "${fields[4]:-}")
  row_environment=$(trim "${fields[5]:-}")
  if [ -z "$row_name" ] || [ -z "$row_trees" ] || [ -z "$row_executable" ] || [ -z "$row_filter" ] ||
    ! [[ $row_runs =~ ^[0-9]+$ ]]; then
    echo "malformed row: $1" >&2
    exit 2
  fi
}

# The cores as a list of numbers, for pinning one hog to each.
expand_cores() {
  local part from to core
  local -a parts
  IFS=',' read -r -a parts <<<"$1"
  for part in "${parts[@]}"; do
    if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]]; then
      from=${BASH_REMATCH[1]}
      to=${BASH_REMATCH[2]}
      for ((core = from; core <= to; core++)); do echo "$core"; done
    elif [[ $part =~ ^[0-9]+$ ]]; then
      echo "$part"
    else
      echo "bad core list: $1" >&2
      exit 2
    fi
  done
}

rows=()
if [ ${#chosen[@]} -eq 0 ]; then
  rows=("${SETS[@]}")
else
  for name in "${chosen[@]}"; do
    found=0
    for row in "${SETS[@]}"; do
      read_row "$row"
      if [ "$row_name" = "$name" ]; then
        rows+=("$row")
        found=1
      fi
    done
    if [ $found = 0 ]; then
      echo "no set named $name (--list shows them)" >&2
      exit 2
    fi
  done
fi

if [ -z "$cores" ]; then
  cores="0-$(($(nproc) - 1))"
fi
mapfile -t core_numbers < <(expand_cores "$cores")
pin=(taskset -c "$cores")

# As CTest runs the tests (scripts/test.sh, and the ThreadSanitizer tree's
# suppressions from cmake/ZubTesting.cmake).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp
no_aslr=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  no_aslr=(setarch "$(uname -m)" -R)
fi

# Every tree a chosen row runs in, restricted by --trees.
tree_chosen() {
  [ -z "$trees_option" ] || [[ ",$trees_option," == *",$1,"* ]]
}

if [ $build = 1 ]; then
  for row in "${rows[@]}"; do
    read_row "$row"
    IFS=',' read -r -a row_tree_list <<<"$row_trees"
    for tree in "${row_tree_list[@]}"; do
      tree=$(trim "$tree")
      tree_chosen "$tree" || continue
      bash scripts/configure-test-tree.sh "$tree"
      cmake --build "build/$tree" -j"$jobs" --target "$(basename "$row_executable")"
    done
  done
fi

out=build/stress/$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
out=$(cd "$out" && pwd)
: >"$out/wrong-transfers.txt"
echo "Logs in $out"

hog_pids=()
sampler_pid=""
# shellcheck disable=SC2317  # called by the trap
stop_load() {
  local pid
  for pid in "${hog_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  if [ -n "$sampler_pid" ]; then
    kill "$sampler_pid" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
}
trap stop_load EXIT
trap 'exit 130' INT TERM

for core in "${core_numbers[@]}"; do
  for ((h = 0; h < hogs_per_core; h++)); do
    taskset -c "$core" bash -c 'while :; do :; done' &
    hog_pids+=($!)
  done
done
(
  while :; do
    echo "$(date +%T) $(cut -d' ' -f1-4 /proc/loadavg)"
    sleep 10
  done
) >"$out/load.txt" &
sampler_pid=$!

# One copy: runs its share of a set's runs in processes of chunk runs each,
# and writes "<runs> <failed runs>" and one "failed <test>" line per failed
# test run to its result file.
run_copy() {
  local tree=$1 executable=$2 filter=$3 runs=$4 environment=$5 prefix=$6
  local done_runs=0 failed_runs=0 process=0 repeat log status finished started failed_here
  local -a run_env=()
  local -a launch=("${pin[@]}")
  if [ "$tree" = tsan ]; then
    launch+=("${no_aslr[@]}")
  fi
  if [ -n "$environment" ]; then
    read -r -a run_env <<<"$environment"
  fi
  : >"$prefix.result"
  while [ $done_runs -lt "$runs" ]; do
    repeat=$((runs - done_runs < chunk ? runs - done_runs : chunk))
    log=$prefix-process$process.log
    status=0
    env "${run_env[@]}" "${launch[@]}" "build/$tree/$executable" --gtest_filter="$filter" \
      --gtest_repeat="$repeat" >"$log" 2>&1 || status=$?
    # An iteration is finished when gtest printed its closing line.
    finished=$(grep -c '^\[==========\] .* ran\.' "$log" || true)
    started=$(grep -c '^\[==========\] Running ' "$log" || true)
    # Runs that failed: iterations that list a failed test, plus the one a
    # crash cut short.
    failed_here=$(awk '/^\[==========\] Running /{failed=0} /^\[  FAILED  \] .* \([0-9]+ ms\)$/{failed=1}
                       /^\[==========\] .* ran\./{n+=failed; failed=0} END{print n+0}' "$log")
    if [ "$started" -gt "$finished" ]; then
      failed_here=$((failed_here + 1))
    fi
    grep -E '^wrong transfer \(' "$log" | sed "s|^|$(basename "$prefix")-process$process: |" \
      >>"$prefix.wrong" || true
    grep -E '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$log" | sed -E 's/^\[  FAILED  \] (.*) \([0-9]+ ms\)$/failed \1/' \
      >>"$prefix.result" || true
    if [ "$started" -gt "$finished" ]; then
      echo "failed (process ended with status $status during a run)" >>"$prefix.result"
    fi
    if [ "$finished" = 0 ] && [ "$started" = 0 ]; then
      # Nothing ran: a wrong filter or a broken executable would otherwise
      # loop for ever.
      echo "failed (no test ran, status $status; see $log)" >>"$prefix.result"
      failed_runs=$((failed_runs + repeat))
      done_runs=$runs
      continue
    fi
    if [ "$failed_here" -eq 0 ] && [ "$status" -eq 0 ]; then
      rm -f "$log"
    fi
    done_runs=$((done_runs + (started > finished ? started : finished)))
    failed_runs=$((failed_runs + failed_here))
    process=$((process + 1))
  done
  echo "$done_runs $failed_runs" >>"$prefix.result"
}

summary=$out/summary.txt
any_failed=0
{
  echo "stress run of $(git rev-parse --short HEAD 2>/dev/null || echo '?') on cores $cores:" \
    "$copies copies, $hogs_per_core hog(s) per core, $chunk runs per process"
} | tee "$summary"
for row in "${rows[@]}"; do
  read_row "$row"
  runs=${runs_option:-$row_runs}
  IFS=',' read -r -a row_tree_list <<<"$row_trees"
  for tree in "${row_tree_list[@]}"; do
    tree=$(trim "$tree")
    tree_chosen "$tree" || continue
    if [ ! -x "build/$tree/$row_executable" ]; then
      echo "$row_name/$tree: build/$tree/$row_executable missing" | tee -a "$summary"
      any_failed=1
      continue
    fi
    start=$SECONDS
    load_before=$(cut -d' ' -f1 /proc/loadavg)
    pids=()
    for ((c = 0; c < copies; c++)); do
      share=$((runs / copies + (c < runs % copies ? 1 : 0)))
      [ "$share" -gt 0 ] || continue
      run_copy "$tree" "$row_executable" "$row_filter" "$share" "$row_environment" \
        "$out/$row_name-$tree-copy$c" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do
      wait "$pid" || true
    done
    total_runs=0
    total_failed=0
    for result in "$out/$row_name-$tree"-copy*.result; do
      read -r copy_runs copy_failed < <(tail -n 1 "$result")
      total_runs=$((total_runs + copy_runs))
      total_failed=$((total_failed + copy_failed))
    done
    cat "$out/$row_name-$tree"-copy*.wrong >>"$out/wrong-transfers.txt" 2>/dev/null || true
    wrong_by_kind=$(cat "$out/$row_name-$tree"-copy*.wrong 2>/dev/null |
      sed -E -e 's/^[^ ]+: wrong transfer \(([^)]*)\).*\[accepted[^]]*\]$/\1 (accepted)/' \
        -e 's/^[^ ]+: wrong transfer \(([^)]*)\).*/\1/' | sort | uniq -c |
      awk '{count=$1; $1=""; printf "%s%s: %d", (n++ ? ", " : ""), substr($0, 2), count}')
    {
      echo "$row_name/$tree: $total_runs runs, $total_failed failed, $((SECONDS - start)) s," \
        "load average $load_before at the start, $(cut -d' ' -f1 /proc/loadavg) at the end"
      grep -h '^failed ' "$out/$row_name-$tree"-copy*.result | sort | uniq -c | sed 's/^/   /' || true
      echo "  wrong transfers: ${wrong_by_kind:-none}"
    } | tee -a "$summary"
    rm -f "$out/$row_name-$tree"-copy*.result "$out/$row_name-$tree"-copy*.wrong
    if [ "$total_failed" -gt 0 ]; then
      any_failed=1
    fi
  done
done
awk '{print $2}' "$out/load.txt" | sort -n | awk '{v[NR]=$1} END{if (NR) printf "load average (1 min) over the run: min %s, median %s, max %s\n", v[1], v[int((NR+1)/2)], v[NR]}' |
  tee -a "$summary"
exit $any_failed
