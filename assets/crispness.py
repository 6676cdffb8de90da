#!/usr/bin/env python3
"""How crisp the art is on a wide phone, and what a larger set would cost.

    python3 assets/crispness.py [--width 1080] [--zooms 1.5,2] [--jobs 4]

The art is drawn for a 768-wide design and a phone 1080 wide shows it 1.41 times as large. For
each zoom this renders every picture the generator makes at that zoom (the generator's own steps:
rsvg-convert, the colour bleed, optipng -o2) and adds up the bytes of the set; then, for a sample
of backgrounds, the girl and the buttons, it draws the packaged picture and each larger one at the
phone's size the way the GPU does (bilinear, over mid grey) and compares it with the SVG rendered
at that size directly: the edge contrast kept at the ideal picture's strong edges (its 1-pixel
morphological gradient where that exceeds 12 %), and the RMS error. Needs ImageMagick.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

ASSETS = os.path.dirname(os.path.abspath(__file__))
if ASSETS not in sys.path:
    sys.path.insert(0, ASSETS)

import generate  # noqa: E402

DESIGN_WIDTH = 768.0
SAMPLE = [
    "0_MainMenuScene/background.png",
    "0_MainMenuScene/play.png",
    "0_MainMenuScene/tittle.png",
    "1_ModeSelectionScene/background_mode.png",
    "1_ModeSelectionScene/mode_1.png",
    "2_FacialMode/background_Facial.png",
    "2_FacialMode/2_SteamScene/base.png",
    "5_Endscreen/bg.png",
    "5_Endscreen/camera.png",
    "5_Endscreen/frame.png",
    "Character/character.png",
    "Character/eyes_default.png",
    "Character/hair_default.png",
    "Common/background_gameplay.png",
    "Common/button_lipstick.png",
    "Common/flower.png",
    "Common/next_default.png",
    "Common/table.png",
]


class SvgCollector(generate.Context):
    """Keeps the SVG text of every picture instead of rendering it."""

    def __init__(self):
        super().__init__()
        self.svgs = {}

    def svg(self, path, svg_text):
        self.svgs[path] = svg_text

    def copy(self, path, source_file):
        pass

    def text(self, path, text):
        pass

    def sox(self, path, *args):
        pass

    def wav(self, path, samples, rate=22050):
        pass


def render(svg_text, zoom, target, packaged):
    """The picture at `zoom`, as the generator writes it when `packaged`, else straight from rsvg."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="velora-crisp-") as work:
        source = os.path.join(work, "in.svg")
        with open(source, "w", encoding="utf-8") as out:
            out.write(svg_text)
        rendered = os.path.join(work, "rendered.png") if packaged else target
        generate.run(["rsvg-convert", "--format=png", "--zoom", str(zoom), "-o", rendered, source])
        if packaged:
            generate.run([sys.executable, generate.BLEED, rendered, target])
            generate.run(["optipng", "-quiet", "-o2", "-strip", "all", target])
    return target


def magick(*args):
    return subprocess.run(["convert"] + list(args), capture_output=True, text=True, check=True).stdout


def mean(*args):
    return float(magick(*(list(args) + ["-format", "%[fx:mean]", "info:"])))


def shown(picture, size, target):
    """The picture drawn at `size` with bilinear filtering over mid grey, in grey levels."""
    magick(
        picture,
        "-filter",
        "Triangle",
        "-resize",
        "%dx%d!" % size,
        "-background",
        "#808080",
        "-flatten",
        "-colorspace",
        "Gray",
        target,
    )
    return target


def compare(ideal, candidate, work):
    edges_ideal = os.path.join(work, "ideal-edges.png")
    edges = os.path.join(work, "edges.png")
    strong = os.path.join(work, "strong.png")
    magick(ideal, "-morphology", "Edge", "Diamond:1", edges_ideal)
    magick(edges_ideal, "-threshold", "12%", strong)
    magick(candidate, "-morphology", "Edge", "Diamond:1", edges)
    kept = mean(edges, strong, "-compose", "multiply", "-composite") / max(
        1e-9, mean(edges_ideal, strong, "-compose", "multiply", "-composite")
    )
    result = subprocess.run(
        ["compare", "-metric", "RMSE", ideal, candidate, "null:"], capture_output=True, text=True
    )
    return kept, float(result.stderr.split("(")[1].split(")")[0])


def sharpness(path, svg_text, zooms, scale, work):
    folder = os.path.join(work, "sample", path.replace("/", "_"))
    ideal_picture = render(svg_text, scale, os.path.join(folder, "ideal.png"), False)
    size = tuple(int(v) for v in magick(ideal_picture, "-format", "%w %h", "info:").split())
    ideal = shown(ideal_picture, size, os.path.join(folder, "ideal-grey.png"))
    figures = []
    for zoom in [1.0] + zooms:
        picture = (
            os.path.join(generate.IMAGES, path) if zoom == 1.0 else os.path.join(work, "x%g" % zoom, path)
        )
        figures.append(compare(ideal, shown(picture, size, os.path.join(folder, "x%g.png" % zoom)), folder))
    return figures


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="The art's crispness on a wide phone and a larger set's size."
    )
    parser.add_argument("--width", type=float, default=1080)
    parser.add_argument("--zooms", default="1.5,2")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args(argv)
    zooms = [float(z) for z in options.zooms.split(",")]
    collector = SvgCollector()
    for group, script in generate.build_scripts():
        generate.load(group, script).build(collector)
    paths = sorted(collector.svgs)
    packaged = sum(os.path.getsize(os.path.join(generate.IMAGES, p)) for p in paths)
    print("%d pictures, the packaged set %.2f MB" % (len(paths), packaged / 1e6))
    with tempfile.TemporaryDirectory(
        prefix="velora-crispness-"
    ) as work, concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for zoom in zooms:
            folder = os.path.join(work, "x%g" % zoom)
            jobs = [
                pool.submit(render, collector.svgs[p], zoom, os.path.join(folder, p), True) for p in paths
            ]
            total = sum(os.path.getsize(job.result()) for job in jobs)
            print(
                "x%g set %.2f MB (%.2f MB with the packaged set)"
                % (zoom, total / 1e6, (total + packaged) / 1e6)
            )
        scale = options.width / DESIGN_WIDTH
        sample = [p for p in SAMPLE if p in collector.svgs]
        results = list(pool.map(lambda p: sharpness(p, collector.svgs[p], zooms, scale, work), sample))
    print("at %d wide (the art %.2f times as large), %d pictures:" % (options.width, scale, len(sample)))
    for index, zoom in enumerate([1.0] + zooms):
        kept = sum(r[index][0] for r in results) / len(results)
        error = sum(r[index][1] for r in results) / len(results)
        print("  x%g: edge contrast kept %.3f, RMS error %.4f" % (zoom, kept, error))
    return 0


if __name__ == "__main__":
    sys.exit(main())
