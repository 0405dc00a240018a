#!/usr/bin/env bash
# Rewrites every pinned trace (app/traces/<name>.trace) from a fresh run of the program, for a
# commit that changes behaviour on purpose (say why in its message). The build is scripts/build.sh's.
#   scripts/pin_traces.sh                       build, then rewrite all pins
#   scripts/pin_traces.sh --check NAME GAME     run one pin with GAME and show how it differs (ctest)
set -euo pipefail
cd "$(dirname "$0")/.."
pins=app/traces/pins.txt

# Plays pin NAME with the program GAME into FILE, on an empty save folder.
play() {
  local name=$1 game=$2 file=$3 args save
  args=$(awk -v n="$name" '$1 == n { $1 = ""; print; found = 1 } END { exit !found }' "$pins") || {
    echo "no pin named '$name' in $pins" >&2
    return 2
  }
  save=$(mktemp -d)
  # shellcheck disable=SC2086  # the arguments are words by design
  "$game" --trace --save-dir "$save" $args >"$file" || { rm -rf "$save"; return 1; }
  rm -rf "$save"
}

if [ "${1:-}" = --check ]; then
  name=$2 game=$3
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  play "$name" "$game" "$fresh" || { echo "The game failed on the pin '$name'."; exit 1; }
  if ! diff -u --label "pinned app/traces/$name.trace" --label "this build" "app/traces/$name.trace" "$fresh"; then
    echo "The trace '$name' differs from its pin (- pinned, + this build)."
    echo "If the change is meant, rewrite every pin with scripts/pin_traces.sh and say why in the commit."
    exit 1
  fi
  exit 0
fi

dir=$(scripts/build.sh)
grep -v '^#' "$pins" | while read -r name _; do
  [ -n "$name" ] && play "$name" "$dir/app/game" "app/traces/$name.trace"
done
git status --short app/traces
