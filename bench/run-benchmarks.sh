#!/usr/bin/env bash
# Runs every benchmark configuration on one pinned core and writes one JSON file each, plus the
# fresh-process figures, into OUT_DIR (the Qt renderer's and the studio's figures too where they were built):
#   bench/run-benchmarks.sh BUILD_DIR OUT_DIR [CORE] [extra panel_bench options...]
# Each figure is the median of three repetitions.
set -euo pipefail
build=$1 out=$2 core=${3:-2}
shift $(( $# < 3 ? $# : 3 ))
mkdir -p "$out"
bench=(taskset -c "$core" "$build/bin/panel_bench" --benchmark_min_time=0.1 --paced_iterations=60
       --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@")
catalog7x=$build/bench/catalog-7x.json
export VQM_REPOSITORY=:memory:
"${bench[@]}" --benchmark_out="$out/new-default.json"
OldQualityManager=1 "${bench[@]}" --benchmark_out="$out/old-default.json"
VQM_CATALOG=$catalog7x "${bench[@]}" --benchmark_out="$out/new-7x.json"
OldQualityManager=1 VQM_CATALOG=$catalog7x "${bench[@]}" --benchmark_out="$out/old-7x.json"
# The rendered panel against the hand-written Qt tree, where Qt was found.
if [[ -x $build/bin/panel_qt_bench ]]; then
  qt=(taskset -c "$core" "$build/bin/panel_qt_bench" --benchmark_min_time=0.1 --paced_iterations=30
      --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
  QT_QPA_PLATFORM=offscreen "${qt[@]}" --benchmark_out="$out/qt-new-default.json"
  OldQualityManager=1 QT_QPA_PLATFORM=offscreen "${qt[@]}" --benchmark_out="$out/qt-old-default.json"
fi
# The studio's actions under a virtual X server with Mesa, where the studio was built.
if [[ -x $build/bin/studio_bench ]] && command -v xvfb-run >/dev/null; then
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a taskset -c "$core" "$build/bin/studio_bench" --benchmark_min_time=0.05 \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_out="$out/studio.json" >/dev/null
fi
taskset -c "$core" "$build/bin/panel_first_open" --runs 20 | tee "$out/first-open.txt"
