#!/usr/bin/env bash
# The hosts themselves answer --help and --version on stdout with status 0, and refuse an
# unknown option with one line and a hint on stderr and status 2, before loading anything; the
# studio hands Qt's own options to Qt.
# Usage: run-host-options.sh HOST...
set -u
fail=0
check() {  # check HOST EXPECTED_STATUS STREAM(out|err) ARGUMENTS...
  local host="$1" expected="$2" stream="$3"; shift 3
  local out err status
  out=$(mktemp); err=$(mktemp)
  QT_QPA_PLATFORM=offscreen timeout 20 "$host" "$@" >"$out" 2>"$err"
  status=$?
  local quiet="$err" loud="$out"
  [ "$stream" = err ] && { quiet="$out"; loud="$err"; }
  if [ "$status" != "$expected" ] || [ -s "$quiet" ] || [ ! -s "$loud" ]; then
    echo "$(basename "$host") $*: status $status (expected $expected), stdout:"; cat "$out"
    echo "stderr:"; cat "$err"; fail=1
  fi
  if [ "$stream" = err ] && [ "$(wc -l <"$err")" != 2 ]; then
    echo "$(basename "$host") $*: not one line and a hint:"; cat "$err"; fail=1
  fi
  rm -f "$out" "$err"
}
for host in "$@"; do
  check "$host" 0 out --help
  check "$host" 0 out --version
  check "$host" 2 err --no-such-option
done
studio=$(printf '%s\n' "$@" | grep 'vqm-studio$' || true)
if [ -n "$studio" ]; then
  picture=$(mktemp --suffix=.png)
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$studio" -platform offscreen --repository :memory: \
    --screenshot "$picture" >/dev/null 2>&1 && [ -s "$picture" ] ||
    { echo "vqm-studio -platform offscreen drew no picture"; fail=1; }
  rm -f "$picture"
fi
exit $fail
