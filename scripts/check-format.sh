#!/usr/bin/env bash
# Fails when a tracked C++ source differs from the house style in .clang-format, or when the
# clang-format found is not the one the style is kept with (another version formats differently).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
clang_format_major=14
found="$(clang-format --version)"
if ! grep -Eq "clang-format version ${clang_format_major}\." <<<"$found"; then
  echo "clang-format ${clang_format_major} is the house style's version; found: $found" >&2
  exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 32 -P "${VQM_JOBS:-$(nproc)}" clang-format --dry-run -Werror
