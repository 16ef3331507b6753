#!/usr/bin/env bash
# Installs what building, running and testing Fumač needs, and only what is
# missing. Safe to run again and again.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libpulse-dev pkg-config     # the sound module talks to the sound server
  libsndfile1-dev             # and reads the sound files with libsndfile
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool          # the Qt tests and bench/measure.sh
  openbox x11-utils           # the window-manager test (xwininfo, xprop)
  clang libclang-rt-dev       # the fuzzers (libFuzzer)
  fonts-liberation2           # the sans-serif the windows are laid out for
  fonts-dejavu-extra          # the narrow face of the fight's body labels
  qt6-translations-l10n       # Qt's own texts in Czech
  desktop-file-utils appstream
  appstream-util              # the .deb's test validates its AppStream data with both tools
  lintian                     # the .deb's test looks it over
  gettext python3             # the check that every text the player sees is marked (xgettext)
  pulseaudio pulseaudio-utils
  emscripten nodejs           # the web build, and Node to run its scenario runner
  chromium                    # the browser test drives the page in headless Chromium
  fonts-liberation2           # the web page's lettering (Liberation Sans, shipped with the site)
  fonts-liberation            # and its narrow face (Liberation Sans Narrow) for the fight's labels
  fonttools python3-brotli    # the page's lettering cut to the game's letters, as WOFF2
  sox opus-tools              # the page's sounds and music as Opus
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm (the browser test's puppeteer-core) is a package of its own beside
# Debian's nodejs, and part of other builds of nodejs, which refuse Debian's
# npm package: only a missing command asks for it.
if ! command -v npm > /dev/null; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
