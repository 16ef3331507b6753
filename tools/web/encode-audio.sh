#!/usr/bin/env bash
# The site's sounds and music in a format every browser decodes itself: each
# WAV below IN (PCM or the music's IMA ADPCM) becomes NAME.opus (Opus in Ogg)
# below OUT, at BITRATE kbit/s. sox reads the WAV, opusenc encodes it.
# Usage: encode-audio.sh IN OUT BITRATE
set -euo pipefail
in=$1 out=$2 rate=$3
mkdir -p "$out"
cd "$in"
find . -name '*.wav' -print0 | while IFS= read -r -d '' wav; do
  target="$out/${wav%.wav}.opus"
  mkdir -p "$(dirname "$target")"
  if [ "$target" -nt "$wav" ]; then continue; fi
  sox "$wav" -t wav -e signed-integer -b 16 - | opusenc --quiet --bitrate "$rate" - "$target.part"
  mv "$target.part" "$target"
done
