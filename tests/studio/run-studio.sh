#!/usr/bin/env bash
# The studio executable without a display: it plays its built-in session and writes a picture
# of each step (the main job's headless path), and it replays a record, then draws its windows.
# Usage: run-studio.sh VQM_STUDIO RECORD
set -eu
studio="$1"; record="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen
"$studio" --force-new --repository :memory: --tour "$dir/shots"
count=$(find "$dir/shots" -name '*.png' -size +10k | wc -l)
[ "$count" -eq 6 ] || { echo "expected 6 pictures, found $count" >&2; exit 1; }
"$studio" --repository :memory: --replay "$record" --screenshot "$dir/replayed.png"
[ -s "$dir/replayed.png" ] || { echo "no picture after the replay" >&2; exit 1; }
