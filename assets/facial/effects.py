"""What lies on the girl's face in the facial scenes: towel, foam, water, steam, mask, closed eyes.

All are drawn in the girl's scene space (lib.girl) so they land on her face and head.
"""

import math
import random

from character import body, face
from lib import girl, palette as p
from lib.girl import CX, sy
from lib.svg import blur, circle, ellipse, linear, num, path, pts, radial, sparkle, symmetric

TOWEL_EDGE = 376  # scene y of the towel's lower edge over the middle of the forehead
FOREHEAD_TOP = TOWEL_EDGE + 6


FACE = girl.face_polygon()


def inside_face(x, y, margin=0):
    """Whether a scene point lies inside the face outline, at least margin pixels in (roughly)."""
    if not girl.inside(FACE, x, y):
        return False
    return all(
        girl.inside(FACE, x + dx, y + dy) for dx, dy in ((margin, 0), (-margin, 0), (0, margin), (0, -margin))
    )


def near_eye(x, y, pad):
    for ex, ey in (girl.EYE_L, girl.EYE_R):
        if ((x - ex) / (girl.EYE_RX + pad)) ** 2 + ((y - ey) / (70 + pad)) ** 2 <= 1:
            return True
    return False


# Towel -----------------------------------------------------------------------------------------


def towel():
    edge = TOWEL_EDGE
    wrap = symmetric(
        (CX, 232),
        [
            ((CX + 120, 232), (CX + 206, 270), (CX + 214, 380)),
            ((CX + 218, 420), (CX + 214, 456), (CX + 206, 480)),
            ((CX + 190, 430), (CX + 120, edge + 2), (CX, edge)),
        ],
        CX,
    )
    roll = symmetric(
        (CX, edge - 40),
        [
            ((CX + 110, edge - 40), (CX + 196, edge - 10), (CX + 218, 446)),
            ((CX + 222, 466), (CX + 214, 484), (CX + 204, 486)),
            ((CX + 186, 436), (CX + 116, edge + 4), (CX, edge + 2)),
        ],
        CX,
    )
    stripe = "M%s C%s" % (
        pts([(CX - 208, 452)]),
        pts([(CX - 150, edge - 16), (CX + 150, edge - 16), (CX + 208, 452)]),
    )
    twist = (
        path(
            "M%s C%s C%s Z"
            % (
                pts([(CX + 40, 250)]),
                pts([(CX + 60, 206), (CX + 150, 200), (CX + 178, 238)]),
                pts([(CX + 150, 262), (CX + 90, 270), (CX + 40, 250)]),
            ),
            "url(#towelfill)",
        )
        + path(
            "M%s C%s" % (pts([(CX + 70, 236)]), pts([(CX + 96, 220), (CX + 130, 218), (CX + 156, 232)])),
            "none",
            'stroke="%s" stroke-width="3" opacity="0.7"' % "#D9C7E6",
            outline=False,
        )
        + path(
            "M%s C%s C%s Z"
            % (
                pts([(CX - 10, 244)]),
                pts([(CX + 10, 214), (CX + 60, 214), (CX + 76, 240)]),
                pts([(CX + 60, 258), (CX + 20, 262), (CX - 10, 244)]),
            ),
            "url(#towelfill)",
        )
    )
    texture = ""
    rng = random.Random(7)
    for _ in range(70):
        x = rng.uniform(CX - 190, CX + 190)
        y = rng.uniform(250, edge - 50)
        if inside_towel(x, y):
            texture += "M%s q3 -4 6 0 " % pts([(x, y)])
    defs = linear("towelfill", [(0, p.WHITE), (0.7, "#FBF4FA"), (1, "#E9DDF0")], 0, 0, 0, 1) + linear(
        "towelroll", [(0, "#FFFFFF"), (1, "#EADCF2")], 0, 0, 0, 1
    )
    content = (
        path(wrap, "url(#towelfill)")
        + path(texture, "none", 'stroke="%s" stroke-width="2.5" opacity="0.8"' % "#DCCDE8", outline=False)
        + ellipse(CX - 90, 290, 70, 26, p.WHITE, 'opacity="0.8"')
        + path(roll, "url(#towelroll)")
        + path(stripe, "none", 'stroke="%s" stroke-width="9"' % p.PINK_LIGHT, outline=False)
        + path(
            stripe, "none", 'stroke="%s" stroke-width="3" transform="translate(0 9)"' % p.PINK, outline=False
        )
        + twist
    )
    return defs, content


