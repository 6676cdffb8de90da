#!/usr/bin/env python3
"""Composes preview sheets of Images/ into assets/preview/.

    python3 assets/preview.py [--sheets-only | --scenes-only]

- one contact sheet per Images/ folder (every picture with its name), and
- the girl as the scenes show her: in the facial scenes with foam, water, steam, mask, pimples,
  stray hairs, towel and cucumbers at their places, on the gameplay background wearing one
  item of each kind, her head with each of the ten lipsticks, eye shades and blushes, and the
  end scene's frame over the widest hair with each necklace.
Pictures are placed as the game places them (centre anchor, background coordinates measured
from the bottom left) in an SVG that embeds the PNGs; rsvg-convert renders it.
"""

import argparse
import base64
import os
import struct
import subprocess
import sys
import tempfile

ASSETS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(ASSETS)
IMAGES = os.path.join(ROOT, "Images")
OUT = os.path.join(ASSETS, "preview")
W, H = 768, 1024
sys.path.insert(0, ASSETS)

from lib import girl  # noqa: E402


def size(path):
    with open(os.path.join(IMAGES, path), "rb") as source:
        return struct.unpack(">II", source.read(24)[16:24])


def exists(path):
    return os.path.exists(os.path.join(IMAGES, path))


def image(path, x, y, scale=1.0, rotation=0.0, opacity=1.0):
    """An <image> of Images/<path> centred on background point (x, y) (y measured upwards)."""
    if not exists(path):
        return ""
    w, h = size(path)
    with open(os.path.join(IMAGES, path), "rb") as source:
        data = base64.b64encode(source.read()).decode()
    return (
        '<g transform="translate(%.2f %.2f) rotate(%.2f) scale(%.3f)" opacity="%.3f">'
        '<image x="%.2f" y="%.2f" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/></g>'
        % (x, H - y, rotation, scale, opacity, -w / 2.0, -h / 2.0, w, h, data)
    )


def render(out, content, width=W, height=H, background="#F3E6F0", view=(0, 0, W, H)):
    svg = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="%d %d %d %d"><rect width="%d" height="%d" fill="%s"/>%s</svg>'
        % (width, height, view[0], view[1], view[2], view[3], W, H, background, content)
    )
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as temporary:
        temporary.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-o", out, temporary.name], check=True)
    finally:
        os.unlink(temporary.name)


def background(path):
    if exists(path):
        return image(path, W / 2, H / 2)
    return '<rect width="%d" height="%d" fill="#FBE3EE"/>' % (W, H)


def character(
    hair=None,
    neclace=None,
    eyeshade=None,
    blush=None,
    lipstick="Character/lipstick_1.png",
    blink=None,
    smile=None,
    sparkle=None,
):
    """The character layer as the scenes build it, children in their z-order."""
    body_w, body_h = size("Character/character.png")
    bx, by = girl.LAYER_X, girl.LAYER_Y + 0.22 * body_h

    def child(path, fx, fy):
        if not path:
            return ""
        return image(path, bx - body_w / 2 + fx * body_w, by - body_h / 2 + fy * body_h)

    return (
        image("Character/character.png", bx, by)
        + child(blush, 0.5, 0.45)
        + child(eyeshade, 0.5, 0.647)
        + child(lipstick, 0.51, 0.4)
        + child(smile, 0.51, 0.4)
        + child("Character/eyes_default.png", 0.505, 0.62)
        + child(blink, 0.505, 0.62)
        + child(hair, 0.52, 0.67)
        + child(neclace, 0.5, 0.28)
        + child(sparkle, 0.505, 0.62)
    )


def on_layer(path, fx, fy):
    return image(path, girl.LAYER_X + fx * W, girl.LAYER_Y + fy * H)


def at(path, fx, fy, **options):
    return image(path, fx * W, fy * H, **options)


