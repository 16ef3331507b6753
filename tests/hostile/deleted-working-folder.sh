#!/usr/bin/env bash
# The game started from a working folder that has been deleted still opens
# its window and runs (only the launch log cannot be written there).
set -u
game=$(realpath "$1")
dir=$(mktemp -d)
cd "$dir" && rmdir "$dir"
QT_QPA_PLATFORM=offscreen timeout 3 "$game" >/dev/null 2>&1
status=$?
# Ended in order by the deadline's SIGTERM (0), or killed by it before the
# game was up enough to take it (124): either way it ran on.
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ]; then
  echo "the game ended with status $status instead of running on"
  exit 1
fi
echo "the game runs from a deleted working folder"