def inside_towel(x, y):
    return ((x - CX) / 200.0) ** 2 + ((y - 330) / 110.0) ** 2 <= 1


# Foam ------------------------------------------------------------------------------------------


def foam():
    rng = random.Random(11)
    bubbles = []
    y = FOREHEAD_TOP + 22
    row = 0
    while y < girl.CHIN_Y:
        x = 180 + (row % 2) * 20
        while x < 600:
            bx, by = x + rng.uniform(-8, 8), y + rng.uniform(-6, 6)
            r = rng.uniform(22, 32)
            if inside_face(bx, by, 14) and not near_eye(bx, by, r * 0.55) and not near_mouth(bx, by):
                bubbles.append((bx, by, r))
            x += 40
        y += 34
        row += 1
    under = "".join(circle(x, y, r + 3.5, "#C9D2EA") for x, y, r in bubbles)
    tops = "".join(circle(x, y, r, "url(#bubble)") for x, y, r in bubbles)
    shine = "".join(circle(x - r * 0.35, y - r * 0.4, r * 0.22, p.WHITE) for x, y, r in bubbles[::2])
    small = ""
    for _ in range(40):
        x, y = rng.uniform(190, 580), rng.uniform(FOREHEAD_TOP, girl.CHIN_Y)
        if inside_face(x, y, 20) and not near_eye(x, y, 12):
            r = rng.uniform(5, 10)
            small += circle(x, y, r, "#FFFFFF", 'fill-opacity="0.6" stroke="%s" stroke-width="2"' % "#B3BFDD")
            small += circle(x - r * 0.35, y - r * 0.35, r * 0.28, p.WHITE)
    defs = radial("bubble", [(0, p.WHITE), (0.6, "#FDFDFF"), (1, "#E1E6F5")], 0.38, 0.32, 0.72)
    return defs, under + tops + shine + small


def near_mouth(x, y):
    mx, my = girl.MOUTH
    return ((x - mx) / 52.0) ** 2 + ((y - my) / 30.0) ** 2 <= 1


# Water -----------------------------------------------------------------------------------------


def below_towel_path(gap):
    """The region under the towel's lower edge, gap pixels lower."""
    e = TOWEL_EDGE + gap
    side = 480 + gap
    return "M0 %s L%s C%s C%s L%s L%s L%s Z" % (
        side,
        pts([(CX - 206, side)]),
        pts([(CX - 190, 430 + gap), (CX - 120, e), (CX, e)]),
        pts([(CX + 120, e), (CX + 190, 430 + gap), (CX + 206, side)]),
        pts([(girl.DESIGN_W, side)]),
        pts([(girl.DESIGN_W, girl.DESIGN_H)]),
        pts([(0, girl.DESIGN_H)]),
    )


def face_below_towel():
    return '<clipPath id="belowtowel"><rect x="0" y="%s" width="%d" height="%d"/></clipPath>' % (
        FOREHEAD_TOP - 4,
        girl.DESIGN_W,
        girl.DESIGN_H,
    )


