"""The game's sounds, synthesised in Python: mono, 22 050 Hz, 16-bit.

The background tune is rendered into a buffer of exactly its loop length, and note tails that run
past the end are folded onto the start, so the file loops without a seam; the loop then starts at
a zero crossing near its beginning. Every effect is finished alike: its DC removed, faded in and
out so that it starts and ends at zero, and levelled against the music: its loudest 50 ms is set
to a level in dB relative to the music's loudest 50 ms (measured with sox's stats, "RMS Pk": the
music -12.2 dBFS), its peak kept under -1 dBFS.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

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


MUSIC_RMS_PEAK_DB = -12.2  # the background tune's loudest 50 ms, from sox stats
PEAK_LIMIT = 10 ** (-1.5 / 20)  # half a dB of room under -1 dBFS for the 16-bit rounding


def rms_peak(buffer):
    """sox's "RMS Pk" of the samples (its loudest 50 ms), as a linear level."""
    with tempfile.TemporaryDirectory(prefix="velora-level-") as work:
        name = os.path.join(work, "level.wav")
        with wave.open(name, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
                                     for v in buffer))
        report = subprocess.run(["sox", name, "-n", "stats"], capture_output=True, text=True, check=True)
    for line in report.stderr.splitlines():
        if line.startswith("RMS Pk dB"):
            return 10 ** (float(line.split()[-1]) / 20)
    raise RuntimeError("sox stats gave no RMS Pk")


def finish(buffer, relative_db=0.0, fade_in=0.002, fade_out=0.012):
    """DC removed, faded in and out to zero, loudest 50 ms at the music's + relative_db."""
    mean = sum(buffer) / len(buffer)
    out = [v - mean for v in buffer]
    n = len(out)
    rise, fall = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    for i in range(rise):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / rise)
    for i in range(fall):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fall)
    target = 10 ** ((MUSIC_RMS_PEAK_DB + relative_db) / 20)
    top = max(abs(v) for v in out) or 1.0
    out = [v * 0.5 / top for v in out]  # a level that sox measures without clipping
    gain = min(target / rms_peak(out), PEAK_LIMIT / 0.5)
    return [v * gain for v in out]


def saturate(buffer, drive):
    """Soft clipping (tanh): rounds off the sharpest peaks so that a clatter can sound as loud as
    the music without its peaks clipping."""
    top = max(abs(v) for v in buffer) or 1.0
    return [math.tanh(drive * v / top) for v in buffer]


def start_at_zero_crossing(buffer):
    """The loop turned to begin where it crosses zero, the first such place in it."""
    for i in range(1, len(buffer)):
        if buffer[i - 1] < 0 <= buffer[i] and abs(buffer[i]) < 0.005 and abs(buffer[i - 1]) < 0.005:
            return buffer[i:] + buffer[:i]
    return buffer


def noise_burst(buffer, rng, start, seconds, level, decay, low=0.3, high=True, wrap=False):
    """Adds a burst of filtered noise: a one-pole low-pass of factor `low`, then (if `high`) its
    difference, which takes the rumble out; decaying over `decay` seconds."""
    smooth = 0.0
    previous = 0.0
    for i in range(int(seconds * RATE)):
        index = start + i
        if index >= len(buffer):
            if not wrap:
                break
            index %= len(buffer)
        noise = rng.uniform(-1, 1)
        smooth += low * (noise - smooth)
        value = smooth - previous if high else smooth
        previous = smooth
        buffer[index] += level * value * math.exp(-i / (decay * RATE))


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
    return start_at_zero_crossing(normalise(buffer, 0.7))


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
    return finish(out, 0.0)


def chime():
    """A short twinkle: three bell notes climbing quickly."""
    buffer = [0.0] * int(1.1 * RATE)
    bell = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
    for k, note in enumerate((88, 91, 96)):
        add_tone(buffer, int(k * 0.08 * RATE), 1.0, midi_hz(note), 0.5, 0.28, bell, wrap=False)
    add_tone(buffer, int(0.24 * RATE), 0.8, midi_hz(100), 0.2, 0.2, bell, wrap=False)
    return finish(buffer, -0.5, fade_out=0.1)


def applause():
    """A few seconds of clapping: many short band-limited noise bursts over a soft bed of hands
    further away, so that there is never a gap of silence, swelling and fading."""
    seconds = 3.5
    n = int(seconds * RATE)
    buffer = [0.0] * n
    rng = random.Random(42)
    for _ in range(420):
        start = int(rng.uniform(0, seconds - 0.05) * RATE)
        noise_burst(buffer, rng, start, 0.04, rng.uniform(0.4, 1.0), 0.007, rng.uniform(0.2, 0.5))
    noise_burst(buffer, rng, 0, seconds, 0.12, 1e9, 0.35)  # the bed: distant claps blur into a hiss
    for i in range(n):
        t = i / RATE
        buffer[i] *= max(0.0, min(1.0, t / 0.25) * min(1.0, (seconds - t) / 1.2))
    return finish(saturate(buffer, 4.0), 0.0, fade_out=0.05)


def add_bubbles(buffer, rng, count, starts, pitches, seconds, sweep, level, decay):
    """`count` bubbles popping at random: each starts somewhere in `starts` (seconds), at a pitch
    in `pitches` (Hz) rising by `sweep` per second, and dies away with time constant `decay`."""
    for _ in range(count):
        start = int(rng.uniform(*starts) * RATE)
        hz = rng.uniform(*pitches)
        for i in range(int(seconds * RATE)):
            t = i / RATE
            buffer[start + i] += level * math.sin(2 * math.pi * hz * (1 + sweep * t) * t) * math.exp(-t / decay)


