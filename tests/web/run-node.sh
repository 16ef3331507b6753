#!/usr/bin/env bash
# Runs one of the browser tests here with Node, after `npm ci` when the
# pinned packages are not there yet. Usage: run-node.sh SCRIPT ARGS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --silent)
fi
script=$1
shift
exec node "$here/$script" "$@"
