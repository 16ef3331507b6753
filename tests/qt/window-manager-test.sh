#!/usr/bin/env bash
# Runs the window-manager test on an X display of its own (Xvfb) with openbox
# managing it. Skips (77) where Xvfb, openbox, xwininfo or xdotool are missing.
#   window-manager-test.sh TEST_PROGRAM [ITS ARGUMENTS]
set -u
program=$1
shift
for tool in Xvfb openbox xwininfo xdotool xprop; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (tools/install-deps.sh installs it)"
    exit 77
  fi
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/fumac-wm.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it listens.
exec 3> "$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp > "$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
if ! [ -s "$tmp/display" ]; then
  echo "skipped: Xvfb did not start"; cat "$tmp/xvfb.log"
  exit 77
fi
export DISPLAY=:$(head -n1 "$tmp/display")

HOME=$tmp XDG_CONFIG_HOME=$tmp/config openbox --sm-disable > "$tmp/openbox.log" 2>&1 &
pids+=($!)
# The window manager is there once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; then
  echo "openbox did not start"; cat "$tmp/openbox.log"
  exit 1
fi

# The X client libraries keep their caches to the end; what a sanitizer build
# would call their leaks is none of the game's.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
cd "$tmp" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$tmp/config timeout 55 "$program" "$@"
