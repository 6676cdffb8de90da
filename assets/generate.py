#!/usr/bin/env python3
"""Writes the whole Images/ tree from the sources in assets/.

    python3 assets/generate.py [--only PREFIX] [--jobs N]

Every assets/<group>/build.py (sorted by group name) has a build(ctx) that queues its outputs
through ctx; the queued jobs then run in a thread pool. A run reproduces Images/ byte for byte:
PNGs are rendered by rsvg-convert, the fully transparent pixels round the visible ones given their
colour (lib/bleed.py: smooth scaling then shows no dark fringe at soft edges), and
optimised losslessly by optipng (no timestamps, no metadata), sounds come from sox in repeatable mode or from Python's wave module. Files whose
bytes do not change are not rewritten. Finished PNGs are cached in build/art-cache by the hash of
their source, so a second run only renders what changed.
"""

import argparse
import concurrent.futures
import hashlib
import importlib.util
import io
import os
import struct
import subprocess
import sys
import tempfile
import threading
import wave

ASSETS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(ASSETS)
IMAGES = os.path.join(ROOT, "Images")
CACHE = os.path.join(ROOT, "build", "art-cache")
BLEED = os.path.join(ASSETS, "lib", "bleed.py")
with open(BLEED, "rb") as _bleed_source:
    # a change to the bleeding renders every picture again
    PNG_RECIPE = (
        "rsvg-convert|bleed %s|optipng -o2 -strip all|v2"
        % hashlib.sha256(_bleed_source.read()).hexdigest()[:16]
    )

if ASSETS not in sys.path:
    sys.path.insert(0, ASSETS)  # lets build scripts `import lib...`


def write_if_changed(target, data):
    """Writes data to target unless the file already holds exactly these bytes."""
    if os.path.exists(target):
        with open(target, "rb") as existing:
            if existing.read() == data:
                return False
    os.makedirs(os.path.dirname(target), exist_ok=True)
    temporary = target + ".tmp"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, target)
    return True


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, **kwargs)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (command[0], result.stderr.decode(errors="replace")))
    return result.stdout


def render_png(svg_text):
    """Renders SVG text to optimised PNG bytes (cached by the hash of the text)."""
    key = hashlib.sha256((PNG_RECIPE + "\n" + svg_text).encode()).hexdigest()
    cached = os.path.join(CACHE, key[:2], key + ".png")
    if os.path.exists(cached):
        with open(cached, "rb") as source:
            return source.read()
    with tempfile.TemporaryDirectory(prefix="velora-art-") as work:
        svg_file = os.path.join(work, "in.svg")
        png_file = os.path.join(work, "out.png")
        with open(svg_file, "w", encoding="utf-8") as out:
            out.write(svg_text)
        rendered_file = os.path.join(work, "rendered.png")
        run(["rsvg-convert", "--format=png", "-o", rendered_file, svg_file])
        run([sys.executable, BLEED, rendered_file, png_file])
        run(["optipng", "-quiet", "-o2", "-strip", "all", png_file])
        with open(png_file, "rb") as source:
            data = source.read()
    os.makedirs(os.path.dirname(cached), exist_ok=True)
    write_if_changed(cached, data)
    return data


SOX_EFFECTS = set(
    "allpass band bandpass bandreject bass bend biquad chorus channels compand contrast dcshift "
    "deemph delay dither divide downsample earwax echo echos equalizer fade fir firfit flanger "
    "gain highpass hilbert ladspa loudness lowpass mcompand noiseprof noisered norm oops "
    "overdrive pad phaser pitch rate remix repeat reverb reverse riaa silence sinc spectrogram "
    "speed splice stat stats stretch swap synth tempo treble tremolo trim upsample vad vol".split()
)


def sox_arguments(args, target, images):
    words = [str(a).replace("{images}", images) for a in args]
    if "{out}" in words:
        return [target if word == "{out}" else word for word in words]
    for index, word in enumerate(words):
        if word in SOX_EFFECTS and index > 0:
            return words[:index] + [target] + words[index:]
    return words + [target]


def png_size(path):
    """Width and height from the IHDR chunk of a PNG file."""
    with open(path, "rb") as source:
        header = source.read(24)
    return struct.unpack(">II", header[16:24])


