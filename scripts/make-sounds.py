#!/usr/bin/env python3
"""Makes the program's three sounds from code (no recorded samples):

  right.wav     a short bright chime after a right answer
  wrong.wav     a soft low tone after a wrong answer
  quintar2.wav  the start-up jingle

Each is under a second, 22050 Hz, mono, 16-bit. The files are committed in
data/, so building the program does not need Python; run this again only to
change the sounds:

  python3 scripts/make-sounds.py [output directory, default data/]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050


def note(freq, start, length, partials, decay, attack=0.005):
    """A note as (start, samples): a sum of partials (ratio, amplitude) with a
    short linear attack and an exponential decay."""
    count = int(length * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        # fade the very end so that no note stops with a click
        envelope *= min(1.0, (count - i) / (0.01 * RATE))
        value = sum(a * math.sin(2 * math.pi * freq * r * t) for r, a in partials)
        out.append(envelope * value)
    return int(start * RATE), out


def mix(notes, length, peak=0.6):
    buffer = [0.0] * int(length * RATE)
    for start, samples in notes:
        for i, v in enumerate(samples):
            if start + i < len(buffer):
                buffer[start + i] += v
    top = max(abs(v) for v in buffer) or 1.0
    return [v / top * peak for v in buffer]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


# A bell: the fundamental with a few slightly inharmonic partials.
BELL = [(1.0, 1.0), (2.0, 0.35), (2.76, 0.18), (4.07, 0.06)]
# A soft, rounded tone: mostly the fundamental, a little of the octave and fifth.
SOFT = [(1.0, 1.0), (2.0, 0.15), (3.0, 0.05)]
# A warm pluck for the jingle.
PLUCK = [(1.0, 1.0), (2.0, 0.4), (3.0, 0.2), (4.0, 0.08)]


def right():
    # E6 then A6 ringing together: a rising fourth.
    return mix([
        note(1318.5, 0.00, 0.55, BELL, 7.0),
        note(1760.0, 0.08, 0.50, BELL, 6.0),
    ], 0.60, peak=0.55)


def wrong():
    # A falling minor third, low and soft, with a gentle start.
    return mix([
        note(233.1, 0.00, 0.24, SOFT, 5.0, attack=0.03),
        note(196.0, 0.18, 0.30, SOFT, 6.0, attack=0.03),
    ], 0.48, peak=0.5)


def jingle():
    # C5 E5 G5 and a long C6.
    return mix([
        note(523.3, 0.00, 0.30, PLUCK, 6.0),
        note(659.3, 0.12, 0.30, PLUCK, 6.0),
        note(784.0, 0.24, 0.30, PLUCK, 6.0),
        note(1046.5, 0.36, 0.54, BELL, 4.5),
    ], 0.90, peak=0.6)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)
    for name, samples in (("right.wav", right()), ("wrong.wav", wrong()), ("quintar2.wav", jingle())):
        path = os.path.join(out, name)
        write(path, samples)
        print("%s: %.2f s" % (os.path.normpath(path), len(samples) / RATE))


if __name__ == "__main__":
    main()
