"""Hair styles, built from a few parts so eleven styles share one drawing routine.

Every style covers the body's base hair and leaves the face (girl.FACE_HOLE) free: the hair in
front of the face ends above the hole and beside it. Hair behind the girl is clipped away where
her head, neck and shoulders are, so it reads as lying behind her.
"""

from typing import NamedTuple

from lib import girl, palette as p
from lib.girl import CX
from lib.svg import circle, ellipse, heart_path, linear, path, pts, sparkle

HOLE_LEFT, HOLE_TOP, HOLE_RIGHT, HOLE_BOTTOM = girl.FACE_HOLE
IN_L, IN_R = HOLE_LEFT - 6, HOLE_RIGHT + 6  # inner edges of the locks beside the face
FRINGE_Y = HOLE_TOP - 6  # lowest point of a fringe over the hole


class Style:
    def __init__(self, colours, fringe="blunt", side=760, back=None, volume=0, flare=0, extras=(), wave=0):
        self.base, self.shade, self.light = colours
        self.fringe = fringe
        self.side = side  # y where the side locks end
        self.back = back  # y where the hair behind the girl ends, or None
        self.volume = volume
        self.flare = flare  # how far the locks swing out at their ends
        self.extras = extras
        self.wave = wave  # amplitude of waves along the locks


def C(*points):
    return "C" + pts(points)


def mirror(point):
    return (2 * CX - point[0], point[1])


def top_contour(style):
    """From the left temple over the head to the right temple, as path commands."""
    v = style.volume
    top = girl.SKULL_TOP - 22 - v
    left = (CX - 228 - v, 500)
    right = mirror(left)
    return left, [
        C((CX - 232 - v, 376), (CX - 136 - v, top), (CX, top)),
        C((CX + 136 + v, top), (CX + 232 + v, 376), right),
    ]


def side_outer(style, side):
    """Down the outside of one lock from the temple to its tip (side -1 left, +1 right)."""
    v, f, w = style.volume, style.flare, style.wave
    start = (CX + side * (228 + v), 500)
    tip = (CX + side * (214 + f * 0.6), style.side)
    out = []
    if w:
        steps = 3
        y0 = 500
        for i in range(steps):
            y1 = y0 + (style.side - 500) / steps
            x_out = CX + side * (236 + v + f * (i + 1) / steps + w)
            x_back = CX + side * (226 + v + f * (i + 1) / steps)
            out.append(C((x_out, y0 + (y1 - y0) * 0.3), (x_out, y0 + (y1 - y0) * 0.7), (x_back, y1)))
            y0 = y1
        out[-1] = C(
            (CX + side * (236 + v + f + w), style.side - 50), (CX + side * (232 + f), style.side), tip
        )
    else:
        out.append(
            C(
                (CX + side * (232 + v), 640),
                (CX + side * (232 + v + f), style.side - 90),
                (CX + side * (232 + v * 0.5 + f), style.side - 26),
            )
        )
        out.append(C((CX + side * (230 + f), style.side - 6), (CX + side * (222 + f * 0.8), style.side), tip))
    return start, tip, out


def side_inner_up(style, side):
    """From a lock's tip up its inner edge to the corner of the fringe, bowing out round the cheek."""
    inner = IN_R if side > 0 else IN_L
    tip_y = style.side
    low = tip_y - 70
    span = low - FRINGE_Y
    return [
        C(
            (CX + side * (196 + style.flare * 0.3), tip_y - 4),
            (inner + side * 2, tip_y - 30),
            (inner + side * 2, low),
        ),
        C(
            (inner + side * 26, low - 0.45 * span),
            (inner + side * 10, FRINGE_Y + 0.2 * span),
            (inner, FRINGE_Y),
        ),
    ]


def side_inner_down(style, side):
    """The same edge walked from the fringe down to the tip."""
    inner = IN_R if side > 0 else IN_L
    tip_y = style.side
    low = tip_y - 70
    span = low - FRINGE_Y
    tip = (CX + side * (214 + style.flare * 0.6), tip_y)
    return [
        C(
            (inner + side * 10, FRINGE_Y + 0.2 * span),
            (inner + side * 26, low - 0.45 * span),
            (inner + side * 2, low),
        ),
        C((inner + side * 2, tip_y - 30), (CX + side * (196 + style.flare * 0.3), tip_y - 4), tip),
    ]