class Context:
    """Collects output jobs from the build scripts and runs them."""

    def __init__(self, images=IMAGES, only=None, jobs=None):
        self.images = images
        self.root = ROOT
        self.assets = ASSETS
        self.only = only or ""
        self.jobs = jobs or min(8, os.cpu_count() or 2)
        self._queue = []
        self._paths = set()
        self._lock = threading.Lock()
        self.written = []

    def wants(self, path):
        return path.startswith(self.only)

    def output(self, path):
        """Absolute file name of an Images/ path."""
        return os.path.join(self.images, path)

    def _add(self, path, job):
        if path in self._paths:
            raise ValueError("two jobs write " + path)
        self._paths.add(path)
        if self.wants(path):
            self._queue.append((path, job))

    def _store(self, path, data):
        if write_if_changed(self.output(path), data):
            with self._lock:
                self.written.append(path)

    def svg(self, path, svg_text):
        """Renders svg_text (its width/height give the pixel size) to Images/<path> as PNG."""
        self._add(path, lambda: self._store(path, render_png(svg_text)))

    def copy(self, path, source_file):
        def job():
            with open(source_file, "rb") as source:
                self._store(path, source.read())

        self._add(path, job)

    def text(self, path, text):
        self._add(path, lambda: self._store(path, text.encode("utf-8")))

    def sox(self, path, *args):
        """Runs sox writing Images/<path> (its extension gives the format).

        The output file goes where an argument "{out}" stands, else before the first effect
        (ctx.sox("a.wav", "-n", "-r", 22050, "synth", 1, "sine", 440)), else at the end.
        "{images}" in an argument stands for the Images/ folder."""

        def job():
            suffix = os.path.splitext(path)[1]
            with tempfile.TemporaryDirectory(prefix="velora-sox-") as work:
                target = os.path.join(work, "out" + suffix)
                run(["sox", "-R", "-q"] + sox_arguments(args, target, self.images))
                with open(target, "rb") as source:
                    self._store(path, source.read())

        self._add(path, job)

    def wav(self, path, samples, rate=22050):
        """Writes mono 16-bit samples (floats in -1 … 1) as a WAV file."""

        def job():
            buffer = io.BytesIO()
            with wave.open(buffer, "wb") as out:
                out.setnchannels(1)
                out.setsampwidth(2)
                out.setframerate(rate)
                frames = bytearray()
                for sample in samples:
                    value = int(round(max(-1.0, min(1.0, sample)) * 32767))
                    frames += struct.pack("<h", value)
                out.writeframes(bytes(frames))
            self._store(path, buffer.getvalue())

        self._add(path, job)

    def produced(self):
        """Every Images/ path the build scripts declared (also those --only skipped)."""
        return set(self._paths)

    def run_jobs(self):
        failures = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            futures = {pool.submit(job): path for path, job in self._queue}
            for future in concurrent.futures.as_completed(futures):
                try:
                    future.result()
                except Exception as error:  # report every failing file, not just the first
                    failures.append("%s: %s" % (futures[future], error))
        self._queue = []
        return sorted(failures)


def build_scripts():
    """assets/<group>/build.py files, sorted by group name."""
    scripts = []
    for group in sorted(os.listdir(ASSETS)):
        script = os.path.join(ASSETS, group, "build.py")
        if os.path.isfile(script):
            scripts.append((group, script))
    return scripts


def load(group, script):
    found = importlib.util.spec_from_file_location("velora_art_" + group, script)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def stale_files(ctx):
    """Files under Images/ (within --only) that no build script produces."""
    known = ctx.produced()
    stale = []
    for folder, _, files in os.walk(ctx.images):
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), ctx.images).replace(os.sep, "/")
            if ctx.wants(path) and path not in known:
                stale.append(path)
    return sorted(stale)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Generate Images/ from assets/.")
    parser.add_argument("--only", default="", help="only write Images/ paths with this prefix")
    parser.add_argument("--jobs", type=int, default=None, help="parallel render jobs")
    options = parser.parse_args(argv)

    ctx = Context(only=options.only, jobs=options.jobs)
    for group, script in build_scripts():
        load(group, script).build(ctx)
    queued = len(ctx._queue)
    failures = ctx.run_jobs()
    for failure in failures:
        print("FAILED " + failure, file=sys.stderr)
    for path in stale_files(ctx):
        print("not produced by any build script: Images/" + path, file=sys.stderr)
    print("%d files checked, %d written" % (queued, len(ctx.written)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
