#!/usr/bin/env bash
# Runs one script through vqm and checks its outcome against the script's own directives:
#   # expect-exit: N            (default 0)
#   # expect-stdout: TEXT       (a line of stdout contains TEXT; may repeat)
#   # expect-stderr: TEXT       (a line of stderr contains TEXT; may repeat)
#   # vqm-options: OPTIONS      (extra options for vqm run; @DIR@ is the script's folder,
#                                @TMP@ a scratch folder removed afterwards)
#   # vqm-env: NAME=VALUE ...   (environment variables of the vqm process)
#   # vqm-fixtures: DIR         (a folder beside the script, copied into the scratch folder so
#                                that the script reads its files by a relative path; may repeat)
# vqm runs in the scratch folder, so files a script writes by a relative path land there.
# Usage: run-script.sh VQM SCRIPT
set -u
vqm="$1"; script="$2"
dir="$(cd "$(dirname "$script")" && pwd)"
expected_exit=$(sed -n 's/^# expect-exit: *//p' "$script" | head -n1)
options=$(sed -n 's/^# vqm-options: *//p' "$script" | head -n1)
options="${options//@DIR@/$dir}"
out=$(mktemp); err=$(mktemp); scratch=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$scratch"' EXIT
options="${options//@TMP@/$scratch}"
environment=$(sed -n 's/^# vqm-env: *//p' "$script" | head -n1)
while IFS= read -r fixtures; do
  cp -R "$dir/$fixtures" "$scratch/"
done < <(sed -n 's/^# vqm-fixtures: *//p' "$script")
# shellcheck disable=SC2086
(cd "$scratch" && env $environment "$vqm" run $options "$script") >"$out" 2>"$err"
status=$?
fail=0
if [ "$status" != "${expected_exit:-0}" ]; then
  echo "exit code $status, expected ${expected_exit:-0}"; fail=1
fi
while IFS= read -r text; do
  grep -qF -- "$text" "$out" || { echo "stdout lacks: $text"; fail=1; }
done < <(sed -n 's/^# expect-stdout: *//p' "$script")
while IFS= read -r text; do
  grep -qF -- "$text" "$err" || { echo "stderr lacks: $text"; fail=1; }
done < <(sed -n 's/^# expect-stderr: *//p' "$script")
if [ $fail -ne 0 ]; then
  echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"
fi
exit $fail
