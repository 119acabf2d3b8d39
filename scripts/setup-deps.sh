#!/usr/bin/env bash
# Installs, through apt-get, every package the SDK needs to build and test.
# Installs only what is missing, so running it twice is harmless.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  libsqlite3-dev libcurl4-openssl-dev libssl-dev libmbedtls-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  default-jdk-headless iproute2
)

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
