#!/usr/bin/env bash
# Configures and builds into build/<type>; BUILD_TYPE and SANITIZE choose the flavour.
set -euo pipefail
cd "$(dirname "$0")/.."
type=${BUILD_TYPE:-Release}
sanitize=${SANITIZE:-OFF}
dir=build/${type,,}
[ "$sanitize" = ON ] && dir=build/sanitize
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DGAME_SANITIZE="$sanitize" >/dev/null
cmake --build "$dir" -j"$(nproc)" >&2
echo "$dir"
