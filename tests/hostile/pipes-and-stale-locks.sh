#!/usr/bin/env bash
# A pipe where the settings file belongs, and a settings lock left behind as a
# folder or by another machine: the game starts all the same, without the
# remembered sizes, and ends in order when the system asks it to (SIGTERM).
# A game frozen at start would take the signal only after the deadline's kill.
set -u
game=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
for case in pipe lock-folder foreign-lock; do
  rm -rf "$dir/config" "$dir/work"
  mkdir -p "$dir/config/fumac" "$dir/work"
  conf="$dir/config/fumac/fumac.conf"
  case $case in
    pipe) mkfifo "$conf" ;;
    lock-folder) printf '[windows]\nUvod\\zoom=2\n' > "$conf"; mkdir "$conf.lock" ;;
    foreign-lock) printf '[windows]\nUvod\\zoom=2\n' > "$conf"; printf '4242\nfumac\nsome-other-machine\n' > "$conf.lock" ;;
  esac
  (cd "$dir/work" && XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORM=offscreen timeout --preserve-status -k 5 8 "$game" >/dev/null 2>"$dir/err")
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "$case: the game ended with status $status instead of ending in order on SIGTERM; it wrote:"
    tail -40 "$dir/err"
    failed=1
  else
    echo "$case: the game started and ended in order"
  fi
done
exit $failed
