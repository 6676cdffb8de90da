"""Fonts copied from Debian font packages, each with its package's copyright file beside it.

fonts/Roboto-Bold.ttf             fonts-roboto (Roboto Bold)
fonts/LiberationSans-Regular.ttf  fonts-liberation2: the bundled sans that the font name "Arial" maps to
CrossPromoX/Vani.ttf              fonts-comfortaa (Comfortaa Bold, unmodified, under the name the kit asks for)
"""

import os

FONTS = [
    (
        "fonts/Roboto-Bold.ttf",
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
        "fonts/Roboto-Bold.LICENSE.txt",
        "/usr/share/doc/fonts-roboto-unhinted/copyright",
    ),
    (
        "fonts/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "fonts/LiberationSans-Regular.LICENSE.txt",
        "/usr/share/doc/fonts-liberation2/copyright",
    ),
    (
        "CrossPromoX/Vani.ttf",
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "CrossPromoX/Vani.LICENSE.txt",
        "/usr/share/doc/fonts-comfortaa/copyright",
    ),
]

VANI_NOTE = (
    "Vani.ttf is Comfortaa Bold by Johan Aakerlund, unmodified, copied from Debian's\n"
    "fonts-comfortaa package under the file name the game asks for. Its licence follows.\n\n"
)


def build(ctx):
    for target, source, licence_target, licence_source in FONTS:
        if not os.path.exists(source):
            raise FileNotFoundError("%s is missing: run tools/deps.sh art" % source)
        ctx.copy(target, source)
        with open(licence_source, encoding="utf-8") as licence:
            text = licence.read()
        ctx.text(licence_target, (VANI_NOTE if target.endswith("Vani.ttf") else "") + text)
