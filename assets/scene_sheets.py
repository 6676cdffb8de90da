#!/usr/bin/env python3
"""Contact sheets of every scene as the game shows them, into assets/preview/.

    python3 assets/scene_sheets.py [--velora build/release/bin/velora]

Plays host/desktop/full-chain.script off-screen (with a few more shots: the title, mode selection,
the privacy notice and an item grid of each wardrobe scene) on a 3:4 window (576 x 768) and a
9:19.5 phone (450 x 975), each once as the game starts by itself and once through the publisher's
flow with house ads holding the banner slot (the icon banner along the top), and tiles the shots
of each run into scenes_<size>[_banner].png. On the phone the script's taps on the room are moved
to where the room stands (the design fits the width, the room carries on above and below it), the
taps on the face mask's shelves to the window's floor and those on an item grid below its top.
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile

ASSETS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(ASSETS)
OUT = os.path.join(ASSETS, "preview")
TOUR = os.path.join(ROOT, "host", "desktop", "full-chain.script")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BANNER = ["--offline", "--launch-through-loading", "--server-ad-priorities", "--ads", "admob=fails"]
# The notice's okay stands by the window (the kit lays its panels out by the window), not by the
# room: where it stands on each window of the sheets.
NOTICE_OKAY = "tap 0.5 0.7585"
NOTICE_OKAY_AT = {(576, 768): NOTICE_OKAY, (450, 975): "tap 0.5 0.657"}
SHOTS = [
    ("loading.png", "loading (publisher's flow)"),
    ("notice.png", "privacy notice"),
    ("title.png", "title"),
    ("mode-selection.png", "mode selection"),
    ("facial-soap.png", "soap"),
    ("facial-soap-foam.png", "soap: foam"),
    ("facial-soap-done.png", "soap: done"),
    ("facial-steam.png", "steam"),
    ("facial-steam-cloud.png", "steam: steaming"),
    ("facial-acne.png", "acne"),
    ("facial-acne-done.png", "acne: done"),
    ("facial-mask-brush.png", "face mask: brush"),
    ("facial-mask-on.png", "face mask: on"),
    ("facial-mask-done.png", "face mask: done"),
    ("makeup-grid.png", "make-up: grid"),
    ("full-chain-01-made-up.png", "make-up: done"),
    ("dressup-grid.png", "dress-up: grid"),
    ("full-chain-03-dressed.png", "dress-up: done"),
    ("full-chain-05-end-framed.png", "end: photograph"),
]


# The face mask's shelves stand on the floor of the room the window shows: touches on them keep
# their distance from the window's bottom edge.
FLOOR_TOUCHES = {"tap 0.5 0.866", "down 0.5000 0.7959", "down 0.5000 0.8926"}


def floor_y(y, width, height):
    """A fraction of a 3:4 window's height as the same height above a taller window's floor."""
    return 1 - (1 - y) * 1024 * (width / 768.0) / height


def top_y(y, width, height):
    """A fraction of a 3:4 window's height as the same depth below a taller window's top: the item
    grid hangs from the window's top edge."""
    return y * width * 1024 / 768.0 / height


def room_y(y, width, height):
    """A fraction of a 3:4 window's height as the same place in the room of a taller window."""
    shown = width * 1024 / 768.0
    return ((height - shown) / 2 + y * shown) / height


def fitted_room(width, height, banner_position):
    """Where a scene's room stands (left, top, width, height, in pixels from the window's top-left)
    when the icon banner's strip, a tenth of the window high, would lie over the background: the
    room fitted into the window less the strip, its height a multiple of four, centred; None on a
    window whose room carries on under the strip."""
    room_w = min(width, height * 768 / 1024.0)
    room_h = room_w * 1024 / 768.0
    strip = height / 10.0
    if (height - room_h) / 2 >= strip - 0.5:
        return None
    free_top, free_bottom = (
        (math.ceil(strip), height) if banner_position == 1 else (0, math.floor(height - strip))
    )
    fitted_h = 4 * math.floor(min(room_h, free_bottom - free_top, width * 1024 / 768.0) / 4)
    fitted_w = fitted_h * 768 / 1024.0
    left = round((width - fitted_w) / 2)
    # The game centres it from below (its y axis points up).
    bottom_up = (height - free_bottom) + math.floor((free_bottom - free_top - fitted_h) / 2)
    return left, height - bottom_up - fitted_h, fitted_w, fitted_h


