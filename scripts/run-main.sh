#!/usr/bin/env bash
# The main job: builds the project and runs the shipped demonstration session.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
exec "$root/build/bin/vqm" run --resources "$root/examples" "$root/examples/demo.vqm"
