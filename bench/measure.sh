#!/usr/bin/env bash
# Start-up time to the first window, peak memory and CPU at rest of the game,
# side by side with a minimal Qt window, under Xvfb.
#   bench/measure.sh [BUILD_DIR]   (default: build)
set -euo pipefail
if [ "${1:-}" != "--inner" ]; then
  build=$(cd "${1:-build}" && pwd)
  for tool in xvfb-run xdotool; do
    command -v "$tool" > /dev/null || { echo "needs $tool (apt-get install xvfb xdotool)"; exit 1; }
  done
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --inner "$build" "${IDLE_SECONDS:-30}"
fi
build=$2 idle=$3
cd "$(mktemp -d)"
export XDG_CONFIG_HOME=$PWD/config  # the player's remembered window sizes stay out of it
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

startup_ms() {  # program, window name pattern
  local t0 t1 pid
  t0=$(date +%s%N)
  "$1" > /dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$2" > /dev/null 2>&1; do
    if ! kill -0 "$pid" 2> /dev/null || (($(date +%s%N) - t0 > 20000000000)); then
      echo "measure: $1 showed no window within 20 s" >&2
      kill "$pid" 2> /dev/null; wait "$pid" 2> /dev/null || true
      return 1
    fi
    sleep 0.005
  done
  t1=$(date +%s%N)
  kill "$pid"; wait "$pid" 2> /dev/null || true
  echo $(((t1 - t0) / 1000000))
}

idle_figures() {  # program; prints "cpu_percent peak_kib"
  local pid a b
  "$@" > out.txt 2>&1 &
  pid=$!
  if [[ "$1" == *idle_app ]]; then
    for _ in $(seq 100); do grep -q ready out.txt && break; sleep 0.1; done
  fi
  sleep 2
  a=$(ticks "$pid")
  sleep "$idle"
  b=$(ticks "$pid")
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2> /dev/null || true
  awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$idle" -v m="$peak" \
    'BEGIN {printf "%.2f %d\n", (b - a) * 100 / hz / s, m}'
}

best() { sort -n | head -1; }
s_game=$(for _ in 1 2 3 4 5; do startup_ms "$build/fumac" 'Fumač'; done | best)
s_min=$(for _ in 1 2 3 4 5; do startup_ms "$build/minimal_window" '^minimal$'; done | best)
read -r cpu_game mem_game < <(idle_figures "$build/fumac_idle_app")
read -r cpu_trader _ < <(idle_figures "$build/fumac_idle_app" homeless)
read -r cpu_second _ < <(idle_figures "$build/fumac_idle_app" secondtown)
read -r cpu_min mem_min < <(idle_figures "$build/minimal_window")

printf '%-34s %12s %12s %8s\n' "" "Fumač" "minimal" "ratio"
awk -v a="$s_game" -v b="$s_min" 'BEGIN {printf "%-34s %10d ms %9d ms %8.2f\n", "start-up to first window (best of 5)", a, b, a / b}'
awk -v a="$mem_game" -v b="$mem_min" 'BEGIN {printf "%-34s %9d KiB %8d KiB %8.2f\n", "peak memory (VmHWM)", a, b, a / b}'
printf '%-34s %11s%% %11s%%\n' "CPU at rest, ${idle} s (mirror open)" "$cpu_game" "$cpu_min"
printf '%-34s %11s%%\n' "CPU at rest, ${idle} s (homeless man)" "$cpu_trader"
printf '%-34s %11s%%\n' "CPU at rest, ${idle} s (second town)" "$cpu_second"
