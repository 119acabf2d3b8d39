#!/usr/bin/env bash
# Compiles every installed header on its own (g++ -fsyntax-only, C++17) with
# nothing but the installed include root, to show that each one includes
# what it uses and needs no third-party header. Slow (one compile per
# header), so it is run for releases rather than with the tests.
#
#   scripts/check-headers.sh [PREFIX] [JOBS]
#
# PREFIX is an installed tree (default build/release/dist, which
# scripts/setup.sh leaves); JOBS compiles run at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-build/release/dist}
jobs=${2:-3}
root="$prefix/include/zubsdk"
cxx=${CXX:-g++}
if [ ! -d "$root" ]; then
  echo "check-headers: no installed headers in $root (install first)" >&2
  exit 2
fi

failed=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$failed" "$errors"' EXIT
export root cxx failed errors
# One compile per header; a failing header's name goes to $failed, its
# compiler output to $errors.
# The Objective-C binding's headers (objc/) are Objective-C: the build checks
# them (objc_public_api_test compiles each as plain Objective-C).
find "$root" -name '*.h' -not -path "$root/objc/*" -print0 | sort -z | xargs -0 -P "$jobs" -I{} sh -c '
  if ! out=$("$cxx" -std=c++17 -fsyntax-only -x c++ -I"$root" "$1" 2>&1); then
    echo "${1#"$root"/}" >> "$failed"
    printf "== %s\n%s\n" "${1#"$root"/}" "$out" >> "$errors"
  fi' check-header {}

count=$(find "$root" -name '*.h' -not -path "$root/objc/*" | wc -l)
if [ -s "$failed" ]; then
  cat "$errors" >&2
  echo "check-headers: $(wc -l < "$failed") of $count headers do not compile on their own:" >&2
  sort "$failed" >&2
  exit 1
fi
echo "check-headers: all $count headers compile on their own"
