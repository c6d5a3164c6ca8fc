#!/usr/bin/env bash
# Makes the Debian packages of the build, unpacks both into a scratch root, and runs the hosts
# and a host project from there.
# Usage: debian-packages.sh BUILD LIBDIR
set -eu
build="$1"; libdir="$2"; here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/packages" >"$scratch/cpack.out" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.out")"
runtime=$(ls "$scratch"/packages/visqualitymanagementui_*.deb)
development=$(ls "$scratch"/packages/visqualitymanagementui-dev_*.deb)
# What dpkg-shlibdeps cannot see is added by hand; the rest it found.
depends=$(dpkg-deb -f "$runtime" Depends)
for package in qt6-qpa-plugins libqt6widgets6 libsqlite3-0; do
  [[ "$depends" == *"$package"* ]] || fail "the runtime does not depend on $package: $depends"
done
[[ "$(dpkg-deb -f "$development" Depends)" == visqualitymanagementui* ]] || fail "-dev does not need the runtime"
# Headers and the CMake package go with -dev only.
dpkg-deb -c "$runtime" | grep -q -e /include/ -e /cmake/ && fail "headers or CMake files in the runtime"
for package in "$runtime" "$development"; do dpkg -x "$package" "$scratch/root"; done
for page in vqm vqm-studio; do
  [ -s "$scratch/root/usr/share/man/man1/$page.1" ] || fail "no manual page for $page"
done
bash "$here/run-installed-hosts.sh" "$scratch/root/usr" "$libdir" "$scratch"
bash "$here/consume.sh" "$scratch/root/usr" "$scratch"
