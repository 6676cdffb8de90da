"""The game's sounds, synthesised in Python: mono, 22 050 Hz, 16-bit.

The background tune is rendered into a buffer of exactly its loop length, and note tails that run
past the end are folded onto the start, so the file loops without a seam; the loop then starts at
a zero crossing near its beginning. Every effect is finished alike: its DC removed, faded in and
out so that it starts and ends at zero, and levelled against the music: its loudest 50 ms is set
to a level in dB relative to a reference of -12.2 dBFS for its loudest 50 ms (measured with sox's
stats, "RMS Pk"), its peak kept under -1 dBFS. The music's loudest 50 ms sits MUSIC_UNDER_EFFECTS_DB
under that reference, so the effects stand out over it as a child's actions should.

Each effect is built from what makes its real sound, so that its spectrum resembles it: cloth is
friction noise round a few hundred hertz in grains, cream a soft low squelch, water many small
bubbles, steam a soft band of hiss as long as the steamer runs, the shutter two mechanical clicks,
the cheer children's voices (formant-filtered voiced tones) over a few claps.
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


EFFECT_RMS_PEAK_DB = -12.2  # an effect's loudest 50 ms at relative level 0, as sox stats measures it
MUSIC_UNDER_EFFECTS_DB = 9.0
PEAK_LIMIT = 10 ** (-1.5 / 20)  # half a dB of room under -1 dBFS for the 16-bit rounding


def rms_peak(buffer):
    """sox's "RMS Pk" of the samples (its loudest 50 ms), as a linear level."""
    with tempfile.TemporaryDirectory(prefix="velora-level-") as work:
        name = os.path.join(work, "level.wav")
        with wave.open(name, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(
                b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in buffer)
            )
        report = subprocess.run(["sox", name, "-n", "stats"], capture_output=True, text=True, check=True)
    for line in report.stderr.splitlines():
        if line.startswith("RMS Pk dB"):
            return 10 ** (float(line.split()[-1]) / 20)
    raise RuntimeError("sox stats gave no RMS Pk")


def finish(buffer, relative_db=0.0, fade_in=0.002, fade_out=0.012):
    """DC removed, faded in and out to zero, loudest 50 ms at the reference + relative_db."""
    mean = sum(buffer) / len(buffer)
    out = [v - mean for v in buffer]
    n = len(out)
    rise, fall = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    for i in range(rise):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / rise)
    for i in range(fall):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fall)
    target = 10 ** ((EFFECT_RMS_PEAK_DB + relative_db) / 20)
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


class Biquad:
    """A second-order filter of the usual audio cookbook: "lowpass", "highpass" or "bandpass"
    (constant peak gain) at `hz` with quality `q`."""

    def __init__(self, kind, hz, q=0.707):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.tune(kind, hz, q)

    def tune(self, kind, hz, q):
        """New coefficients, the filter's state kept (a glide, not a restart)."""
        w = 2 * math.pi * hz / RATE
        alpha = math.sin(w) / (2 * q)
        cos_w = math.cos(w)
        if kind == "lowpass":
            b = ((1 - cos_w) / 2, 1 - cos_w, (1 - cos_w) / 2)
        elif kind == "highpass":
            b = ((1 + cos_w) / 2, -(1 + cos_w), (1 + cos_w) / 2)
        else:
            b = (alpha, 0.0, -alpha)
        a0 = 1 + alpha
        self.b = [v / a0 for v in b]
        self.a = (-2 * cos_w / a0, (1 - alpha) / a0)

    def __call__(self, x):
        y = (
            self.b[0] * x
            + self.b[1] * self.x1
            + self.b[2] * self.x2
            - self.a[0] * self.y1
            - self.a[1] * self.y2
        )
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def filtered_noise(rng, seconds, filters):
    """White noise through a chain of filters."""
    out = []
    for _ in range(int(seconds * RATE)):
        value = rng.uniform(-1, 1)
        for stage in filters:
            value = stage(value)
        out.append(value)
    return out


def grains(rng, n, rate_hz, depth, smooth_seconds=0.008):
    """A random, smoothed amplitude of `rate_hz` grains a second: the catch and release of cloth
    dragged over skin. `depth` 0 is steady, 1 drops to silence between grains."""
    out = []
    level = target = 1.0
    step = 1.0 / (smooth_seconds * RATE)
    for _ in range(n):
        if rng.random() < rate_hz / RATE:
            target = 1.0 - depth * rng.random()
        level += (target - level) * step
        out.append(level)
    return out