FACIAL = "2_FacialMode/"
SOAP, STEAM, ACNE, MASK = (
    FACIAL + "1_SoapScene/",
    FACIAL + "2_SteamScene/",
    FACIAL + "3_AcnneScene/",
    FACIAL + "4_MaskScene/",
)


def blemishes():
    out = at(ACNE + "pimple_left.png", 0.35, 0.35) + at(ACNE + "pimple_right.png", 0.65, 0.35)
    out += at(ACNE + "pimple_front.png", 0.5, 0.6) + at(ACNE + "pimple_bottom.png", 0.5, 0.22)
    for fx, fy, rotation, scale in (
        (0.35, 0.52, 0, 1),
        (0.6, 0.51, 0, 1),
        (0.42, 0.515, 0, 1),
        (0.7, 0.51, 0, 1),
        (0.37, 0.505, 10, 0.7),
        (0.65, 0.505, 10, 0.7),
    ):
        out += at(ACNE + "hair_left_eye.png", fx, fy, rotation=rotation, scale=scale)
    return out


def facial_scenes():
    """Six moments of the facial treatment, each as its scene lays it out."""
    base = background(FACIAL + "background_Facial.png")
    girl_with_towel = character() + on_layer(SOAP + "towel.png", 0.015, 0.45)
    progress = ""
    if exists(SOAP + "progress_bar.png"):
        fw, fh = size(SOAP + "progress_bar.png")
        progress = image(SOAP + "progress_bar.png", fw, 0.75 * H)
    panels = {
        "soap": base
        + girl_with_towel
        + blemishes()
        + at(SOAP + "white-foam.png", 0.5, 0.435)
        + at(SOAP + "saop.png", 0.55, 0.25)
        + progress,
        "water": base
        + girl_with_towel
        + blemishes()
        + at(SOAP + "water.png", 0.5, 0.45)
        + at(SOAP + "white-foam.png", 0.5, 0.435, opacity=0.35)
        + at(SOAP + "bottle.png", 0.72, 0.3)
        + progress,
        "steam": base
        + girl_with_towel
        + blemishes()
        + at(STEAM + "steam.png", 0.48, 0.42)
        + steamer()
        + at(SOAP + "wipe.png", 0.75, 0.17, scale=0.8),
        "acne": base
        + girl_with_towel
        + blemishes()
        + at(ACNE + "pimple_pluker.png", 0.38, 0.22)
        + at(ACNE + "hair_plucker.png", 0.58, 0.22),
        "mask": base
        + character()
        + on_layer(SOAP + "towel.png", 0.015, 0.45)
        + on_layer(MASK + "Close-eyes.png", 0.01, 0.263)
        + at(MASK + "face-mask.png", 0.5, 0.455)
        + at(MASK + "cucmmber.png", 0.38, 0.435)
        + at(MASK + "cucmmber.png", 0.635, 0.435)
        + shelves(),
        "done": base + girl_with_towel + on_layer(MASK + "Close-eyes.png", 0.01, 0.263),
    }
    return panels


def steamer():
    if not exists(STEAM + "base.png"):
        return ""
    sw, sh = size(STEAM + "base.png")
    x, y = 0.5 * sw, 0.62 * H
    out = image(STEAM + "base.png", x, y)
    out += image(STEAM + "button.png", x, y)
    out += image(STEAM + "Red-lite.png", x - sw / 2 + 0.7 * sw, y)
    out += image(SOAP + "pointing_arrow.png", 0.18 * W, y + 0.05 * H, rotation=180)
    return out


def shelves():
    if not exists(MASK + "shelf_1.png"):
        return ""
    sw, sh = size(MASK + "shelf_1.png")
    first = image(MASK + "shelf_1.png", W / 2, sh / 2)
    second_y = sh
    left = W / 2 - sw / 2
    bottom = second_y - sh / 2
    bw, bh = size(MASK + "Brush.png") if exists(MASK + "Brush.png") else (0, 0)
    bx, by = left + 0.5 * sw, bottom + 1.4 * sh
    return (
        first
        + image(MASK + "shelf_1.png", W / 2, second_y)
        + image(MASK + "bowl.png", left + 0.5 * sw, bottom + 0.9 * sh)
        + image(MASK + "Brush.png", bx, by)
        + image(MASK + "brush_color.png", bx - bw / 2 + 0.15 * bw, by - bh / 2 + 0.1 * bh)
    )


