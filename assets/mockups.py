#!/usr/bin/env python3
"""Composes mock-ups of the menus, the gameplay scenes and the kit's panels from Images/.

    python3 assets/mockups.py [OUTPUT_DIR]

Each mock-up puts the pictures where the scenes place them (positions in the scene's own
coordinates, origin bottom left, centre anchors), so the layout can be judged on one picture.
Written with ImageMagick's convert into assets/preview/ unless another folder is given.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

ASSETS = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(os.path.dirname(ASSETS), "Images")


def size(name):
    with open(os.path.join(IMAGES, name), "rb") as source:
        return struct.unpack(">II", source.read(24)[16:24])


class Mockup:
    """A canvas in game coordinates (y up) onto which pictures are stamped by their centres."""

    _labels = 0

    def __init__(self, width, height, background=None, color="#808080"):
        self.width, self.height = width, height
        self.args = ["-size", "%dx%d" % (width, height), "xc:%s" % color]
        if background:
            self.place(background, width / 2, height / 2)

    def place(self, name, x, y, scale=1.0, rotate=0.0, anchor=(0.5, 0.5), opacity=1.0, scale_y=None):
        w, h = size(name)
        sw, sh = w * scale, h * (scale if scale_y is None else scale_y)
        left = x - anchor[0] * sw
        top = self.height - (y + (1 - anchor[1]) * sh)
        item = ["(", os.path.join(IMAGES, name), "-resize", "%dx%d!" % (max(1, round(sw)), max(1, round(sh)))]
        if rotate:
            # rotate about the centre and keep the centre where it was
            item += ["-background", "none", "-rotate", str(rotate)]
            rw, rh = self._rotated(sw, sh, rotate)
            left -= (rw - sw) / 2
            top -= (rh - sh) / 2
        if opacity < 1:
            item += ["-alpha", "on", "-channel", "A", "-evaluate", "multiply", str(opacity), "+channel"]
        item += [")", "-geometry", "%+d%+d" % (round(left), round(top)), "-composite"]
        self.args += item
        return self

    @staticmethod
    def _rotated(w, h, degrees):
        import math

        a = math.radians(degrees)
        return (abs(w * math.cos(a)) + abs(h * math.sin(a)), abs(w * math.sin(a)) + abs(h * math.cos(a)))

    def text(self, words, x, y, points, color="black", font="fonts/Roboto-Bold.ttf"):
        """Writes a label centred on (x, y), rendered first to a picture of its own."""
        Mockup._labels += 1
        target = os.path.join(
            tempfile.gettempdir(), "velora-mockup-label-%d-%d.png" % (os.getpid(), Mockup._labels)
        )
        subprocess.run(
            [
                "convert",
                "-background",
                "none",
                "-font",
                os.path.join(IMAGES, font),
                "-pointsize",
                str(points),
                "-fill",
                color,
                "label:" + words,
                target,
            ],
            check=True,
        )
        return self.place(target, x, y)

    def shade(self, opacity):
        self.args += [
            "(",
            "-size",
            "%dx%d" % (self.width, self.height),
            "xc:black",
            "-alpha",
            "set",
            "-channel",
            "A",
            "-evaluate",
            "set",
            "%d%%" % round(opacity * 100),
            "+channel",
            ")",
            "-composite",
        ]
        return self

    def write(self, target):
        subprocess.run(["convert"] + self.args + ["-flatten", target], check=True)
        # mock-ups are for looking at: a 256-colour palette keeps them small in the repository
        if shutil.which("pngquant"):
            subprocess.run(
                ["pngquant", "--force", "--skip-if-larger", "--output", target, "256", target], check=False
            )


W, H = 768, 1024


def main_menu():
    m = Mockup(W, H, "0_MainMenuScene/background.png")
    tw, _ = size("0_MainMenuScene/tittle.png")
    m.place("0_MainMenuScene/tittle.png", 0.45 * W, H - 0.5 * tw)
    m.place("0_MainMenuScene/play.png", 0.75 * W, 0.485 * H, 0.7, 8)
    m.place("0_MainMenuScene/more_fun.png", 0.73 * W, 0.15 * H, 1.05)
    m.place("0_MainMenuScene/feedback.png", 0.8 * W, 0.86 * H, 1.0, -7)
    pw, ph = size("0_MainMenuScene/play.png")
    m.place(
        "5_Endscreen/camera_splash_animation.png",
        0.75 * W + (0.6 - 0.5) * pw * 0.7,
        0.485 * H + (0.9 - 0.5) * ph * 0.7,
        0.7,
    )
    return m


def mode_selection():
    m = Mockup(W, H, "1_ModeSelectionScene/background_mode.png")
    m.place("1_ModeSelectionScene/mode_1.png", 0.45 * W, 0.75 * H, 0.87)
    m.place("1_ModeSelectionScene/mode_2.png", 0.65 * W, 0.465 * H, 0.87)
    m.place("1_ModeSelectionScene/mode_3.png", 0.45 * W, 0.16 * H, 1.0)
    for x, y in ((0.6, 0.9), (0.8, 0.6), (0.6, 0.3)):
        m.place("5_Endscreen/camera_splash_animation.png", x * W, y * H, 0.7)
    return m


def nav_buttons(m, scale=0.7, back_y=0.18):
    nw, _ = size("Common/next_default.png")
    bw, _ = size("Common/back_default.png")
    m.place("Common/back_default.png", 1.55 * bw, back_y * H, scale)
    return nw


def character(m):
    body = "Character/character.png"
    if os.path.exists(os.path.join(IMAGES, body)):
        bw, bh = size(body)
        # the layer sits at (0.5 W, 0.2 H) and the body at (0, 0.22 h) in it
        m.place(body, 0.5 * W, 0.2 * H + 0.22 * bh)
        m.place(
            "Character/eyes_default.png",
            0.5 * W + (0.505 - 0.5) * bw,
            0.2 * H + 0.22 * bh + (0.62 - 0.5) * bh,
        ) if os.path.exists(os.path.join(IMAGES, "Character/eyes_default.png")) else None
        return bw, bh
    return None


def soap_scene():
    m = Mockup(W, H, "2_FacialMode/background_Facial.png")
    character(m)
    m.place("5_Endscreen/home.png", 0.8 * W, 0.8 * H)
    fw, fh = (
        size("2_FacialMode/1_SoapScene/progress_bar.png")
        if os.path.exists(os.path.join(IMAGES, "2_FacialMode/1_SoapScene/progress_bar.png"))
        else (60, 300)
    )
    if os.path.exists(os.path.join(IMAGES, "2_FacialMode/1_SoapScene/progress_bar.png")):
        m.place("2_FacialMode/1_SoapScene/progress_bar.png", fw, 0.75 * H)
    nav_buttons(m)
    nw, _ = size("Common/next_default.png")
    m.place("Common/next_default.png", W - 1.5 * nw, 0.18 * H, 0.7)
    return m


def gameplay(category_buttons, table_up):
    m = Mockup(W, H, "Common/background_gameplay.png")
    character(m)
    m.place("5_Endscreen/home.png", 0.8 * W, 0.77 * H)
    m.place("Common/next_default_1.png", 0.8 * W, 0.85 * H, 0.7 * 0.75)
    bw, _ = size("Common/back_default.png")
    m.place("Common/back_default.png", 1.55 * bw, 0.85 * H, 0.7)
    tw, th = size("Common/table.png")
    if table_up:
        base = 0.5 * th
        m.place("Common/table.png", 0.5 * W, base)
        bottom = base - th / 2
        for name, fx, angle in zip(category_buttons, (0.28, 0.48, 0.68), (10, -10, 10)):
            _, h = size(name)
            m.place(name, (fx - 0.5) * tw + 0.5 * W, bottom + 0.5 * h, 1.0, angle * 0.5)
        cw, ch = size("Common/cross_1.png")
        m.place("Common/cross_1.png", (0.845 - 0.5) * tw + 0.5 * W, bottom + 1.5 * ch, 1.4)
    else:
        m.place("Common/flower.png", 0.8 * W, 0.25 * H, 1.0, 6)
    return m


def grid_popup(kind_folder=None, scale=0.7):
    m = gameplay(
        ("Common/button_blushon.png", "Common/button_eyeshade.png", "Common/button_lipstick.png"), True
    )
    gw, gh = size("Common/grid_background.png")
    gx, gy = 0.5 * W, H - 0.7 * gh
    m.place("Common/grid_background.png", gx, gy)
    left, bottom = gx - gw / 2, gy - gh / 2
    m.place("Common/cross.png", left + 0.98 * gw, bottom + 0.98 * gh)
    cw, ch = size("Common/grid_view_item_background.png")
    pitch_y = int(0.9 * ch + 0.01 * ch)
    top = int(1.85 * gh - 190)
    view_top = bottom + 80 + 0.85 * gh
    offset = view_top - 1.85 * gh  # the content scrolled to its top
    items = []
    if kind_folder and os.path.isdir(os.path.join(IMAGES, kind_folder)):
        items = sorted(
            os.listdir(os.path.join(IMAGES, kind_folder)), key=lambda n: int(n.split("_")[-1][:-4])
        )
    for i in range(min(12, max(len(items), 9))):
        cx = left + 60 + cw * (i % 3) + cw // 2
        cy = bottom + 80 + offset + top - pitch_y * (i // 3) + pitch_y // 2
        if cy - ch / 2 < bottom + 80:
            break
        m.place("Common/grid_view_item_background.png", cx, cy)
        if i < len(items):
            m.place(os.path.join(kind_folder, items[i]), cx, cy, scale)
    return m


def end_scene():
    m = Mockup(W, H, "5_Endscreen/bg.png")
    character(m)
    fw, fh = size("5_Endscreen/frame.png")
    fx, fy, s = 0.5 * W, H / 2.27, 1.05
    m.place("5_Endscreen/frame.png", fx, fy, s)
    left, bottom = fx - fw * s / 2, fy - fh * s / 2
    m.place("5_Endscreen/home.png", left + 0.25 * W * s, bottom + 0.85 * H * s, s)
    m.place("5_Endscreen/camera.png", left + 0.7 * W * s, bottom + 0.12 * H * s, s, -10)
    return m


def house_interstitial():
    m = main_menu().shade(140 / 255.0)
    iw, ih = size("KiwoHouseAds/Kiwo_House_Interstitial_Portrait.png")
    m.place("KiwoHouseAds/Kiwo_House_Interstitial_Portrait.png", 0.5 * W, 0.5 * H, 1.0, scale_y=0.8)
    cw, chh = size("KiwoHouseAds/Kiwo_House_interstitial_close.png")
    bw, bh = size("KiwoHouseAds/Googleplay.png")
    left, bottom = 0.5 * W - iw / 2, 0.5 * H - ih * 0.4
    m.place(
        "KiwoHouseAds/Kiwo_House_interstitial_close.png",
        left + iw - 0.6 * cw,
        bottom + (ih - 0.6 * chh) * 0.8,
        1.0,
        scale_y=0.8,
    )
    m.place("KiwoHouseAds/Googleplay.png", left + 1.85 * bw, bottom + 0.32 * ih * 0.8, 1.0, scale_y=0.8)
    return m


def parental_gate():
    m = main_menu().shade(0.2)
    bw, bh = size("KiwoParentalControls/pgx_background.png")
    cx, cy = 0.5 * W, 0.5 * H
    m.place("KiwoParentalControls/pgx_background.png", cx, cy)
    left, bottom = cx - bw / 2, cy - bh / 2
    iw, ih = size("Icon@2x.png")
    m.place("Icon@2x.png", left + 0.6 * iw, bottom + 0.9 * bh, 0.65)
    kw, kh = size("KiwoParentalControls/pgx_keypad_base.png")
    base_left, base_bottom = cx - kw / 2, bottom
    m.place("KiwoParentalControls/pgx_keypad_base.png", cx, bottom + kh / 2)
    keyw, keyh = size("KiwoParentalControls/pgx_btn_default.png")
    keys = [("0", 0.5 * kw, 0.8 * keyh)]
    column, row = 0, 3
    for n in range(1, 10):
        keys.append((str(n), 0.9 * keyw + 1.225 * keyw * column, 0.75 * keyh + 1.3 * keyh * row))
        if n % 3:
            column += 1
        else:
            column, row = 0, row - 1
    for text, x, y in keys:
        m.place(
            "KiwoParentalControls/pgx_btn_%s.png" % ("pressed" if text == "5" else "default"),
            base_left + x,
            base_bottom + y,
        )
        m.text(text, base_left + x, base_bottom + y, 35, "white")
    for text, x, points in (("Cancel", 0.9 * keyw, 18), ("Done", kw - 0.91 * keyw, 25)):
        m.place("KiwoParentalControls/pgx_btn_default.png", base_left + x, base_bottom + 0.8 * keyh)
        m.text(text, base_left + x, base_bottom + 0.8 * keyh, points, "white")
    m.text("37 + 25 =", left + 0.3 * bw, bottom + 0.62 * bh, 50, "red")
    m.place("KiwoParentalControls/pgx_edit_box.png", left + 0.7 * bw, bottom + 0.62 * bh)
    m.text("62", left + 0.7 * bw, bottom + 0.62 * bh, 35, "black")
    m.text("Verification Successful!", left + 0.5 * bw, bottom + 0.74 * bh, 35, "lime")
    return m


def privacy_notice():
    m = main_menu()
    bw, bh = size("KiwoParentalControls/ppx_background.png")
    cx, cy = 0.5 * W, 0.5 * H
    m.place("KiwoParentalControls/ppx_background.png", cx, cy)
    left, bottom = cx - bw / 2, cy - bh / 2
    hw, hh = size("KiwoParentalControls/ppx_header.png")
    m.place("KiwoParentalControls/ppx_header.png", cx, bottom + bh - hh / 2)
    iw, _ = size("Icon@2x.png")
    m.place("Icon@2x.png", cx - hw / 2 + 0.9 * iw, bottom + bh - hh / 2)
    ow, oh = size("KiwoParentalControls/ppx_accept.png")
    m.place("KiwoParentalControls/ppx_accept.png", cx, bottom + 0.5 * oh + 10)
    m.text(
        "Privacy Policy", left + 0.6 * 140, bottom + 0.8 * 24, 20, "blue", "fonts/LiberationSans-Regular.ttf"
    )
    lines = [
        "PRIVACY POLICY:",
        "As a designer of kids games, we understand how",
        "important privacy is in this modern, digital world.",
        "",
        "ADVERTISEMENT:",
        "This app contains advertisements which may take",
        "you outside of our app.",
    ]
    for i, line in enumerate(lines):
        if line:
            m.text(
                line,
                left + 0.1 * ow + 0.47 * bw,
                bottom + 1.9 * oh + 0.4 * bh - 16 - i * 24,
                20,
                "black",
                "fonts/LiberationSans-Regular.ttf",
            )
    m.place("KiwoParentalControls/ppx_showBtn.png", 100, 0.05 * H, 0.7)
    return m


def promo_scene(name, portrait=True):
    w, h = (W, H) if portrait else (H, W)
    m = Mockup(w, h, name)
    pw, ph = 0.6 * w, 0.2 * h
    px, py = 0.2 * w, 0.535 * h
    m.place("Icon-144.png", px + 0.2 * pw, py + 0.5 * ph)
    m.text(
        "Velora", px + 0.425 * pw + 0.25 * pw, py + 0.185 * ph + 0.6 * ph, 28, "black", "CrossPromoX/Vani.ttf"
    )
    m.place("CrossPromoX/cpx_scene_play_button.png", px + 0.68 * pw, py + 0.25 * ph)
    sx, sy, sh = 0.2 * w, 0.225 * h, 0.18 * h
    x = 0.05 * w
    names = ["Puddle Pals", "Moonberry Bakery", "Pip's Pet Spa", "Starlit Ballet", "Sunny Seaside"]
    for abbreviation, label in zip(("PP", "MB", "PPS", "SB", "SS"), names):
        iw, ih = size("CrossPromoX/Icon-%s.png" % abbreviation)
        if x + iw > 0.6 * w:
            break
        m.place("CrossPromoX/Icon-%s.png" % abbreviation, sx + x, sy + 0.35 * sh, anchor=(0, 0))
        m.text(label, sx + x + iw / 2, sy + 0.35 * sh - 12, 12, "black", "fonts/LiberationSans-Regular.ttf")
        x += 1.4 * iw
    return m


def loading_scene():
    m = Mockup(W, H, "CrossPromoX/splash-kiwoapps-portrait.png")
    m.place("CrossPromoX/loading_circle.png", 0.5 * W, 0.225 * H, 0.45, 30)
    return m


def banner_scene():
    m = gameplay((), False)
    bh = 0.1 * H
    m.args += [
        "(",
        "-size",
        "%dx%d" % (W, round(bh)),
        "xc:black",
        ")",
        "-geometry",
        "+0+%d" % round(H - bh),
        "-composite",
    ]
    for i, abbreviation in enumerate(("PP", "MB", "PPS", "SB")):
        m.place("CrossPromoX/Icon-%s.png" % abbreviation, (0.1 + 0.22 * i) * W, 0.1 * bh, anchor=(0, 0))
    m.place("KiwoHouseAds/Kiwo_House_Banner_Portrait.png", 0.5 * W, H - 50)
    return m


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(ASSETS, "preview")
    os.makedirs(out, exist_ok=True)
    mockups = {
        "mockup-main-menu.png": main_menu,
        "mockup-mode-selection.png": mode_selection,
        "mockup-soap-scene.png": soap_scene,
        "mockup-makeup-table.png": lambda: gameplay(
            ("Common/button_blushon.png", "Common/button_eyeshade.png", "Common/button_lipstick.png"), True
        ),
        "mockup-dressup-flower.png": lambda: gameplay((), False),
        "mockup-grid.png": lambda: grid_popup("3_MakeupMode/Makeup_Grid/Lipstick"),
        "mockup-end-scene.png": end_scene,
        "mockup-house-interstitial.png": house_interstitial,
        "mockup-parental-gate.png": parental_gate,
        "mockup-privacy-notice.png": privacy_notice,
        "mockup-promo-scene.png": lambda: promo_scene("CrossPromoX/cpx_scene_kiwo_portrait.png"),
        "mockup-promo-scene-landscape.png": lambda: promo_scene(
            "CrossPromoX/cpx_scene_lumzo_landscape.png", False
        ),
        "mockup-loading.png": loading_scene,
        "mockup-banners.png": banner_scene,
    }
    for name, make in mockups.items():
        make().write(os.path.join(out, name))
    print("wrote %d mock-ups to %s" % (len(mockups), out))


if __name__ == "__main__":
    main(sys.argv)
