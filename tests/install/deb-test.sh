#!/usr/bin/env bash
# The .deb as `make package` builds it: its control fields and dependencies,
# its file list, and the packaged game unpacked into a throwaway root (its own
# dpkg database; the machine's system is not touched) and played there.
#   deb-test.sh BUILD_DIR PLAY_DRIVER_SO
set -euo pipefail
build=$(realpath "$1")
driver=$(realpath "$2")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/fumac-deb-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/checks.sh"

# Packaged from a copy of the build's CPack setup, so the build folder keeps
# no half-made package when this runs beside other tests.
(cd "$build" && cpack -G DEB -B "$tmp/out" > "$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/out/fumac_*.deb)
echo "built $(basename "$deb") ($(du -k "$deb" | cut -f1) KB)"

# --- control fields ----------------------------------------------------------
check "package name" test "$(dpkg-deb -f "$deb" Package)" = fumac
check "section" test "$(dpkg-deb -f "$deb" Section)" = games
check "architecture" test "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<< "$depends" | sed 's/(.*)//; s/ //g' | sort | tr '\n' ' ')
# What the program and the sound module link, as dpkg-shlibdeps finds it, and
# the X11 platform plugin, which Qt loads at run time, and the condensed font
# of the fight's body labels.
expected="fonts-dejavu-extra libc6 libgcc-s1 libpulse0 libqt6core6 libqt6gui6 libqt6svg6 libqt6widgets6 libsndfile1 libstdc++6 qt6-qpa-plugins "
check "depends on exactly the runtime packages" test "$names" = "$expected"
for p in $names; do
  check "dependency $p is a package of this system" dpkg-query -W "$p" > /dev/null
done

# --- file list ---------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sort > "$tmp/files"
for f in ./usr/bin/fumac ./usr/lib/fumac/libfumac_sound.so ./usr/share/fumac/fumac-installed \
         ./usr/share/fumac/Data/loa.dat ./usr/share/applications/cz.fumac.fumac.desktop \
         ./usr/share/metainfo/cz.fumac.fumac.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/cz.fumac.fumac.svg; do
  check "packs $f" grep -qx -- "$f" "$tmp/files"
done
src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
check "packs every asset" diff <(cd "$src/assets" && find . -type f | sed 's|^\.|./usr/share/fumac|' | sort) \
  <(grep '^\./usr/share/fumac/' "$tmp/files" | grep -v '/fumac-installed$')
check "packs nothing else" test -z "$(grep -v -e '^\./usr/bin/fumac$' -e '^\./usr/lib/fumac/' -e '^\./usr/share/fumac/' \
  -e '^\./usr/share/applications/' -e '^\./usr/share/metainfo/' -e '^\./usr/share/icons/hicolor/' "$tmp/files")"

# --- unpacked into a throwaway root and played there --------------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "skip throwaway root: dpkg --root unpacks as root only"
else
  root=$tmp/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  # Unpacked, not configured: the only maintainer script is ldconfig's, which
  # an empty root has nothing to run with. The dependencies are this system's.
  unpack() { dpkg --root="$root" --force-depends --unpack "$deb" > "$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; false; }; }
  check "dpkg unpacks it into a throwaway root" unpack
  check "dpkg lists its files there" dpkg --root="$root" -L fumac > /dev/null
  mkdir -p "$tmp/elsewhere" "$tmp/home"
  cd "$tmp/elsewhere"
  check "the packaged game answers --version" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 10 "$root/usr/bin/fumac" --version
  if HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$driver" \
      timeout 120 "$root/usr/bin/fumac" > "$tmp/play.log" 2>&1; then rc=0; else rc=$?; fi
  check "the packaged game plays start, save and load" test "$rc" = 0
  check "the packaged play went through" grep -q '^play-driver: done' "$tmp/play.log"
  grep -q '^play-driver: done' "$tmp/play.log" || cat "$tmp/play.log"
  check "its save is in the data folder" test -f "$tmp/xdg/fumac/Data/sav.dat"
fi

finish_checks
