#!/usr/bin/env bash
# Captures a session, replays the record, and checks the replayed state with a check script.
# Usage: run-replay.sh VQM SESSION CHECK
set -eu
vqm="$1"; session="$2"; check="$3"
dir="$(cd "$(dirname "$session")" && pwd)"
record=$(mktemp --suffix=.vqm)
trap 'rm -f "$record"' EXIT
"$vqm" run --resources "$dir/fixtures" --capture "$record" "$session" >/dev/null
"$vqm" replay --resources "$dir/fixtures" "$record" "$check"
