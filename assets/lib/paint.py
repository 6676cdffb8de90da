"""SVG building blocks for the scenes, the buttons and the publisher's kit.

Everything returns SVG text. An Svg collects gradients and filters in <defs> under unique ids,
so drawing functions can ask for a gradient and get back a url(...) to use as a fill.
"""

import math

PLUM = "#6B3E4A"
SKIN = "#F9D5C2"
SKIN_SHADE = "#EDB39B"
CHEEK = "#F7A8A8"
PINK = "#FF8FB8"
LILAC = "#C9A7F5"
MINT = "#9FE3CF"
PEACH = "#FFC9A8"
CREAM = "#FFF4E6"
SKY = "#A8D8FF"
GOLD = "#F7C948"
WHITE = "#FFFFFF"
ROSE = "#F25C8E"
BERRY = "#D94C7E"

OUTLINE = 4


def _rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i : i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return "#%02X%02X%02X" % (
        round(ra + (rb - ra) * t),
        round(ga + (gb - ga) * t),
        round(ba + (bb - ba) * t),
    )


def light(color, t=0.45):
    return mix(color, WHITE, t)


def dark(color, t=0.25):
    return mix(color, PLUM, t)


def f(value):
    """A number written short and stable."""
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(pairs):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in pairs)


class Svg:
    """One picture: size, definitions and body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._count = 0

    def new_id(self, prefix):
        self._count += 1
        return "%s%d" % (prefix, self._count)

    def add(self, *fragments):
        self.body.extend(fragments)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self.new_id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
            % (gid, f(x1), f(y1), f(x2), f(y2), units, _stops(stops))
        )
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.new_id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
            % (gid, f(cx), f(cy), f(r), focus, units, _stops(stops))
        )
        return "url(#%s)" % gid

    def blur(self, amount):
        fid = self.new_id("b")
        self.defs.append(
            '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(amount))
        )
        return "url(#%s)" % fid

    def clip(self, shape):
        cid = self.new_id("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def pattern(self, width, height, content, transform=""):
        pid = self.new_id("p")
        extra = ' patternTransform="%s"' % transform if transform else ""
        self.defs.append(
            '<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse"%s>%s</pattern>'
            % (pid, f(width), f(height), extra, content)
        )
        return "url(#%s)" % pid

    def text(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
            % (self.width, self.height, self.width, self.height, "".join(self.defs), "".join(self.body))
        )


def _stops(stops):
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        opacity = ' stop-opacity="%s"' % f(stop[2]) if len(stop) > 2 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(offset), color, opacity))
    return "".join(out)


def stroke(width=OUTLINE, color=PLUM, extra=""):
    """Outline attributes; any attribute that extra sets itself is left to extra."""
    if not width:
        wanted = [("stroke", "none")]
    else:
        wanted = [
            ("stroke", color),
            ("stroke-width", f(width)),
            ("stroke-linejoin", "round"),
            ("stroke-linecap", "round"),
        ]
    return "".join(' %s="%s"' % (key, value) for key, value in wanted if (' %s="' % key) not in extra)


def rect(x, y, w, h, fill, rx=0, sw=OUTLINE, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
        f(x),
        f(y),
        f(w),
        f(h),
        f(rx),
        fill,
        stroke(sw, extra=extra),
        extra,
    )


def circle(cx, cy, r, fill, sw=OUTLINE, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (
        f(cx),
        f(cy),
        f(r),
        fill,
        stroke(sw, extra=extra),
        extra,
    )


def ellipse(cx, cy, rx, ry, fill, sw=OUTLINE, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        f(cx),
        f(cy),
        f(rx),
        f(ry),
        fill,
        stroke(sw, extra=extra),
        extra,
    )


def path(d, fill, sw=OUTLINE, extra=""):
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, stroke(sw, extra=extra), extra)


def polygon(pairs, fill, sw=OUTLINE, extra=""):
    return '<polygon points="%s" fill="%s"%s%s/>' % (points(pairs), fill, stroke(sw, extra=extra), extra)


def line(x1, y1, x2, y2, color=PLUM, width=OUTLINE, extra=""):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s%s/>' % (
        f(x1),
        f(y1),
        f(x2),
        f(y2),
        stroke(width, color, extra),
        extra,
    )


def group(content, transform="", extra=""):
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    attribute = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (attribute, extra, content)


def star_pairs(cx, cy, outer, inner, count=5, rotation=-90):
    pairs = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / count)
        pairs.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pairs


def star(cx, cy, outer, fill, inner_ratio=0.5, count=5, sw=OUTLINE, rotation=-90, extra=""):
    return polygon(star_pairs(cx, cy, outer, outer * inner_ratio, count, rotation), fill, sw, extra)


def sparkle_d(cx, cy, r, waist=0.18):
    """A four-pointed twinkle with curved sides."""
    w = r * waist
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
        f(cx),
        f(cy - r),
        f(cx + w),
        f(cy - w),
        f(cx + r),
        f(cy),
        f(cx + w),
        f(cy + w),
        f(cx),
        f(cy + r),
        f(cx - w),
        f(cy + w),
        f(cx - r),
        f(cy),
        f(cx - w),
        f(cy - w),
        f(cx),
        f(cy - r),
    )


def sparkle(cx, cy, r, fill=WHITE, sw=0, opacity=1.0):
    extra = ' opacity="%s"' % f(opacity) if opacity < 1 else ""
    return path(sparkle_d(cx, cy, r), fill, sw, extra)


def heart_d(cx, cy, size):
    """A heart about size wide, centred on (cx, cy)."""
    s = size / 2.0
    return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % (
        f(cx),
        f(cy + s * 0.95),
        f(cx - s * 0.35),
        f(cy + s * 0.6),
        f(cx - s),
        f(cy + s * 0.2),
        f(cx - s),
        f(cy - s * 0.25),
        f(cx - s),
        f(cy - s * 0.8),
        f(cx - s * 0.25),
        f(cy - s * 0.95),
        f(cx),
        f(cy - s * 0.45),
        f(cx + s * 0.25),
        f(cy - s * 0.95),
        f(cx + s),
        f(cy - s * 0.8),
        f(cx + s),
        f(cy - s * 0.25),
        f(cx + s),
        f(cy + s * 0.2),
        f(cx + s * 0.35),
        f(cy + s * 0.6),
        f(cx),
        f(cy + s * 0.95),
    )


def heart(cx, cy, size, fill, sw=OUTLINE, extra=""):
    return path(heart_d(cx, cy, size), fill, sw, extra)


def gloss(cx, cy, rx, ry, opacity=0.7, rotate=0):
    transform = ' transform="rotate(%s %s %s)"' % (f(rotate), f(cx), f(cy)) if rotate else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="%s"%s/>' % (
        f(cx),
        f(cy),
        f(rx),
        f(ry),
        f(opacity),
        transform,
    )


def shadow(cx, cy, rx, ry, opacity=0.18):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>' % (
        f(cx),
        f(cy),
        f(rx),
        f(ry),
        PLUM,
        f(opacity),
    )


def scallop_d(x0, x1, y, bump, count, down=True):
    """A row of round bumps from x0 to x1 along y (a valance or a lace edge)."""
    step = (x1 - x0) / count
    sign = 1 if down else -1
    d = "M%s,%s" % (f(x0), f(y))
    for i in range(count):
        xa = x0 + i * step
        d += " Q%s,%s %s,%s" % (f(xa + step / 2), f(y + sign * bump * 2), f(xa + step), f(y))
    return d


def label(
    x,
    y,
    text,
    size,
    fill=WHITE,
    family="Comfortaa",
    weight="bold",
    sw=0,
    outline=PLUM,
    anchor="middle",
    extra="",
):
    """Text drawn with an outline behind the fill (paint-order), for lettering on pictures.
    anchor "measured" centres it on x by its measured ink, for pictures under a non-uniform scale."""
    stroke_part = ""
    if sw:
        stroke_part = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (
            outline,
            f(sw),
        )
    if anchor == "measured":
        from lib.measure import ink_extent

        alone = label(0, 0, text, size, fill, family, weight, sw, outline, "start", extra)
        left, right = ink_extent(alone, size)
        return label(
            x - (left + right) / 2.0, y, text, size, fill, family, weight, sw, outline, "start", extra
        )
    return (
        '<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" text-anchor="%s" '
        'fill="%s"%s%s>%s</text>'
        % (f(x), f(y), family, weight, f(size), anchor, fill, stroke_part, extra, text)
    )


def button_disc(svg, cx, cy, r, color, sw=OUTLINE + 1, rim=True):
    """A round candy button: a darker rim below, a shaded face, a gloss on top."""
    parts = []
    if rim:
        parts.append(circle(cx, cy + r * 0.08, r, dark(color, 0.35), sw))
    face = svg.radial([(0, light(color, 0.55)), (0.6, color), (1, dark(color, 0.15))], cx=0.4, cy=0.3, r=0.8)
    parts.append(circle(cx, cy - (r * 0.04 if rim else 0), r * (0.96 if rim else 1), face, sw))
    parts.append(gloss(cx - r * 0.3, cy - r * 0.5, r * 0.38, r * 0.2, 0.75, -25))
    return "".join(parts)


def arrow_d(cx, cy, size, direction=1):
    """A fat rounded arrow pointing right (direction 1) or left (-1)."""
    s = size / 2.0
    pts = [
        (-s, -s * 0.32),
        (s * 0.1, -s * 0.32),
        (s * 0.1, -s * 0.8),
        (s, 0),
        (s * 0.1, s * 0.8),
        (s * 0.1, s * 0.32),
        (-s, s * 0.32),
    ]
    return "M" + " L".join("%s,%s" % (f(cx + x * direction), f(cy + y)) for x, y in pts) + "Z"


def confetti(rng, width, height, count, colors, margin=0, size=(6, 14), avoid=None):
    """Deterministic scattered confetti bits (rng is a random.Random)."""
    out = []
    for _ in range(count):
        x = rng.uniform(margin, width - margin)
        y = rng.uniform(margin, height - margin)
        if avoid and avoid(x, y):
            continue
        s = rng.uniform(*size)
        color = rng.choice(colors)
        kind = rng.random()
        angle = rng.uniform(0, 180)
        if kind < 0.4:
            out.append(
                rect(
                    x - s / 2,
                    y - s / 4,
                    s,
                    s / 2,
                    color,
                    s / 5,
                    0,
                    ' transform="rotate(%s %s %s)"' % (f(angle), f(x), f(y)),
                )
            )
        elif kind < 0.7:
            out.append(circle(x, y, s / 3, color, 0))
        else:
            out.append(star(x, y, s / 1.6, color, 0.5, 5, 0, rotation=angle))
    return "".join(out)
