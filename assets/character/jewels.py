"""Gems, beads, pearls and little charms shared by the necklaces and the crowns."""

from lib import palette as p
from lib.svg import circle, ellipse, heart_path, path, pts, sparkle, star_points


def lighter(colour, amount=0.5):
    value = int(colour[1:], 16)
    r, g, b = (value >> 16) & 255, (value >> 8) & 255, value & 255
    return "#%02X%02X%02X" % tuple(int(c + (255 - c) * amount) for c in (r, g, b))


def darker(colour, amount=0.25):
    value = int(colour[1:], 16)
    r, g, b = (value >> 16) & 255, (value >> 8) & 255, value & 255
    return "#%02X%02X%02X" % tuple(int(c * (1 - amount)) for c in (r, g, b))


def cubic_points(a, b, c, d, count):
    """count points spread evenly in parameter along a cubic Bézier."""
    out = []
    for i in range(count):
        t = i / float(count - 1)
        u = 1 - t
        out.append(
            (
                u**3 * a[0] + 3 * u * u * t * b[0] + 3 * u * t * t * c[0] + t**3 * d[0],
                u**3 * a[1] + 3 * u * u * t * b[1] + 3 * u * t * t * c[1] + t**3 * d[1],
            )
        )
    return out


def bead(x, y, r, colour, width=2.5):
    return circle(x, y, r, colour, 'stroke="%s" stroke-width="%s"' % (p.OUTLINE, width)) + circle(
        x - r * 0.35, y - r * 0.35, r * 0.32, p.WHITE, 'opacity="0.85"'
    )


def pearl(x, y, r):
    return (
        circle(x, y, r, "#FFF8F0", 'stroke="%s" stroke-width="2.5"' % p.OUTLINE)
        + circle(x + r * 0.2, y + r * 0.25, r * 0.6, "#F1E2EC", 'opacity="0.8"')
        + circle(x - r * 0.35, y - r * 0.35, r * 0.3, p.WHITE)
    )


def gem(x, y, r, colour, shape="round", width=3):
    """A faceted gem with a bright facet and a sparkle."""
    light = lighter(colour, 0.55)
    dark = darker(colour, 0.2)
    if shape == "heart":
        d = heart_path(x, y, r * 2)
        return (
            path(d, colour, width=width)
            + path(heart_path(x - r * 0.25, y - r * 0.15, r * 0.9), light, 'opacity="0.8"', outline=False)
            + circle(x - r * 0.45, y - r * 0.45, r * 0.16, p.WHITE)
        )
    if shape == "drop":
        d = "M%s C%s C%s Z" % (
            pts([(x, y - r * 1.3)]),
            pts([(x + r * 0.4, y - r * 0.6), (x + r, y - r * 0.1), (x + r, y + r * 0.3)])
            + " C"
            + pts([(x + r, y + r * 0.9), (x - r, y + r * 0.9), (x - r, y + r * 0.3)]),
            pts([(x - r, y - r * 0.1), (x - r * 0.4, y - r * 0.6), (x, y - r * 1.3)]),
        )
        return (
            path(d, colour, width=width)
            + ellipse(x - r * 0.35, y + r * 0.05, r * 0.22, r * 0.45, light, 'opacity="0.85"')
            + circle(x + r * 0.3, y + r * 0.45, r * 0.14, p.WHITE, 'opacity="0.9"')
        )
    if shape == "diamond":
        d = "M%s L%s L%s L%s Z" % (
            pts([(x, y - r * 1.2)]),
            pts([(x + r * 0.85, y)]),
            pts([(x, y + r * 1.2)]),
            pts([(x - r * 0.85, y)]),
        )
        return (
            path(d, colour, width=width)
            + path(
                "M%s L%s L%s Z" % (pts([(x, y - r * 1.2)]), pts([(x - r * 0.85, y)]), pts([(x, y)])),
                light,
                'opacity="0.8"',
                outline=False,
            )
            + path(
                "M%s L%s L%s Z" % (pts([(x, y + r * 1.2)]), pts([(x + r * 0.85, y)]), pts([(x, y)])),
                dark,
                'opacity="0.6"',
                outline=False,
            )
            + path(d, "none", width=width)
        )
    return (
        circle(x, y, r, colour, 'stroke="%s" stroke-width="%s"' % (p.OUTLINE, width))
        + path(
            "M%s A%s %s 0 0 1 %s Z"
            % (pts([(x - r * 0.72, y - r * 0.1)]), r * 0.72, r * 0.72, pts([(x + r * 0.1, y - r * 0.72)])),
            light,
            'opacity="0.85"',
            outline=False,
        )
        + circle(x + r * 0.3, y + r * 0.35, r * 0.18, p.WHITE, 'opacity="0.8"')
    )


def star(x, y, outer, colour, width=3):
    d = "M%sZ" % " L".join(pts([q]) for q in star_points(x, y, outer, outer * 0.48))
    inner = "M%sZ" % " L".join(
        pts([q]) for q in star_points(x - outer * 0.1, y - outer * 0.1, outer * 0.45, outer * 0.22)
    )
    return path(d, colour, width=width) + path(inner, lighter(colour, 0.6), 'opacity="0.8"', outline=False)


def daisy(x, y, r, colour, centre=p.GOLD, count=6):
    import math

    petals = ""
    for i in range(count):
        angle = 2 * math.pi * i / count
        petals += ellipse(
            x + r * 0.62 * math.cos(angle),
            y + r * 0.62 * math.sin(angle),
            r * 0.46,
            r * 0.3,
            colour,
            'stroke="%s" stroke-width="2.5" transform="rotate(%.1f %.2f %.2f)"'
            % (
                p.OUTLINE,
                math.degrees(angle),
                x + r * 0.62 * math.cos(angle),
                y + r * 0.62 * math.sin(angle),
            ),
        )
    return petals + circle(x, y, r * 0.34, centre, 'stroke="%s" stroke-width="2.5"' % p.OUTLINE)


def twinkle(x, y, r):
    return sparkle(x, y, r, p.WHITE)