def fringe_right_to_left(style):
    """The fringe's lower edge from (IN_R, FRINGE_Y) to (IN_L, FRINGE_Y), over the forehead."""
    y = FRINGE_Y
    kind = style.fringe
    if kind == "blunt":
        out = ["L" + pts([(IN_R - 30, y)])]
        xs = [IN_R - 30 - i * (IN_R - IN_L - 60) / 6.0 for i in range(1, 7)]
        x0 = IN_R - 30
        for x in xs:
            out.append(C((x0 - 18, y - 14), (x + 18, y - 14), (x, y)))
            x0 = x
        return out + ["L" + pts([(IN_L, y)])]
    if kind == "curtain":
        return [
            C((IN_R - 10, y - 20), (CX + 120, y - 26), (CX + 50, girl.HAIRLINE_Y + 10)),
            C((CX + 24, girl.HAIRLINE_Y + 4), (CX + 8, girl.HAIRLINE_Y), (CX, girl.HAIRLINE_Y + 4)),
            C((CX - 8, girl.HAIRLINE_Y), (CX - 24, girl.HAIRLINE_Y + 4), (CX - 50, girl.HAIRLINE_Y + 10)),
            C((CX - 120, y - 26), (IN_L + 10, y - 20), (IN_L, y)),
        ]
    if kind == "swept":
        return [
            "L" + pts([(IN_R - 60, y - 4)]),
            C((470, y - 8), (400, y - 18), (340, y - 32)),
            C((310, y - 38), (296, y - 40), (288, y - 38)),
            C((272, y - 28), (252, y - 6), (IN_L + 22, y)),
            "L" + pts([(IN_L, y)]),
        ]
    if kind == "points":
        out = ["L" + pts([(IN_R - 18, y)])]
        tips = [486, 420, 352, 288, IN_L + 16]
        x0 = IN_R - 18
        for x in tips:
            notch = (x0 + x) / 2 + 6
            out.append(C((x0 - 6, y - 24), (notch + 6, y - 36), (notch, y - 38)))
            out.append(C((notch - 6, y - 32), (x + 12, y - 16), (x, y)))
            x0 = x
        return out + ["L" + pts([(IN_L, y)])]
    raise ValueError(kind)


def front_path(style):
    left_temple, top = top_contour(style)
    r_start, r_tip, r_outer = side_outer(style, 1)
    l_start, l_tip, l_outer = side_outer(style, -1)
    # the left lock is walked upwards: reverse its outer edge
    d = ["M" + pts([l_tip])]
    d += reverse_cubics(l_start, l_outer)
    d += top
    d += r_outer
    d += side_inner_up(style, 1)
    d += fringe_right_to_left(style)
    d += side_inner_down(style, -1)
    d.append("Z")
    return " ".join(d)


def reverse_cubics(start, commands):
    """Reverses a chain of 'C' commands that begins at start; returns commands ending at start."""
    points = [start]
    controls = []
    for command in commands:
        numbers = [float(v) for v in command[1:].replace(",", " ").split()]
        c1, c2, end = (numbers[0], numbers[1]), (numbers[2], numbers[3]), (numbers[4], numbers[5])
        controls.append((c1, c2))
        points.append(end)
    out = []
    for index in range(len(controls) - 1, -1, -1):
        c1, c2 = controls[index]
        out.append(C(c2, c1, points[index]))
    return out


def back_path(style):
    """Hair behind the head and shoulders (drawn under the silhouette clip)."""
    v, f, w = style.volume, style.flare, style.wave
    bottom = style.back
    d = "M%s " % pts([(IN_L, 430)])
    d += C((CX - 240 - v, 420), (CX - 250 - v - w, 700), (CX - 246 - f - w, bottom - 60)) + " "
    d += C((CX - 240 - f, bottom - 10), (CX - 200, bottom), (CX - 150, bottom)) + " "
    d += "L%s " % pts([(CX + 150, bottom)])
    d += C((CX + 200, bottom), (CX + 240 + f, bottom - 10), (CX + 246 + f + w, bottom - 60)) + " "
    d += C((CX + 250 + v + w, 700), (CX + 240 + v, 420), (IN_R, 430)) + " "
    d += "L%s " % pts([(IN_R, HOLE_BOTTOM + 3)])
    d += C((IN_R - 20, HOLE_BOTTOM + 18), (CX + 80, HOLE_BOTTOM + 24), (CX, HOLE_BOTTOM + 24)) + " "
    d += C((CX - 80, HOLE_BOTTOM + 24), (IN_L + 20, HOLE_BOTTOM + 18), (IN_L, HOLE_BOTTOM + 3)) + " Z"
    return d


