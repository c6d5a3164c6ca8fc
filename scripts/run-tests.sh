#!/usr/bin/env bash
# Every test: the suite in a normal build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a bounded time (VQM_FUZZ_SECONDS per
# target, 25 by default; docs/reliability.md).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-machine.sh"
jobs="$(nproc)"
echo "== format"
bash "$root/scripts/check-format.sh"
echo "== layers"
bash "$root/scripts/check-layers.sh"
status=0
for config in release asan; do
  dir="$root/build-test-$config"
  opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQM_WARNINGS_AS_ERRORS=ON)
  [ "$config" = asan ] && opts=(-DCMAKE_BUILD_TYPE=Debug -DVQM_SANITIZE=ON -DVQM_WARNINGS_AS_ERRORS=ON)
  echo "== $config build"
  bash "$root/scripts/build.sh" "$dir" "${opts[@]}"
  echo "== $config tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error || status=1
done
echo "== fuzz"
bash "$root/scripts/run-fuzz.sh" "${VQM_FUZZ_SECONDS:-25}" || status=1
exit $status
