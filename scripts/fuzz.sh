#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (into build/fuzz) and runs each for SECONDS
# (default 60), one after another, seeded from the bundled data and the kept inputs. A crash
# leaves its input in build/fuzz/crashes/<target>/: keep it in fuzz/regressions/<target>/ once
# fixed, so every build replays it. Without clang it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; skipping the fuzz targets"
  exit 0
fi
dir=build/fuzz
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_FUZZ=ON >/dev/null
cmake --build "$dir" -j"${JOBS:-8}" >&2

seed() {
  local target=$1 corpus=$2
  mkdir -p "$corpus"
  cp -n fuzz/regressions/"$target"/* "$corpus"/ 2>/dev/null || true
  case $target in
    scene_fuzz) cp -n assets/scenes/*.json assets/templates/*.json "$corpus"/ ;;
    input_script_fuzz) cp -n assets/demo_script.json "$corpus"/ ;;
  esac
  cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for source in fuzz/*_fuzz.cpp; do
  target=$(basename "$source" .cpp)
  corpus=$dir/corpus/$target
  crashes=$dir/crashes/$target
  seed "$target" "$corpus"
  mkdir -p "$crashes"
  echo "fuzz: $target for ${seconds}s"
  if ! "$dir/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="$crashes/" -print_final_stats=1 >"$dir/$target.log" 2>&1; then
    echo "fuzz: $target found a fault; see $dir/$target.log and $crashes/"
    status=1
  fi
  grep -E "^#[0-9]+.*DONE|^stat::number_of_executed_units|^stat::peak_rss_mb|cov:" "$dir/$target.log" | tail -3 || true
done
exit $status