def strands(style):
    """Darker strand lines from the crown of the head towards the fringe and the locks."""
    top = girl.SKULL_TOP - 10 - style.volume
    out = ""
    for x_end, y_end, bend in ((250, 390, -30), (320, 392, -16), (420, 392, 10), (500, 392, 26)):
        out += "M%s Q%s %s " % (
            pts([(CX + (x_end - CX) * 0.25, top + 16)]),
            pts([(x_end + bend, top + 60)]),
            pts([(x_end, y_end - 30)]),
        )
    for side in (-1, 1):
        x = CX + side * 214
        out += "M%s Q%s %s " % (
            pts([(x, 470)]),
            pts([(x + side * 10, (470 + style.side) / 2)]),
            pts([(x - side * 2, style.side - 40)]),
        )
    return path(out, "none", 'stroke="%s" stroke-width="4" opacity="0.55"' % style.shade, outline=False)


def shine(style):
    top = girl.SKULL_TOP - 6 - style.volume
    d = "M%s C%s C%s C%s Z" % (
        pts([(CX - 150, top + 60)]),
        pts([(CX - 90, top + 18), (CX + 90, top + 18), (CX + 150, top + 60)]),
        pts([(CX + 130, top + 58), (CX + 110, top + 50), (CX + 90, top + 54)]),
        pts([(CX + 40, top + 36), (CX - 60, top + 36), (CX - 150, top + 60)]),
    )
    return path(d, style.light, 'opacity="0.75"', outline=False) + sparkle(CX - 110, top + 40, 9)


# Extras ---------------------------------------------------------------------------------------


def bow(x, y, colour, size=1.0, angle=0):
    s = size
    loops = (
        path(
            "M%s C%s C%s Z"
            % (
                pts([(x, y)]),
                pts([(x - 20 * s, y - 36 * s), (x - 56 * s, y - 22 * s), (x - 50 * s, y + 4 * s)]),
                pts([(x - 46 * s, y + 26 * s), (x - 18 * s, y + 22 * s), (x, y)]),
            ),
            colour,
        )
        + path(
            "M%s C%s C%s Z"
            % (
                pts([(x, y)]),
                pts([(x + 20 * s, y - 36 * s), (x + 56 * s, y - 22 * s), (x + 50 * s, y + 4 * s)]),
                pts([(x + 46 * s, y + 26 * s), (x + 18 * s, y + 22 * s), (x, y)]),
            ),
            colour,
        )
        + path(
            "M%s L%s L%s Z"
            % (
                pts([(x - 6 * s, y + 6 * s)]),
                pts([(x - 22 * s, y + 40 * s)]),
                pts([(x - 6 * s, y + 36 * s)]),
            ),
            colour,
        )
        + path(
            "M%s L%s L%s Z"
            % (
                pts([(x + 6 * s, y + 6 * s)]),
                pts([(x + 22 * s, y + 40 * s)]),
                pts([(x + 6 * s, y + 36 * s)]),
            ),
            colour,
        )
        + ellipse(x, y, 11 * s, 12 * s, colour, 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + ellipse(x - 34 * s, y - 10 * s, 8 * s, 5 * s, p.WHITE, 'opacity="0.6"')
        + ellipse(x + 30 * s, y - 10 * s, 8 * s, 5 * s, p.WHITE, 'opacity="0.6"')
    )
    return '<g transform="rotate(%s %s %s)">%s</g>' % (angle, x, y, loops)


def clip(x, y, colour, angle=-20, heart=False):
    if heart:
        return path(heart_path(x, y, 34), colour, 'transform="rotate(%s %s %s)"' % (angle, x, y)) + ellipse(
            x - 6, y - 6, 5, 4, p.WHITE, 'opacity="0.8"'
        )
    body = (
        path(
            "M%s L%s Q%s %s L%s Q%s %s Z"
            % (
                pts([(x - 34, y - 8)]),
                pts([(x + 30, y - 8)]),
                pts([(x + 40, y)]),
                pts([(x + 30, y + 8)]),
                pts([(x - 34, y + 8)]),
                pts([(x - 42, y)]),
                pts([(x - 34, y - 8)]),
            ),
            colour,
        )
        + circle(x - 18, y, 5, p.WHITE, 'opacity="0.8"')
        + circle(x, y, 5, p.WHITE, 'opacity="0.8"')
        + circle(x + 18, y, 5, p.WHITE, 'opacity="0.8"')
    )
    return '<g transform="rotate(%s %s %s)">%s</g>' % (angle, x, y, body)


def flower(x, y, colour, r=16):
    petals = "".join(
        circle(
            x + r * 0.9 * dx, y + r * 0.9 * dy, r * 0.62, colour, 'stroke="%s" stroke-width="3"' % p.OUTLINE
        )
        for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))
    )
    return petals + circle(x, y, r * 0.45, p.GOLD, 'stroke="%s" stroke-width="3"' % p.OUTLINE)


