#!/usr/bin/env bash
# The studio under a virtual X server with the 3D view: its built-in session writes its six
# pictures, and a record that turns every effect on is replayed and pictured; both runs exit 0.
# Usage: run-studio-tour.sh VQM_STUDIO EVERY_EFFECT_RECORD
set -eu
studio="$1"; record="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb "$studio" --repository :memory: "$@"; }
run --force-new --tour "$dir/shots"
count=$(find "$dir/shots" -name '*.png' -size +10k | wc -l)
[ "$count" -eq 6 ] || { echo "expected 6 pictures, found $count" >&2; exit 1; }
run --replay "$record" --screenshot "$dir/every-effect.png"
[ -s "$dir/every-effect.png" ] || { echo "no picture after every effect" >&2; exit 1; }
