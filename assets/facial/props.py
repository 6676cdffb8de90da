"""Tools and props of the facial scenes, each drawn on its own small canvas."""

import math

from character.jewels import darker, lighter
from lib import palette as p
from lib.svg import circle, document, ellipse, heart_path, linear, path, pts, radial, sparkle, star_points


def bubble(x, y, r):
    return circle(
        x, y, r, "#FFFFFF", 'fill-opacity="0.55" stroke="%s" stroke-width="2.5"' % "#9FB3D9"
    ) + circle(x - r * 0.35, y - r * 0.35, r * 0.25, p.WHITE)


# Soap scene ------------------------------------------------------------------------------------


def soap():
    """A pink soap bar with a heart pressed into it and a few bubbles."""
    defs = linear("bar", [(0, "#FFC4DC"), (0.5, p.PINK), (1, "#EF6FA2")], 0, 0, 0, 1) + linear(
        "top", [(0, "#FFE0EC"), (1, "#FFB0CF")], 0, 0, 0, 1
    )
    body = (
        ellipse(96, 126, 78, 10, p.OUTLINE, 'opacity="0.15"')
        + path(
            "M24 62 Q24 40 50 38 L142 38 Q168 40 168 62 L168 98 Q168 122 142 122 L50 122 Q24 122 24 98 Z",
            "url(#bar)",
        )
        + path(
            "M30 60 Q30 44 52 44 L140 44 Q162 44 162 60 Q162 76 140 78 L52 78 Q30 76 30 60 Z",
            "url(#top)",
            width=3,
        )
        + path(heart_path(96, 61, 30), "#F27AAA", 'opacity="0.9"', width=3)
        + ellipse(90, 55, 5, 3, p.WHITE, 'opacity="0.8"')
        + path(
            "M36 96 Q36 112 54 114",
            "none",
            'stroke="%s" stroke-width="5" opacity="0.6"' % p.WHITE,
            outline=False,
        )
        + bubble(160, 30, 14)
        + bubble(178, 56, 8)
        + bubble(22, 30, 10)
        + bubble(140, 16, 6)
    )
    return document(192, 140, body, defs=defs)


def bottle():
    """A squeeze bottle of water whose nozzle points up and to the left from its top-left corner."""
    w, h = 170, 260
    defs = (
        linear("plastic", [(0, "#BFE6FF"), (0.45, "#E8F6FF"), (1, "#8CCBFA")], 0, 0, 1, 0)
        + linear("liquid", [(0, "#8FD0FF"), (1, "#4FA8EE")], 0, 0, 0, 1)
        + linear("cap", [(0, "#FFB8D4"), (1, p.PINK_DARK)], 0, 0, 0, 1)
    )
    body = (
        ellipse(92, 250, 64, 8, p.OUTLINE, 'opacity="0.15"')
        # nozzle and cap, tip near (6, 21)
        + path("M10 14 L58 40 L50 56 L4 28 Q0 20 10 14 Z", "url(#cap)")
        + path("M54 34 L130 34 Q138 34 138 42 L138 70 L46 70 L46 42 Q46 34 54 34 Z", "url(#cap)")
        + path(
            "M56 44 L128 44", "none", 'stroke="%s" stroke-width="4" opacity="0.6"' % p.WHITE, outline=False
        )
        # bottle body
        + path(
            "M40 70 L144 70 Q162 84 162 112 L162 220 Q162 246 136 246 L48 246 Q22 246 22 220 L22 112 "
            "Q22 84 40 70 Z",
            "url(#plastic)",
        )
        + path(
            "M26 150 Q92 138 158 150 L158 220 Q158 242 136 242 L48 242 Q26 242 26 220 Z",
            "url(#liquid)",
            'opacity="0.85"',
            outline=False,
        )
        + path(
            "M26 150 Q92 138 158 150",
            "none",
            'stroke="%s" stroke-width="3" opacity="0.8"' % "#4F95D6",
            outline=False,
        )
        + path(
            "M40 70 L144 70 Q162 84 162 112 L162 220 Q162 246 136 246 L48 246 Q22 246 22 220 L22 112 "
            "Q22 84 40 70 Z",
            "none",
        )
        # label with a drop
        + path("M46 118 L138 118 L138 190 L46 190 Z", p.WHITE, width=3)
        + path(
            "M92 130 C100 144 112 156 112 166 C112 178 102 184 92 184 C82 184 72 178 72 166 "
            "C72 156 84 144 92 130 Z",
            p.SKY,
            width=3,
        )
        + ellipse(86, 166, 4, 7, p.WHITE)
        + path(
            "M34 96 L34 210", "none", 'stroke="%s" stroke-width="8" opacity="0.75"' % p.WHITE, outline=False
        )
        + sparkle(148, 96, 9)
        + sparkle(40, 228, 6)
    )
    return document(w, h, body, defs=defs)


