#!/usr/bin/env bash
# Configures and builds into build/<type>; BUILD_TYPE and SANITIZE choose the flavour.
set -euo pipefail
cd "$(dirname "$0")/.."
type=${BUILD_TYPE:-Release}
sanitize=${SANITIZE:-OFF}
dir=build/${type,,}
[ "$sanitize" = ON ] && dir=build/sanitize
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DGAME_SANITIZE="$sanitize" >/dev/null
# One compile job per core, but no more than the free memory holds (about 1.5 GB a job), so
# several builds on one machine slow down instead of running it out of memory.
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
jobs=${JOBS:-$(nproc)}
by_memory=$((mem_kb / 1500000))
[ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
[ "$jobs" -lt 1 ] && jobs=1
cmake --build "$dir" -j"$jobs" >&2
echo "$dir"
