#!/usr/bin/env bash
# Installs, through apt-get, every package the SDK needs to build and test.
# Installs only what is missing, so running it twice is harmless.
# It is the one list of what a machine needs: scripts/setup.sh and
# scripts/test.sh both start with it.
# With --windows it also installs the mingw-w64 cross compiler and wine, which
# scripts/test-windows.sh needs (about 1 GB installed, so not by default).
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  libsqlite3-dev libcurl4-openssl-dev libssl-dev libmbedtls-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev lld
  default-jdk-headless junit5 iproute2
  clang-14 libgnustep-base-dev libblocksruntime-dev gobjc-12
  # clang's sanitizer runtimes (the ThreadSanitizer tree is built with clang)
  # and headers (sanitizer/allocator_interface.h, which the Objective-C soak
  # test reads the heap through); clang-14 alone has neither.
  libclang-rt-14-dev
  # llvm-symbolizer-14, through which clang's ThreadSanitizer names the
  # functions of a report: without it the suppressions that name a function
  # (tests/java/tsan-jvm.supp) match nothing. GCC's runtime symbolizes alone.
  llvm-14
)
if [ "${1:-}" = "--windows" ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine64 util-linux)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
