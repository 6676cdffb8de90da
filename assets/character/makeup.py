"""Lipsticks, blushes and eye shades: their looks on the girl and their grid thumbnails."""

from character import face
from character.body import brows as body_brows
from lib import girl, palette as p
from lib.girl import sy
from lib.svg import (
    blur,
    circle,
    document,
    ellipse,
    heart_path,
    linear,
    path,
    pts,
    radial,
    sparkle,
    star_points,
)

# Ten lipsticks, blushes and eye shades of ten different hue families each, so that a child tells
# them apart at a glance: (colour, shade, extra) — extra: "glitter", "hearts", "stars", "shine" or None
LIPSTICKS = {
    "default": ("#F2919F", "#DB6F82", None),
    1: ("#E8243A", "#B01428", "shine"),  # red
    2: ("#FF9CC8", "#F06AA8", None),  # bubble-gum pink
    3: ("#FF7A1A", "#D85A08", None),  # orange
    4: ("#8C1D4F", "#641236", "shine"),  # wine
    5: ("#C98466", "#A0624A", None),  # nude brown
    6: ("#9C5CE6", "#7438C0", "glitter"),  # violet
    7: ("#E0189A", "#B00E78", "hearts"),  # fuchsia
    8: ("#3F9BEF", "#2A74C4", "glitter"),  # sky blue
    9: ("#F7D01F", "#CFA20A", "glitter"),  # gold
    10: ("#22BFA0", "#178F78", "stars"),  # mint
}

# (colour, extra) — extra: "lines", "hearts", "stars", "freckles", "glitter", "rainbow" or None
BLUSHES = {
    "default": ("#FF9BB5", None),
    1: ("#FF6F9F", None),  # pink
    2: ("#FF9A5C", None),  # apricot
    3: ("#F0403A", "lines"),  # red
    4: ("#B57AF0", "hearts"),  # lilac
    5: ("#F2C21B", "glitter"),  # gold
    6: ("#D6238A", "lines"),  # berry
    7: ("#B8734A", "freckles"),  # tan
    8: ("#4FA3F0", "stars"),  # sky blue
    9: ("#2FC48C", "hearts"),  # mint
    10: ("#FF6F9F", "rainbow"),  # rainbow
}

# ((colour, light), extra) — extra: "glitter", "rainbow", "stars" or None
EYESHADES = {
    "default": (("#FFA3C6", "#FFD2E4"), None),
    1: (("#FF5FA6", "#FFC2DC"), None),  # pink
    2: (("#8E4EE0", "#D6BDF7"), None),  # purple
    3: (("#2F7FEA", "#B5D8FF"), None),  # blue
    4: (("#2FBF6E", "#BDF0CF"), "glitter"),  # green
    5: (("#FF7A1F", "#FFD09A"), "glitter"),  # orange
    6: (("#F2C21B", "#FFF2A8"), "stars"),  # gold
    7: (("#12B4C8", "#A8EAF2"), "glitter"),  # turquoise
    8: (("#9A5A32", "#E2B48C"), "glitter"),  # bronze
    9: (("#FF7FB8", "#8FC8FF"), "rainbow"),  # rainbow
    10: (("#8A94AC", "#EEF1F6"), "glitter"),  # silver
}


def _glitter(points, colour=p.WHITE, r=2.4):
    return "".join(circle(x, y, r, colour, 'opacity="0.9"') for x, y in points)


# Lips -----------------------------------------------------------------------------------------


def lipstick_smile(key, face_drawing, face_defs):
    """Her smile in the lipstick's colours (its decorations left to the closed lips)."""
    colour, shade, _ = LIPSTICKS[key]
    return face.smiling_lips(face_drawing, face_defs, colour, shade)


