"""Lipsticks, blushes and eye shades: their looks on the girl and their grid thumbnails."""

from character import face
from lib import girl, palette as p
from lib.girl import sy
from lib.svg import blur, circle, document, ellipse, heart_path, linear, path, pts, radial, sparkle, star_points

# (colour, shade, extra) — extra: "glitter", "hearts", "stars", "shine" or None
LIPSTICKS = {
    "default": ("#F2919F", "#DB6F82", None),
    1: ("#E8384F", "#B82238", "shine"),
    2: ("#FF7FB0", "#E0508A", None),
    3: ("#FF7F6B", "#DE5646", None),
    4: ("#C2306E", "#94204F", "shine"),
    5: ("#FFA383", "#E97E60", None),
    6: ("#C58AF0", "#9A5FD0", "glitter"),
    7: ("#F23FA0", "#C21F7A", None),
    8: ("#E98BA4", "#C96482", "glitter"),
    9: ("#D91E48", "#A5122F", "hearts"),
    10: ("#8E4FD6", "#6A32B0", "stars"),
}

BLUSHES = {
    "default": ("#FF9BB5", None),
    1: ("#FF8FB0", None),
    2: ("#FFB08A", None),
    3: ("#FF7F7F", "lines"),
    4: ("#F77FA8", "hearts"),
    5: ("#D7A4F5", "stars"),
    6: ("#FF6F91", "lines"),
    7: ("#FFA98F", "freckles"),
    8: ("#FF5FA2", "hearts"),
    9: ("#FFC07A", "glitter"),
    10: ("#E66FC0", "stars"),
}

EYESHADES = {
    "default": (("#FFA3C6", "#FFD2E4"), None),
    1: (("#FF8FBF", "#FFD0E4"), None),
    2: (("#B58AF2", "#E0CCFF"), None),
    3: (("#6FB7F5", "#C9E6FF"), None),
    4: (("#5CD1B0", "#C2F2E3"), "glitter"),
    5: (("#F7A85C", "#FFE0A8"), "glitter"),
    6: (("#9B5BD6", "#D2B0F5"), None),
    7: (("#3FC4D0", "#B5EEF2"), "glitter"),
    8: (("#E88BA0", "#F9D3A8"), "glitter"),
    9: (("#FF7FB8", "#8FC8FF"), "rainbow"),
    10: (("#E8B53A", "#FFF0A8"), "stars"),
}


def _glitter(points, colour=p.WHITE, r=2.4):
    return "".join(circle(x, y, r, colour, 'opacity="0.9"') for x, y in points)


# Lips -----------------------------------------------------------------------------------------


def lipstick(key):
    colour, shade, extra = LIPSTICKS[key]
    cx, cy = girl.MOUTH
    decoration = ""
    if extra == "shine":
        decoration = ellipse(cx - 22, cy - 10, 7, 3, p.WHITE, 'opacity="0.7"')
    elif extra == "glitter":
        decoration = _glitter([(cx - 24, cy + 8), (cx - 6, cy + 18), (cx + 20, cy + 10), (cx + 28, cy + 2),
                               (cx - 16, cy - 10), (cx + 14, cy - 12), (cx + 2, cy + 12)], r=1.8)
    elif extra == "hearts":
        decoration = path(heart_path(cx + 20, cy + 12, 10), p.WHITE, 'opacity="0.85"', outline=False)
    elif extra == "stars":
        decoration = sparkle(cx + 20, cy + 12, 7) + sparkle(cx - 22, cy - 9, 5)
    return "", face.lips(colour, shade, extra=decoration)