def wipe():
    """A soft, puffy cleansing pad (the wipe, and the sponge of the face mask scene)."""
    defs = radial("pad", [(0, "#FFF6FA"), (0.6, "#FFDDEB"), (1, "#F7B6D1")], 0.4, 0.35, 0.75) + linear(
        "fold", [(0, "#FFE9F2"), (1, "#F5B3CF")], 0, 0, 1, 1
    )
    outline = (
        "M34 28 Q100 10 166 28 Q190 36 188 66 Q194 100 186 130 Q176 156 140 156 Q100 166 58 156 "
        "Q20 152 14 124 Q6 92 14 60 Q18 34 34 28 Z"
    )
    stitches = (
        "M40 40 Q100 26 158 40 Q176 48 174 68 Q180 100 172 126 Q164 142 138 142 Q100 150 62 142 "
        "Q32 140 28 120 Q22 92 28 64 Q30 46 40 40 Z"
    )
    body = (
        ellipse(100, 166, 80, 8, p.OUTLINE, 'opacity="0.15"')
        + path(outline, "url(#pad)")
        + path(
            stitches,
            "none",
            'stroke="%s" stroke-width="3" stroke-dasharray="8 7" opacity="0.8"' % "#E88AB2",
            outline=False,
        )
        + path("M140 156 Q176 156 186 130 Q170 118 150 124 Q140 140 140 156 Z", "url(#fold)", width=3)
        + path(heart_path(100, 92, 34), "#FF9CC4", width=3)
        + ellipse(92, 84, 6, 4, p.WHITE, 'opacity="0.8"')
        + path(
            "M40 60 Q44 44 64 40",
            "none",
            'stroke="%s" stroke-width="6" opacity="0.9"' % p.WHITE,
            outline=False,
        )
        + sparkle(178, 22, 10)
        + sparkle(20, 140, 7)
    )
    return document(200, 176, body, defs=defs)


def pointing_arrow():
    """A bouncy arrow pointing up (the scene turns it round to point down at the button)."""
    defs = linear("arrow", [(0, "#FFE58A"), (1, "#F7A928")], 0, 0, 0, 1)
    # the tip stops 12 short of the canvas's centre line turned round, so that at the lowest of its
    # bob the arrow keeps clear of the steamer's button it points at
    d = "M40 40 L72 72 Q76 78 68 78 L54 78 L54 94 Q54 100 46 100 L34 100 Q26 100 26 94 L26 78 L12 78 Q4 78 8 72 Z"
    body = (
        path(d, "url(#arrow)", width=4.5)
        + path("M38 50 L20 68", "none", 'stroke="%s" stroke-width="5" opacity="0.8"' % p.WHITE, outline=False)
        + path("M33 82 L33 92", "none", 'stroke="%s" stroke-width="5" opacity="0.6"' % p.WHITE, outline=False)
    )
    return document(80, 104, body, defs=defs)


PROGRESS_W, PROGRESS_H = 70, 360
LOADER_W, LOADER_H = 34, 316


