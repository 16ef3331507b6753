#!/usr/bin/env bash
# On a Wayland session with no X11 and without Qt's Wayland plugin the game
# cannot show a window: it says what is missing (the package), not that the
# display could not be opened. Skips (77) where the plugin is installed.
set -u
game=$(realpath "$1")
if compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" > /dev/null; then
  echo "skipped: Qt's Wayland plugin is installed here"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-fumac-test XDG_SESSION_TYPE=wayland \
  XDG_RUNTIME_DIR="$dir" timeout 10 "$game" > out.txt 2>&1
status=$?
cat out.txt
if [ "$status" -ne 1 ]; then
  echo "the game ended with status $status instead of 1"
  exit 1
fi
if ! grep -q 'qt6-wayland' out.txt; then
  echo "the message does not say what is missing"
  exit 1
fi
echo "the game names the missing Wayland plugin"