def lipstick_thumbnail(key):
    colour, shade, extra = LIPSTICKS[key]
    defs = (linear("case", [(0, "#E8A93A"), (0.45, p.GOLD_LIGHT), (1, p.GOLD_DARK)], 0, 0, 1, 0)
            + linear("bullet", [(0, shade), (0.4, colour), (1, shade)], 0, 0, 1, 0))
    body = (
        ellipse(110, 200, 62, 10, p.OUTLINE, 'opacity="0.15"')
        + path("M70 118 L150 118 L146 196 Q110 206 74 196 Z", "url(#case)")
        + path("M76 150 L144 150", "none", width=3)
        + path("M80 86 L140 86 L140 118 L80 118 Z", p.SILVER, )
        + path("M86 86 L86 52 Q110 18 134 40 L134 86 Z", "url(#bullet)")
        + path("M94 80 L94 54 Q102 40 110 38", "none", 'stroke="%s" stroke-width="6" opacity="0.7"'
               % p.WHITE, outline=False)
        + path("M84 128 L84 188", "none", 'stroke="%s" stroke-width="7" opacity="0.6"' % p.WHITE,
               outline=False)
        + sparkle(164, 50, 14) + sparkle(52, 76, 9)
    )
    if extra in ("glitter", "stars"):
        body += _glitter([(104, 62), (120, 70), (112, 52), (126, 56)], r=2.5)
    if extra == "hearts":
        body += path(heart_path(110, 168, 22), colour, "", width=3)
    return document(220, 220, body, defs=defs)


# Blush ----------------------------------------------------------------------------------------


def blush(key):
    colour, extra = BLUSHES[key]
    defs = radial("blushfill", [(0, colour, 0.85), (0.6, colour, 0.55), (1, colour, 0)]) + blur("blushsoft", 3)
    body = ""
    for cx, cy in (girl.CHEEK_L, girl.CHEEK_R):
        body += ellipse(cx, cy, 50, 30, "url(#blushfill)", 'filter="url(#blushsoft)"')
        if extra == "lines":
            for dx in (-16, 0, 16):
                body += path("M%s L%s" % (pts([(cx + dx + 6, cy - 8)]), pts([(cx + dx - 4, cy + 8)])), "none",
                             'stroke="%s" stroke-width="3.5" opacity="0.8"' % _darker(colour), outline=False)
        elif extra == "hearts":
            body += path(heart_path(cx, cy, 26), colour, 'opacity="0.95"', width=2.5)
            body += ellipse(cx - 5, cy - 5, 4, 3, p.WHITE, 'opacity="0.8"')
        elif extra == "stars":
            body += sparkle(cx + 14, cy - 8, 11) + sparkle(cx - 16, cy + 8, 7)
        elif extra == "freckles":
            body += _glitter([(cx - 16, cy - 4), (cx - 4, cy + 6), (cx + 10, cy - 6), (cx + 20, cy + 5),
                              (cx + 2, cy - 12)], "#C98062", 2.6)
        elif extra == "glitter":
            body += _glitter([(cx - 20, cy), (cx - 6, cy - 10), (cx + 8, cy + 8), (cx + 22, cy - 4),
                              (cx, cy + 2)], r=2.2) + sparkle(cx + 12, cy - 12, 8)
    return defs, body


def _darker(colour):
    value = int(colour[1:], 16)
    r, g, b = (value >> 16) & 255, (value >> 8) & 255, value & 255
    return "#%02X%02X%02X" % (int(r * 0.78), int(g * 0.7), int(b * 0.75))


