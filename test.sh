#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest. SANITIZE=ON builds with address and UB sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
dir=$(BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} scripts/build.sh)
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@"
