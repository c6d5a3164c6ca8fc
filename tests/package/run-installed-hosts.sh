#!/usr/bin/env bash
# Starts the hosts installed under PREFIX with nothing set in the environment: vqm on a script
# that sees the installed resources, vqm-studio drawing its window offscreen.
# Usage: run-installed-hosts.sh PREFIX LIBDIR SCRATCH
set -eu
prefix="$1"; libdir="$2"; scratch="$3"; here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "$*"; exit 1; }
# The libraries others link against have a soname, the modules the hosts load none.
for library in "$prefix/$libdir"/lib*.so.*.*.*; do
  readelf -d "$library" | grep -q SONAME || fail "no soname: $library"
done
for module in "$prefix/$libdir"/VisQualityManagementUI/*.so; do
  readelf -d "$module" | grep -q SONAME && fail "a soname on a module: $module"
done
# The user's guide, once written, is beside the resources.
if [ -f "$here/../../docs/user-guide.md" ]; then
  [ -s "$prefix/share/VisQualityManagementUI/guide/user-guide.md" ] || fail "the user's guide is not installed"
fi
# An installed text, changed, shows that the resources come from beside the executable.
sed -i 's/"StaticTitle.Text": "Still view"/"StaticTitle.Text": "Still view (installed)"/' \
  "$prefix/share/VisQualityManagementUI/msg/en/VisNewQualityManagementCtl.json"
cd "$scratch"
env -i "$prefix/bin/vqm" run "$here/installed-session.vqm" >"$scratch/vqm.out" 2>&1 ||
  fail "installed vqm failed: $(cat "$scratch/vqm.out")"
grep -qF 'panel:V1/StaticTitle Text = "Still view (installed)"' "$scratch/vqm.out" ||
  fail "installed vqm did not use the installed resources: $(cat "$scratch/vqm.out")"
env -i HOME="$scratch" QT_QPA_PLATFORM=offscreen "$prefix/bin/vqm-studio" --repository :memory: \
  --screenshot "$scratch/studio.png" >"$scratch/studio.out" 2>&1 ||
  fail "installed vqm-studio failed: $(cat "$scratch/studio.out")"
[ -s "$scratch/studio.png" ] || fail "installed vqm-studio drew no picture"
for host in vqm vqm-studio; do env -i "$prefix/bin/$host" --version; done