def drop(x, y, size, angle=0):
    """A water drop in pale blues and white with no dark outline: clear while her face is wet,
    and gone to the eye once the wipe has taken the water down to a trace."""
    d = "M%s C%s C%s Z" % (
        pts([(x, y - size)]),
        pts([(x + size * 0.2, y - size * 0.5), (x + size * 0.62, y), (x + size * 0.58, y + size * 0.35)])
        + " C"
        + pts(
            [
                (x + size * 0.5, y + size * 0.8),
                (x - size * 0.5, y + size * 0.8),
                (x - size * 0.58, y + size * 0.35),
            ]
        ),
        pts([(x - size * 0.62, y), (x - size * 0.2, y - size * 0.5), (x, y - size)]),
    )
    return (
        '<g transform="rotate(%s %s %s)">' % (num(angle), num(x), num(y))
        + path(
            d,
            "url(#drop)",
            'stroke="#7FBCEB" stroke-width="%s" stroke-opacity="0.8"' % num(max(1.2, size / 9)),
            outline=False,
        )
        + ellipse(x - size * 0.2, y + size * 0.1, size * 0.12, size * 0.24, p.WHITE, 'opacity="0.95"')
        + "</g>"
    )


def water():
    """Her wet face: a warm gloss (white light and a blush of pink, never grey), running streaks
    and drops of every size scattered over the face, clear of the eyes."""
    defs = (
        radial("wet", [(0, p.WHITE, 0.34), (0.6, "#FFE9EE", 0.2), (1, "#FFC9D6", 0.28)], 0.45, 0.4, 0.65)
        + linear("drop", [(0, "#F4FBFF", 0.95), (1, "#A9D8FA", 0.9)], 0, 0, 0, 1)
        + face_below_towel()
        + blur("wetsoft", 3)
    )
    sheen = (
        '<g clip-path="url(#belowtowel)">'
        + path(girl.face_path(), "url(#wet)", 'filter="url(#wetsoft)"', outline=False)
        + "</g>"
    )
    streaks = ""
    for x, y0, y1 in ((250, 420, 470), (522, 430, 480), (300, 680, 740), (470, 690, 750), (386, 780, 810)):
        streaks += path(
            "M%s Q%s %s" % (pts([(x, y0)]), pts([(x + 8, (y0 + y1) / 2)]), pts([(x, y1)])),
            "none",
            'stroke="%s" stroke-width="6" opacity="0.75"' % p.WHITE,
            outline=False,
        )
    rng = random.Random(11)
    drops = ""
    placed = []
    while len(placed) < 26:
        x, y = rng.uniform(200, 572), rng.uniform(FOREHEAD_TOP + 20, girl.CHIN_Y - 30)
        size = rng.choice((7, 9, 11, 13, 16, 19, 23))
        if (
            not inside_face(x, y, size + 6)
            or near_eye(x, y, 14)
            or any((x - px) ** 2 + (y - py) ** 2 < (size + ps + 14) ** 2 for px, py, ps in placed)
        ):
            continue
        placed.append((x, y, size))
        drops += drop(x, y, size, rng.uniform(-12, 12))
    return defs, sheen + streaks + drops


# Steam -----------------------------------------------------------------------------------------


def cloud(x, y, r, rng):
    """A puffy cloud: a ring of bumps round a core."""
    bumps = []
    count = 7
    for i in range(count):
        angle = 2 * math.pi * i / count + rng.uniform(-0.2, 0.2)
        bumps.append(
            (x + r * 0.78 * math.cos(angle), y + r * 0.55 * math.sin(angle), r * rng.uniform(0.42, 0.55))
        )
    edge = "".join(circle(bx, by, br + 3, "#D8DEF2") for bx, by, br in bumps) + ellipse(
        x, y, r * 0.85 + 3, r * 0.6 + 3, "#D8DEF2"
    )
    fill = "".join(circle(bx, by, br, "url(#puff)") for bx, by, br in bumps) + ellipse(
        x, y, r * 0.85, r * 0.6, "url(#puff)"
    )
    return edge + fill + ellipse(x - r * 0.3, y - r * 0.3, r * 0.25, r * 0.1, p.WHITE, 'opacity="0.9"')


