#!/usr/bin/env bash
# Makes the three pieces of Fumač's "Hudba" menu into assets/music/.
#
#   tools/make-music.sh
#
# Each piece is written as a score (tools/music/skladbaN.score), turned into
# MIDI by tools/score-to-midi.py, played by fluidsynth with the free General
# MIDI sound font FluidR3 (Debian's fluid-soundfont-gm), and finished by sox.
# The score's loop is rendered once, then a turn of silence in which it
# rings out; that ringing is laid over the start of the loop, just as it
# would sound over a second turn, so the loop joins itself without a seam.
#
# Every file ends up as: WAV, IMA ADPCM (4 bit), mono, 22050 Hz, peak at
# -1 dBFS; the game's sound module decodes it. Running the script again makes
# the same files.
#
# Needs python3, fluidsynth, fluid-soundfont-gm and sox (none of them is
# needed to build or test the game: the rendered files are committed).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
out="$root/assets/music"
font=/usr/share/sounds/sf2/FluidR3_GM.sf2
RATE=22050

for tool in python3 fluidsynth sox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make-music: '$tool' not found" >&2; exit 1; }
done
[ -r "$font" ] || { echo "make-music: $font not found (apt-get install fluid-soundfont-gm)" >&2; exit 1; }

mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for score in "$here"/music/skladba*.score; do
    name="$(basename "$score" .score)"
    seconds="$(python3 "$here/score-to-midi.py" "$score" "$work/$name.mid")"
    frames="$(python3 -c "print(round($seconds * $RATE))")"
    # fluidsynth renders at 44.1 kHz in floating point; no chorus, its own
    # reverb as the score's instruments ask for.
    fluidsynth -n -i -q -C 0 -R 1 -g 0.5 -r 44100 -O float -T wav -F "$work/$name-full.wav" \
        "$font" "$work/$name.mid" </dev/null >/dev/null
    # Mono at the game's rate; the loop, and what rings on after it laid
    # over its start.
    sox -R "$work/$name-full.wav" -b 32 -e floating-point "$work/$name-mono.wav" remix - rate -v "$RATE" pad 0 "${frames}s"
    sox -R "$work/$name-mono.wav" "$work/$name-loop.wav" trim 0 "${frames}s"
    sox -R "$work/$name-mono.wav" "$work/$name-ring.wav" trim "${frames}s" "${frames}s"
    sox -R -m -v 1 "$work/$name-loop.wav" -v 1 "$work/$name-ring.wav" -b 16 -e signed-integer \
        "$work/$name-16.wav" gain -n -1
    sox -R "$work/$name-16.wav" -e ima-adpcm "$out/$name.wav"
    printf '  %s  %.2f s  %s bytes\n' "$name.wav" "$(soxi -D "$out/$name.wav")" "$(stat -c %s "$out/$name.wav")"
done
echo "Done: $(du -ch "$out"/*.wav | tail -1 | cut -f1) in $out"
