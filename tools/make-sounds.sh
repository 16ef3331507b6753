#!/usr/bin/env bash
# Makes every sound of Fumač from scratch into assets/sounds/.
#
#   tools/make-sounds.sh
#
# Spoken lines come from tools/sound-lines.txt and are voiced by espeak-ng;
# the music stings, the gunshot, the street fight and the basement are
# synthesised with sox. Nothing is recorded or downloaded, and running the
# script again rebuilds the same files (sox runs in repeatable mode, so even
# the noise comes out the same every time).
#
# Every file ends up as: WAV, 16-bit PCM, mono, 22050 Hz, peak at -1 dBFS,
# ending in a short tail of silence (TAIL seconds) so that no player clips
# the last of the sound as it closes its stream.
#
# Environment:
#   KEEP_WORK=dir  keep the intermediate tracks in this directory
#
# Needs espeak-ng and sox (soxi comes with sox).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
out="$root/assets/sounds"
lines="$here/sound-lines.txt"
# --voices LANG: only the spoken sounds, in another language: its lines from
# tools/sound-lines.LANG.txt, espeak-ng's voice of that language, into
# assets/sounds/LANG/ (the game plays them when it is shown in LANG).
speech=cs
if [ "${1:-}" = "--voices" ] && [ -n "${2:-}" ]; then
    speech="$2"
    out="$out/$speech"
    lines="$here/sound-lines.$speech.txt"
fi

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make-sounds: '$tool' not found" >&2; exit 1; }
done
[ -r "$lines" ] || { echo "make-sounds: $lines not found" >&2; exit 1; }

mkdir -p "$out"
if [ -n "${KEEP_WORK:-}" ]; then
    mkdir -p "$KEEP_WORK"
    work="$(cd "$KEEP_WORK" && pwd)"
else
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi

# Intermediate tracks are 32-bit float mono at the final rate. Levels are
# kept well below full scale all the way (sox clips at 0 dBFS inside its
# effects too); only the last step brings each sound up to -1 dBFS.
# -R: repeatable mode, so noise and dither are the same on every run.
SOX=(sox -R)
RATE=22050
F=(-r "$RATE" -c 1 -b 32 -e floating-point)

# finish IN NAME [EFFECT...]: last shaping, then a separate pass that takes
# out any DC and sub-bass rumble, cuts the silence left at the end,
# normalises, adds the tail of silence and writes the game's file.
TAIL=0.15
finish() {
    local in="$1" name="$2"; shift 2
    fx "$in" "$work/final.wav" "$@"
    "${SOX[@]}" "$work/final.wav" -r "$RATE" -c 1 -b 16 -e signed-integer "$work/final16.wav" \
        highpass 30 reverse silence 1 0.002 0.01% reverse gain -n -1
    # 16 bit in and out: the tail stays true digital silence (no dither).
    "${SOX[@]}" "$work/final16.wav" "$out/$name.wav" pad 0 "$TAIL"
    printf '  %s  %.2f s\n' "$name.wav" "$(soxi -D "$out/$name.wav")"
}

# gen OUT EFFECT...: synthesise into a working track (synth runs at full
# scale, so follow it with a gain cut before any filter).
gen() {
    local o="$1"; shift
    "${SOX[@]}" -r "$RATE" -c 1 -n "${F[@]}" "$o" "$@"
}

# chord N OUT EFFECT...: N synth tones at once, one a channel; the effects
# must fold them down with "remix -".
chord() {
    local n="$1" o="$2"; shift 2
    "${SOX[@]}" -r "$RATE" -c "$n" -n "${F[@]}" "$o" "$@"
}

# fx IN OUT EFFECT...: process a working track.
fx() {
    local i="$1" o="$2"; shift 2
    "${SOX[@]}" "$i" "${F[@]}" "$o" "$@"
}

# mix OUT [-v VOL] IN ...: sum tracks (shorter ones end in silence). Give
# each input its volume; keep their sum at or below 1.
mix() {
    local o="$1"; shift
    "${SOX[@]}" -m "$@" "${F[@]}" "$o"
}

