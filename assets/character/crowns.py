"""Ten crowns and tiaras; each sits on top of the girl's head in the same rectangle."""

import math

from character.jewels import bead, daisy, darker, gem, lighter, pearl, star
from lib import girl, palette as p
from lib.girl import CX
from lib.svg import circle, document, ellipse, heart_path, linear, path, pts, sparkle

BAND_Y = 362  # lowest point of the band, at the middle of the head
HALF = 96  # half width of the band


def band_y(x):
    """The band curves down towards the middle, as it sits round the head."""
    t = (x - CX) / float(HALF)
    return BAND_Y - 16 * t * t


def metal_defs(ident, colour):
    light, dark = lighter(colour, 0.55), darker(colour, 0.22)
    return linear(ident, [(0, light), (0.45, colour), (1, dark)], 0, 0, 0, 1)


def peaks_path(peaks, thickness=22):
    """A crown outline: the band (thickness high) and, above it, one peak per (x, height) pair."""
    left, right = CX - HALF, CX + HALF
    d = "M%s " % pts([(left, band_y(left))])
    d += "Q%s %s " % (pts([(CX, BAND_Y + 16)]), pts([(right, band_y(right))]))
    d += "L%s " % pts([(right, band_y(right) - thickness)])
    xs = [left] + [x for x, _ in peaks] + [right]
    heights = [0] + [h for _, h in peaks] + [0]
    points = []
    for index in range(len(xs) - 1, 0, -1):
        x_a, x_b = xs[index], xs[index - 1]
        top_a = band_y(x_a) - thickness - heights[index]
        valley_x = (x_a + x_b) / 2
        valley_y = band_y(valley_x) - thickness - 4
        points.append((x_a, top_a, valley_x, valley_y))
    for x_a, top_a, valley_x, valley_y in points:
        if top_a < band_y(x_a) - thickness - 1:
            d += "L%s " % pts([(x_a, top_a)])
        d += "Q%s %s " % (
            pts([((x_a + valley_x) / 2 + 2, (top_a + valley_y) / 2 + 10)]),
            pts([(valley_x, valley_y)]),
        )
    d += "L%s Z" % pts([(left, band_y(left) - thickness)])
    return d


def band_line(thickness=22):
    left, right = CX - HALF + 4, CX + HALF - 4
    y = lambda x: band_y(x) - thickness
    return "M%s Q%s %s" % (
        pts([(left, y(left))]),
        pts([(CX, BAND_Y + 16 - thickness)]),
        pts([(right, y(right))]),
    )


def band_gems(colour, count=5, r=6, shape="round"):
    out = ""
    for i in range(count):
        x = CX - HALF * 0.72 + i * (HALF * 1.44) / (count - 1)
        out += gem(x, band_y(x) - 11, r, colour, shape, 2.5)
    return out


def shine(d):
    return path(d, "none", 'stroke="%s" stroke-width="4" opacity="0.7"' % p.WHITE, outline=False)


def tiara(metal, peaks, centre, gems, extra=""):
    """A metal tiara with peaks, a centre piece, gems on the band and tips."""
    defs = metal_defs("metal", metal)
    outline = peaks_path(peaks)
    body = path(outline, "url(#metal)") + path(band_line(), "none", width=3)
    body += band_gems(*gems)
    body += centre + extra
    body += sparkle(CX + 80, 262, 10) + sparkle(CX - 84, 292, 7)
    return defs, body


def crown_gold_heart():
    peaks = [(CX - 64, 22), (CX - 32, 40), (CX, 62), (CX + 32, 40), (CX + 64, 22)]
    tips = "".join(bead(x, band_y(x) - 22 - h - 4, 6, "#FF8FB8") for x, h in peaks if h < 60)
    return tiara(p.GOLD, peaks, gem(CX, BAND_Y - 84, 20, "#FF4F8B", "heart") + tips, ("#FF8FB8", 5, 5))


def crown_silver_blue():
    peaks = [(CX - 70, 18), (CX - 36, 34), (CX, 56), (CX + 36, 34), (CX + 70, 18)]
    swirls = ""
    for side in (-1, 1):
        swirls += path(
            "M%s C%s"
            % (
                pts([(CX + side * 12, BAND_Y - 40)]),
                pts(
                    [
                        (CX + side * 30, BAND_Y - 64),
                        (CX + side * 56, BAND_Y - 52),
                        (CX + side * 52, BAND_Y - 34),
                    ]
                ),
            ),
            "none",
            'stroke="%s" stroke-width="5"' % lighter(p.SILVER_DARK, 0.2),
            outline=False,
        )
    centre = gem(CX, BAND_Y - 72, 16, "#4FA3F0", "drop") + swirls
    tips = "".join(
        circle(x, band_y(x) - 22 - h, 5, "#8FD0FF", 'stroke="%s" stroke-width="2.5"' % p.OUTLINE)
        for x, h in peaks
        if h < 50
    )
    return tiara(p.SILVER, peaks, centre + tips, ("#6FB3EC", 5, 5))


