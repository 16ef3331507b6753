#!/usr/bin/env bash
# Takes dist/screenshots/main-window.png, the picture the AppStream metadata
# shows: the game, installed into a temporary prefix, entered by a player
# (tests/install/play_driver.cpp) on its own Xvfb display with openbox, and
# its main window at home grabbed whole. Look at the picture before committing.
#   tools/screenshot.sh [BUILD_DIR] [DISPLAY_NUMBER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
display=:${2:-16}
cmake --build "$build" -j2 --target fumac fumac_sound fumac_play_driver fumac_assets > /dev/null
tmp=$(mktemp -d "${TMPDIR:-/tmp}/fumac-shot.XXXXXX")
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done; rm -rf "$tmp"; }
trap cleanup EXIT
cmake --install "$build" --prefix "$tmp/prefix" > /dev/null
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY=$display openbox > /dev/null 2>&1 &
pids+=($!)
sleep 1
mkdir -p "$tmp/work"
out=$(pwd)/dist/screenshots/main-window.png
(cd "$tmp/work" && DISPLAY=$display HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
  FUMAC_PLAY=screenshot FUMAC_SCREENSHOT="$out" LD_PRELOAD="$build/libfumac_play_driver.so" \
  timeout 60 "$tmp/prefix/bin/fumac" 2>&1 | grep '^play-driver' || true)
echo "wrote $out"
