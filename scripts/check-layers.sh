#!/usr/bin/env bash
# Fails when the desktop host reaches past the session layer: a file of apps/vqm-studio that
# includes a file of apps/vqm (or names that folder), or studio sources that read the session's
# printed text for people (its "trace ", "trace-event " or "report " lines) instead of hearing
# its observers. Usage: check-layers.sh [ROOT] (default: this checkout).
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
studio="$root/apps/vqm-studio"
vqm="$root/apps/vqm"
status=0

# The file names of the command-line host; an include of one of them reaches into it.
declare -A hostFiles=()
while IFS= read -r -d '' file; do hostFiles["$(basename "$file")"]=1; done < <(find "$vqm" -type f -print0)

while IFS= read -r -d '' file; do
  where="${file#"$root"/}"
  while IFS=: read -r number included; do
    if [[ -n "${hostFiles[$(basename "$included")]:-}" || "$included" == *apps/vqm/* ]]; then
      echo "$where:$number: includes $included of apps/vqm; use the session's public headers"
      status=1
    fi
  done < <(grep -noE '^\s*#\s*include\s*[<"][^">]+' "$file" | sed -E 's/^([0-9]+):.*[<"]/\1:/')
  if grep -nE 'apps/vqm([^-_[:alnum:]]|$)' "$file" | sed "s|^|$where:|;s|\$| (names apps/vqm)|" | grep .; then
    status=1
  fi
  if grep -nE '"(trace|trace-event|report) ' "$file" | sed "s|^|$where:|;s|\$| (reads printed text; observe the session)|" | grep .; then
    status=1
  fi
done < <(find "$studio" -type f \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' \) -print0)

[ "$status" -eq 0 ] && echo "layers: apps/vqm-studio stays on the session layer"
exit "$status"
