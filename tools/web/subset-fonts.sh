#!/usr/bin/env bash
# The site's lettering: each TrueType face given, cut to the letters the game
# and its page write (ASCII, Latin-1 and Latin Extended-A with every Czech
# letter, the dashes, quotes, ellipsis, bullet and the euro sign), as WOFF2
# in OUT under the face's own name. Usage: subset-fonts.sh OUT FONT.ttf...
set -euo pipefail
out=$1
shift
mkdir -p "$out"
for ttf in "$@"; do
  target="$out/$(basename "${ttf%.ttf}").woff2"
  if [ "$target" -nt "$ttf" ] && [ "$target" -nt "$0" ]; then continue; fi
  pyftsubset "$ttf" --unicodes="U+0020-007E,U+00A0-017F,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC" \
    --layout-features='*' --flavor=woff2 --output-file="$target.part" 2> /dev/null
  mv "$target.part" "$target"
done