def gameplay_looks():
    """The girl on the gameplay background wearing one item of each kind, in four looks."""
    base = background("Common/background_gameplay.png")
    looks = {}
    for number, (hair, crown) in enumerate((("hair_1", 1), ("hair_5", 4), ("hair_8", 7), ("hair_11", 10))):
        n = (1, 4, 7, 10)[number]
        look = character(
            hair="4_DressupMode/Dressup/Hair/%s.png" % hair,
            neclace="4_DressupMode/Dressup/Neclace/neclace_%d.png" % n,
            eyeshade="3_MakeupMode/Makeup/Eyeshades/eyeshade_%d.png" % n,
            blush="3_MakeupMode/Makeup/Blushon/blush_%d.png" % n,
            lipstick="3_MakeupMode/Makeup/Lipstick/lipstick_%d.png" % n,
        )
        looks["look%d" % n] = base + look + at("4_DressupMode/Dressup/Crown/crown_%d.png" % crown, 0.485, 0.7)
    looks["default"] = base + character(hair="Character/hair_default.png")
    return looks


FACE_VIEW = (150, 300, 470, 500)  # the head and shoulders, in background pixels from the top left
MAKEUP_KINDS = (
    ("eyeshade", "Eyeshades/eyeshade_%d.png"),
    ("lipstick", "Lipstick/lipstick_%d.png"),
    ("blush", "Blushon/blush_%d.png"),
)


def makeup_looks(kind, pattern):
    """The girl's head with each of the ten items of one make-up kind, nothing else on."""
    base = background("Common/background_gameplay.png")
    looks = {}
    for number in range(1, 11):
        item = {kind: "3_MakeupMode/Makeup/" + pattern % number}
        looks["%s_%d" % (kind, number)] = base + character(hair="Character/hair_default.png", **item)
    return looks


def shaded_blinks():
    """Her blink in each eye shade: the shut lids graded as the shade is."""
    base = background("Common/background_gameplay.png")
    looks = {}
    for number in range(1, 11):
        shade = "3_MakeupMode/Makeup/Eyeshades/eyeshade_%d" % number
        looks["eyeshade_%d_blink" % number] = base + character(
            hair="Character/hair_default.png", eyeshade=shade + ".png", blink=shade + "_blink.png"
        )
    return looks


def happy_looks():
    """Her reaction with each lipstick: the smile over her lips and the sparkle in her eyes."""
    base = background("Common/background_gameplay.png")
    looks = {
        "lipstick_1 (default)": base
        + character(
            hair="Character/hair_default.png",
            smile="Character/lipstick_1_smile.png",
            sparkle="Character/eyes_sparkle.png",
        )
    }
    for number in range(1, 11):
        lips = "3_MakeupMode/Makeup/Lipstick/lipstick_%d" % number
        looks["lipstick_%d_smile" % number] = base + character(
            hair="Character/hair_default.png",
            lipstick=lips + ".png",
            smile=lips + "_smile.png",
            sparkle="Character/eyes_sparkle.png",
        )
    return looks


