#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the command to run.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config clang-format libgtest-dev libgmock-dev libbenchmark-dev python3 libsqlite3-dev libpugixml-dev nlohmann-json3-dev qt6-base-dev xvfb xauth clang libclang-rt-14-dev valgrind)
# The hosts' option parser, and what makes and checks the packages: manual pages, desktop entry,
# AppStream metadata, the Debian packages (cpack, dpkg-shlibdeps).
packages+=(libcli11-dev help2man desktop-file-utils appstream dpkg-dev file)
# The studio's translations: Qt Linguist (lupdate, lrelease) and Qt's own German texts.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n)
# The 3D view (frontends/viewer3d): Qt Quick 3D, the QML modules it imports, Mesa's drivers.
packages+=(qt6-declarative-dev qt6-shadertools-dev qt6-quick3d-dev qml6-module-quick3d qml6-module-quick3d-helpers
           qml6-module-quick3d-assetutils qt6-quick3d-assetimporters-plugin qml6-module-qtquick
           qml6-module-qtquick-window qml6-module-qtqml-workerscript libgl1-mesa-dri)
# The static checks of run-tests.sh (scripts/run-clang-tidy.sh).
packages+=(clang-tidy)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "missing packages; run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
