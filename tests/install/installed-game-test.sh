#!/usr/bin/env bash
# The game as a player gets it: installed into a fresh prefix, started from an
# unrelated folder. It answers --help and --version without a display, plays
# a start, a save and a load in its own windows (Qt offscreen, driven by
# play_driver.cpp, preloaded into the unchanged program), keeps the saves and
# the launch log in $XDG_DATA_HOME/fumac, writes nothing into the prefix, the
# working folder or the home folder, and goes on with a clear box when its
# data folder cannot be made. Without a display it says so, and refuses an
# unknown option, in Czech and English, without aborting. The installed
# desktop entry and AppStream metadata pass their validators and name the
# build's web addresses; the icons, manual pages and copyright are there.
#   installed-game-test.sh BUILD_DIR PLAY_DRIVER_SO
set -euo pipefail
build=$(realpath "$1")
driver=$(realpath "$2")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/fumac-install-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/checks.sh"

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot > "$tmp/prefix-before"
mkdir -p "$tmp/elsewhere" "$tmp/home"
fumac=$prefix/bin/fumac

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
src=$(cache CMAKE_HOME_DIRECTORY)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2> /dev/null || true)

# --- what is installed -----------------------------------------------------
for f in bin/fumac lib/${multiarch:+$multiarch/}fumac/libfumac_sound.so share/fumac/Data/loa.dat \
         share/fumac/fumac-installed share/applications/cz.fumac.fumac.desktop \
         share/metainfo/cz.fumac.fumac.metainfo.xml share/icons/hicolor/scalable/apps/cz.fumac.fumac.svg \
         share/man/man6/fumac.6.gz share/man/cs/man6/fumac.6.gz share/doc/fumac/copyright; do
  check "installed $f" test -f "$prefix/$f"
done
for size in 16 32 48 64 128 256; do
  check "icon of $size pixels" grep -q "PNG image data, $size x $size," \
    <(file "$prefix/share/icons/hicolor/${size}x$size/apps/cz.fumac.fumac.png")
done
for page in man6/fumac.6.gz cs/man6/fumac.6.gz; do
  check "manual page $page reads without a warning" test -z "$(zcat "$prefix/share/man/$page" |
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 > /dev/null)"
done
check "English manual page" grep -q 'No display' <(zcat "$prefix/share/man/man6/fumac.6.gz")
check "Czech manual page" grep -q 'Neznámá volba' <(zcat "$prefix/share/man/cs/man6/fumac.6.gz")
# Every asset folder comes along whole.
check "every asset installed" diff <(cd "$src/assets" && find . -type f | sort) \
  <(cd "$prefix/share/fumac" && find . -type f ! -name fumac-installed | sort)
check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/cz.fumac.fumac.desktop"
metainfo=$prefix/share/metainfo/cz.fumac.fumac.metainfo.xml
check "appstreamcli validate" appstreamcli validate --no-net --pedantic "$metainfo"
check "AppStream names the home page" grep -qF "<url type=\"homepage\">$(cache FUMAC_HOMEPAGE)</url>" "$metainfo"
check "AppStream names the bug tracker" grep -qF "<url type=\"bugtracker\">$(cache FUMAC_BUG_URL)</url>" "$metainfo"
check "AppStream rates the content" grep -q '<content_rating type="oars-1.1">' "$metainfo"

# --- answers without a display -----------------------------------------------
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg")
cd "$tmp/elsewhere"
out=$("${nodisplay[@]}" timeout 10 "$fumac" --version) && rc=0 || rc=$?
check "--version answers" test "$rc" = 0
check "--version says the version" grep -Eqx 'fumac [0-9]+\.[0-9]+\.[0-9]+' <<< "$out"
out=$("${nodisplay[@]}" timeout 10 "$fumac" --help) && rc=0 || rc=$?
check "--help answers" test "$rc" = 0
check "--help names its options" grep -q -- '--version' <<< "$out"
check "--help says where saves live" grep -qF "$tmp/xdg/fumac" <<< "$out"
# Refused before any window is tried: with or without a display.
for platform in "" offscreen; do
  out=$("${nodisplay[@]}" ${platform:+QT_QPA_PLATFORM=$platform} timeout 10 "$fumac" --nic 2>&1) && rc=0 || rc=$?
  check "an unknown option is refused (${platform:-no display})" test "$rc" = 2
  check "it says so in Czech and English (${platform:-no display})" \
    grep -qz 'neznámá volba --nic.*unknown option --nic' <<< "$out"
