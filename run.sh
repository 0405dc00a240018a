#!/usr/bin/env bash
# Sets up, builds (Release) and plays the bundled game headless from its first scene.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=$(BUILD_TYPE=Release scripts/build.sh)
save=${GAME_SAVE_DIR:-$(mktemp -d)}
args=("$@")
# The demo starts at the first scene; the combat arena, played on its own, has its own fight.
script=assets/demo_script.json
[[ " $* " == *" --scene CombatArena "* ]] && script=assets/combat_script.json
[[ " $* " == *" --script "* ]] || args+=(--script "$script")
exec "$dir/app/game" --trace --save-dir "$save" "${args[@]}"
