#!/usr/bin/env bash
# Runs one of the browser tests here with Node, after `npm ci` when the
# pinned packages are not there yet. Usage: run-node.sh SCRIPT ARGS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The browser is Debian's chromium: no package fetches one of its own.
export PUPPETEER_SKIP_DOWNLOAD=1
if [ ! -d "$here/node_modules/puppeteer-core" ] || [ ! -d "$here/node_modules/@axe-core/puppeteer" ] ||
   [ ! -d "$here/node_modules/lighthouse" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --silent)
fi
script=$1
shift
exec node "$here/$script" "$@"