done
out=$("${nodisplay[@]}" timeout 10 "$fumac" 2>&1) && rc=0 || rc=$?
check "no display: ends with 1 instead of aborting" test "$rc" = 1
check "no display: says so in Czech and English" grep -qz 'nenašla se žádná obrazovka.*no display found' <<< "$out"
out=$("${nodisplay[@]}" DISPLAY=:9471 timeout 10 "$fumac" 2>&1) && rc=0 || rc=$?
check "a display that cannot be opened: ends with 1" test "$rc" = 1
check "a display that cannot be opened: says which" grep -qz 'obrazovku :9471 .*the display :9471 could not be opened' <<< "$out"
check "nothing in the data folder after these" test ! -e "$tmp/xdg"

# --- a whole play --------------------------------------------------------------
play() {
  HOME="$tmp/home" XDG_DATA_HOME=$1 XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen FUMAC_PLAY=${2:-} \
    QT_LOGGING_RULES='fumac.sound*=true' \
    LD_PRELOAD="$driver" timeout 120 "$fumac" > "$tmp/play.log" 2>&1
}
if play "$tmp/xdg"; then rc=0; else rc=$?; fi
grep '^play-driver' "$tmp/play.log" || true
check "the installed game plays start, save and load" test "$rc" = 0
check "the play went through" grep -q '^play-driver: done' "$tmp/play.log"
check "every sound and piece of music played is found" bash -c "! grep -q 'no such sound' '$tmp/play.log'"
data=$tmp/xdg/fumac
check "save in the data folder" test "$(grep -c $'\r$' "$data/Data/sav.dat" 2>/dev/null)" = 36
check "slot name in the data folder" test "$(head -n1 "$data/Data/loa.dat" 2>/dev/null)" = $'R\xe1no\r'
check "launch log in the data folder" test "$(wc -l < "$data/Spusteni.txt" 2>/dev/null)" = 2
check "launch log records the start" grep -q $'^Petr15.*Zapnut\xed Fuma\xe8e\r$' "$data/Spusteni.txt"
check "launch log records the end" grep -q $'^Petr15.*Vypnur\xed Fuma\xe8e\r$' "$data/Spusteni.txt"
check "window sizes in the config folder" test -f "$tmp/config/fumac/fumac.conf"
check "nothing in the working folder" test -z "$(ls -A "$tmp/elsewhere")"
# (The sound server's client library keeps its own ~/.config/pulse.)
check "nothing in the home folder" test -z "$(find "$tmp/home" -mindepth 1 ! -path "$tmp/home/.config" \
  ! -path "$tmp/home/.config/pulse" ! -path "$tmp/home/.config/pulse/*")"
snapshot > "$tmp/prefix-after"
check "nothing written into the prefix" diff "$tmp/prefix-before" "$tmp/prefix-after"

# --- a data folder that cannot be made -----------------------------------------
touch "$tmp/blocked"
if play "$tmp/blocked" blocked; then rc=0; else rc=$?; fi
grep '^play-driver' "$tmp/play.log" || true
check "a refused save says so and the game goes on" test "$rc" = 0
check "the blocked play went through" grep -q '^play-driver: done' "$tmp/play.log"
snapshot > "$tmp/prefix-after"
check "still nothing written into the prefix" diff "$tmp/prefix-before" "$tmp/prefix-after"

finish_checks
