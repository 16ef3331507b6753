#!/usr/bin/env python3
"""Turns one of Fumač's music scores (tools/music/*.score) into a MIDI file.

    tools/score-to-midi.py SCORE OUT.mid

The loop of the score is written once, followed by as long a silence, in
which the last notes and the reverb ring out. tools/make-music.sh folds that
ringing back onto the start of the loop, so the loop joins itself exactly as
it would join a second turn. It prints the length of the loop in seconds.

Score format, one statement a line; a '#' after a blank (or at the start
of a line) starts a comment:

    tempo 84                  beats (quarter notes) a minute
    swing 0.62                where the off-beat eighth falls (0.5: straight)
    bars 16                   bars of 4/4 in the loop
    instrument NAME PROGRAM CHANNEL VOLUME PAN [REVERB]
                              PROGRAM: General MIDI number 0-127, or "drums"
    NAME: BAR | BAR | ...     notes appended to the instrument's part
    NAME 2x: BAR | BAR        the same, played twice

A bar is a list of events, each lasting the given number of beats:

    E2/1      a note (C4 is middle C; sharps: F#3, flats: Bb3)
    E3+G3+B3/2  a chord
    r/0.5     a rest
    C3/1!100  a note with its own velocity (1-127)
    C3/1~0.5  a note that sounds only half its length (staccato)

Drum names: k kick, s snare, x side stick, h closed hat, o open hat,
p pedal hat, c crash, d ride, b ride bell, t low tom, m mid tom, f high tom,
l clap, w shaker, n tambourine, q cowbell; or a MIDI note number.
"""
import random
import re
import struct
import sys

DRUMS = {"k": 36, "s": 38, "x": 37, "h": 42, "o": 46, "p": 44, "c": 49, "d": 51,
         "b": 53, "t": 45, "m": 47, "f": 50, "l": 39, "w": 70, "n": 54, "q": 56}
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PPQ = 480


def fail(where, text):
    sys.exit(f"score-to-midi: {where}: {text}")


def pitch(token, drums, where):
    if drums:
        if token in DRUMS:
            return DRUMS[token]
        if token.isdigit():
            return int(token)
        fail(where, f"unknown drum '{token}'")
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", token)
    if not m:
        fail(where, f"bad note '{token}'")
    n = STEPS[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + n


def read_score(path):
    score = {"tempo": 100.0, "swing": 0.5, "bars": 0, "instruments": {}, "parts": {}}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{path}:{number}"
            line = re.sub(r"(^|\s)#.*", "", raw).strip()  # C#4 is a note
            if not line:
                continue
            head, _, body = line.partition(":")
            words = head.split()
            if body and words and words[0] in score["instruments"]:
                repeat = 1
                if len(words) == 2 and re.fullmatch(r"\d+x", words[1]):
                    repeat = int(words[1][:-1])
                elif len(words) != 1:
                    fail(where, "expected 'NAME:' or 'NAME Nx:'")
                inst = score["instruments"][words[0]]
                bars = [b.split() for b in body.split("|") if b.strip()]
                for _ in range(repeat):
                    for bar in bars:
                        score["parts"][words[0]].append(parse_bar(bar, inst, where))
                continue
            words = line.split()
            if words[0] in ("tempo", "swing") and len(words) == 2:
                score[words[0]] = float(words[1])
            elif words[0] == "bars" and len(words) == 2:
                score["bars"] = int(words[1])
            elif words[0] == "instrument" and len(words) in (6, 7):
                name = words[1]
                drums = words[2] == "drums"
                score["instruments"][name] = {
                    "drums": drums, "program": 0 if drums else int(words[2]),
                    "channel": int(words[3]), "volume": int(words[4]), "pan": int(words[5]),
                    "reverb": int(words[6]) if len(words) == 7 else 40}
                score["parts"][name] = []
            else:
                fail(where, f"cannot read '{line}'")
    for name, bars in score["parts"].items():
        if len(bars) != score["bars"]:
            fail(path, f"part '{name}' has {len(bars)} bars, the loop has {score['bars']}")
    return score


def parse_bar(tokens, inst, where):
    events, beat = [], 0.0
    for tok in tokens:
        m = re.fullmatch(r"([^/]+)/([\d.]+)(?:~([\d.]+))?(?:!(\d+))?", tok)
        if not m:
            fail(where, f"bad event '{tok}'")
        length = float(m.group(2))
        sounding = length * float(m.group(3)) if m.group(3) else length
        if m.group(1) != "r":
            velocity = int(m.group(4)) if m.group(4) else None
            for p in m.group(1).split("+"):
                events.append((beat, sounding, pitch(p, inst["drums"], where), velocity))
        beat += length
    if abs(beat - 4.0) > 1e-6:
        fail(where, f"a bar of {beat} beats: {' '.join(tokens)}")
    return events


def swung(beat, swing):
    whole = int(beat)
    frac = beat - whole
    if abs(frac - 0.5) < 1e-6:
        return whole + swing
    if abs(frac - 0.25) < 1e-6:
        return whole + swing / 2
    if abs(frac - 0.75) < 1e-6:
        return whole + swing + (1 - swing) / 2
    return beat


def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def write_midi(score, out):
    events = []  # (tick, order, bytes)
    tempo = int(round(60_000_000 / score["tempo"]))
    events.append((0, 0, b"\xff\x51\x03" + struct.pack(">I", tempo)[1:]))
    for inst in score["instruments"].values():
        ch = inst["channel"]
        if not inst["drums"]:
            events.append((0, 1, bytes([0xC0 | ch, inst["program"]])))
        for cc, value in ((7, inst["volume"]), (10, inst["pan"]), (91, inst["reverb"]), (93, 0)):
            events.append((0, 1, bytes([0xB0 | ch, cc, value])))
    loop_beats = 4 * score["bars"]
    rnd = random.Random(1)  # the same small human touch on every run
    for name, bars in score["parts"].items():
        inst = score["instruments"][name]
        ch = inst["channel"]
        for index, bar in enumerate(bars):
            for beat, length, note, velocity in bar:
                start = 4 * index + swung(beat, score["swing"])
                end = 4 * index + swung(beat + length, score["swing"])
                v = velocity or (96 if beat % 1 == 0 else 80)
                v = max(1, min(127, v + rnd.randint(-6, 6)))
                on = int(round(start * PPQ))
                off = max(on + 1, int(round(end * PPQ)) - (0 if inst["drums"] else 8))
                events.append((on, 3, bytes([0x90 | ch, note, v])))
                events.append((off, 2, bytes([0x80 | ch, note, 0])))
    # A turn of silence, so the renderer plays out what still rings.
    events.append((2 * loop_beats * PPQ, 4, b"\xff\x2f\x00"))
    events.sort(key=lambda e: (e[0], e[1]))
    track, last = bytearray(), 0
    for tick, _, data in events:
        track += var_len(tick - last) + data
        last = tick
    with open(out, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, PPQ))
        f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    score = read_score(sys.argv[1])
    write_midi(score, sys.argv[2])
    seconds = 4 * score["bars"] * 60 / score["tempo"]
    print(f"{seconds:.6f}")


if __name__ == "__main__":
    main()
