#!/usr/bin/env bash
# Cross-builds the Windows layer and its tests with mingw-w64 and runs them
# under wine (see the README's "Windows layer"). scripts/test.sh calls it.
#
# Wine runs headless, with a prefix of its own in a temporary folder under
# build/windows (never ~/.wine) and one wineserver kept for the whole run, so
# that each test program starts quickly; the server is stopped and the prefix
# removed on exit. The tests run in a network namespace of their own that has
# loopback and one adapter with a default gateway and nothing behind it (a
# veth pair), so wine reaches no network beyond loopback and the real adapter
# listing has a known answer.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--in-namespace" ]; then
  # The namespace's adapter: an address in a documentation range, its
  # gateway a peer that answers nothing.
  adapter_ip=192.0.2.10
  ip link set lo up
  if ip link add zub-win0 type veth peer name zub-win1 2>/dev/null; then
    ip addr add "$adapter_ip/24" dev zub-win0
    ip link set zub-win0 up
    ip link set zub-win1 up
    ip route add default via 192.0.2.1 dev zub-win0
    export ZUB_WINDOWS_TEST_ADAPTER_IP=$adapter_ip
  else
    echo "No veth pair could be made; the real adapter listing is checked without a known answer"
  fi
  shift
fi

if [ "${1:-}" = "--run-tests" ]; then
  wine_dir=/usr/lib/wine
  WINEPREFIX=$(mktemp -d "$PWD/build/windows/wineprefix.XXXXXX")
  export WINEPREFIX
  export WINEDEBUG=-all
  # No display, no Mono or Gecko installers, no desktop menu entries.
  unset DISPLAY WAYLAND_DISPLAY
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # Whatever wine would keep in the user's folders stays in the prefix.
  export XDG_CONFIG_HOME="$WINEPREFIX/xdg-config" XDG_DATA_HOME="$WINEPREFIX/xdg-data"
  export XDG_CACHE_HOME="$WINEPREFIX/xdg-cache"
  stop_wine() {
    local status=$?
    "$wine_dir/wineserver" -k 2>/dev/null || true
    "$wine_dir/wineserver" -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    exit "$status"
  }
  trap stop_wine EXIT
  # A persistent server: the prefix is made once, then every program reuses it.
  # Its output goes nowhere: a daemon holding this script's output open would
  # keep a reader of it (a pipe into tee) waiting after the script ends.
  "$wine_dir/wineserver" -p >/dev/null 2>&1
  "$wine_dir/wine64" wineboot --init >/dev/null 2>&1 || true
  cd build/windows
  ctest --output-on-failure
  exit 0
fi

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || [ ! -x /usr/lib/wine/wine64 ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Windows layer not tested: apt-get is missing, so the mingw-w64 compiler and wine cannot be installed"
    exit 0
  fi
fi
if command -v apt-get >/dev/null 2>&1; then
  bash scripts/setup-deps.sh --windows
fi

jobs=$(nproc)
((jobs > 4)) && jobs=4
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DZUB_JAVA=OFF -DZUB_OBJC=OFF \
  -DCMAKE_BUILD_TYPE=Debug
cmake --build build/windows -j"$jobs"

namespace=(unshare -n)
[ "$(id -u)" -eq 0 ] || namespace=(unshare -rn)
if "${namespace[@]}" true 2>/dev/null; then
  "${namespace[@]}" bash scripts/test-windows.sh --in-namespace --run-tests
else
  # Nothing in these tests sends a packet; only the real adapter listing
  # loses its known answer.
  echo "No network namespace could be made; the Windows tests run in the host's network"
  bash scripts/test-windows.sh --run-tests
fi
