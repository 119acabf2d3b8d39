#!/usr/bin/env bash
# Measures what CI costs: runs .ci/run from a clean clone of this repository's
# committed HEAD, without the compiler cache, on two cores (taskset -c 0,1, or
# the cores CI_TIME_CORES lists, so two measurements can run side by side),
# and prints the time of each phase (from scripts/test.sh) and of the whole
# run, wall and CPU (user + system). Other work on the same cores makes the
# wall times longer, never the CPU times: the script prints the load average
# before and after so a reader can judge the figures.
#
#   bash scripts/ci-time.sh [--keep]    # --keep leaves the clone and its log
#   ZUB_TEST_CORE_ONLY=1 bash scripts/ci-time.sh   # the library and its tests
#                                                  # only (scripts/test.sh)
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
keep=0
[ "${1:-}" = "--keep" ] && keep=1
cores=${CI_TIME_CORES:-0,1}

work=$(mktemp -d "${TMPDIR:-/tmp}/zub-ci-time.XXXXXX")
cleanup() {
  if ((keep)); then
    echo "clone and log kept in $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

git clone --quiet "$repo" "$work/zubsdk"
echo "commit $(git -C "$work/zubsdk" rev-parse --short HEAD), cores $cores, no compiler cache$([ "${ZUB_TEST_CORE_ONLY:-0}" = 1 ] && echo ", core only")"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

status=0
(cd "$work/zubsdk" &&
  CCACHE_DISABLE=1 taskset -c "$cores" /usr/bin/time -f 'whole run: wall %es, user %Us, system %Ss' \
    -o "$work/time.txt" bash .ci/run) >"$work/run.log" 2>&1 || status=$?

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
sed -n '/^Phase times/,$p' "$work/run.log"
cat "$work/time.txt"
if ((status != 0)); then
  echo ".ci/run failed (exit $status); the end of its log:"
  tail -n 60 "$work/run.log"
  keep=1
fi
exit "$status"
