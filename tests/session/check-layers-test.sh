#!/usr/bin/env bash
# The layer check on small trees: a studio on the session layer passes; each way of reaching
# past it fails, naming the file and line.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/apps/vqm/module" "$tree/apps/vqm-studio/studio"
touch "$tree/apps/vqm/module/VqmSessionMain.cpp" "$tree/apps/vqm/module/VqmHostOnly.h"
printf '#include "VqmSession.h"\n#include "VqmSessionObserver.h"\nQString Line() { return "trace"; }\n' \
  >"$tree/apps/vqm-studio/studio/StudioClean.cpp"
bash "$check" "$tree" >/dev/null || { echo "FAIL: a clean studio was refused"; exit 1; }

fails=0
while IFS='|' read -r file text; do
  printf '%b\n' "$text" >"$tree/apps/vqm-studio/$file"
  if out="$(bash "$check" "$tree" 2>&1)"; then
    echo "FAIL: not refused: $file: $text"
    fails=1
  elif ! grep -q "^apps/vqm-studio/$file:" <<<"$out"; then
    echo "FAIL: the refusal does not name $file: $out"
    fails=1
  fi
  rm "$tree/apps/vqm-studio/$file"
done <<'CASES'
studio/StudioA.cpp|#include "VqmHostOnly.h"
studio/StudioB.h|#pragma once\n#include "../../vqm/module/VqmHostOnly.h"
studio/StudioC.cpp|  #  include <VqmSessionMain.cpp>
CMakeLists.txt|target_include_directories(x PRIVATE ${CMAKE_SOURCE_DIR}/apps/vqm/module)
studio/StudioD.cpp|if (line.startsWith("trace ")) emit JournalLine(line.mid(6));
studio/StudioE.cpp|const bool failure = text.rfind("report ", 0) == 0;
studio/StudioF.cpp|if (line.startsWith(u"trace-event ")) Log(line);
CASES
[ "$fails" -eq 0 ] && echo "layer check: every case as expected"
exit "$fails"
