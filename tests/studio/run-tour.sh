#!/usr/bin/env bash
# The main job's headless path: the studio plays its built-in session offscreen and writes a
# picture of each step. Usage: run-tour.sh VQM_STUDIO
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
QT_QPA_PLATFORM=offscreen "$1" --force-new --repository :memory: --tour "$dir/shots"
count=$(find "$dir/shots" -name '*.png' -size +10k | wc -l)
[ "$count" -eq 6 ] || { echo "expected 6 pictures, found $count" >&2; exit 1; }