def tail(style, start, control1, control2, end, width, ident):
    """A gathered lock (ponytail, pigtail): a tapered, slightly curved shape from start to end."""
    (sx, sy_), (ex, ey) = start, end
    half = width / 2.0
    d = "M%s C%s C%s Z" % (
        pts([(sx - half, sy_)]),
        pts([(control1[0] - half * 1.4, control1[1]), (control2[0] - half * 0.8, control2[1]), (ex, ey)]),
        pts(
            [
                (control2[0] + half * 0.8, control2[1]),
                (control1[0] + half * 1.4, control1[1]),
                (sx + half, sy_),
            ]
        ),
    )
    lines = "M%s C%s " % (pts([(sx, sy_ + 6)]), pts([control1, control2, (ex, ey - 10)]))
    lines += "M%s C%s " % (
        pts([(sx - half * 0.5, sy_ + 6)]),
        pts(
            [
                (control1[0] - half * 0.7, control1[1]),
                (control2[0] - half * 0.4, control2[1]),
                (ex - 4, ey - 20),
            ]
        ),
    )
    return path(d, "url(#%s)" % ident) + path(
        lines, "none", 'stroke="%s" stroke-width="4" opacity="0.5"' % style.shade, outline=False
    )


def bun(style, x, y, r, ident):
    swirl = "M%s Q%s %s Q%s %s" % (
        pts([(x - r * 0.6, y)]),
        pts([(x, y - r * 0.8)]),
        pts([(x + r * 0.6, y - r * 0.1)]),
        pts([(x + r * 0.2, y + r * 0.6)]),
        pts([(x - r * 0.3, y + r * 0.3)]),
    )
    return (
        circle(x, y, r, "url(#%s)" % ident, 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        + path(swirl, "none", 'stroke="%s" stroke-width="4" opacity="0.55"' % style.shade, outline=False)
        + ellipse(x - r * 0.35, y - r * 0.45, r * 0.3, r * 0.16, style.light, 'opacity="0.8"')
    )


def braid(style, points, width, ident):
    """A plait: overlapping strands leaning left and right in turn along the centre points."""
    out = ""
    count = len(points)
    for index, (x, y) in enumerate(points):
        lean = -1 if index % 2 else 1
        w = width * (1 - 0.25 * index / max(1, count - 1))
        cx = x + lean * w * 0.14
        d = "M%s C%s C%s Z" % (
            pts([(cx - lean * w * 0.5, y - w * 0.32)]),
            pts(
                [
                    (cx - lean * w * 0.1, y - w * 0.5),
                    (cx + lean * w * 0.5, y - w * 0.1),
                    (cx + lean * w * 0.42, y + w * 0.36),
                ]
            ),
            pts(
                [(cx, y + w * 0.3), (cx - lean * w * 0.56, y + w * 0.12), (cx - lean * w * 0.5, y - w * 0.32)]
            ),
        )
        out += path(d, "url(#%s)" % ident, width=3.5)
        out += path(
            "M%s Q%s %s"
            % (
                pts([(cx - lean * w * 0.3, y - w * 0.16)]),
                pts([(cx + lean * w * 0.1, y - w * 0.1)]),
                pts([(cx + lean * w * 0.26, y + w * 0.18)]),
            ),
            "none",
            'stroke="%s" stroke-width="5" opacity="0.7"' % style.light,
            outline=False,
        )
    return out


def curls(style, centres, r, ident):
    out = ""
    for x, y in centres:
        out += circle(x, y, r, "url(#%s)" % ident, 'stroke="%s" stroke-width="4"' % p.OUTLINE)
        out += path(
            "M%s Q%s %s"
            % (pts([(x - r * 0.5, y + r * 0.2)]), pts([(x, y - r * 0.7)]), pts([(x + r * 0.5, y + r * 0.1)])),
            "none",
            'stroke="%s" stroke-width="3.5" opacity="0.6"' % style.shade,
            outline=False,
        )
    return out


# Drawing --------------------------------------------------------------------------------------


def drawing(style, prefix="h"):
    """(defs, content) of one hair style in scene space."""
    fill = prefix + "fill"
    defs = linear(
        fill,
        [(0, style.light), (0.22, style.base), (0.75, style.base), (1, style.shade)],
        0,
        girl.SKULL_TOP - 40,
        0,
        max(style.side, style.back or 0) + 20,
        user=True,
    )
    defs += (
        '<mask id="%sbehind" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
        '<rect width="%d" height="%d" fill="#fff"/><g fill="#000">%s</g></mask>'
        % (prefix, girl.DESIGN_W, girl.DESIGN_H, girl.DESIGN_W, girl.DESIGN_H, girl.silhouette())
    )
    paint = "url(#%s)" % fill
    defs += linear(
        prefix + "depth",
        [(0, style.shade, 1), (1, style.shade, 0)],
        0,
        HOLE_BOTTOM,
        0,
        HOLE_BOTTOM + 70,
        user=True,
    )
    behind = ""
    if style.back:
        behind += path(back_path(style), paint, outline=False)
        behind += path(back_path(style), "url(#%sdepth)" % prefix, outline=False)
        behind += path(back_outline(style), "none")
        behind += path(
            back_strands(style),
            "none",
            'stroke="%s" stroke-width="4" opacity="0.5"' % style.shade,
            outline=False,
        )
    extras_behind, extras_front = "", ""
    for extra in style.extras:
        behind_part, front_part = extra.draw(style, fill)
        extras_behind += behind_part
        extras_front += front_part
    content = (
        '<g mask="url(#%sbehind)">%s%s</g>' % (prefix, behind, extras_behind)
        + path(girl.base_hair_path(), style.shade, width=3)
        + path(front_path(style), paint)
        + '<g clip-path="url(#%sfront)">%s%s</g>' % (prefix, strands(style), shine(style))
        + extras_front
    )
    defs += '<clipPath id="%sfront"><path d="%s"/></clipPath>' % (prefix, front_path(style))
    return defs, content


def back_outline(style):
    """The outer edges of the hair behind the girl (its top edge lies in the shadow of her jaw)."""
    v, f, w = style.volume, style.flare, style.wave
    bottom = style.back
    d = "M%s " % pts([(IN_L, 430)])
    d += C((CX - 240 - v, 420), (CX - 250 - v - w, 700), (CX - 246 - f - w, bottom - 60)) + " "
    d += C((CX - 240 - f, bottom - 10), (CX - 200, bottom), (CX - 150, bottom)) + " "
    d += "L%s " % pts([(CX + 150, bottom)])
    d += C((CX + 200, bottom), (CX + 240 + f, bottom - 10), (CX + 246 + f + w, bottom - 60)) + " "
    d += C((CX + 250 + v + w, 700), (CX + 240 + v, 420), (IN_R, 430))
    return d


def back_strands(style):
    out = ""
    for side in (-1, 1):
        for k in (0, 1):
            x = CX + side * (228 + k * 14)
            out += "M%s Q%s %s " % (
                pts([(x, 840)]),
                pts([(x + side * 8, (840 + style.back) / 2)]),
                pts([(x - side * 4, style.back - 30)]),
            )
    return out


# The extras a style may add, each a named record that draws itself: (behind the girl, in front).
class Pigtails(NamedTuple):
    def draw(self, style, fill):
        behind = ""
        for side in (-1, 1):
            x = CX + side * 210
            behind += tail(
                style, (x, 380), (x + side * 62, 420), (x + side * 80, 600), (x + side * 50, 800), 104, fill
            )
        return behind, ""


class Ponytail(NamedTuple):
    def draw(self, style, fill):
        return (
            tail(
                style,
                (CX + 60, girl.SKULL_TOP - 40),
                (CX + 250, 300),
                (CX + 262, 540),
                (CX + 214, 800),
                130,
                fill,
            ),
            "",
        )


class Buns(NamedTuple):
    def draw(self, style, fill):
        return "", "".join(bun(style, CX + side * 150, girl.SKULL_TOP + 6, 66, fill) for side in (-1, 1))


class Braid(NamedTuple):
    ribbon: str

    def draw(self, style, fill):
        centres = [(CX + 236 - i * 3, 540 + i * 34) for i in range(8)]
        return "", braid(style, centres, 80, fill) + bow(CX + 215, 540 + 8 * 34 - 10, self.ribbon, 0.6)


class TwinBraids(NamedTuple):
    flowers: str

    def draw(self, style, fill):
        front = ""
        for side in (-1, 1):
            centres = [(CX + side * (236 + i * 2), 560 + i * 32) for i in range(8)]
            front += braid(style, centres, 70, fill)
            front += flower(CX + side * 250, 560 + 8 * 32 - 14, self.flowers, 13)
        return "", front


class Curls(NamedTuple):
    def draw(self, style, fill):
        end = style.side
        front = ""
        for side in (-1, 1):
            centres = [
                (CX + side * (226 + style.flare * 0.6), end - 30),
                (CX + side * (262 + style.flare * 0.4), end - 66),
                (CX + side * (196 + style.flare * 0.4), end - 8),
            ]
            front += curls(style, centres, 30, fill)
        return "", front


class Bow(NamedTuple):
    colour: str
    x: float
    y: float
    scale: float = 1.0

    def draw(self, style, fill):
        return "", bow(self.x, self.y, self.colour, self.scale)


class Clip(NamedTuple):
    colour: str
    x: float
    y: float
    heart: bool = False

    def draw(self, style, fill):
        return "", clip(self.x, self.y, self.colour, heart=self.heart)


class Flower(NamedTuple):
    colour: str
    x: float
    y: float

    def draw(self, style, fill):
        return "", flower(self.x, self.y, self.colour)


# Every style stays inside the end frame's opening (x 60 … 708 of the scene) and ends above the
# camera button's corner of it (right of x 485 no lower than y 844), so the photograph's frame
# shows all of it.
STYLES = {
    "default": Style(p.HAIR_BROWN, "swept", side=830, volume=8, flare=26, extras=(Clip(p.PINK, 268, 372),)),
    "hair_1": Style(p.HAIR_BLONDE, "blunt", side=836, back=842, volume=16),
    "hair_3": Style(
        p.HAIR_AUBURN,
        "points",
        side=640,
        volume=10,
        extras=(Pigtails(), Bow(p.PINK, CX - 214, 372, 0.8), Bow(p.PINK, CX + 214, 372, 0.8)),
    ),
    "hair_4": Style(p.HAIR_BLACK, "blunt", side=790, volume=20, flare=10, extras=(Clip(p.MINT, 520, 370),)),
    "hair_5": Style(
        p.HAIR_PINK,
        "curtain",
        side=830,
        back=842,
        volume=14,
        flare=20,
        wave=18,
        extras=(Clip("#FF5C93", 276, 380, heart=True),),
    ),
    "hair_6": Style(p.HAIR_LILAC, "points", side=620, volume=10, extras=(Buns(),)),
    "hair_7": Style(p.HAIR_CHOCOLATE, "swept", side=640, volume=12, extras=(Braid(p.LILAC),)),
    "hair_8": Style(
        p.HAIR_SILVER,
        "curtain",
        side=820,
        back=842,
        volume=24,
        flare=30,
        wave=26,
        extras=(Curls(), Flower(p.SKY, 256, 380)),
    ),
    "hair_9": Style(
        p.HAIR_MINT, "points", side=620, volume=10, extras=(Ponytail(), Bow(p.PINK, CX + 120, 296, 0.9))
    ),
    "hair_10": Style(
        p.HAIR_GINGER, "swept", side=610, volume=16, flare=22, extras=(Flower(p.PINK, 520, 380),)
    ),
    "hair_11": Style(p.HAIR_DARK, "blunt", side=620, volume=12, extras=(TwinBraids(p.PINK),)),
}