def progress_bar():
    """The vertical frame of the progress bar: a glass tube with a heart on top."""
    w, h = PROGRESS_W, PROGRESS_H
    defs = linear("tube", [(0, "#FFFFFF"), (0.5, "#F6EEFA"), (1, "#DCCBEA")], 0, 0, 1, 0)
    tube = "M%s Q%s %s L%s Q%s %s L%s Q%s %s L%s Q%s %s Z" % (
        pts([(8, 34)]),
        pts([(8, 14)]),
        pts([(35, 14)]),
        pts([(35, 14)]),
        pts([(62, 14)]),
        pts([(62, 34)]),
        pts([(62, h - 26)]),
        pts([(62, h - 6)]),
        pts([(35, h - 6)]),
        pts([(35, h - 6)]),
        pts([(8, h - 6)]),
        pts([(8, h - 26)]),
    )
    inner = "M%s L%s Q%s %s L%s Q%s %s Z" % (
        pts([(17, 36)]),
        pts([(53, 36)]),
        pts([(53, 26)]),
        pts([(35, 26)]),
        pts([(17, 26)]),
        pts([(17, 36)]),
        pts([(17, 36)]),
    )
    body = (
        path(tube, "url(#tube)", width=4.5)
        + path(
            "M%s L%s" % (pts([(20, 40)]), pts([(20, h - 30)])),
            "none",
            'stroke="%s" stroke-width="4" opacity="0.5"' % "#CDB8E0",
            outline=False,
        )
        + path(heart_path(35, 18, 30), p.PINK, width=3.5)
        + ellipse(29, 13, 4, 3, p.WHITE, 'opacity="0.85"')
    )
    del inner
    return document(w, h, body, defs=defs)


def progress_bar_loader():
    """The bar's filling: a pink, glossy column that grows from the bottom."""
    w, h = LOADER_W, LOADER_H
    defs = linear("fill", [(0, "#FF6FA8"), (0.45, "#FFB3D1"), (1, "#F0508F")], 0, 0, 1, 0)
    d = "M%s Q%s %s Q%s %s L%s Q%s %s Q%s %s Z" % (
        pts([(2, 14)]),
        pts([(2, 2)]),
        pts([(17, 2)]),
        pts([(32, 2)]),
        pts([(32, 14)]),
        pts([(32, h - 14)]),
        pts([(32, h - 2)]),
        pts([(17, h - 2)]),
        pts([(2, h - 2)]),
        pts([(2, h - 14)]),
    )
    body = path(d, "url(#fill)", outline=False) + path(
        "M11 12 L11 %d" % (h - 12),
        "none",
        'stroke="%s" stroke-width="5" opacity="0.6"' % p.WHITE,
        outline=False,
    )
    for y in range(30, h - 10, 46):
        body += sparkle(22, y, 5)
    return document(w, h, body, defs=defs)


# Steam scene -----------------------------------------------------------------------------------

STEAMER_W, STEAMER_H = 260, 200
LIGHT_SIZE = 38


# The steam leaves the middle of the steamer's right edge heading down at her cheek (the particle
# list's angle): the spout bends down from the body so that its mouth faces that way.
NOZZLE_ANGLE = -70


def _nozzle():
    """The spout: out of the body's right edge and bent down, its mouth open towards her cheek."""
    along = (math.cos(math.radians(NOZZLE_ANGLE)), -math.sin(math.radians(NOZZLE_ANGLE)))
    across = (along[1], -along[0])
    mouth = (250, 112)
    outer = (mouth[0] + 13 * across[0], mouth[1] + 13 * across[1])
    inner = (mouth[0] - 13 * across[0], mouth[1] - 13 * across[1])
    spout = "M216 74 Q252 70 %s L%s Q226 124 216 124 Z" % (pts([outer]), pts([inner]))
    rim = "M%s L%s" % (pts([outer]), pts([inner]))
    return (
        path(spout, "url(#nozzle)")
        + path(rim, "none", 'stroke="%s" stroke-width="7"' % "#8CA2C4", outline=False)
        + path(
            "M224 82 Q244 80 252 94",
            "none",
            'stroke="%s" stroke-width="4" opacity="0.8"' % p.WHITE,
            outline=False,
        )
    )


