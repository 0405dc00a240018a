#!/usr/bin/env bash
# Sets up, builds (Release) and plays the bundled game headless from its first scene.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=$(BUILD_TYPE=Release scripts/build.sh)
save=${GAME_SAVE_DIR:-$(mktemp -d)}
args=("$@")
[[ " $* " == *" --script "* ]] || args+=(--script assets/demo_script.json)
exec "$dir/app/game" --trace --save-dir "$save" "${args[@]}"
