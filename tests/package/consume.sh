#!/usr/bin/env bash
# Builds a host project against the package installed under PREFIX, once for each of its
# components (Qt where the renderer was built), and runs it; a component the package lacks is
# refused.
# Usage: consume.sh PREFIX SCRATCH
set -eu
prefix="$1"; scratch="$2"; here="$(cd "$(dirname "$0")" && pwd)"
mkdir -m 700 "$scratch/runtime"
components_built=("")
[ -n "$(find "$prefix" -name VisQualityManagementUIQtTargets.cmake)" ] && components_built+=(Qt)
for components in "${components_built[@]}"; do
  build="$scratch/consumer-${components:-library}"
  cmake -S "$here/consumer" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
        -DCONSUMER_COMPONENTS="$components" >/dev/null
  cmake --build "$build" >/dev/null
  env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" "$build/consumer"
done
if cmake -S "$here/consumer" -B "$scratch/consumer-unknown" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
         -DCONSUMER_COMPONENTS=Plotting >/dev/null 2>&1; then
  echo "a component the package lacks was found"; exit 1
fi
