#!/usr/bin/env bash
# Which lines of the game random play reaches, beside the scenario suite:
# builds the headless programs with gcov counters in build-cov/, plays the
# soak alone for N minutes (default 10), then the scenario suite alone, and
# reports each per game folder and file, with the functions never entered.
#   bench/coverage.sh [minutes] [seed]
# Reports: build-cov/coverage-soak.txt, build-cov/coverage-scenarios.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
seed=${2:-$RANDOM}
build=build-cov
jobs=$(nproc 2>/dev/null || echo 2)
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="--coverage" \
  -DCMAKE_EXE_LINKER_FLAGS="--coverage" -DFUMAC_HARDENING=OFF > /dev/null
cmake --build "$build" -j "$jobs" --target fumac-soak fumac-scenario > /dev/null

# Counters from zero, one run, one report.
measure() {
  local label=$1 out=$2
  shift 2
  find "$build" -name '*.gcda' -delete
  "$@" | tail -3 || echo "($label ended with a failure; the lines it reached count all the same)"
  python3 bench/coverage_report.py "$build" "$label" > "$build/$out"
  echo "== $label: $build/$out"
  sed -n '/^Per folder/,/^$/p' "$build/$out"
}
measure "the soak alone, $minutes min, seed $seed" coverage-soak.txt \
  "$build/fumac-soak" --seconds $((minutes * 60)) --seed "$seed" --replay "$build/coverage-soak-replay.scn"
measure "the scenario suite" coverage-scenarios.txt "$build/fumac-scenario" tests/scenarios tests/scenarios/desktop
