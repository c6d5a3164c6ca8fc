#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the tree elsewhere, and runs the hosts there.
# Usage: install-and-run.sh BUILD LIBDIR
set -eu
build="$1"; libdir="$2"; here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
bash "$here/run-installed-hosts.sh" "$scratch/moved" "$libdir" "$scratch"