def steamer_base():
    """The face steamer: a rounded body with its nozzle at the middle of the right edge.

    The button sits on its centre and the light at 0.7 of its width (both drawn separately)."""
    w, h = STEAMER_W, STEAMER_H
    defs = linear("shell", [(0, "#D9FBEF"), (0.5, p.MINT), (1, "#62C3A6")], 0, 0, 0, 1) + linear(
        "nozzle", [(0, p.WHITE), (1, "#C8D4E6")], 0, 0, 0, 1
    )
    body = (
        path(
            "M44 40 Q44 10 80 10 L160 10 Q196 10 196 40",
            "none",
            'stroke="%s" stroke-width="18"' % p.OUTLINE,
            outline=False,
        )
        + path(
            "M44 40 Q44 10 80 10 L160 10 Q196 10 196 40",
            "none",
            'stroke="%s" stroke-width="11"' % "#F7B6D1",
            outline=False,
        )
        + path(
            "M10 70 Q10 40 44 40 L188 40 Q218 40 218 70 L218 150 Q218 186 184 186 L46 186 Q10 186 10 150 Z",
            "url(#shell)",
        )
        + path(
            "M24 60 Q26 52 40 52",
            "none",
            'stroke="%s" stroke-width="7" opacity="0.8"' % p.WHITE,
            outline=False,
        )
        + _nozzle()
        + circle(130, 100, 40, "#F3FFFB", 'stroke="%s" stroke-width="3"' % p.OUTLINE)
        + circle(182, 100, 24, "#4E7F74", 'stroke="%s" stroke-width="3"' % p.OUTLINE)
        + path(
            "M30 170 L200 170",
            "none",
            'stroke="%s" stroke-width="3" opacity="0.35"' % p.OUTLINE,
            outline=False,
        )
        + "".join(circle(50 + i * 18, 158, 3, "#5FC2A8") for i in range(3))
    )
    return document(w, h, body, defs=defs)


