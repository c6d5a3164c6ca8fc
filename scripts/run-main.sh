#!/usr/bin/env bash
# The main job: builds the project and starts vqm-studio with the quality panel of its first
# viewer open. Without a display it plays the studio's built-in session under a virtual X
# server with Mesa's software rasterizer, so that the pictures it writes of each step (to a
# folder it prints) show the real 3D view; without xvfb-run, on Qt's offscreen platform with
# the painted preview.
#   run-main.sh          the studio (or, headless, its built-in session)
#   run-main.sh --vqm    the command-line host's panel session instead (examples/panel-session.vqm)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh" "$root/build" --preset release >/dev/null
if [ "${1:-}" = "--vqm" ]; then
  exec "$root/build/bin/vqm" run "$root/examples/panel-session.vqm"
fi
studio="$root/build/bin/vqm-studio"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$studio" --open-panel
fi
shots="$root/build/main-job-screenshots"
rm -rf "$shots"
# A settings repository of its own, so that the session's saved preset is new each time.
# The platforms' own notices are left out.
set +o pipefail
if command -v xvfb-run >/dev/null; then
  echo "No display: playing the studio's built-in session under a virtual X server."
  xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
    "$studio" --force-new --repository :memory: --tour "$shots" 2>&1 | grep -v -e XDG_RUNTIME_DIR
else
  echo "No display and no xvfb-run: playing the studio's built-in session offscreen (painted preview)."
  QT_QPA_PLATFORM=offscreen "$studio" --force-new --repository :memory: --tour "$shots" 2>&1 |
    grep -v -e XDG_RUNTIME_DIR -e "This plugin does not support"
fi
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || exit "$status"
echo "Screenshots of each step are in $shots"
echo "With a display (DISPLAY or WAYLAND_DISPLAY set), the same command opens the studio's window:"
echo "  bash scripts/run-main.sh        or directly: $studio --open-panel"