# cat_ OUT IN...: play the tracks one after another.
cat_() {
    local o="$1"; shift
    "${SOX[@]}" "$@" "${F[@]}" "$o"
}

# slot IN OUT LEN: IN cut or padded with silence to exactly LEN seconds.
slot() {
    gen "$work/slot-silence.wav" trim 0 "$3"
    "${SOX[@]}" -m -v 1 "$1" -v 1 "$work/slot-silence.wav" "${F[@]}" "$2" trim 0 "$3"
}

# rest OUT LEN: silence.
rest() {
    gen "$1" trim 0 "$2"
}

# at DELAY IN OUT: IN starting DELAY seconds late.
at() {
    fx "$2" "$3" pad "$1"
}

# Trims leading and trailing silence, gently enough to keep soft consonants.
TRIM=(silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse)
# The same, and pauses inside a line are held to at most 0.18 s.
TIGHT=(silence -l 1 0.005 0.1% -1 0.18 0.5% reverse silence 1 0.005 0.1% reverse)

# voice SPEAKER: espeak-ng options of each character.
#   dealer    a laid-back street guy: middle voice, easy pace
#   bigdaddy  the boss: rough, very low and slow (a semitone lower still
#             after, see below)
#   kluk      a boy of the gang at the morgue: high and quick
#   thug1..3  the gang that mugs you in the street; victim is you
voice() {
    case "$1" in
        dealer)   echo "-v $speech+m3 -p 42 -s 170" ;;
        bigdaddy) echo "-v $speech+croak -p 14 -s 145" ;;
        kluk)     echo "-v $speech+m2 -p 82 -s 180" ;;
        thug1)    echo "-v $speech+m4 -p 60 -s 200" ;;
        thug2)    echo "-v $speech+m6 -p 35 -s 210" ;;
        thug3)    echo "-v $speech+croak -p 50 -s 220" ;;
        victim)   echo "-v $speech+m1 -p 75 -s 170" ;;
        *) echo "make-sounds: unknown speaker '$1'" >&2; return 1 ;;
    esac
}

# say SPEAKER TEXT OUT: the words as a trimmed working track at -10 dBFS.
say() {
    local opts
    opts="$(voice "$1")"
    # shellcheck disable=SC2086  # opts is a list of options
    espeak-ng -b 1 $opts -w "$work/espeak.wav" "$2" </dev/null
    fx "$work/espeak.wav" "$3" "${TIGHT[@]}" gain -n -10
}

