#!/usr/bin/env bash
# CTest main_job_discovery: the main job with --discover, against the
# simulator executable answering SSDP in a host of a namespace lab
# (scripts/discovery-demo.sh). Passes when the job found the simulator's id
# and finished its steps; exit 77 (skipped) where namespaces are refused.
#   main_job_discovery.sh <source dir> <build dir>
set -uo pipefail
source_dir=$1
build_dir=$2
if ! unshare -rn ip link set lo up 2>/dev/null; then
  echo "main_job_discovery: user and network namespaces are refused here (unshare -rn); skipped"
  exit 77
fi
output=$(bash "$source_dir/scripts/discovery-demo.sh" "$build_dir" --bridge-id=0077AAFFFE000002 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ]; then
  echo "main_job_discovery: the demo ended with status $status"
  exit 1
fi
for expected in "found bridge 0077AAFFFE000002 at 10.77.0.2" "bridge \"Demo bridge\", id 0077AAFFFE000002" \
                "the polled light equals what was sent" "main job done"; do
  if ! grep -qF "$expected" <<<"$output"; then
    echo "main_job_discovery: missing from the output: $expected"
    exit 1
  fi
done
