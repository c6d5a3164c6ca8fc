#!/usr/bin/env bash
# Makes the README's pictures from the studio itself, under a virtual X server with Mesa's
# software rasterizer so that they show the 3D view: each session in readme-screenshots/ is
# replayed in vqm-studio, which then draws its windows into docs/images/. The virtual screen is a
# desktop's (the size readme-screenshots/screen.json gives Qt's offscreen platform), so that the
# windows open as they do on one: a panel beside the main window, which fits the screen.
# Usage: tools/make-readme-screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
studio="$build/bin/vqm-studio"
[ -x "$studio" ] || { echo "build the project first (bash scripts/build.sh $build)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (bash scripts/setup-machine.sh)" >&2; exit 1; }
mkdir -p "$root/docs/images"
shoot() {
  local name="$1"; shift
  # English unless the picture asks for another language, whatever the system speaks.
  xvfb-run -a -s "-screen 0 1600x1000x24" env VQM_LOCALE=en "$@" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
    "$studio" --repository :memory: --replay "$root/tools/readme-screenshots/$name.vqm" \
    --screenshot "$root/docs/images/$name.png" 2>&1 | grep -v -e XDG_RUNTIME_DIR || true
  [ -s "$root/docs/images/$name.png" ] || { echo "no picture for $name" >&2; exit 1; }
  echo "docs/images/$name.png"
}
shoot panel-new
shoot panel-old OldQualityManager=1
shoot advanced-display
shoot settings-page
shoot panel-de VQM_LOCALE=de
