"""The game's four sounds, synthesised in Python: mono, 22 050 Hz, 16-bit.

The background tune is rendered into a buffer of exactly its loop length, and note tails that run
past the end are folded onto the start, so the file loops without a seam.
"""

import math
import random

RATE = 22050


class Lazy:
    """Samples computed only when the generator writes the file (not when --only skips it)."""

    def __init__(self, make):
        self.make = make

    def __iter__(self):
        return iter(self.make())


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def add_tone(buffer, start, seconds, hz, amplitude, decay, partials=((1, 1.0),), attack=0.006, wrap=True):
    """Adds a decaying tone of the given partials (multiple, weight) at sample start."""
    n = int(seconds * RATE)
    length = len(buffer)
    two_pi = 2 * math.pi
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-t / decay)
        if envelope < 1e-4 and t > attack:
            break
        value = 0.0
        for multiple, weight in partials:
            value += weight * math.sin(two_pi * hz * multiple * t)
        index = start + i
        if index >= length:
            if not wrap:
                break
            index %= length
        buffer[index] += amplitude * envelope * value


def normalise(buffer, peak):
    top = max(abs(v) for v in buffer) or 1.0
    return [v * peak / top for v in buffer]


BPM = 120
BEAT = 60.0 / BPM
BARS = 8
CHORDS = [(48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (55, 59, 62))] * 2
MELODY = [
    # (beat, length in beats, note)
    (0, 1, 76), (1, 1, 79), (2, 1, 84), (3, 1, 79),
    (4, 2, 81), (6, 1, 79), (7, 1, 76),
    (8, 1, 77), (9, 1, 81), (10, 1, 84), (11, 1, 81),
    (12, 2, 79), (14, 1, 74), (15, 1, 79),
    (16, 1, 76), (17, 1, 76), (18, 0.5, 79), (18.5, 0.5, 81), (19, 1, 84),
    (20, 1, 84), (21, 1, 83), (22, 1, 81), (23, 1, 76),
    (24, 1, 77), (25, 1, 81), (26, 1, 79), (27, 1, 77),
    (28, 1, 74), (29, 0.5, 76), (29.5, 0.5, 77), (30, 2, 79),
]
MUSIC_BOX = ((1, 1.0), (2, 0.28), (3, 0.1), (4.2, 0.05))
BASS = ((1, 1.0), (2, 0.25), (3, 0.12))


def background_tune():
    length = int(BARS * 4 * BEAT * RATE)
    buffer = [0.0] * length
    for bar, (root, chord) in enumerate(CHORDS):
        bar_start = bar * 4 * BEAT
        for beat in (0, 2):
            add_tone(buffer, int((bar_start + beat * BEAT) * RATE), 1.6, midi_hz(root), 0.32, 0.45, BASS)
        for beat in (1, 3):
            for k, note in enumerate(chord):
                add_tone(buffer, int((bar_start + (beat + k * 0.08) * BEAT) * RATE), 1.0, midi_hz(note), 0.07,
                         0.3, MUSIC_BOX)
    for beat, beats, note in MELODY:
        start = int(beat * BEAT * RATE)
        add_tone(buffer, start, 2.0, midi_hz(note), 0.3, 0.35 + 0.2 * beats, MUSIC_BOX)
    # a soft shaker on the off-beats keeps it moving
    rng = random.Random(7)
    for eighth in range(BARS * 8):
        start = int((eighth + 0.5) * BEAT / 2 * RATE)
        level = 0.035 if eighth % 2 else 0.02
        previous = 0.0
        for i in range(int(0.05 * RATE)):
            noise = rng.uniform(-1, 1)
            high = noise - previous
            previous = noise
            buffer[(start + i) % length] += level * high * math.exp(-i / (0.012 * RATE))
    return normalise(buffer, 0.7)


def click():
    """A soft pop: a quick downward pitch sweep with a fast fade."""
    n = int(0.09 * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        hz = 300 + 900 * math.exp(-t / 0.012)
        phase += 2 * math.pi * hz / RATE
        envelope = min(1.0, t / 0.002) * math.exp(-t / 0.022)
        out.append(envelope * (math.sin(phase) + 0.2 * math.sin(2 * phase)))
    return normalise(out, 0.8)


def chime():
    """A short twinkle: three bell notes climbing quickly."""
    buffer = [0.0] * int(1.1 * RATE)
    bell = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
    for k, note in enumerate((88, 91, 96)):
        add_tone(buffer, int(k * 0.08 * RATE), 1.0, midi_hz(note), 0.5, 0.28, bell, wrap=False)
    add_tone(buffer, int(0.24 * RATE), 0.8, midi_hz(100), 0.2, 0.2, bell, wrap=False)
    return normalise(buffer, 0.7)


def applause():
    """A few seconds of clapping: many short band-limited noise bursts, swelling and fading."""
    seconds = 3.5
    n = int(seconds * RATE)
    buffer = [0.0] * n
    rng = random.Random(42)
    claps = 150
    for _ in range(claps):
        start = int(rng.uniform(0, seconds - 0.1) * RATE)
        level = rng.uniform(0.4, 1.0)
        tone = rng.uniform(0.2, 0.5)
        low = 0.0
        previous = 0.0
        for i in range(int(0.04 * RATE)):
            noise = rng.uniform(-1, 1)
            low += tone * (noise - low)
            high = low - previous
            previous = low
            buffer[start + i] += level * high * math.exp(-i / (0.007 * RATE))
    for i in range(n):
        t = i / RATE
        swell = min(1.0, t / 0.25) * min(1.0, (seconds - t) / 1.2)
        buffer[i] *= max(0.0, swell)
    return normalise(buffer, 0.75)


def build(ctx):
    ctx.wav("Sounds/background.wav", Lazy(background_tune), RATE)
    ctx.wav("Sounds/btn_click.wav", Lazy(click), RATE)
    ctx.wav("Sounds/sparkle_short.wav", Lazy(chime), RATE)
    ctx.wav("Sounds/applause.wav", Lazy(applause), RATE)
