#!/usr/bin/env bash
# The studio under a virtual X server with the 3D view: its built-in session writes its six
# pictures, a record that turns every effect on is replayed and pictured, each run exits 0; a
# broken --scene file is reported and the studio goes on with the built-in scene.
# Usage: run-studio-tour.sh VQM_STUDIO EVERY_EFFECT_RECORD BROKEN_SCENE
set -eu
studio="$1"; record="$2"; broken="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb "$studio" --repository :memory: "$@"; }
run --force-new --tour "$dir/shots"
count=$(find "$dir/shots" -name '*.png' -size +10k | wc -l)
[ "$count" -eq 6 ] || { echo "expected 6 pictures, found $count" >&2; exit 1; }
run --replay "$record" --screenshot "$dir/every-effect.png"
[ -s "$dir/every-effect.png" ] || { echo "no picture after every effect" >&2; exit 1; }
run --replay "$record" --scene "$broken" --screenshot "$dir/broken-scene.png" 2>"$dir/stderr"
grep -q "cannot load the scene $broken: .*; the built-in scene stays" "$dir/stderr" ||
  { cat "$dir/stderr" >&2; echo "the broken scene was not reported" >&2; exit 1; }
[ -s "$dir/broken-scene.png" ] || { echo "no picture with a broken scene" >&2; exit 1; }