def crown_princess():
    peaks = [(CX - 72, 50), (CX - 36, 70), (CX, 90), (CX + 36, 70), (CX + 72, 50)]
    balls = "".join(pearl(x, band_y(x) - 22 - h, 7) for x, h in peaks)
    centre = (
        gem(CX, BAND_Y - 62, 14, "#E8384F", "diamond")
        + gem(CX - 40, BAND_Y - 52, 9, "#5CD1B0")
        + gem(CX + 40, BAND_Y - 52, 9, "#5CD1B0")
    )
    return tiara(p.GOLD, peaks, centre + balls, ("#E8384F", 5, 5.5))


def crown_flowers():
    defs = linear("leaf", [(0, "#B8F0C8"), (1, "#5FC28A")], 0, 0, 0, 1)
    body = ""
    colours = ("#FFB3CF", p.WHITE, "#FFC9A8", "#D7B8FA", p.WHITE, "#FFB3CF", "#FFC9A8")
    xs = [CX - 90 + i * 30 for i in range(7)]
    for i, x in enumerate(xs):
        y = band_y(x) - 16
        for side in (-1, 1):
            body += ellipse(
                x + side * 14,
                y + 10,
                13,
                6,
                "url(#leaf)",
                'stroke="%s" stroke-width="2.5" transform="rotate(%d %s %s)"'
                % (p.OUTLINE, side * 30, x + side * 14, y + 10),
            )
    for i, x in enumerate(xs):
        y = band_y(x) - 20 - (10 if i == 3 else 0)
        body += daisy(x, y, 22 if i == 3 else 17, colours[i], p.GOLD, 6 if i % 2 else 5)
    body += sparkle(CX + 84, 282, 9) + sparkle(CX - 70, 300, 7)
    return defs, body


def crown_stars():
    peaks = [(CX - 60, 26), (CX, 54), (CX + 60, 26)]
    centre = (
        star(CX, BAND_Y - 82, 28, p.GOLD_LIGHT)
        + star(CX - 60, BAND_Y - 58, 13, p.GOLD_LIGHT)
        + star(CX + 60, BAND_Y - 58, 13, p.GOLD_LIGHT)
    )
    return tiara(p.GOLD, peaks, centre, ("#C9A7F5", 5, 5))


def crown_pink_crystal():
    peaks = [(CX - 66, 26), (CX - 33, 44), (CX, 68), (CX + 33, 44), (CX + 66, 26)]
    crystals = "".join(
        gem(x, band_y(x) - 22 - h + 12, 9 if h < 60 else 14, "#FF8FC8", "diamond", 2.5) for x, h in peaks
    )
    return tiara("#F7B3CF", peaks, crystals, (p.WHITE, 5, 4.5))


def crown_rainbow():
    colours = ("#FF7F9E", "#FFB36B", "#F7D94C", "#8FE0A0", "#7FC4FF", "#B79BF5")
    defs = metal_defs("metal", p.GOLD)
    body = ""
    xs = [CX - 80 + i * 32 for i in range(6)]
    for i, x in enumerate(xs):
        height = (40, 58, 72, 72, 58, 40)[i]
        base = band_y(x) - 16
        d = "M%s Q%s %s Q%s %s Z" % (
            pts([(x - 17, base)]),
            pts([(x - 14, base - height * 0.7)]),
            pts([(x, base - height)]),
            pts([(x + 14, base - height * 0.7)]),
            pts([(x + 17, base)]),
        )
        body += path(d, colours[i]) + ellipse(x - 5, base - height * 0.55, 3.5, 9, p.WHITE, 'opacity="0.6"')
        body += circle(x, base - height - 2, 5, p.WHITE, 'stroke="%s" stroke-width="2.5"' % p.OUTLINE)
    band = "M%s Q%s %s L%s Q%s %s Z" % (
        pts([(CX - HALF, band_y(CX - HALF))]),
        pts([(CX, BAND_Y + 16)]),
        pts([(CX + HALF, band_y(CX + HALF))]),
        pts([(CX + HALF, band_y(CX + HALF) - 20)]),
        pts([(CX, BAND_Y - 4)]),
        pts([(CX - HALF, band_y(CX - HALF) - 20)]),
    )
    body += path(band, "url(#metal)") + band_gems(p.WHITE, 6, 4.5)
    body += sparkle(CX + 96, 266, 10) + sparkle(CX - 96, 280, 7)
    return defs, body


