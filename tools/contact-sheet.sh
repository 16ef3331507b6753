#!/usr/bin/env bash
# Renders every picture in assets/pictures/*.svg to PNG at its own size and
# montages them into one labelled contact sheet.
#
#   tools/contact-sheet.sh [OUTPUT.png]     (default: build/contact-sheet.png)
#
# Environment:
#   SCALE=2        render each picture at this zoom factor (default 1)
#   KEEP_PNGS=dir  also keep the single renders in this directory
#
# Needs rsvg-convert (librsvg2-bin) and montage (imagemagick).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-build/contact-sheet.png}"
scale="${SCALE:-1}"

for tool in rsvg-convert montage convert identify; do
    command -v "$tool" >/dev/null 2>&1 || { echo "contact-sheet: '$tool' not found" >&2; exit 1; }
done

shopt -s nullglob
svgs=("$root"/assets/pictures/*.svg)
if [ "${#svgs[@]}" -eq 0 ]; then
    echo "contact-sheet: no pictures in $root/assets/pictures" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pngs=()
for svg in "${svgs[@]}"; do
    name="$(basename "$svg" .svg)"
    png="$work/$name.png"
    rsvg-convert --zoom="$scale" --background-color=none -o "$png" "$svg"
    pngs+=("$png")
done

if [ -n "${KEEP_PNGS:-}" ]; then
    mkdir -p "$KEEP_PNGS"
    cp "${pngs[@]}" "$KEEP_PNGS"/
fi

# Pad every render onto a uniform cell so the sheet lines up in a grid.
cell="$(identify -format '%w %h\n' "${pngs[@]}" | awk '
    $1 > w { w = $1 } $2 > h { h = $2 } END { printf "%dx%d", w, h }')"
tiles=()
for png in "${pngs[@]}"; do
    name="$(basename "$png" .png)"
    size="$(identify -format '%wx%h' "$png")"
    tile="$work/tile-$name.png"
    convert "$png" -background '#2b2b33' -gravity center -extent "$cell" \
        -set label "$name  ($size)" "$tile"
    tiles+=("$tile")
done

mkdir -p "$(dirname "$out")"
montage "${tiles[@]}" \
    -background '#2b2b33' -fill '#e8e8ee' -pointsize 15 \
    -geometry '+10+10' -tile 5x \
    "$out"
echo "contact sheet: $out (${#pngs[@]} pictures)"