def soap_rub():
    """Soft squelching foam: a swish of low noise with a few tiny bubbles popping in it."""
    seconds = 0.32
    buffer = [0.0] * int(seconds * RATE)
    rng = random.Random(3)
    noise_burst(buffer, rng, 0, seconds, 0.5, 0.2, 0.08)
    add_bubbles(buffer, rng, 5, (0.02, seconds - 0.06), (900, 1800), 0.025, 14, 0.25, 0.008)
    for i in range(len(buffer)):
        t = i / RATE
        buffer[i] *= math.sin(math.pi * t / seconds)
    return finish(buffer, -4.0)


def rinse():
    """Water poured over the face: a trickle of noise with bubbly glugs."""
    seconds = 0.55
    buffer = [0.0] * int(seconds * RATE)
    rng = random.Random(5)
    noise_burst(buffer, rng, 0, seconds, 0.35, 1e9, 0.5)
    add_bubbles(buffer, rng, 9, (0, seconds - 0.05), (350, 900), 0.04, 10, 0.3, 0.012)
    for i in range(len(buffer)):
        t = i / RATE
        buffer[i] *= min(1.0, t / 0.05) * min(1.0, (seconds - t) / 0.25)
    return finish(buffer, -4.0)


def swish(seed, seconds, low, relative_db):
    """A cloth or brush drawn over skin: filtered noise that swells and fades."""
    buffer = [0.0] * int(seconds * RATE)
    noise_burst(buffer, random.Random(seed), 0, seconds, 1.0, 1e9, low)
    for i in range(len(buffer)):
        buffer[i] *= math.sin(math.pi * i / len(buffer)) ** 2
    return finish(buffer, relative_db)


def steam():
    """The steamer's hiss: bright noise that swells, holds and dies away."""
    seconds = 1.4
    buffer = [0.0] * int(seconds * RATE)
    noise_burst(buffer, random.Random(9), 0, seconds, 1.0, 1e9, 0.7)
    for i in range(len(buffer)):
        t = i / RATE
        buffer[i] *= min(1.0, t / 0.3) * min(1.0, (seconds - t) / 0.6)
    return finish(buffer, -5.0)


def pluck():
    """A hair or a spot taken: a quick rising pop."""
    seconds = 0.12
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        hz = 500 + 1400 * (1 - math.exp(-t / 0.02))
        phase += 2 * math.pi * hz / RATE
        out.append(math.sin(phase) * min(1.0, t / 0.003) * math.exp(-t / 0.03))
    return finish(out, -3.0)


def cucumber():
    """Cucumber slices laid on the eyes: two soft low plops."""
    buffer = [0.0] * int(0.4 * RATE)
    for start, hz in ((0.0, 320), (0.16, 280)):
        phase = 0.0
        for i in range(int(0.2 * RATE)):
            t = i / RATE
            phase += 2 * math.pi * hz * (1 - 0.4 * min(1.0, t / 0.06)) / RATE
            buffer[int(start * RATE) + i] += math.sin(phase) * min(1.0, t / 0.004) * math.exp(-t / 0.035)
    return finish(buffer, -3.0)


def step_done():
    """A step complete: a bright rising arpeggio on bells, ending on a held chord."""
    buffer = [0.0] * int(1.4 * RATE)
    bell = ((1, 1.0), (2.0, 0.3), (3.0, 0.12), (4.2, 0.05))
    for k, note in enumerate((72, 76, 79, 84)):
        add_tone(buffer, int(k * 0.09 * RATE), 1.1, midi_hz(note), 0.4, 0.35 + 0.1 * k, bell, wrap=False)
    return finish(buffer, 0.0, fade_out=0.15)


def shutter():
    """A camera's shutter: a crisp click, the blades, and a second click as it closes."""
    buffer = [0.0] * int(0.26 * RATE)
    rng = random.Random(17)
    noise_burst(buffer, rng, 0, 0.03, 1.0, 0.004, 0.9)
    noise_burst(buffer, rng, int(0.012 * RATE), 0.08, 0.3, 0.02, 0.4)
    noise_burst(buffer, rng, int(0.13 * RATE), 0.05, 0.8, 0.006, 0.8)
    for i in range(int(0.05 * RATE)):
        t = i / RATE
        buffer[i] += 0.3 * math.sin(2 * math.pi * 2300 * t) * math.exp(-t / 0.006)
    return finish(saturate(buffer, 3.0), 0.0)


def build(ctx):
    ctx.wav("Sounds/background.wav", Lazy(background_tune), RATE)
    ctx.wav("Sounds/btn_click.wav", Lazy(click), RATE)
    ctx.wav("Sounds/sparkle_short.wav", Lazy(chime), RATE)
    ctx.wav("Sounds/applause.wav", Lazy(applause), RATE)
    ctx.wav("Sounds/soap_rub.wav", Lazy(soap_rub), RATE)
    ctx.wav("Sounds/rinse.wav", Lazy(rinse), RATE)
    ctx.wav("Sounds/wipe.wav", Lazy(lambda: swish(11, 0.3, 0.25, -6.0)), RATE)
    ctx.wav("Sounds/brush.wav", Lazy(lambda: swish(13, 0.22, 0.55, -6.0)), RATE)
    ctx.wav("Sounds/steam.wav", Lazy(steam), RATE)
    ctx.wav("Sounds/pluck.wav", Lazy(pluck), RATE)
    ctx.wav("Sounds/cucumber.wav", Lazy(cucumber), RATE)
    ctx.wav("Sounds/step_done.wav", Lazy(step_done), RATE)
    ctx.wav("Sounds/shutter.wav", Lazy(shutter), RATE)
