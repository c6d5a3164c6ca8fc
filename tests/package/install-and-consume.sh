#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds a host project with find_package.
set -eu
build="$1"; here="$(cd "$(dirname "$0")" && pwd)"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# Only the exported classes' headers and the headers they include are installed.
headers="$prefix/include/VisQualityManagementUI"
for header in "$headers"/*.h; do
  name="$(basename "$header")"
  grep -q "class VQMUI_EXPORT" "$header" || grep -q "#include \"$name\"" "$headers"/*.h ||
    { echo "installed but not public: $name"; exit 1; }
done
cmake -S "$here/consumer" -B "$prefix/consumer-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$prefix/consumer-build" >/dev/null
LD_LIBRARY_PATH="$prefix/lib:${LD_LIBRARY_PATH:-}" "$prefix/consumer-build/consumer"
