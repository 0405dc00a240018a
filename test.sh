#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest. It shares run.sh's Release build (build/release),
# so after one the other only runs; SANITIZE=ON or another BUILD_TYPE builds a folder of its own.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=$(BUILD_TYPE=${BUILD_TYPE:-Release} scripts/build.sh)
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@"
