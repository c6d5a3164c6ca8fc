#!/usr/bin/env bash
# The studio's --measure under a virtual X server with few frames: one table per rasterizer mode
# listing the four candidates followed by what each parameter of Ultra saves at Low (each parameter
# once, at least one), a recommendation per mode, exit 0; what it measured is kept in the
# repository file, where vqm finds it for the same device and scene and recommends the same; a
# broken --scene file fails the run.
# Usage: run-studio-measure.sh VQM_STUDIO VQM BROKEN_SCENE
set -eu
studio="$1"; vqm="$2"; broken="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { cat "$dir/out" >&2; echo "$1" >&2; exit 1; }
measure() {
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$studio" --repository "$dir/quality.sqlite" \
    --measure --warm-up-frames 1 --measured-frames 3 "$@"
}
measure >"$dir/out"
head -1 "$dir/out" | grep -Eq '^measured on ".+" ".+", scene built-in, 800x500, video memory ' ||
  fail "no device line"
for mode in StaticMode DynamicMode VRMode; do
  table=$(awk -v mode="$mode" '/^mode / { on = ($2 == mode ",") } on' "$dir/out")
  for preset in Low Medium High Ultra; do
    echo "$table" | grep -Eq "^  $preset +[0-9]+\.[0-9]{2} +[0-9]+\.[0-9] +[0-9]+\.[0-9]  (within|over)$" ||
      fail "$mode: no row for $preset"
  done
  savings=$(echo "$table" | awk '/^[^ ]/ { on = 0 } /^  parameter at Low +saving ms +%$/ { on = 1; next } on')
  [ -n "$savings" ] || fail "$mode: no parameter savings"
  echo "$savings" | grep -Evq '^  [A-Za-z0-9_]+ +-?[0-9]+\.[0-9]{2} +-?[0-9]+\.[0-9]$' && fail "$mode: a savings row of another shape"
  [ "$(echo "$savings" | awk '{ print $1 }' | sort | uniq -d)" = "" ] || fail "$mode: a parameter saved twice"
  grep -Eq "^recommend $mode (Low|Medium|High|Ultra): " "$dir/out" || fail "$mode: no recommendation"
done

renderer=$(head -1 "$dir/out" | sed -E 's/^measured on "([^"]*)" "([^"]*)".*/\1/')
driver=$(head -1 "$dir/out" | sed -E 's/^measured on "([^"]*)" "([^"]*)".*/\2/')
printf 'viewer V1\ncosts device "%s" "%s"\nrecommend V1\n' "$renderer" "$driver" >"$dir/kept.vqm"
"$vqm" run --repository "$dir/quality.sqlite" "$dir/kept.vqm" | grep '^recommend V1 ' | sed 's/^recommend V1 //' \
  >"$dir/kept"
grep '^recommend ' "$dir/out" | sed 's/^recommend //' | diff - "$dir/kept" >&2 || fail "vqm recommends otherwise"

if measure --scene "$broken" >"$dir/out" 2>"$dir/stderr"; then fail "a broken scene was measured"; fi
grep -q "cannot load the scene $broken" "$dir/stderr" || { cat "$dir/stderr" >&2; fail "the broken scene was not reported"; }