def tour(width, height, banner, banner_position=1):
    """The full chain's script with the sheet's shots, its room taps moved for the window."""
    lines = open(TOUR).read().split("\n")
    out = ["wait 1", "shot loading.png", "wait 3"] if banner else []
    category_taps = 0
    shot_after = {1: "makeup-grid.png", 4: "dressup-grid.png"}
    fitted = fitted_room(width, height, banner_position) if banner else None
    past_title = False
    for index, line in enumerate(lines):
        words = line.split()
        if line == NOTICE_OKAY:
            out += ["shot notice.png", NOTICE_OKAY_AT[(width, height)]]
            continue
        if line.startswith("tap 0.75 0.52") and "title.png" not in " ".join(out):
            out.append("shot title.png")
        if words and words[0] in ("tap", "down", "move", "up", "drag"):
            numbers = [float(w) for w in words[1 : 5 if words[0] == "drag" else 3]]
            move = floor_y if line in FLOOR_TOUCHES else room_y
            if words[0] == "tap" and index > 0 and lines[index - 1].startswith("wait 2.5"):
                move = top_y  # a cell of the grid a category button opened
            if fitted and past_title:
                # Every scene after the title (which carries no banner) stands in the fitted room,
                # its shelves and grids too.
                left, top, room_w, room_h = fitted
                for i in range(0, len(numbers), 2):
                    numbers[i] = (left + numbers[i] * room_w) / width
                    numbers[i + 1] = (top + numbers[i + 1] * room_h) / height
            else:
                # Along the bottom the banner is the shelves' floor.
                lift = 0.1 if move is floor_y and banner and banner_position != 1 else 0
                for i in range(1, len(numbers), 2):
                    numbers[i] = move(numbers[i], width, height) - lift
            if line.startswith("tap 0.75 0.52"):
                past_title = True
            line = " ".join([words[0]] + ["%.4f" % n for n in numbers] + words[len(numbers) + 1 :])
        out.append(line)
        if lines[index].startswith("wait 2.2") and "mode-selection.png" not in " ".join(out):
            out.append("shot mode-selection.png")
        if words[:1] == ["tap"] and words[2:3] == ["0.93"]:
            category_taps += 1
        if lines[index].startswith("wait 2.5") and category_taps in shot_after:
            out.append("shot " + shot_after.pop(category_taps))
    return "\n".join(out) + "\n"


def run(velora, width, height, banner, work, banner_position=1):
    shots = os.path.join(work, "%dx%d%s" % (width, height, "-banner" if banner else ""))
    os.makedirs(shots)
    script = os.path.join(shots, "tour.script")
    with open(script, "w") as out:
        out.write(tour(width, height, banner, banner_position))
    command = [velora, "--headless", "--size", "%dx%d" % (width, height), "--script", script]
    command += ["--shots-dir", shots, "--data-dir", os.path.join(shots, "data")]
    command += ["--gallery-dir", os.path.join(shots, "gallery")] + (BANNER if banner else [])
    command += ["--banner-position", str(banner_position)]
    environment = dict(os.environ, VELORA_LOOPBACK_ONLY="1")
    return shots, subprocess.Popen(
        command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
    )


def sheet(shots, width, height, out):
    tile_w = 240
    tile_h = int(tile_w * height / width)
    command = ["montage", "-font", FONT, "-pointsize", "12", "-background", "#D9CCE0"]
    for name, label in SHOTS:
        path = os.path.join(shots, name)
        if os.path.exists(path):
            command += ["-label", label, path]
    command += ["-tile", "7x", "-geometry", "%dx%d+6+6" % (tile_w, tile_h), "-depth", "8", "-strip", out]
    subprocess.run(command, check=True)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Contact sheets of every scene into assets/preview/.")
    parser.add_argument("--velora", default=os.path.join(ROOT, "build", "release", "bin", "velora"))
    options = parser.parse_args(argv)
    with tempfile.TemporaryDirectory(prefix="velora-scenes-") as work:
        runs = []
        for width, height in ((576, 768), (450, 975)):
            for banner in (False, True):
                shots, process = run(options.velora, width, height, banner, work)
                runs.append((shots, process, width, height, banner))
        failed = 0
        for shots, process, width, height, banner in runs:
            if process.wait() != 0:
                print("the tour failed at %dx%d%s" % (width, height, " with the banner" if banner else ""))
                failed += 1
                continue
            name = "scenes_%dx%d%s.png" % (width, height, "_banner" if banner else "")
            sheet(shots, width, height, os.path.join(OUT, name))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
