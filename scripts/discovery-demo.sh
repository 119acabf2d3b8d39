#!/usr/bin/env bash
# Shows bridge discovery end to end without touching your network: builds a
# small LAN inside network namespaces of its own (as the tests' NetLab does),
# starts the built simulator on host 10.77.0.2 answering SSDP searches on
# port 80, and runs the main job with --discover from 10.77.0.1. Nothing can
# leave the namespaces: they have no route and no link to this host.
#
#   scripts/discovery-demo.sh [build directory, default build/asan] [main job options...]
#
# Needs user and network namespaces ("unshare -rn") and iproute2; it says so
# and exits 0 where they are refused.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
shift || true
sim="$build/simulator/zubsdk-bridge-sim"
job="$build/examples/zubsdk_main_job"
for program in "$sim" "$job"; do
  if [ ! -x "$program" ]; then
    echo "discovery-demo: $program is not built (cmake --build $build --target zubsdk-bridge-sim zubsdk_main_job)" >&2
    exit 1
  fi
done
if ! unshare -rn ip link set lo up 2>/dev/null; then
  echo "discovery-demo: user and network namespaces are refused here (unshare -rn); nothing to show"
  exit 0
fi

if [ "${ZUB_DISCOVERY_DEMO_INSIDE:-}" != 1 ]; then
  exec unshare -rn env ZUB_DISCOVERY_DEMO_INSIDE=1 bash "$0" "$build" "$@"
fi

# Inside: the lab.
ip link set lo up
ip link add br0 type bridge && ip link set br0 up
ip link add ven0 type veth peer name ven0p
ip link set ven0p master br0 && ip link set ven0p up
ip addr add 10.77.0.1/24 dev ven0 && ip link set ven0 up
ip route add 224.0.0.0/4 dev ven0

# Host 10.77.0.2: a namespace kept by a holder process, linked to br0.
unshare -n sleep 600 &
holder=$!
sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  kill "$holder" 2>/dev/null || true
}
trap cleanup EXIT
# The holder exists before its unshare has run: wait until its namespace is
# its own before moving a link there.
while [ "$(readlink /proc/$holder/ns/net)" = "$(readlink /proc/self/ns/net)" ]; do sleep 0.01; done
ip link add vh2 type veth peer name vh2p
ip link set vh2p master br0 && ip link set vh2p up
ip link set vh2 netns "$holder"
nsenter -t "$holder" -n sh -c 'ip link set lo up; ip link set vh2 name ven1; ip addr add 10.77.0.2/24 dev ven1; ip link set ven1 up'

nsenter -t "$holder" -n "$sim" --address=10.77.0.2 --port=80 --ssdp --link-button=pressed \
  --bridge-id=0077AAFFFE000002 --name="Demo bridge" &
sim_pid=$!
# The simulator prints its first line once it listens.
for _ in $(seq 1 200); do
  if nsenter -t "$holder" -n sh -c 'ss -ltn 2>/dev/null | grep -q ":80 "'; then break; fi
  sleep 0.05
done

echo "discovery-demo: searching from 10.77.0.1"
"$job" --discover "$@"