strip() {
    local s="$1"
    s="${s#"${s%%[![:space:]]*}"}"
    s="${s%"${s##*[![:space:]]}"}"
    printf '%s' "$s"
}

# ================================================================ cikáni
# mugging SHOUT1..SHOUT5: a street mugging, the gang shouting (1, 2, 4), your
# "au" (3, 5), punches, shuffling feet.
mugging() {
    say thug1  "$1" "$work/sh1.wav"
    say thug2  "$2" "$work/sh2.wav"
    say victim "$3" "$work/sh3.wav"
    say thug3  "$4" "$work/sh4.wav"
    say victim "$5" "$work/sh5.wav"
    gen "$work/punch_t.wav" synth 0.14 sine 100:45 gain -3 fade q 0 0.14 0.12
    gen "$work/punch_n.wav" synth 0.06 brownnoise gain -6 lowpass 2500 fade q 0 0.06 0.055
    mix "$work/punch.wav" -v 0.6 "$work/punch_t.wav" -v 0.4 "$work/punch_n.wav"
    at 0.00 "$work/sh1.wav" "$work/c1.wav"
    at 0.45 "$work/sh2.wav" "$work/c2.wav"
    at 1.20 "$work/sh3.wav" "$work/c3.wav"
    at 1.45 "$work/sh4.wav" "$work/c4.wav"
    at 1.95 "$work/sh5.wav" "$work/c5.wav"
    n=0
    for t in 1.05 1.30 1.70 1.85 2.45 2.70; do
        at "$t" "$work/punch.wav" "$work/p$n.wav"
        n=$((n + 1))
    done
    gen "$work/shuffle.wav" synth 2.9 brownnoise gain -10 lowpass 900 highpass 120 tremolo 6 90 \
        fade q 0.3 2.9 0.5
    mix "$work/voices.wav" "$work"/c[1-5].wav
    mix "$work/hits.wav" "$work"/p[0-5].wav
    mix "$work/fight.wav" -v 0.45 "$work/voices.wav" -v 0.35 "$work/hits.wav" -v 0.2 "$work/shuffle.wav"
    fx "$work/fight.wav" "$work/fight_room.wav" reverb 15 50 30 channels 1
    finish "$work/fight_room.wav" "cikáni" fade 0 0 0.3
}

# ================================================================ speech
# How each speaker is coloured after espeak:
#   bigdaddy  pitched down a semitone and given more chest
#   dealer    a little warmth in the low end
# and where he is heard:
#   face      in the room: short reverb
#   phone     through a cheap handset: 320-3200 Hz, slightly overdriven,
#             with the presence peak of a small earpiece and a faint line
#             hiss under it
MUGGING=()
echo "Spoken lines:"
while IFS='|' read -r name speaker where text <&3 || [ -n "$name" ]; do
    name="$(strip "$name")"
    case "$name" in ''|'#'*) continue ;; esac
    speaker="$(strip "$speaker")"
    where="$(strip "$where")"
    text="$(strip "$text")"
    [ -n "$text" ] || { echo "make-sounds: no text for $name" >&2; exit 1; }
    # The mugging's five shouts, "/" between them, for the sound made below.
    if [ "$speaker" = mugging ]; then
        IFS='/' read -ra MUGGING <<< "$text"
        for i in "${!MUGGING[@]}"; do MUGGING[i]="$(strip "${MUGGING[i]}")"; done
        continue
    fi

    say "$speaker" "$text" "$work/line.wav"

    case "$speaker" in
        bigdaddy) colour=(pitch -100 bass +4 120) ;;
        dealer)   colour=(bass +2 150) ;;
        *)        colour=(gain 0) ;;
    esac
    case "$where" in
        face)
            finish "$work/line.wav" "$name" "${colour[@]}" \
                pad 0.02 0.25 reverb 25 50 35 channels 1 "${TRIM[@]}" pad 0.03
            ;;
        phone)
            fx "$work/line.wav" "$work/tel.wav" "${colour[@]}" \
                highpass 320 lowpass 3200 overdrive 8 30 gain -6 equalizer 1800 1q +4 \
                pad 0.03 0.05
            gen "$work/hiss.wav" synth "$(soxi -D "$work/tel.wav")" whitenoise \
                gain -52 highpass 400 lowpass 3000
            mix "$work/tel-line.wav" -v 1 "$work/tel.wav" -v 1 "$work/hiss.wav"
            finish "$work/tel-line.wav" "$name"
            ;;
        *) echo "make-sounds: unknown place '$where' for $name" >&2; exit 1 ;;
    esac
done 3< "$lines"

if [ "$speech" != cs ]; then
    if [ "${#MUGGING[@]}" = 5 ]; then
        echo "The mugging:"
        mugging "${MUGGING[@]}"
    fi
    exit 0
fi

echo "Music and effects:"

# ================================================================= rokáč
# The Rock Club: palm-muted E5 chugs, a push through G5 and A5, then a big
# open E5 with a crash. 160 BPM; one slot is an eighth note.
e8=0.1875