def blush_thumbnail(key):
    colour, extra = BLUSHES[key]
    defs = (linear("lid", [(0, "#FFD6E6"), (1, "#F2A7C7")], 0, 0, 0, 1)
            + radial("pan", [(0, p.WHITE, 0.6), (0.35, colour, 1), (1, _darker(colour), 1)], 0.4, 0.35, 0.7))
    body = (
        ellipse(110, 196, 70, 10, p.OUTLINE, 'opacity="0.15"')
        + ellipse(110, 74, 74, 52, "url(#lid)", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + ellipse(110, 72, 58, 38, "#CFE8FF", 'stroke="%s" stroke-width="3"' % p.OUTLINE)
        + path("M80 60 Q96 48 116 50", "none", 'stroke="%s" stroke-width="6" opacity="0.8"' % p.WHITE,
               outline=False)
        + ellipse(110, 140, 80, 52, "url(#lid)", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + ellipse(110, 136, 62, 38, "url(#pan)", 'stroke="%s" stroke-width="3"' % p.OUTLINE)
    )
    if extra == "hearts":
        body += path(heart_path(110, 136, 30), p.WHITE, 'opacity="0.7"', outline=False)
    elif extra in ("stars", "glitter"):
        body += sparkle(128, 126, 11) + sparkle(92, 146, 7)
    elif extra == "lines":
        for dx in (-18, 0, 18):
            body += path("M%s L%s" % (pts([(110 + dx + 6, 126)]), pts([(110 + dx - 4, 146)])), "none",
                         'stroke="%s" stroke-width="4" opacity="0.7"' % p.WHITE, outline=False)
    elif extra == "freckles":
        body += _glitter([(96, 132), (110, 142), (124, 130), (118, 122)], p.WHITE, 3)
    body += sparkle(176, 44, 13) + sparkle(40, 104, 8)
    return document(220, 220, body, defs=defs)


# Eye shade ------------------------------------------------------------------------------------


def _shade_shape(centre, side):
    ex, ey = centre
    return "M%s C%s Q%s %s Z" % (
        pts([(ex - side * 62, ey - 2)]),
        pts([(ex - side * 62, ey - 94), (ex + side * 58, ey - 100), (ex + side * 88, ey - 34)]),
        pts([(ex + side * 80, ey - 8)]), pts([(ex + side * 60, ey + 4)]))


def eyeshade(key):
    (colour, light), extra = EYESHADES[key]
    ey = girl.EYE_L[1]
    if extra == "rainbow":
        fill = linear("shade", [(0, colour, 0.95), (0.5, "#C9A7F5", 0.9), (1, light, 0.85)],
                      girl.EYE_L[0] - 70, 0, girl.EYE_R[0] + 70, 0, user=True)
        paint = "url(#shade)"
    else:
        fill = linear("shade", [(0, light, 0.7), (0.55, colour, 0.92), (1, colour, 0.95)],
                      0, ey - 80, 0, ey - 20, user=True)
        paint = "url(#shade)"
    defs = fill + blur("shadesoft", 2.2)
    body = ""
    for centre, side in ((girl.EYE_L, -1), (girl.EYE_R, 1)):
        body += path(_shade_shape(centre, side), paint, 'filter="url(#shadesoft)"', outline=False)
        ex = centre[0]
        if extra in ("glitter", "rainbow"):
            body += _glitter([(ex - side * 30, ey - 66), (ex, ey - 72), (ex + side * 34, ey - 64),
                              (ex + side * 64, ey - 44), (ex + side * 76, ey - 30)], r=2.2)
        if extra == "stars":
            body += sparkle(ex + side * 70, ey - 44, 10) + sparkle(ex + side * 20, ey - 72, 6)
    return defs, body


def eyeshade_thumbnail(key):
    (colour, light), extra = EYESHADES[key]
    defs = (linear("case", [(0, "#FFE3EF"), (1, "#F4B8D2")], 0, 0, 0, 1)
            + radial("pot", [(0, p.WHITE, 0.7), (0.3, light, 1), (1, colour, 1)], 0.38, 0.32, 0.75))
    if extra == "rainbow":
        defs += linear("potline", [(0, colour), (0.5, "#C9A7F5"), (1, light)], 0, 0, 1, 0)
    body = (
        ellipse(110, 192, 74, 10, p.OUTLINE, 'opacity="0.15"')
        + path("M30 110 Q30 70 110 70 Q190 70 190 110 L190 150 Q190 186 110 186 Q30 186 30 150 Z", "url(#case)")
        + ellipse(110, 112, 72, 38, "url(#potline)" if extra == "rainbow" else "url(#pot)",
                  'stroke="%s" stroke-width="3"' % p.OUTLINE)
        + path("M62 100 Q80 84 108 84", "none", 'stroke="%s" stroke-width="7" opacity="0.75"' % p.WHITE,
               outline=False)
        + path("M36 146 Q110 172 184 146", "none", 'stroke="%s" stroke-width="3" opacity="0.6"' % p.OUTLINE,
               outline=False)
    )
    if extra in ("glitter", "rainbow"):
        body += _glitter([(90, 118), (120, 104), (140, 122), (104, 130), (150, 108)], r=3)
    if extra == "stars":
        body += path("M%sZ" % " L".join(pts([q]) for q in star_points(110, 112, 20, 9)), p.WHITE,
                     'opacity="0.8"', outline=False)
    body += sparkle(180, 52, 14) + sparkle(44, 66, 9)
    return document(220, 220, body, defs=defs)
