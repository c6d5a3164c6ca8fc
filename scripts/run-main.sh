#!/usr/bin/env bash
# The main job: builds the project and runs the shipped panel session on a simulated viewer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
exec "$root/build/bin/vqm" run "$root/examples/panel-session.vqm"
