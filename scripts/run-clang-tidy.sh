#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every source of the tree that a build compiles (its
# compile_commands.json), VQM_JOBS files at a time; any finding fails the run:
#   run-clang-tidy.sh BUILD-DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
jobs="${VQM_JOBS:-$(nproc)}"
# The tree's own folders only: build folders inside the tree hold generated code.
own="^$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')/(platform|apps|frontends|VisualizationCommandsUI|tests|bench|fuzz)/"
python3 -c '
import json, re, sys
own = re.compile(sys.argv[2])
files = sorted({entry["file"] for entry in json.load(open(sys.argv[1])) if own.match(entry["file"])})
sys.stdout.write("".join(f + "\0" for f in files))
' "$dir/compile_commands.json" "$own" |
  xargs -0 -r -n 2 -P "$jobs" bash -c '
    # One write per batch, so that parallel findings do not interleave; the count of warnings
    # the header filter hides is left out.
    out="$(clang-tidy -p "$0" --quiet --header-filter="$1" "${@:2}" 2>&1)" && status=0 || status=$?
    if [ -n "$out" ]; then grep -Ev "^[0-9]+ warnings? generated\.$" <<<"$out" || true; fi
    exit $status' "$dir" "$own"