# power ROOT FIFTH OCTAVE LEN OUT: a distorted power chord. At the length
# of one slot it is palm-muted (dark, choked); longer, it rings out.
power() {
    chord 3 "$work/pc.wav" synth "$4" sawtooth "$1" sawtooth "$2" sawtooth "$3" \
        remix - gain -6 overdrive 30 20 gain -10 highpass 80 lowpass 3800
    if [ "$4" = "$e8" ]; then
        fx "$work/pc.wav" "$5" lowpass 1500 fade q 0.003 "$4" 0.13
    else
        fx "$work/pc.wav" "$5" fade q 0.003 "$4" 0.7
    fi
}
power 82.41 123.47 164.81 "$e8" "$work/E8.wav"
power 98.00 146.83 196.00 "$e8" "$work/G8.wav"
power 110.0 164.81 220.00 "$e8" "$work/A8.wav"
power 82.41 123.47 164.81 1.0   "$work/E.wav"
cat_ "$work/guitar.wav" "$work"/E8.wav "$work"/E8.wav "$work"/E8.wav "$work"/E8.wav \
    "$work"/G8.wav "$work"/G8.wav "$work"/A8.wav "$work"/A8.wav "$work"/E.wav

gen "$work/kick.wav" synth 0.18 sine 130:45 gain -3 fade q 0 0.18 0.16
gen "$work/snare_n.wav" synth 0.18 whitenoise gain -12 highpass 900 lowpass 7000 fade q 0 0.18 0.17
gen "$work/snare_t.wav" synth 0.18 sine 200 gain -3 fade q 0 0.18 0.15
mix "$work/snare.wav" -v 0.6 "$work/snare_n.wav" -v 0.4 "$work/snare_t.wav"
gen "$work/crash.wav" synth 1.0 whitenoise gain -12 highpass 4500 fade q 0 1.0 0.95
mix "$work/kickcrash.wav" -v 0.6 "$work/kick.wav" -v 0.4 "$work/crash.wav"
rest "$work/r8.wav" "$e8"
slot "$work/kick.wav" "$work/K.wav" "$e8"
slot "$work/snare.wav" "$work/S.wav" "$e8"
slot "$work/kickcrash.wav" "$work/KC.wav" 1.0
cat_ "$work/drums.wav" "$work"/K.wav "$work"/r8.wav "$work"/S.wav "$work"/K.wav \
    "$work"/K.wav "$work"/r8.wav "$work"/S.wav "$work"/S.wav "$work"/KC.wav
mix "$work/rock.wav" -v 0.5 "$work/guitar.wav" -v 0.5 "$work/drums.wav"
fx "$work/rock.wav" "$work/rock_room.wav" pad 0 0.25 reverb 20 50 40 channels 1
finish "$work/rock_room.wav" "rokáč" fade 0 0 0.4

# ====================================================== bigdaddyhopodnik
# Big Daddy's club: a bar of slinky synth bass in E minor at 100 BPM over
# a soft electric-piano Em9, closed hats and a soft kick; the bar ends on
# a low E. One slot is a sixteenth note.
s16=0.15

# bass FREQ SLOTS OUT [RELEASE]: a round, plucky bass note (FREQ 0 is a
# rest).
bass() {
    local len
    case "$2" in 1) len=0.15 ;; 2) len=0.30 ;; 3) len=0.45 ;; 4) len=0.60 ;; esac
    if [ "$1" = 0 ]; then
        rest "$3" "$len"
    else
        gen "$3" synth "$len" sawtooth "$1" gain -10 lowpass 500 lowpass 900 \
            fade q 0.004 "$len" "${4:-0.06}"
    fi
}
i=0
for note in 82.41:2 0:1 164.81:1 0:1 82.41:1 98.00:1 110.0:1 \
            0:1 123.47:1 110.0:1 98.00:1 146.83:1 164.81:1; do
    bass "${note%%:*}" "${note##*:}" "$work/b$(printf %02d "$i").wav"
    i=$((i + 1))
done
bass 82.41 2 "$work/b$(printf %02d "$i").wav" 0.25
cat_ "$work/bassline.wav" "$work"/b[0-9][0-9].wav
blen="$(soxi -D "$work/bassline.wav")"
chord 5 "$work/keys.wav" synth "$blen" sine 164.81 sine 196.00 sine 246.94 sine 293.66 sine 369.99 \
    remix - gain -6 tremolo 4.5 45 fade q 0.05 "$blen" 0.8
