#!/usr/bin/env bash
# Sets up, builds (Release) and plays the bundled game headless from its first scene.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=$(BUILD_TYPE=Release scripts/build.sh)
save=${GAME_SAVE_DIR:-$(mktemp -d)}
exec "$dir/app/game" --trace --save-dir "$save" "$@"
