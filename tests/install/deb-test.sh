#!/usr/bin/env bash
# The .deb as `make package` builds it: its control fields and dependencies,
# its file list and maintainer scripts, lintian's verdict (where lintian is
# installed), and the packaged game installed into a throwaway root (its own
# dpkg database; the machine's system is not touched), played there and
# removed again.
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
# Reproducible: packed again a moment later, byte for byte the same.
sleep 1
(cd "$build" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$tmp/again" > "$tmp/cpack2.log" 2>&1) || { cat "$tmp/cpack2.log"; exit 1; }
check "packed twice, byte for byte the same" cmp "$deb" "$(ls "$tmp"/again/fumac_*.deb)"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
src=$(cache CMAKE_HOME_DIRECTORY)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# --- control fields ----------------------------------------------------------
check "package name" test "$(dpkg-deb -f "$deb" Package)" = fumac
check "version with its package revision" test "$(dpkg-deb -f "$deb" Version)" = "$version-$(cache FUMAC_DEB_REVISION)"
check "section" test "$(dpkg-deb -f "$deb" Section)" = games
check "architecture" test "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)"
check "maintainer from the build setting" test "$(dpkg-deb -f "$deb" Maintainer)" = "$(cache FUMAC_MAINTAINER)"
check "homepage from the build setting" test "$(dpkg-deb -f "$deb" Homepage)" = "$(cache FUMAC_HOMEPAGE)"
check "recommends Qt's translations and its Wayland plugin" \
  test "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, qt6-wayland"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<< "$depends" | sed 's/(.*)//; s/ //g' | sort | tr '\n' ' ')
# What the program and the sound module link, as dpkg-shlibdeps finds it (the
# X11 platform plugin, which Qt loads at run time, is in libqt6gui6), the
# sans-serif the windows are laid out for and the condensed font of the
# fight's body labels.
expected="fonts-dejavu-extra fonts-liberation2 libc6 libgcc-s1 libpulse0 libqt6core6 libqt6gui6 libqt6svg6 libqt6widgets6 libsndfile1 libstdc++6 "
check "depends on exactly the runtime packages" test "$names" = "$expected"
for p in $names; do
  check "dependency $p is a package of this system" dpkg-query -W "$p" > /dev/null
done

# --- file list ---------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sort > "$tmp/files"
for f in ./usr/games/fumac ./usr/lib/$multiarch/fumac/libfumac_sound.so ./usr/share/fumac/fumac-installed \
         ./usr/share/fumac/Data/loa.dat ./usr/share/applications/cz.fumac.fumac.desktop \
         ./usr/share/metainfo/cz.fumac.fumac.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/cz.fumac.fumac.svg \
         ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/cz.fumac.fumac.png \
         ./usr/share/man/man6/fumac.6.gz ./usr/share/man/cs/man6/fumac.6.gz \
         ./usr/share/doc/fumac/copyright ./usr/share/doc/fumac/changelog.Debian.gz \
         ./usr/share/lintian/overrides/fumac; do
  check "packs $f" grep -qx -- "$f" "$tmp/files"
done
check "packs every asset" diff <(cd "$src/assets" && find . -type f | sed 's|^\.|./usr/share/fumac|' | sort) \
  <(grep '^\./usr/share/fumac/' "$tmp/files" | grep -v '/fumac-installed$')
check "packs nothing else" test -z "$(grep -v -e '^\./usr/games/fumac$' -e "^\./usr/lib/$multiarch/fumac/" \
  -e '^\./usr/share/fumac/' -e '^\./usr/share/applications/' -e '^\./usr/share/metainfo/' \
  -e '^\./usr/share/icons/hicolor/' -e '^\./usr/share/man/' -e '^\./usr/share/doc/fumac/' \
  -e '^\./usr/share/lintian/overrides/fumac$' "$tmp/files")"