def crown_butterfly():
    peaks = [(CX - 60, 20), (CX + 60, 20)]
    wings = ""
    x, y = CX, BAND_Y - 60
    for side in (-1, 1):
        wings += path(
            "M%s C%s Z"
            % (
                pts([(x, y)]),
                pts([(x + side * 22, y - 48), (x + side * 62, y - 30), (x + side * 44, y + 2)]),
            ),
            "#C59BF7",
        )
        wings += path(
            "M%s C%s Z"
            % (
                pts([(x, y + 4)]),
                pts([(x + side * 40, y + 10), (x + side * 40, y + 40), (x + side * 12, y + 34)]),
            ),
            "#F5A8D8",
        )
        wings += circle(x + side * 30, y - 20, 7, p.WHITE, 'opacity="0.8"')
        wings += circle(x + side * 22, y + 20, 4.5, p.WHITE, 'opacity="0.8"')
        wings += path(
            "M%s Q%s %s"
            % (pts([(x + side * 2, y - 22)]), pts([(x + side * 8, y - 44)]), pts([(x + side * 18, y - 48)])),
            "none",
            width=3,
        )
    body_ = ellipse(x, y + 6, 6, 24, p.OUTLINE)
    return tiara(p.SILVER, peaks, wings + body_, ("#C59BF7", 5, 5))


def crown_ice():
    peaks = [(CX - 66, 30), (CX - 33, 48), (CX, 72), (CX + 33, 48), (CX + 66, 30)]
    flakes = ""
    for x, size in ((CX, 26), (CX - 50, 12), (CX + 50, 12)):
        y = BAND_Y - 60 if x == CX else BAND_Y - 46
        for angle in (0, 60, 120):
            flakes += path(
                "M%s L%s"
                % (
                    pts(
                        [(x - size * math.cos(math.radians(angle)), y - size * math.sin(math.radians(angle)))]
                    ),
                    pts(
                        [(x + size * math.cos(math.radians(angle)), y + size * math.sin(math.radians(angle)))]
                    ),
                ),
                "none",
                'stroke="%s" stroke-width="%s"' % (p.WHITE, 5 if size > 20 else 3.5),
                outline=False,
            )
        flakes += circle(x, y, size * 0.22, "#8FD0FF", 'stroke="%s" stroke-width="2"' % p.OUTLINE)
    return tiara("#BFE3FF", peaks, flakes, (p.WHITE, 5, 4.5, "diamond"))


def crown_hearts():
    peaks = [(CX - 64, 34), (CX, 56), (CX + 64, 34)]
    hearts = "".join(
        gem(x, band_y(x) - 22 - h + 4, 11 if x != CX else 17, "#FF6FA0", "heart", 2.5) for x, h in peaks
    )
    pearls = "".join(pearl(x, band_y(x) - 30, 5) for x in (CX - 32, CX + 32))
    return tiara("#F2B8A0", peaks, hearts + pearls, ("#FFD1E0", 5, 4.5))


CROWNS = {
    1: crown_gold_heart,
    2: crown_silver_blue,
    3: crown_princess,
    4: crown_flowers,
    5: crown_stars,
    6: crown_pink_crystal,
    7: crown_rainbow,
    8: crown_butterfly,
    9: crown_ice,
    10: crown_hearts,
}


SCALE = 1.25  # the drawings above are made small and enlarged about the band's middle


def crown(key):
    """A crown, and under its band a soft shadow on the hair: the seat it rests in."""
    defs, body = CROWNS[1 if key == "default" else key]()
    seat = ellipse(CX, BAND_Y + 3, HALF * SCALE + 6, 11, p.OUTLINE, 'opacity="0.2" filter="url(#crownseat)"')
    defs += '<filter id="crownseat" x="-20%" y="-100%" width="140%" height="300%"><feGaussianBlur stdDeviation="4"/></filter>'
    return defs, seat + '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
        CX,
        BAND_Y,
        SCALE,
        -CX,
        -BAND_Y,
        body,
    )


def thumbnail(key):
    defs, body = crown(key)
    view = (CX - 150, BAND_Y - 226, 300, 300)
    return document(300, 300, body, view, defs)
