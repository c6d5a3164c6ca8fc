#!/usr/bin/env bash
# Configures and builds one build tree with VQM_JOBS jobs (default: the core count):
#   build.sh DIR [--preset NAME] [cmake options...]
# NAME is one of CMakePresets.json's configurations (release, asan, clang, fuzz); DIR replaces
# its build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${VQM_JOBS:-$(nproc)}"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
