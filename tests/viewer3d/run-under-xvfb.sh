#!/usr/bin/env bash
# The 3D view's cases on X11 under one virtual display with Mesa's software rasterizer, each
# case in its own process. Usage: run-under-xvfb.sh VIEWER3D_TESTS
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  status=0
  cases=$("$0" --gtest_list_tests | awk "/^[^ ]/ { suite = \$1 } /^  / { print suite \$1 }")
  for case in $cases; do
    out=$(QT_QPA_PLATFORM=xcb "$0" --gtest_filter="$case" 2>&1) || { echo "$out" | tail -30; echo "failed: $case"; status=1; }
  done
  echo "$(echo "$cases" | wc -l) cases on X11"
  exit $status' "$1"