def lipstick(key):
    colour, shade, extra = LIPSTICKS[key]
    cx, cy = girl.MOUTH
    decoration = ""
    if extra == "shine":
        decoration = ellipse(cx - 22, cy - 10, 7, 3, p.WHITE, 'opacity="0.7"')
    elif extra == "glitter":
        decoration = _glitter(
            [
                (cx - 24, cy + 8),
                (cx - 6, cy + 18),
                (cx + 20, cy + 10),
                (cx + 28, cy + 2),
                (cx - 16, cy - 10),
                (cx + 14, cy - 12),
                (cx + 2, cy + 12),
            ],
            r=1.8,
        )
    elif extra == "hearts":
        decoration = path(heart_path(cx + 20, cy + 12, 10), p.WHITE, 'opacity="0.85"', outline=False)
    elif extra == "stars":
        decoration = sparkle(cx + 20, cy + 12, 7) + sparkle(cx - 22, cy - 9, 5)
    return "", face.lips(colour, shade, extra=decoration)


def lipstick_thumbnail(key):
    colour, shade, extra = LIPSTICKS[key]
    defs = linear("case", [(0, "#E8A93A"), (0.45, p.GOLD_LIGHT), (1, p.GOLD_DARK)], 0, 0, 1, 0) + linear(
        "bullet", [(0, shade), (0.4, colour), (1, shade)], 0, 0, 1, 0
    )
    body = (
        ellipse(110, 200, 62, 10, p.OUTLINE, 'opacity="0.15"')
        + path("M70 118 L150 118 L146 196 Q110 206 74 196 Z", "url(#case)")
        + path("M76 150 L144 150", "none", width=3)
        + path(
            "M80 86 L140 86 L140 118 L80 118 Z",
            p.SILVER,
        )
        + path("M86 86 L86 52 Q110 18 134 40 L134 86 Z", "url(#bullet)")
        + path(
            "M94 80 L94 54 Q102 40 110 38",
            "none",
            'stroke="%s" stroke-width="6" opacity="0.7"' % p.WHITE,
            outline=False,
        )
        + path(
            "M84 128 L84 188", "none", 'stroke="%s" stroke-width="7" opacity="0.6"' % p.WHITE, outline=False
        )
        + sparkle(164, 50, 14)
        + sparkle(52, 76, 9)
    )
    if extra in ("glitter", "stars"):
        body += _glitter([(104, 62), (120, 70), (112, 52), (126, 56)], r=2.5)
    if extra == "hearts":
        body += path(heart_path(110, 168, 22), colour, "", width=3)
    return document(220, 220, body, defs=defs)


# Blush ----------------------------------------------------------------------------------------


def blush(key):
    colour, extra = BLUSHES[key]
    defs = blur("blushsoft", 3)
    rainbow = (colour, "#F7C948", "#6FB7F5")
    for index, tint in enumerate(rainbow if extra == "rainbow" else (colour,)):
        defs += radial("blushfill%d" % index, [(0, tint, 0.95), (0.6, tint, 0.75), (1, tint, 0)])
    body = ""
    for cx, cy in (girl.CHEEK_L, girl.CHEEK_R):
        if extra == "rainbow":
            for index, dx in enumerate((-22, 0, 22)):
                body += ellipse(
                    cx + dx,
                    cy + abs(dx) * 0.3,
                    26,
                    28,
                    "url(#blushfill%d)" % index,
                    'filter="url(#blushsoft)"',
                )
        else:
            body += ellipse(cx, cy, 56, 34, "url(#blushfill0)", 'filter="url(#blushsoft)"')
        if extra == "lines":
            for dx in (-16, 0, 16):
                body += path(
                    "M%s L%s" % (pts([(cx + dx + 6, cy - 8)]), pts([(cx + dx - 4, cy + 8)])),
                    "none",
                    'stroke="%s" stroke-width="3.5" opacity="0.8"' % _darker(colour),
                    outline=False,
                )
        elif extra == "hearts":
            body += path(heart_path(cx, cy, 26), colour, 'opacity="0.95"', width=2.5)
            body += ellipse(cx - 5, cy - 5, 4, 3, p.WHITE, 'opacity="0.8"')
        elif extra == "stars":
            body += sparkle(cx + 14, cy - 8, 11) + sparkle(cx - 16, cy + 8, 7)
        elif extra == "freckles":
            body += _glitter(
                [
                    (cx - 16, cy - 4),
                    (cx - 4, cy + 6),
                    (cx + 10, cy - 6),
                    (cx + 20, cy + 5),
                    (cx + 2, cy - 12),
                ],
                "#C98062",
                2.6,
            )
        elif extra == "glitter":
            body += _glitter(
                [(cx - 20, cy), (cx - 6, cy - 10), (cx + 8, cy + 8), (cx + 22, cy - 4), (cx, cy + 2)], r=2.2
            ) + sparkle(cx + 12, cy - 12, 8)
    return defs, body


