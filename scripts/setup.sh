#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libglm-dev libbullet-dev librecast-dev libbox2d-dev nlohmann-json3-dev
          libssl-dev libsimdjson-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev)  # clang and its runtime build the fuzz targets
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: installed ${missing[*]}"