# --- maintainer scripts, copyright, changelog ----------------------------------
dpkg-deb -e "$deb" "$tmp/control"
# The sound module is private: no ldconfig, so nothing to run on install or removal.
check "no maintainer scripts" test -z "$(ls "$tmp/control" | grep -v -x -e control -e md5sums)"
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$tmp" ./usr/share/doc/fumac
copyright=$tmp/usr/share/doc/fumac/copyright
check "copyright is machine-readable" grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "copyright credits the sound font of the music" grep -q 'FluidR3' "$copyright"
check "copyright keeps the game's licence" grep -qx 'License: LicenseRef-proprietary' "$copyright"
check "changelog names this version" grep -q "^fumac ($version-" <(zcat "$tmp/usr/share/doc/fumac/changelog.Debian.gz")

# --- AppStream and the manual pages ---------------------------------------------
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$tmp" ./usr/share/metainfo ./usr/share/man
metainfo=$tmp/usr/share/metainfo/cz.fumac.fumac.metainfo.xml
check "AppStream names whom to write about the metadata" grep -q '<update_contact>[^<@]*@[^<]*</update_contact>' "$metainfo"
if command -v appstream-util > /dev/null; then
  check "appstream-util finds the metadata valid" appstream-util validate --nonet "$metainfo"
else
  echo "skip appstream-util: not installed"
fi
if command -v appstreamcli > /dev/null; then
  check "appstreamcli finds the metadata valid" appstreamcli validate --no-net --pedantic "$metainfo"
fi
for page in man6/fumac.6.gz cs/man6/fumac.6.gz; do
  check "$page lists the keys" zgrep -q 'Ctrl+Q' "$tmp/usr/share/man/$page"
  check "$page names the settings by \$XDG_CONFIG_HOME" zgrep -q 'XDG_CONFIG_HOME/fumac/fumac.conf' "$tmp/usr/share/man/$page"
done

# --- lintian -------------------------------------------------------------------
if command -v lintian > /dev/null; then
  lintian --display-info --tag-display-limit 0 "$deb" > "$tmp/lintian.log" 2>&1 || true
  cat "$tmp/lintian.log"
  check "lintian finds no error or warning" test -z "$(grep -E '^[EW]: ' "$tmp/lintian.log")"
  check "lintian's notes too are mended or overridden with a reason" test -z "$(grep -E '^I: ' "$tmp/lintian.log")"
  check "lintian's overrides all still apply" bash -c "! grep -q unused-override '$tmp/lintian.log'"
else
  echo "skip lintian: not installed"
fi

# --- unpacked into a throwaway root and played there --------------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "skip throwaway root: dpkg --root unpacks as root only"
else
  root=$tmp/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  # Installed without its dependencies, which are this system's.
  dpkgin() { dpkg --root="$root" --force-depends "$@" > "$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; false; }; }
  status() { dpkg-query --root="$root" -W -f '${db:Status-Status}' fumac 2> /dev/null || echo not-installed; }
  check "dpkg installs it into a throwaway root" dpkgin --install "$deb"
  check "it is installed there" test "$(status)" = installed
  check "dpkg lists its files there" dpkg --root="$root" -L fumac > /dev/null
  mkdir -p "$tmp/elsewhere" "$tmp/home"
  cd "$tmp/elsewhere"
  check "the packaged game answers --version" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 10 "$root/usr/games/fumac" --version
  if HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$driver" \
      timeout 120 "$root/usr/games/fumac" > "$tmp/play.log" 2>&1; then rc=0; else rc=$?; fi
  check "the packaged game plays start, save and load" test "$rc" = 0
  check "the packaged play went through" grep -q '^play-driver: done' "$tmp/play.log"
  grep -q '^play-driver: done' "$tmp/play.log" || cat "$tmp/play.log"
  check "its save is in the data folder" test -f "$tmp/xdg/fumac/Data/sav.dat"
  # Removed, nothing of it stays: no configuration files, no state "rc".
  check "dpkg removes it" dpkgin --remove fumac
  check "nothing of it is left in dpkg's records" test "$(status)" = not-installed
  check "none of its files are left" test -z "$(find "$root/usr" -name '*fumac*' 2>/dev/null)"
fi

finish_checks
