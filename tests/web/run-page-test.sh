#!/usr/bin/env bash
# The browser test of the web page: the desktop window's geometry first,
# then the page in headless Chromium. Usage: run-page-test.sh SITE QT_GEOMETRY_TOOL OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$1 tool=$2 out=$3
if [ ! -f "$site/index.html" ] || [ ! -f "$site/fumac.wasm" ]; then
  echo "no web site in $site (make web builds it)"
  exit 77
fi
mkdir -p "$out"
"$tool" "$out/qt-main-window.json"
exec bash "$here/run-node.sh" page_test.js "$site" "$out/qt-main-window.json"
