#!/usr/bin/env bash
# The studio's window, panel and capture cases on the real X11 platform, under one virtual display, each
# case in its own process as in the normal suite. Usage: run-under-xvfb.sh STUDIO_TESTS
set -eu
exec xvfb-run -a bash -c '
  status=0
  cases=$("$0" --gtest_list_tests | awk "/^[^ ]/ { suite = \$1 } /^  / { print suite \$1 }" |
          grep "^Studio")
  for case in $cases; do
    QT_QPA_PLATFORM=xcb "$0" --gtest_filter="$case" >/dev/null 2>&1 || { echo "failed on X11: $case"; status=1; }
  done
  echo "$(echo "$cases" | wc -l) cases on X11"
  exit $status' "$1"