def _darker(colour):
    value = int(colour[1:], 16)
    r, g, b = (value >> 16) & 255, (value >> 8) & 255, value & 255
    return "#%02X%02X%02X" % (int(r * 0.78), int(g * 0.7), int(b * 0.75))


def blush_thumbnail(key):
    colour, extra = BLUSHES[key]
    defs = linear("lid", [(0, "#FFD6E6"), (1, "#F2A7C7")], 0, 0, 0, 1) + radial(
        "pan", [(0, p.WHITE, 0.6), (0.35, colour, 1), (1, _darker(colour), 1)], 0.4, 0.35, 0.7
    )
    body = (
        ellipse(110, 196, 70, 10, p.OUTLINE, 'opacity="0.15"')
        + ellipse(110, 74, 74, 52, "url(#lid)", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + ellipse(110, 72, 58, 38, "#CFE8FF", 'stroke="%s" stroke-width="3"' % p.OUTLINE)
        + path(
            "M80 60 Q96 48 116 50",
            "none",
            'stroke="%s" stroke-width="6" opacity="0.8"' % p.WHITE,
            outline=False,
        )
        + ellipse(110, 140, 80, 52, "url(#lid)", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + ellipse(110, 136, 62, 38, "url(#pan)", 'stroke="%s" stroke-width="3"' % p.OUTLINE)
    )
    if extra == "rainbow":
        for dx, tint in ((-26, colour), (0, "#F7C948"), (26, "#6FB7F5")):
            body += ellipse(110 + dx, 136, 16, 30, tint, 'opacity="0.9"')
    if extra == "hearts":
        body += path(heart_path(110, 136, 30), p.WHITE, 'opacity="0.7"', outline=False)
    elif extra in ("stars", "glitter"):
        body += sparkle(128, 126, 11) + sparkle(92, 146, 7)
    elif extra == "lines":
        for dx in (-18, 0, 18):
            body += path(
                "M%s L%s" % (pts([(110 + dx + 6, 126)]), pts([(110 + dx - 4, 146)])),
                "none",
                'stroke="%s" stroke-width="4" opacity="0.7"' % p.WHITE,
                outline=False,
            )
    elif extra == "freckles":
        body += _glitter([(96, 132), (110, 142), (124, 130), (118, 122)], p.WHITE, 3)
    body += sparkle(176, 44, 13) + sparkle(40, 104, 8)
    return document(220, 220, body, defs=defs)


# Eye shade ------------------------------------------------------------------------------------


def _shade_shape(centre, side):
    """One lid: from the lash line (under the eye's own lid line) up to the brow, with a flick
    past the outer corner, so that the part the eye leaves uncovered is a full band of colour."""
    ex, ey = centre

    def at(dx, dy):
        return pts([(ex + side * dx, ey + dy)])

    return "M%s C%s %s %s L%s Q%s %s Q%s %s Q%s %s Z" % (
        at(-64, 0),
        at(-58, -60),
        at(50, -66),
        at(72, -8),
        at(100, -34),
        at(96, -62),
        at(50, -80),
        at(-4, -102),
        at(-50, -76),
        at(-70, -40),
        at(-64, 0),
    )


# The wash's strength: about two thirds at the lash line (the eye's top lies 52 above its centre),
# fading to nothing under the brow (83 above the centre); the shut lids below the lash line keep the full two thirds.
WASH_LASH, WASH_TOP = 0.68, 92


def wash(ident="shadewash"):
    """A mask over the whole design that grades an eye shade from the lash line up."""
    ey = girl.EYE_L[1]
    fade = linear(
        ident + "fade",
        [(0, p.WHITE, 0), (0.3, p.WHITE, 0.15), (0.75, p.WHITE, 0.55), (1, p.WHITE, WASH_LASH)],
        0,
        ey - WASH_TOP,
        0,
        ey - 47,
        user=True,
    )
    return fade + (
        '<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
        '<rect width="%d" height="%d" fill="url(#%sfade)"/></mask>'
        % (ident, girl.DESIGN_W, girl.DESIGN_H, girl.DESIGN_W, girl.DESIGN_H, ident)
    )


def eyeshade(key):
    (colour, light), extra = EYESHADES[key]
    ey = girl.EYE_L[1]
    if extra == "rainbow":
        fill = linear(
            "shade",
            [(0, colour, 1), (0.5, "#C9A7F5", 1), (1, light, 1)],
            girl.EYE_L[0] - 90,
            0,
            girl.EYE_R[0] + 90,
            0,
            user=True,
        )
    else:
        fill = linear(
            "shade",
            [(0, light, 1), (0.45, colour, 1), (1, colour, 1)],
            0,
            ey - 90,
            0,
            ey - 40,
            user=True,
        )
    defs = fill + wash() + blur("shadesoft", 2.4)
    shapes = "".join(
        path(_shade_shape(c, s), "url(#shade)", outline=False) for c, s in ((girl.EYE_L, -1), (girl.EYE_R, 1))
    )
    body = '<g mask="url(#shadewash)"><g filter="url(#shadesoft)">%s</g></g>' % shapes
    for centre, side in ((girl.EYE_L, -1), (girl.EYE_R, 1)):
        ex = centre[0]
        if extra in ("glitter", "rainbow"):
            body += _glitter(
                [
                    (ex - side * 34, ey - 64),
                    (ex, ey - 74),
                    (ex + side * 36, ey - 70),
                    (ex + side * 66, ey - 52),
                    (ex + side * 86, ey - 36),
                    (ex + side * 14, ey - 62),
                ],
                r=2.6,
            )
        if extra == "stars":
            body += sparkle(ex + side * 78, ey - 48, 11) + sparkle(ex + side * 10, ey - 72, 7)
    return defs, body + body_brows()


def eyeshade_thumbnail(key):
    (colour, light), extra = EYESHADES[key]
    defs = linear("case", [(0, "#FFE3EF"), (1, "#F4B8D2")], 0, 0, 0, 1) + radial(
        "pot", [(0, p.WHITE, 0.7), (0.3, light, 1), (1, colour, 1)], 0.38, 0.32, 0.75
    )
    if extra == "rainbow":
        defs += linear("potline", [(0, colour), (0.5, "#C9A7F5"), (1, light)], 0, 0, 1, 0)
    body = (
        ellipse(110, 192, 74, 10, p.OUTLINE, 'opacity="0.15"')
        + path(
            "M30 110 Q30 70 110 70 Q190 70 190 110 L190 150 Q190 186 110 186 Q30 186 30 150 Z", "url(#case)"
        )
        + ellipse(
            110,
            112,
            72,
            38,
            "url(#potline)" if extra == "rainbow" else "url(#pot)",
            'stroke="%s" stroke-width="3"' % p.OUTLINE,
        )
        + path(
            "M62 100 Q80 84 108 84",
            "none",
            'stroke="%s" stroke-width="7" opacity="0.75"' % p.WHITE,
            outline=False,
        )
        + path(
            "M36 146 Q110 172 184 146",
            "none",
            'stroke="%s" stroke-width="3" opacity="0.6"' % p.OUTLINE,
            outline=False,
        )
    )
    if extra in ("glitter", "rainbow"):
        body += _glitter([(90, 118), (120, 104), (140, 122), (104, 130), (150, 108)], r=3)
    if extra == "stars":
        body += path(
            "M%sZ" % " L".join(pts([q]) for q in star_points(110, 112, 20, 9)),
            p.WHITE,
            'opacity="0.8"',
            outline=False,
        )
    body += sparkle(180, 52, 14) + sparkle(44, 66, 9)
    return document(220, 220, body, defs=defs)
