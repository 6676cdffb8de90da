"""Small helpers for writing SVG text by hand."""

from lib import palette


def num(value):
    """A number written compactly and the same way on every run."""
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def document(width, height, body, view=None, defs=""):
    """An SVG document of width × height pixels; view = (x, y, w, h) selects its window."""
    x, y, w, h = view if view else (0, 0, width, height)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="%s %s %s %s">'
        "<defs>%s</defs>%s</svg>" % (width, height, num(x), num(y), num(w), num(h), defs, body)
    )


def stops(colours):
    """Gradient stops from [(offset, colour)] or [(offset, colour, opacity)]."""
    out = []
    for stop in colours:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(
            '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(offset), colour, num(opacity))
        )
    return "".join(out)


def linear(ident, colours, x1=0, y1=0, x2=0, y2=1, user=None):
    """A linear gradient; with user=True the end points are in user space."""
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
        ident,
        num(x1),
        num(y1),
        num(x2),
        num(y2),
        units,
        stops(colours),
    )


def radial(ident, colours, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"%s>%s</radialGradient>' % (
        ident,
        num(cx),
        num(cy),
        num(r),
        num(fx),
        num(fy),
        units,
        stops(colours),
    )


def blur(ident, deviation):
    return (
        '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
        '<feGaussianBlur stdDeviation="%s"/></filter>' % (ident, num(deviation))
    )


def stroke(width=palette.OUTLINE_WIDTH, colour=palette.OUTLINE):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        colour,
        num(width),
    )


def path(d, fill="none", extra="", outline=True, width=palette.OUTLINE_WIDTH):
    if outline:
        line = stroke(width)
    else:
        line = 'stroke-linejoin="round" stroke-linecap="round"' if "stroke=" in extra else 'stroke="none"'
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, line, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (num(cx), num(cy), num(r), fill, extra)


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % (
        num(cx),
        num(cy),
        num(rx),
        num(ry),
        fill,
        extra,
    )


def group(content, extra=""):
    return "<g %s>%s</g>" % (extra, content)


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    import math

    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def sparkle(cx, cy, r, fill=palette.WHITE, extra=""):
    """A four-pointed twinkle with curved sides."""
    k = r * 0.18
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        num(cx),
        num(cy - r),
        num(cx + k),
        num(cy - k),
        num(cx + r),
        num(cy),
        num(cx + k),
        num(cy + k),
        num(cx),
        num(cy + r),
        num(cx - k),
        num(cy + k),
        num(cx - r),
        num(cy),
        num(cx - k),
        num(cy - k),
        num(cx),
        num(cy - r),
    )
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def heart_path(cx, cy, size):
    """A heart of about size × size, centred on (cx, cy)."""
    s = size / 2.0
    return "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s " "C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        num(cx),
        num(cy + s * 0.95),
        num(cx - s * 0.3),
        num(cy + s * 0.65),
        num(cx - s),
        num(cy + s * 0.2),
        num(cx - s),
        num(cy - s * 0.3),
        num(cx - s),
        num(cy - s * 0.85),
        num(cx - s * 0.25),
        num(cy - s * 0.95),
        num(cx),
        num(cy - s * 0.45),
        num(cx + s * 0.25),
        num(cy - s * 0.95),
        num(cx + s),
        num(cy - s * 0.85),
        num(cx + s),
        num(cy - s * 0.3),
        num(cx + s),
        num(cy + s * 0.2),
        num(cx + s * 0.3),
        num(cy + s * 0.65),
        num(cx),
        num(cy + s * 0.95),
    )


def mirror_x(points, axis):
    """Points mirrored about the vertical line x = axis, in reverse order."""
    return [(2 * axis - x, y) for x, y in reversed(points)]


def symmetric(start, segments, axis):
    """A closed path symmetric about x = axis.

    start lies on the axis; segments [(c1, c2, end), ...] are cubic Béziers describing the
    right half from start round to a last end point (on the axis for a closed outline, or
    anywhere for an open band, which is then closed across)."""
    d = ["M%s %s" % (num(start[0]), num(start[1]))]
    for c1, c2, end in segments:
        d.append("C%s" % pts([c1, c2, end]))
    points = [start] + [seg[2] for seg in segments]

    def m(p):
        return (2 * axis - p[0], p[1])

    last = segments[-1][2]
    if abs(last[0] - axis) > 0.01:
        d.append("L%s" % pts([m(last)]))
    for index in range(len(segments) - 1, -1, -1):
        c1, c2, _ = segments[index]
        d.append("C%s" % pts([m(c2), m(c1), m(points[index])]))
    d.append("Z")
    return " ".join(d)
