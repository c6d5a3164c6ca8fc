#!/usr/bin/env bash
# vqm with files that are not what they should be: each case must fail at once, say why, and
# leave the file it was pointed at as it was.
# Usage: run-file-faults.sh VQM
set -u
vqm="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
fail=0
# check NAME EXPECTED-EXIT TEXT-ON-STDERR-OR-STDOUT COMMAND...
check() {
  local name="$1" expected="$2" text="$3"; shift 3
  timeout 20 "$@" >out 2>err
  local status=$?
  if [ "$status" != "$expected" ] || { [ -n "$text" ] && ! grep -qF -- "$text" out err; }; then
    echo "FAILED: $name (exit $status, expected $expected and \"$text\")"; cat out err; fail=1
  fi
}

printf 'viewer V1\nstart V1\n' >session.vqm
for i in $(seq 400); do echo "outside V1 StaticMode AllowSSAO true"; done >>session.vqm

check "a capture into a device is refused" 1 "/dev/full: not a regular file; it is left as it is" \
  "$vqm" run --capture /dev/full session.vqm
[ -c /dev/full ] || { echo "FAILED: /dev/full is no longer a device"; fail=1; }

# The file size limit stands for a full disk; the record must not appear, cut or whole.
check "a capture that cannot write fails the run" 1 "interaction record record.vqm: cannot be written" \
  bash -c "ulimit -f 8; trap '' XFSZ; exec \"$vqm\" run --capture record.vqm session.vqm"
[ -e record.vqm ] && { echo "FAILED: a record that could not be written is there"; fail=1; }
ls | grep -q partial && { echo "FAILED: a temporary file is left"; ls; fail=1; }

check "a whole record replays" 0 "" bash -c "\"$vqm\" run --capture whole.vqm session.vqm && \"$vqm\" replay whole.vqm"
head -n 200 whole.vqm >cut.vqm
check "a record cut short is not replayed" 1 "cut.vqm: cut short" "$vqm" replay cut.vqm

check "a device as a script" 1 "cannot read script /dev/zero: not a regular file or a pipe" "$vqm" run /dev/zero
check "a device as a record" 1 "cannot replay /dev/zero: not a regular file" "$vqm" replay /dev/zero
check "an endless line through a pipe" 1 "/dev/stdin:1: a line longer than 65536 bytes" \
  bash -c "cat /dev/zero | \"$vqm\" run /dev/stdin"
check "a script through a pipe" 0 "started V1 true" bash -c "printf 'viewer V1\nstart V1\nstarted V1\n' | \"$vqm\" run /dev/stdin"

mkfifo catalog.json
printf "viewer V1\nstart V1\n" >viewer.vqm
check "a FIFO as the catalogue" 0 "quality catalogue rejected: catalog.json: not a regular file" \
  "$vqm" run --catalog catalog.json viewer.vqm

mkdir -p resources/styles
mkfifo resources/styles/VisNewQualityManagementCtl_Def.sypstyle
printf 'viewer V1\nstart V1\nexpect panel:V1/StaticCombo SelectedIndex 4\n' >panel.vqm
check "a FIFO among the resources is told and the built-in file used" 0 \
  "resources/styles/VisNewQualityManagementCtl_Def.sypstyle: not a regular file; the resource is taken from the next folder" \
  "$vqm" run --resources resources panel.vqm
exit $fail
