#!/usr/bin/env bash
# Runs lupdate over the studio's sources into a scratch copy of each translation and fails when
# a text has no translation yet (unfinished: new or changed in the sources) or the translation
# holds texts the sources no longer have (vanished). `cmake --build BUILD --target
# update_translations` brings the .ts files up to date; then translate what is unfinished.
# Usage: check-translations.sh LUPDATE TRANSLATIONS_DIR SOURCE_DIR...
set -u
lupdate="$1"; translations="$2"; shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
found=0
for ts in "$translations"/*.ts; do
  [ -e "$ts" ] || continue
  found=1
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none "$@" -ts "$copy" || { echo "lupdate failed on $ts"; exit 1; }
  for kind in unfinished vanished obsolete; do
    if grep -q "type=\"$kind\"" "$copy"; then
      echo "$(basename "$ts"): $kind texts:"
      grep -B2 "type=\"$kind\"" "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/  \1/p'
      fail=1
    fi
  done
done
[ $found -eq 1 ] || { echo "no .ts file in $translations"; exit 1; }
[ $fail -eq 0 ] && echo "every studio text is translated"
exit $fail
