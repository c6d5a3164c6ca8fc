#!/usr/bin/env bash
# Every test: the format and clang-tidy checks, the suite in a GCC build, again under
# AddressSanitizer and UndefinedBehaviorSanitizer, again in a clang build of the whole tree, and
# each fuzz target for a bounded time (VQM_FUZZ_SECONDS per target, 25 by default;
# docs/reliability.md). VQM_JOBS sets the job count (default: the core count). The builds are
# CMakePresets.json's configurations, each in a build-test-NAME folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-machine.sh"
export VQM_JOBS="${VQM_JOBS:-$(nproc)}"
echo "== format"
bash "$root/scripts/check-format.sh"
echo "== layers"
bash "$root/scripts/check-layers.sh"
fuzz_log="$(mktemp)"
fuzz=
trap 'if [ -n "$fuzz" ]; then kill "$fuzz" 2>/dev/null || true; fi; rm -f "$fuzz_log"' EXIT
status=0
for config in release asan clang; do
  dir="$root/build-test-$config"
  echo "== $config build (at ${SECONDS} s)"
  bash "$root/scripts/build.sh" "$dir" --preset "$config"
  if [ "$config" = release ]; then
    echo "== clang-tidy (at ${SECONDS} s)"
    bash "$root/scripts/run-clang-tidy.sh" "$dir" || status=1
    # The fuzz targets run one at a time for a fixed time each: beside the tests and the other
    # builds they cost one core. Started after clang-tidy, their own build mostly overlaps the
    # release tests rather than another build; their lines come at the end.
    bash "$root/scripts/run-fuzz.sh" "${VQM_FUZZ_SECONDS:-25}" >"$fuzz_log" 2>&1 &
    fuzz=$!
  fi
  echo "== $config tests (at ${SECONDS} s)"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" -j "$VQM_JOBS" --output-on-failure --no-tests=error || status=1
done
echo "== fuzz (at ${SECONDS} s)"
wait "$fuzz" || status=1
fuzz=
cat "$fuzz_log"
echo "== done in ${SECONDS} s"
exit $status