gen "$work/hat.wav" synth 0.05 whitenoise gain -12 highpass 7000 fade q 0 0.05 0.045
gen "$work/bkick.wav" synth 0.2 sine 95:45 gain -3 fade q 0 0.2 0.18
mix "$work/kh0.wav" -v 0.7 "$work/bkick.wav" -v 0.3 "$work/hat.wav"
slot "$work/hat.wav" "$work/h.wav" "$s16"
slot "$work/kh0.wav" "$work/kh.wav" "$s16"
rest "$work/r16.wav" "$s16"
# kick on 1, the "and" of 2 and 3; hats on the eighths
cat_ "$work/beat.wav" \
    "$work"/kh.wav "$work"/r16.wav "$work"/h.wav "$work"/r16.wav \
    "$work"/h.wav "$work"/r16.wav "$work"/kh.wav "$work"/r16.wav \
    "$work"/kh.wav "$work"/r16.wav "$work"/h.wav "$work"/r16.wav \
    "$work"/h.wav "$work"/r16.wav "$work"/h.wav "$work"/r16.wav
slot "$work/beat.wav" "$work/beatfull.wav" "$blen"
mix "$work/lounge.wav" -v 0.45 "$work/bassline.wav" -v 0.2 "$work/keys.wav" -v 0.35 "$work/beatfull.wav"
fx "$work/lounge.wav" "$work/lounge_room.wav" bass +3 100 pad 0 0.25 reverb 30 50 50 channels 1
finish "$work/lounge_room.wav" "bigdaddyhopodnik" fade 0 0 0.4

# ================================================================= shoot
# A pistol in a concrete basement: a hard noise crack, a low thump under
# it, and the room ringing after.
gen "$work/crack.wav" synth 0.5 whitenoise gain -10 lowpass 6000 fade l 0.001 0.5 0.49
gen "$work/snap.wav" synth 0.06 whitenoise gain -6 fade q 0 0.06 0.055
gen "$work/thump.wav" synth 0.4 sine 110:38 gain -3 fade l 0 0.4 0.39
mix "$work/shot.wav" -v 0.35 "$work/crack.wav" -v 0.3 "$work/snap.wav" -v 0.35 "$work/thump.wav"
fx "$work/shot.wav" "$work/shot_room.wav" overdrive 10 10 gain -8 pad 0 1.0 \
    reverb 55 40 85 20 channels 1
finish "$work/shot_room.wav" "shoot" fade 0 0 0.5

# ================================================================ cikáni
mugging "Hej ty!" "Dej sem prachy!" "Au!" "Drž ho!" "Au, nechte mě!"

# ======================================================= bigdaddypoprava
# The basement under the club: a low drone beating against itself, a slow
# heartbeat, and water dripping somewhere in the dark.
plen=3.6
chord 3 "$work/drone.wav" synth "$plen" sine 55 sine 55.8 sine 82.6 remix - gain -6 tremolo 0.3 40
gen "$work/rumble.wav" synth "$plen" brownnoise gain -10 highpass 30 lowpass 180
gen "$work/drip_a.wav" synth 0.05 sine 1900:900 gain -6 fade q 0.001 0.05 0.045
gen "$work/drip_b.wav" synth 0.05 sine 1500:750 gain -6 fade q 0.001 0.05 0.045
gen "$work/heart.wav" synth 0.16 sine 60:40 gain -3 fade q 0.01 0.16 0.13
n=0
for hit in 0.50:drip_a 0.80:heart 1.08:heart 1.60:drip_b 1.95:heart 2.23:heart \
           2.45:drip_a 2.95:drip_b; do
    at "${hit%%:*}" "$work/${hit##*:}.wav" "$work/ev$n.wav"
    n=$((n + 1))
done
mix "$work/events.wav" "$work"/ev[0-9].wav
fx "$work/events.wav" "$work/events_room.wav" gain -n -12 reverb 70 50 90 channels 1
mix "$work/basement.wav" -v 0.35 "$work/drone.wav" -v 0.25 "$work/rumble.wav" -v 0.4 "$work/events_room.wav"
finish "$work/basement.wav" "bigdaddypoprava" fade q 0.6 0 1.0

echo "Done: $(find "$out" -name '*.wav' | wc -l) sounds in $out"