def steam():
    rng = random.Random(5)
    canvas = girl.STEAM
    cx, cy = canvas.x, sy(canvas.y)
    puffs = ""
    for dx, dy, r in (
        (-40, -150, 110),
        (120, -120, 90),
        (-150, -40, 92),
        (60, -20, 120),
        (-100, 90, 104),
        (130, 90, 96),
        (0, 170, 104),
        (-10, 40, 110),
    ):
        puffs += cloud(cx + dx, cy + dy, r, rng)
    swirls = ""
    for x, y, flip in (
        (cx - 120, cy - 170, 1),
        (cx + 150, cy - 40, -1),
        (cx - 170, cy + 130, -1),
        (cx + 140, cy + 180, 1),
    ):
        swirls += path(
            "M%s C%s"
            % (
                pts([(x - 40 * flip, y + 20)]),
                pts([(x - 20 * flip, y - 30), (x + 30 * flip, y - 20), (x + 10 * flip, y + 6)]),
            ),
            "none",
            'stroke="%s" stroke-width="7" opacity="0.9"' % p.WHITE,
            outline=False,
        )
    defs = radial("puff", [(0, p.WHITE, 0.95), (0.7, "#F7F8FF", 0.9), (1, "#E9ECF8", 0.85)], 0.45, 0.4, 0.65)
    defs += blur("steamsoft", 1.5)
    content = (
        '<g opacity="0.82" filter="url(#steamsoft)">%s</g>' % puffs
        + swirls
        + sparkle(cx - 170, cy - 60, 10)
        + sparkle(cx + 180, cy + 60, 8)
    )
    return defs, content


# Face mask -------------------------------------------------------------------------------------


def mask():
    holes = ""
    for ex, ey in (girl.EYE_L, girl.EYE_R):
        holes += " M%s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (
            pts([(ex - 78, ey)]),
            78,
            82,
            156,
            78,
            82,
            -156,
        )
    mx, my = girl.MOUTH
    holes += " M%s a56 34 0 1 0 112 0 a56 34 0 1 0 -112 0 Z" % pts([(mx - 56, my)])
    shape = girl.face_path() + holes
    defs = (
        radial("maskfill", [(0, "#C6F2E3"), (0.6, p.MINT), (1, "#7FD3BA")], 0.45, 0.4, 0.65)
        + '<clipPath id="maskarea"><path d="%s"/></clipPath>' % below_towel_path(10)
        + '<clipPath id="maskshape"><path d="%s" clip-rule="evenodd"/></clipPath>' % shape
    )
    rng = random.Random(3)
    specks = ""
    for _ in range(60):
        x, y = rng.uniform(190, 580), rng.uniform(FOREHEAD_TOP, girl.CHIN_Y - 20)
        if inside_face(x, y, 14):
            specks += circle(x, y, rng.uniform(2, 4.5), "#5FC2A8", 'opacity="0.5"')
    gloss = (
        ellipse(CX - 96, 440, 60, 22, p.WHITE, 'opacity="0.45"')
        + ellipse(CX + 150, 700, 26, 14, p.WHITE, 'opacity="0.4"')
        + ellipse(CX - 150, 700, 26, 14, p.WHITE, 'opacity="0.4"')
    )
    inset = 'transform="translate(%s %s) scale(0.965) translate(%s %s)"' % (CX, 560, -CX, -560)
    content = (
        '<g clip-path="url(#maskarea)">'
        + '<path d="%s" fill="url(#maskfill)" fill-rule="evenodd" stroke="#4FAF95" stroke-width="5" %s/>'
        % (shape, inset)
        + '<g clip-path="url(#maskshape)" %s>%s%s</g>' % (inset, specks, gloss)
        + "</g>"
    )
    return defs, content


# Closed eyes -----------------------------------------------------------------------------------


def closed_eyes():
    body_defs, _ = body.drawing()
    return face.closed_lids(body.face(), body_defs)
