#!/usr/bin/env bash
# Click-to-sound latency of the game's sound module against a real sound
# server: runs the sound test (its own PulseAudio with a null sink, recorded
# through parec) RUNS times and sums up what the recordings show: from the
# moment the game asks for a sound to when the server put out the sound's
# first sample, for the first sound of a run (right after the module has
# been warmed up, as the game does) and for every later one; and, where a
# sound replaced one still playing, how long the silence between them was.
#
#   bench/sound-latency.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-3}"
test="$build/fumac_sound_server_test"
[ -x "$test" ] || { echo "sound-latency: build $test first" >&2; exit 1; }
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
for _ in $(seq "$runs"); do
    FUMAC_SOUND_REPORT="$report" "$test" --gtest_filter='*.Sounds*' | grep -E 'SKIPPED|click-to-sound' || true
done
python3 - "$report" <<'PY'
import statistics, sys
first, later, gap = [], [], []
for line in open(sys.argv[1]):
    kind, *values = line.split()
    {"first": first, "later": later, "gap": gap}[kind].extend(float(v) for v in values)
if not first:
    sys.exit("no figures: the sound server could not be started")
def show(name, v):
    print(f"{name:12} n={len(v):3}  median {statistics.median(v):5.1f} ms  worst {max(v):5.1f} ms")
show("first sound", first)
show("later", later)
show("replaced: silence between old and new", gap)
PY
