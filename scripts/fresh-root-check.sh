#!/usr/bin/env bash
# Checks that the README's two commands work on a fresh machine: makes a clean
# Debian 12 root with debootstrap (minbase, plus git and ca-certificates),
# clones this repository's committed HEAD into it, and runs
# `bash scripts/setup.sh` and then `bash scripts/test.sh` there, as root in
# the root with /proc mounted, the way a new user would on a new machine.
# It prints each command's exit code and wall time and the test command's
# phase table; both logs are kept beside the root.
#
# A CI machine keeps whatever earlier sessions installed by hand, so a green
# CI can hide a missing install step; this check cannot. It is not part of
# .ci/run: cold on two cores it takes about an hour. Run it whenever the
# dependency list, the build or an include of a system header changes.
#
#   sudo bash scripts/fresh-root-check.sh [--cores 0,1] [--keep] [--dir DIR]
#
#   --cores LIST  run both commands under taskset -c LIST (e.g. two cores)
#   --keep        keep the root afterwards (it is removed by default; the
#                 logs stay either way)
#   --dir DIR     where the root and the logs go (default: build/fresh-root)
#
# The package mirror is the machine's own: the first Debian URI of its apt
# sources (deb822 or one-line form), and the machine's sources are copied
# into the root so the root's apt-get sees the same archive. Installs
# debootstrap when it is missing.
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cores=""
keep=0
dir="$repo/build/fresh-root"
while (($#)); do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --dir) dir=$2; shift 2 ;;
    *) echo "usage: $0 [--cores LIST] [--keep] [--dir DIR]" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-root-check: debootstrap and chroot need root; run it with sudo" >&2
  exit 2
fi

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null 2>&1 \
    || { echo "fresh-root-check: could not install debootstrap" >&2; exit 1; }
fi

# The first Debian archive the machine's apt sources name (not the security
# archive, which debootstrap cannot start from).
machine_mirror() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      /^[[:space:]]*#/ { next }
      $1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; break } }
      $1 == "URIs:" { for (i = 2; i <= NF; i++) print $i }
    ' "$f"
  done | grep -v -- '-security' | grep -E '/debian/?$' | head -n 1
}
mirror=$(machine_mirror)
mirror=${mirror:-http://deb.debian.org/debian}

commit=$(git -C "$repo" rev-parse HEAD)
root="$dir/root"
mkdir -p "$dir"
if [ -e "$root" ]; then
  umount -l "$root/proc" 2>/dev/null || true
  rm -rf "$root"
fi

mounted=0
cleanup() {
  if ((mounted)); then
    umount -l "$root/proc" 2>/dev/null || true
  fi
  if ((keep)); then
    echo "root kept in $root"
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT

echo "commit $(git -C "$repo" rev-parse --short HEAD), mirror $mirror${cores:+, cores $cores}"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$SECONDS
debootstrap --variant=minbase --include=git,ca-certificates bookworm "$root" "$mirror" \
  >"$dir/debootstrap.log" 2>&1 || { echo "debootstrap failed; see $dir/debootstrap.log"; tail -n 20 "$dir/debootstrap.log"; exit 1; }
echo "debootstrap: $((SECONDS - start)) s"

# The machine's own sources (the archive, its updates and security archive).
# Only the standard file names: sources a machine has switched off stay off.
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && grep -qE 'debian' "$f" && cp "$f" "$root$f"
done
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

git clone --quiet "$repo" "$root/root/zubsdk"
git -C "$root/root/zubsdk" checkout --quiet "$commit"

mount -t proc proc "$root/proc"
mounted=1

pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

# Runs one README command in the root with a clean environment; sets rc and
# wall to its exit code and wall time.
run_in_root() {
  local log=$1
  shift
  local t0=$SECONDS
  rc=0
  "${pin[@]}" chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/zubsdk && $*" >"$log" 2>&1 || rc=$?
  wall=$((SECONDS - t0))
}

run_in_root "$dir/setup.log" bash scripts/setup.sh
setup_rc=$rc
echo "bash scripts/setup.sh: exit $setup_rc, $wall s (log: $dir/setup.log)"
((setup_rc == 0)) || tail -n 40 "$dir/setup.log"

run_in_root "$dir/test.log" bash scripts/test.sh
test_rc=$rc
echo "bash scripts/test.sh: exit $test_rc, $wall s (log: $dir/test.log)"
sed -n '/^Phase times/,$p' "$dir/test.log"
if ((test_rc != 0)); then
  grep -E 'tests passed|tests failed|^[[:space:]]+[0-9]+ - ' "$dir/test.log" | tail -n 40 || true
fi
echo "whole check: $((SECONDS - start)) s"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
((setup_rc == 0 && test_rc == 0))