BPM = 120
BEAT = 60.0 / BPM
BARS = 8
CHORDS = [(48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (55, 59, 62))] * 2
MELODY = [
    # (beat, length in beats, note)
    (0, 1, 76),
    (1, 1, 79),
    (2, 1, 84),
    (3, 1, 79),
    (4, 2, 81),
    (6, 1, 79),
    (7, 1, 76),
    (8, 1, 77),
    (9, 1, 81),
    (10, 1, 84),
    (11, 1, 81),
    (12, 2, 79),
    (14, 1, 74),
    (15, 1, 79),
    (16, 1, 76),
    (17, 1, 76),
    (18, 0.5, 79),
    (18.5, 0.5, 81),
    (19, 1, 84),
    (20, 1, 84),
    (21, 1, 83),
    (22, 1, 81),
    (23, 1, 76),
    (24, 1, 77),
    (25, 1, 81),
    (26, 1, 79),
    (27, 1, 77),
    (28, 1, 74),
    (29, 0.5, 76),
    (29.5, 0.5, 77),
    (30, 2, 79),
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
                add_tone(
                    buffer,
                    int((bar_start + (beat + k * 0.08) * BEAT) * RATE),
                    1.0,
                    midi_hz(note),
                    0.07,
                    0.3,
                    MUSIC_BOX,
                )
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
    return start_at_zero_crossing(normalise(buffer, 0.7 * 10 ** (-MUSIC_UNDER_EFFECTS_DB / 20)))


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


def voice(seconds, f0, rng):
    """One child shouting "yaaay": a voiced tone (harmonics falling off like a glottal pulse) whose
    pitch leaps up and glides down, with vibrato, and a vowel moving from "ee" to "ay" through
    three formant resonators."""
    n = int(seconds * RATE)
    formants = [Biquad("bandpass", hz, q) for hz, q in ((380, 5), (2600, 8), (3300, 9))]
    weights = (1.0, 0.8, 0.45)
    harmonics = [(k, k**-1.1) for k in range(1, int(5000 / (f0 * 1.5)))]
    phase = 0.0
    vibrato_hz = rng.uniform(5.0, 6.5)
    out = []
    for i in range(n):
        t = i / RATE
        u = t / seconds
        contour = 1.0 + 0.35 * math.sin(math.pi * min(1.0, u * 1.6)) - 0.2 * u
        hz = f0 * contour * (1 + 0.025 * math.sin(2 * math.pi * vibrato_hz * t))
        phase += 2 * math.pi * hz / RATE
        if i % 256 == 0:  # the vowel glides from "ee" to "ay"
            glide = min(1.0, u * 3)
            formants[0].tune("bandpass", 380 + 520 * glide, 5)
            formants[1].tune("bandpass", 2600 - 400 * glide, 8)
        source = sum(weight * math.sin(k * phase) for k, weight in harmonics)
        envelope = min(1.0, t / 0.06) * min(1.0, (seconds - t) / 0.5)
        out.append(envelope * sum(w * f(source) for w, f in zip(weights, formants)))
    return out


def applause():
    """Children cheering: five voices shouting "yaaay" a little apart, over a few claps."""
    seconds = 2.8
    n = int(seconds * RATE)
    buffer = [0.0] * n
    rng = random.Random(42)
    for k, f0 in enumerate((300, 335, 370, 410, 450)):
        start = int(rng.uniform(0.0, 0.25) * RATE) if k else 0
        length = rng.uniform(1.8, 2.55)
        for i, value in enumerate(voice(length, f0, rng)):
            if start + i < n:
                buffer[start + i] += value / (1 + 0.15 * k)
    top = max(abs(v) for v in buffer) or 1.0
    buffer = [v / top for v in buffer]
    claps = [0.0] * n
    for _ in range(26):
        start = int(rng.uniform(0.3, seconds - 0.1) * RATE)
        noise_burst(claps, rng, start, 0.03, rng.uniform(0.5, 1.0), 0.006, rng.uniform(0.3, 0.5))
    top = max(abs(v) for v in claps) or 1.0
    for i in range(n):
        t = i / RATE
        buffer[i] = (buffer[i] + 0.18 * claps[i] / top) * min(1.0, (seconds - t) / 0.6)
    return finish(buffer, 0.0, fade_out=0.08)


def add_bubbles(buffer, rng, count, starts, pitches, seconds, sweep, level, decay):
    """`count` bubbles popping at random: each starts somewhere in `starts` (seconds), at a pitch
    in `pitches` (Hz) rising by `sweep` per second, and dies away with time constant `decay`."""
    for _ in range(count):
        start = int(rng.uniform(*starts) * RATE)
        hz = rng.uniform(*pitches)
        for i in range(int(seconds * RATE)):
            t = i / RATE
            buffer[start + i] += (
                level * math.sin(2 * math.pi * hz * (1 + sweep * t) * t) * math.exp(-t / decay)
            )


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
    """Water poured over the face: a dense run of small bubbles over a low gurgling trickle."""
    seconds = 0.7
    rng = random.Random(5)
    buffer = filtered_noise(rng, seconds, [Biquad("lowpass", 900), Biquad("highpass", 150)])
    top = max(abs(v) for v in buffer) or 1.0
    buffer = [0.25 * v / top for v in buffer]
    add_bubbles(buffer, rng, 38, (0, seconds - 0.06), (380, 1300), 0.05, 9, 0.5, 0.01)
    for i in range(len(buffer)):
        t = i / RATE
        buffer[i] *= min(1.0, t / 0.04) * min(1.0, (seconds - t) / 0.3)
    return finish(buffer, -3.0)


def cloth_wipe():
    """A soft cloth drawn over skin: friction noise round 700 Hz, caught and released in grains."""
    seconds = 0.34
    rng = random.Random(11)
    buffer = filtered_noise(rng, seconds, [Biquad("bandpass", 700, 0.8), Biquad("lowpass", 1800)])
    texture = grains(rng, len(buffer), 70, 0.7)
    n = len(buffer)
    buffer = [v * g * math.sin(math.pi * i / n) ** 1.5 for i, (v, g) in enumerate(zip(buffer, texture))]
    return finish(buffer, -5.0)


def cream_brush():
    """A brush laying cream: a soft, low squelch with a few wet smacks in it."""
    seconds = 0.26
    rng = random.Random(13)
    buffer = filtered_noise(rng, seconds, [Biquad("lowpass", 500), Biquad("highpass", 90)])
    top = max(abs(v) for v in buffer) or 1.0
    n = len(buffer)
    buffer = [0.6 * v / top * math.sin(math.pi * i / n) for i, v in enumerate(buffer)]
    for _ in range(4):
        start = int(rng.uniform(0.02, seconds - 0.05) * RATE)
        hz = rng.uniform(380, 700)
        for i in range(int(0.04 * RATE)):
            t = i / RATE
            buffer[start + i] += 0.35 * math.sin(2 * math.pi * hz * (1 - 2.5 * t) * t) * math.exp(-t / 0.008)
    return finish(buffer, -5.0)


STEAM_SECONDS = 9.5  # the steamer's sweeps: up 2 s, down 3 s, up 3 s, to the middle 1.5 s


def steam():
    """The steamer's soft hiss for the whole of its run: a band of noise round 2.4 kHz, its rumble
    and sharp top taken out, breathing slowly, rising at the start and dying away at the end."""
    seconds = STEAM_SECONDS
    rng = random.Random(9)
    buffer = filtered_noise(rng, seconds, [Biquad("bandpass", 2400, 0.9), Biquad("lowpass", 4200)])
    for i in range(len(buffer)):
        t = i / RATE
        breath = 0.85 + 0.15 * math.sin(2 * math.pi * 0.7 * t)
        buffer[i] *= breath * min(1.0, t / 0.5) * min(1.0, (seconds - t) / 1.5)
    return finish(buffer, -4.0, fade_out=0.05)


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


def mechanical_click(buffer, start, level, body_hz, ring_hz):
    """One click of a camera's mechanism: a ringing metal tick over a short thump of its body."""
    for i in range(int(0.05 * RATE)):
        t = i / RATE
        if start + i >= len(buffer):
            break
        buffer[start + i] += level * (
            math.sin(2 * math.pi * ring_hz * t) * math.exp(-t / 0.0035)
            + 0.35 * math.sin(2 * math.pi * body_hz * t) * math.exp(-t / 0.012)
        )


def shutter():
    """A camera's shutter: the click as it opens, the blades' brief whirr, the click as it closes."""
    buffer = [0.0] * int(0.26 * RATE)
    rng = random.Random(17)
    mechanical_click(buffer, 0, 1.0, 180, 3100)
    whirr = filtered_noise(rng, 0.06, [Biquad("bandpass", 1600, 1.2)])
    top = max(abs(v) for v in whirr) or 1.0
    for i, value in enumerate(whirr):
        buffer[int(0.01 * RATE) + i] += 0.15 * value / top * math.sin(math.pi * i / len(whirr))
    mechanical_click(buffer, int(0.11 * RATE), 0.8, 150, 2600)
    return finish(buffer, 0.0)


def build(ctx):
    ctx.wav("Sounds/background.wav", Lazy(background_tune), RATE)
    ctx.wav("Sounds/btn_click.wav", Lazy(click), RATE)
    ctx.wav("Sounds/sparkle_short.wav", Lazy(chime), RATE)
    ctx.wav("Sounds/applause.wav", Lazy(applause), RATE)
    ctx.wav("Sounds/soap_rub.wav", Lazy(soap_rub), RATE)
    ctx.wav("Sounds/rinse.wav", Lazy(rinse), RATE)
    ctx.wav("Sounds/wipe.wav", Lazy(cloth_wipe), RATE)
    ctx.wav("Sounds/brush.wav", Lazy(cream_brush), RATE)
    ctx.wav("Sounds/steam.wav", Lazy(steam), RATE)
    ctx.wav("Sounds/pluck.wav", Lazy(pluck), RATE)
    ctx.wav("Sounds/cucumber.wav", Lazy(cucumber), RATE)
    ctx.wav("Sounds/step_done.wav", Lazy(step_done), RATE)
    ctx.wav("Sounds/shutter.wav", Lazy(shutter), RATE)
