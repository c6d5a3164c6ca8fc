#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of their own, then runs each for a bounded time:
#   run-fuzz.sh [SECONDS-PER-TARGET (default 25)] [TARGET...]
# A target keeps its corpus in build-fuzz/corpus/NAME between runs, seeded from the shipped files
# and fuzz/seeds/NAME: a run's new inputs are merged into it (-merge=1), so it holds only inputs
# that add coverage. With VQM_FUZZ_SEEDS=1 the inputs a run added are also copied into
# fuzz/seeds/NAME, to be committed. A crash, leak, hang or failed check fails the run; its input
# is kept in build-fuzz/crashes/NAME/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-25}"
[ $# -gt 0 ] && shift
dir="${VQM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQM_FUZZ=ON \
  -DVQM_SANITIZE=ON -DVQM_BUILD_TESTS=OFF -DVQM_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$dir" --target vqm_fuzzers -j "${VQM_JOBS:-$(nproc)}" >/dev/null
status=0
while read -r name seeds; do
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx -- "$name"; then continue; fi
  corpus="$dir/corpus/$name"
  crashes="$dir/crashes/$name"
  fresh="$dir/new/$name"
  rm -rf "$fresh"
  mkdir -p "$corpus" "$crashes" "$fresh"
  for pattern in $seeds; do
    for file in "$root"/$pattern; do
      if [ -f "$file" ]; then cp "$file" "$corpus/seed-$(basename "$file")"; fi
    done
  done
  if [ -d "$root/fuzz/seeds/$name" ]; then cp "$root/fuzz/seeds/$name"/* "$corpus/"; fi
  log="$dir/fuzz-$name.log"
  # New inputs go to the fresh folder, then only those that add coverage join the corpus.
  if "$dir/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$root/fuzz/dict/$name.dict" -artifact_prefix="$crashes/" "$fresh" "$corpus" >"$log" 2>&1 &&
    ls "$corpus" | sort >"$dir/corpus-$name.before" &&
    "$dir/bin/fuzz_$name" -merge=1 -timeout=10 -rss_limit_mb=2048 "$corpus" "$fresh" >"$log.merge" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    added="$(ls "$corpus" | sort | comm -13 "$dir/corpus-$name.before" -)"
    if [ "${VQM_FUZZ_SEEDS:-0}" = 1 ] && [ -n "$added" ]; then
      mkdir -p "$root/fuzz/seeds/$name"
      for file in $added; do cp "$corpus/$file" "$root/fuzz/seeds/$name/"; done
    fi
    echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, no crash, $(printf '%s' "$added" | grep -c .) new" \
      "inputs adding coverage, corpus $(find "$corpus" -type f | wc -l) files"
  else
    echo "fuzz $name: FAILED (log $log, input kept in $crashes/)"
    tail -n 40 "$log"
    status=1
  fi
done <"$dir/fuzz/targets.txt"
exit $status