def framed_looks():
    """The end scene's framed photograph over the widest hair and the tallest crown, once with
    each necklace."""
    base = background("5_Endscreen/bg.png")
    fw, fh = size("5_Endscreen/frame.png")
    left, bottom = W / 2 - 1.05 * fw / 2, H / 2.27 - 1.05 * fh / 2
    frame = (
        image("5_Endscreen/frame.png", W / 2, H / 2.27, 1.05)
        + image("5_Endscreen/home.png", left + 1.05 * 0.25 * W, bottom + 1.05 * 0.85 * H, 1.05)
        + image("5_Endscreen/camera.png", left + 1.05 * 0.7 * W, bottom + 1.05 * 0.12 * H, 1.05)
    )
    looks = {}
    for number in range(1, 11):
        girl_look = character(
            hair="4_DressupMode/Dressup/Hair/hair_3.png",
            neclace="4_DressupMode/Dressup/Neclace/neclace_%d.png" % number,
        )
        looks["neclace_%d" % number] = (
            base + girl_look + at("4_DressupMode/Dressup/Crown/crown_3.png", 0.485, 0.7) + frame
        )
    return looks


def sheet(panels, out, columns=3, scale=0.5, view=(0, 0, W, H)):
    """Renders each panel and tiles them into one picture."""
    width, height = int(view[2] * scale), int(view[3] * scale)
    with tempfile.TemporaryDirectory(prefix="velora-preview-") as work:
        files = []
        for name in panels:
            target = os.path.join(work, "%02d-%s.png" % (len(files), name))
            render(target, panels[name], width, height, view=view)
            files.append(target)
        montage(files, out, columns, width, height, [name for name in panels])


def montage(files, out, columns, width, height, labels):
    command = [
        "montage",
        "-font",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "-pointsize",
        "13",
        "-background",
        "#D9CCE0",
    ]
    for file, label in zip(files, labels):
        command += ["-label", label, file]
    command += [
        "-tile",
        "%dx" % columns,
        "-geometry",
        "%dx%d+6+6" % (width, height),
        "-depth",
        "8",
        "-strip",
        out,
    ]
    subprocess.run(command, check=True)


def contact_sheets():
    """One sheet per Images/ folder that holds pictures."""
    made = []
    for folder, _, names in sorted(os.walk(IMAGES)):
        pictures = sorted(name for name in names if name.endswith(".png"))
        if not pictures:
            continue
        relative = os.path.relpath(folder, IMAGES)
        title = "Images" if relative == "." else relative.replace(os.sep, "_")
        out = os.path.join(OUT, "sheet_%s.png" % title)
        command = [
            "montage",
            "-font",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "-pointsize",
            "12",
            "-background",
            "#C9B8D3",
            "-fill",
            "#3A2230",
        ]
        for name in pictures:
            command += ["-label", name, os.path.join(folder, name)]
        command += ["-tile", "6x", "-geometry", "170x170>+8+8", "-depth", "8", "-strip", out]
        subprocess.run(command, check=True)
        made.append(out)
    return made


def main(argv=None):
    parser = argparse.ArgumentParser(description="Compose preview sheets into assets/preview/.")
    parser.add_argument("--sheets-only", action="store_true")
    parser.add_argument("--scenes-only", action="store_true")
    options = parser.parse_args(argv)
    os.makedirs(OUT, exist_ok=True)
    if not options.sheets_only:
        sheet(facial_scenes(), os.path.join(OUT, "girl_facial.png"))
        sheet(gameplay_looks(), os.path.join(OUT, "girl_gameplay.png"), columns=5, scale=0.45)
        sheet(framed_looks(), os.path.join(OUT, "end_frame_necklaces.png"), columns=5, scale=0.3)
        for kind, pattern in MAKEUP_KINDS:
            sheet(
                makeup_looks(kind, pattern),
                os.path.join(OUT, "girl_makeup_%s.png" % kind),
                columns=5,
                scale=0.5,
                view=FACE_VIEW,
            )
        sheet(
            shaded_blinks(),
            os.path.join(OUT, "girl_makeup_eyeshade_blink.png"),
            columns=5,
            scale=0.5,
            view=FACE_VIEW,
        )
        sheet(happy_looks(), os.path.join(OUT, "girl_happy.png"), columns=6, scale=0.4, view=FACE_VIEW)
    if not options.scenes_only:
        contact_sheets()
    return 0


if __name__ == "__main__":
    sys.exit(main())
