#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds host projects with find_package.
set -eu
build="$1"; here="$(cd "$(dirname "$0")" && pwd)"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# Only the exported classes' headers and the headers they include are installed beside the
# toolkit's, the back-end's and the renderer's folders.
headers="$prefix/include/VisQualityManagementUI"
for header in "$headers"/*.h; do
  name="$(basename "$header")"
  grep -q "class VQMUI_EXPORT" "$header" || grep -q "#include \"$name\"" "$headers"/*.h ||
    { echo "installed but not public: $name"; exit 1; }
done
folders=(kor visquality)
[ -n "$(find "$prefix" -name VisQualityManagementUIQtTargets.cmake)" ] && folders+=(korqt)
for folder in "${folders[@]}"; do
  [ -d "$headers/$folder" ] || { echo "headers not installed: $folder"; exit 1; }
done
bash "$here/consume.sh" "$prefix" "$prefix"