def steamer_button():
    defs = radial("knob", [(0, "#FFE0EC"), (0.6, p.PINK), (1, p.PINK_DARK)], 0.38, 0.32, 0.75)
    body = (
        circle(35, 35, 30, "url(#knob)", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + path("M35 18 L35 34", "none", 'stroke="%s" stroke-width="6"' % p.WHITE, outline=False)
        + path("M24 24 A15 15 0 1 0 46 24", "none", 'stroke="%s" stroke-width="5.5"' % p.WHITE, outline=False)
        + ellipse(25, 20, 6, 4, p.WHITE, 'opacity="0.7"')
    )
    return document(70, 70, body, defs=defs)


def light(colour, glow):
    s = LIGHT_SIZE
    c = s / 2.0
    defs = radial("lamp", [(0, p.WHITE), (0.35, glow), (1, colour)], 0.4, 0.35, 0.7)
    body = circle(c, c, c - 3, "url(#lamp)", 'stroke="%s" stroke-width="3"' % p.OUTLINE) + ellipse(
        c - 5, c - 6, 5, 3.5, p.WHITE, 'opacity="0.9"'
    )
    return document(s, s, body, defs=defs)


# Acne scene ------------------------------------------------------------------------------------


def pimple(size, seed):
    c = size / 2.0
    r = size / 2.0 - 4
    squash = (1.0, 0.9, 1.05, 0.95)[seed % 4]
    defs = radial("bump", [(0, "#FFB3A8"), (0.55, "#F2707A"), (1, "#D9475A")], 0.4, 0.35, 0.7) + radial(
        "halo", [(0, "#F7A0A0", 0.6), (1, "#F7A0A0", 0)], 0.5, 0.5, 0.5
    )
    body = (
        circle(c, c, c, "url(#halo)")
        + ellipse(
            c, c + 1, r * 0.78, r * 0.78 * squash, "url(#bump)", 'stroke="%s" stroke-width="2.5"' % "#B23A4E"
        )
        + circle(c - r * 0.25, c - r * 0.3, r * 0.2, p.WHITE, 'opacity="0.9"')
    )
    return document(size, size, body, defs=defs)


def stray_hair():
    """Three loose hairs growing out of the brow: thin, tapered, brow-coloured curves."""
    colour = "#7A4E3C"
    body = ""
    for (x0, y0), c1, c2, (x1, y1), w in (
        ((18, 48), (16, 34), (24, 22), (22, 4), 2.6),
        ((14, 48), (8, 38), (4, 26), (6, 12), 2.2),
        ((22, 48), (28, 38), (34, 30), (34, 16), 2.0),
    ):
        # a hair: a thin sliver, widest at its root, coming to a point at its tip
        body += path(
            "M%s C%s C%s Z"
            % (
                pts([(x0 - w, y0)]),
                pts([(c1[0] - w * 0.7, c1[1]), (c2[0] - w * 0.3, c2[1]), (x1, y1)]),
                pts([(c2[0] + w * 0.3, c2[1]), (c1[0] + w * 0.7, c1[1]), (x0 + w, y0)]),
            ),
            colour,
            outline=False,
        )
    return document(38, 50, body)


def _tool_shadow():
    """A soft shadow cast by the tool itself, a little below and to the right of it, so it moves
    and turns with the tool."""
    return (
        '<filter id="toolshadow" x="-20%" y="-20%" width="140%" height="140%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dx="6" dy="8"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="0.22"/></feComponentTransfer>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


TOOL = 200  # tools of the acne scene are drawn on a 200 × 200 canvas with their tip at lower left


def tweezers():
    defs = linear("steel", [(0, "#F4F7FC"), (0.5, "#C7D0E0"), (1, "#98A6BF")], 0, 0, 1, 0)
    arm1 = "M180 20 L186 30 L40 168 L30 170 L34 160 Z"
    arm2 = "M168 8 L178 12 L44 160 L30 170 L36 156 Z"
    body = (
        path(arm2, "url(#steel)", width=3.5)
        + path(arm1, "url(#steel)", width=3.5)
        + path("M176 14 Q190 8 190 24 Q190 34 180 34", p.PINK, width=3.5)
        + path(
            "M150 50 L118 80 M138 44 L106 74", "none", 'stroke="%s" stroke-width="6"' % p.PINK, outline=False
        )
        + path(
            "M170 26 L60 130", "none", 'stroke="%s" stroke-width="3" opacity="0.9"' % p.WHITE, outline=False
        )
    )
    return document(
        TOOL,
        TOOL,
        '<g filter="url(#toolshadow)">%s</g>' % body + sparkle(36, 146, 10),
        defs=defs + _tool_shadow(),
    )


# Where the pimple tool rests (0.38 W, 0.22 H) its canvas holds the back button's disc round
# (19, 141) at its left and her lips above x 141, y 63: the tool lies between them, its loop at
# the lower left (the working point lies down and to the left of the finger), its grip short of
# her mouth and of the chin's pimple (192, 100).
PIMPLE_LOOP, PIMPLE_END = (84, 182), (166, 118)


def pimple_tool():
    """A loop-tipped blemish tool with a chubby pink grip."""
    defs = linear("grip", [(0, "#FFC2DA"), (0.5, p.PINK), (1, p.PINK_DARK)], 0, 0, 1, 1) + linear(
        "steel", [(0, "#F4F7FC"), (1, "#A9B4C6")], 0, 0, 1, 0
    )
    (lx, ly), (ex, ey) = PIMPLE_LOOP, PIMPLE_END
    length = math.hypot(ex - lx, ey - ly)
    dx, dy = (ex - lx) / length, (ey - ly) / length

    def at(s, w=0):
        return (lx + dx * s - dy * w, ly + dy * s + dx * w)

    shaft = "M%s L%s" % (pts([at(12)]), pts([at(46)]))
    grip = "M%s L%s Q%s %s L%s Q%s %s Z" % (
        pts([at(42, -11)]),
        pts([at(length - 8, -12)]),
        pts([at(length + 4, 0)]),
        pts([at(length - 8, 12)]),
        pts([at(42, 11)]),
        pts([at(34, 0)]),
        pts([at(42, -11)]),
    )
    body = (
        path(shaft, "none", 'stroke="%s" stroke-width="13"' % p.OUTLINE, outline=False)
        + path(shaft, "none", 'stroke="%s" stroke-width="7"' % "#C7D0E0", outline=False)
        + circle(lx, ly, 12, "none", 'stroke="%s" stroke-width="9"' % p.OUTLINE)
        + circle(lx, ly, 12, "none", 'stroke="%s" stroke-width="4"' % "#DCE3EE")
        + path(grip, "url(#grip)")
        + path(
            "M%s L%s" % (pts([at(50, -5)]), pts([at(length - 10, -6)])),
            "none",
            'stroke="%s" stroke-width="5" opacity="0.7"' % p.WHITE,
            outline=False,
        )
        + "".join(circle(*at(s, 4), 3.5, p.WHITE, 'opacity="0.9"') for s in (58, 72, 86))
    )
    return document(
        TOOL,
        TOOL,
        '<g filter="url(#toolshadow)">%s</g>' % body + sparkle(*at(-6, -22), 8),
        defs=defs + _tool_shadow(),
    )


def working_point():
    """The tools' invisible working point: an empty square."""
    return document(40, 40, "")


# Face mask scene -------------------------------------------------------------------------------

SHELF_W, SHELF_H = 768, 110


def shelf():
    w, h = SHELF_W, SHELF_H
    defs = linear("shelftop", [(0, "#FFF7EE"), (1, "#F6E2D0")], 0, 0, 0, 1) + linear(
        "shelffront", [(0, "#FFB3CF"), (1, "#F07DAA")], 0, 0, 0, 1
    )
    top = "M40 12 L728 12 Q760 12 764 40 L766 66 L2 66 L4 40 Q8 12 40 12 Z"
    front = "M2 66 L766 66 L766 92 Q766 104 752 104 L16 104 Q2 104 2 92 Z"
    body = (
        path(top, "url(#shelftop)", width=4)
        + path(
            "M40 22 L728 22", "none", 'stroke="%s" stroke-width="3" opacity="0.8"' % p.WHITE, outline=False
        )
        + path(front, "url(#shelffront)", width=4)
        + path(
            "M20 76 L748 76", "none", 'stroke="%s" stroke-width="4" opacity="0.6"' % p.WHITE, outline=False
        )
        + "".join(
            path(heart_path(x, 88, 14), p.WHITE, 'opacity="0.75"', outline=False) for x in range(64, 768, 128)
        )
    )
    return document(w, h, body, defs=defs)


def bowl():
    defs = linear("bowl", [(0, p.WHITE), (0.6, "#E7DDF5"), (1, "#C7B3E6")], 0, 0, 0, 1) + radial(
        "paste", [(0, "#D9F8EC"), (0.6, p.MINT), (1, "#6FCCB0")], 0.4, 0.4, 0.7
    )
    body = (
        ellipse(80, 102, 62, 7, p.OUTLINE, 'opacity="0.15"')
        + path("M8 40 Q10 96 80 98 Q150 96 152 40 Z", "url(#bowl)")
        + ellipse(80, 40, 72, 18, "url(#paste)", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + path(
            "M40 36 Q60 26 84 30 Q104 34 118 28",
            "none",
            'stroke="%s" stroke-width="5" opacity="0.8"' % p.WHITE,
            outline=False,
        )
        + path(
            "M22 56 Q30 80 54 88",
            "none",
            'stroke="%s" stroke-width="6" opacity="0.9"' % p.WHITE,
            outline=False,
        )
        + path(heart_path(110, 68, 18), p.PINK_LIGHT, width=3)
        + sparkle(146, 16, 9)
    )
    return document(160, 108, body, defs=defs)


BRUSH_W, BRUSH_H = 200, 200


# The brush rests nearly upright in the bowl under it (the bowl's opening spans x 28 … 172 and
# y 123 … 159 of the brush's canvas, its front wall below): its flat bristles point down at the
# lower left, where the paste shows as it paints, their end dipped in the paste.
BRUSH_TIP, BRUSH_END = (44, 180), (134, 36)
BRUSH_LENGTH = math.hypot(BRUSH_END[0] - BRUSH_TIP[0], BRUSH_END[1] - BRUSH_TIP[1])


def _along(s, w):
    """A point s along the brush's axis from its tip, w to the side of it."""
    (tx, ty), (hx, hy) = BRUSH_TIP, BRUSH_END
    length = math.hypot(hx - tx, hy - ty)
    dx, dy = (hx - tx) / length, (hy - ty) / length
    return (tx + dx * s + dy * -w, ty + dy * s + dx * w)


def _band(s0, w0, s1, w1):
    return "M%s L%s L%s L%s Z" % (
        pts([_along(s0, -w0)]),
        pts([_along(s1, -w1)]),
        pts([_along(s1, w1)]),
        pts([_along(s0, w0)]),
    )


def brush():
    """A mask brush resting bristles-down, its flat bristles at the lower left."""
    defs = (
        linear("handle", [(0, "#FFC2DA"), (0.5, p.PINK), (1, p.PINK_DARK)], 0, 0, 1, 1)
        + linear("ferrule", [(0, "#FFF1B8"), (0.5, p.GOLD), (1, p.GOLD_DARK)], 0, 0, 1, 1)
        + linear("bristle", [(0, p.WHITE), (1, "#F3E3D3")], 0, 0, 1, 1)
        + radial("dip", [(0, "#D9F8EC"), (0.6, p.MINT), (1, "#6FCCB0")], 0.4, 0.4, 0.8)
    )
    tip_l, tip_r = _along(4, -15), _along(4, 15)
    bristles = "M%s Q%s %s L%s L%s Q%s %s Z" % (
        pts([_along(72, -19)]),
        pts([_along(30, -21)]),
        pts([tip_l]),
        pts([_along(0, 0)]),
        pts([tip_r]),
        pts([_along(30, 21)]),
        pts([_along(72, 19)]),
    )
    # the paste the bristles were dipped in, with a wavy edge where it ends
    dip = "M%s Q%s %s Q%s %s Q%s %s L%s L%s Z" % (
        pts([_along(28, -20)]),
        pts([_along(36, -10)]),
        pts([_along(30, -3)]),
        pts([_along(24, 5)]),
        pts([_along(32, 12)]),
        pts([_along(38, 18)]),
        pts([_along(28, 21)]),
        pts([tip_r]),
        pts([tip_l]),
    )
    body = (
        path(_band(92, 10, BRUSH_LENGTH - 4, 13), "url(#handle)")
        + path(
            "M%s L%s" % (pts([_along(110, -5)]), pts([_along(BRUSH_LENGTH - 12, -7)])),
            "none",
            'stroke="%s" stroke-width="5" opacity="0.7"' % p.WHITE,
            outline=False,
        )
        + path(_band(68, 20, 96, 14), "url(#ferrule)")
        + path(bristles, "url(#bristle)")
        + path(
            "M%s L%s M%s L%s"
            % (
                pts([_along(66, -8)]),
                pts([_along(34, -10)]),
                pts([_along(66, 7)]),
                pts([_along(34, 9)]),
            ),
            "none",
            'stroke="%s" stroke-width="2.5" opacity="0.7"' % "#D9C2AE",
            outline=False,
        )
        + path(dip, "url(#dip)", width=3)
        + ellipse(*_along(16, -6), 4, 3, p.WHITE, 'opacity="0.8"')
    )
    return document(BRUSH_W, BRUSH_H, body, defs=defs)


def brush_colour():
    """Mask paste on the brush's tip."""
    defs = radial("paste", [(0, "#D9F8EC"), (0.6, p.MINT), (1, "#5FC2A8")], 0.4, 0.35, 0.7)
    body = path(
        "M8 30 Q4 12 22 8 Q36 2 46 14 Q56 26 44 38 Q30 50 16 44 Q8 40 8 30 Z",
        "url(#paste)",
        'stroke="%s" stroke-width="3"' % "#3F9C84",
        outline=False,
    ) + ellipse(22, 18, 6, 4, p.WHITE, 'opacity="0.8"')
    return document(56, 52, body, defs=defs)


CUCUMBER = 144


def cucumber():
    """A cucumber slice, big enough to cover one eye."""
    c = CUCUMBER / 2.0
    defs = radial("flesh", [(0, "#F4FFE6"), (0.6, "#D4F2B8"), (1, "#A8DC8C")], 0.45, 0.42, 0.6)
    seeds = ""
    for i in range(8):
        angle = 2 * math.pi * i / 8 + 0.2
        x, y = c + 30 * math.cos(angle), c + 30 * math.sin(angle)
        seeds += ellipse(
            x,
            y,
            4.5,
            8,
            "#F8FFF0",
            'stroke="%s" stroke-width="1.5" transform="rotate(%.1f %.2f %.2f)"'
            % ("#9CCB7E", math.degrees(angle) + 90, x, y),
        )
    body = (
        circle(c, c, c - 3, "#3E8E4E", 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + circle(c, c, c - 12, "#8FD07A")
        + circle(c, c, c - 17, "url(#flesh)")
        + circle(c, c, 42, "none", 'stroke="%s" stroke-width="2" opacity="0.6"' % "#B5E09C")
        + seeds
        + circle(c, c, 8, "#E8F7D8")
        + path(
            "M%s A%s %s 0 0 1 %s" % (pts([(c - 46, c - 20)]), 52, 52, pts([(c - 12, c - 50)])),
            "none",
            'stroke="%s" stroke-width="6" opacity="0.8"' % p.WHITE,
            outline=False,
        )
    )
    return document(CUCUMBER, CUCUMBER, body, defs=defs)
