"""The girl's big eyes and her lips, in scene space."""

from lib import girl, palette as p
from lib.svg import circle, ellipse, linear, path, pts, sparkle

IRIS = ("#4E3A8E", "#7C63D4", "#B7A4F6")  # dark rim, middle, light bottom
LASH = "#4A2A35"


def eye_defs():
    return linear("iris", [(0, IRIS[0]), (0.5, IRIS[1]), (1, IRIS[2])], 0, 0, 0, 1) + "".join(
        '<clipPath id="eyeclip%d"><path d="%s"/></clipPath>' % (i, girl.eye_path(centre))
        for i, centre in enumerate((girl.EYE_L, girl.EYE_R)))


def eye_parts(centre, side):
    """Paths of one open eye: its white, its upper lid line and its lashes."""
    ex, ey = centre
    white = girl.eye_path(centre)
    lid = "M%s C%s" % (pts([(ex - side * 62, ey - 2)]),
                       pts([(ex - side * 56, ey - 62), (ex + side * 50, ey - 68), (ex + side * 64, ey - 14)]))
    wing = ""
    for (bx, by), (tx, ty), width in (((60, -20), (86, -30), 7), ((52, -38), (80, -52), 7),
                                      ((38, -50), (58, -68), 6)):
        base1 = (ex + side * (bx - width * 0.6), ey + by - width * 0.6)
        base2 = (ex + side * (bx + width * 0.6), ey + by + width * 0.6)
        tip = (ex + side * tx, ey + ty)
        bend = (ex + side * (bx + tx) / 2 - side * 2, ey + (by + ty) / 2 - 8)
        wing += "M%s Q%s %s Q%s %s Z " % (pts([base1]), pts([bend]), pts([tip]),
                                          pts([(bend[0] + side * 6, bend[1] + 8)]), pts([base2]))
    return white, lid, wing


def eye_cover(centre, side, paint, grow):
    """A shape covering everything eye() draws, grown by `grow` pixels all round."""
    white, lid, wing = eye_parts(centre, side)
    ex, ey = centre
    lower = "M%s Q%s %s" % (pts([(ex - side * 40, ey + 60)]), pts([(ex, ey + 74)]),
                            pts([(ex + side * 46, ey + 54)]))
    line = 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
    return ('<path d="%s" fill="%s" %s/>' % (white, paint, line % (paint, 3 + 2 * grow))
            + '<path d="%s" fill="none" %s/>' % (lower, line % (paint, 4 + 2 * grow))
            + '<path d="%s" fill="none" %s/>' % (lid, line % (paint, 10 + 2 * grow))
            + '<path d="%s" fill="%s" %s/>' % (wing, paint, line % (paint, 2 * grow)))


def eye(index, centre, side):
    ex, ey = centre
    white, lid, wing = eye_parts(centre, side)
    ix = ex + side * 3
    inner = (
        ellipse(ix, ey + 8, 45, 56, "url(#iris)", 'stroke="%s" stroke-width="3"' % IRIS[0])
        + ellipse(ix, ey + 4, 21, 27, "#2B1F4A")
        + ellipse(ix, ey + 40, 28, 12, IRIS[2], 'opacity="0.8"')
        + ellipse(ex, ey - 42, 70, 16, "#3B2A4A", 'opacity="0.2"')
    )
    shine = (
        circle(ix - side * 16, ey - 18, 16, p.WHITE)
        + circle(ix + side * 18, ey + 28, 7, p.WHITE)
        + sparkle(ix + side * 20, ey - 22, 9, p.WHITE)
    )
    lower = "M%s Q%s %s" % (pts([(ex - side * 40, ey + 60)]), pts([(ex, ey + 74)]),
                            pts([(ex + side * 46, ey + 54)]))
    return (
        path(white, p.WHITE, outline=False)
        + '<g clip-path="url(#eyeclip%d)">%s</g>' % (index, inner)
        + path(white, "none", width=3)
        + path(lid, "none", 'stroke="%s" stroke-width="10"' % LASH, outline=False)
        + path(wing, LASH, outline=False)
        + path(lower, "none", 'stroke="%s" stroke-width="3.5" opacity="0.55"' % LASH, outline=False)
        + shine
    )


def eyes():
    return eye_defs(), eye(0, girl.EYE_L, -1) + eye(1, girl.EYE_R, 1)


def lips_shape():
    """Upper and lower lip paths of the smiling mouth, and the line between them: full lips, so
    that a lipstick shows as a clear patch of colour."""
    cx, cy = girl.MOUTH
    upper = "M%s C%s C%s Q%s %s Z" % (
        pts([(cx - 44, cy - 4)]),
        pts([(cx - 28, cy - 24), (cx - 12, cy - 26), (cx, cy - 16)]),
        pts([(cx + 12, cy - 26), (cx + 28, cy - 24), (cx + 44, cy - 4)]),
        pts([(cx, cy + 5)]), pts([(cx - 44, cy - 4)]))
    lower = "M%s Q%s %s C%s Z" % (
        pts([(cx - 44, cy - 4)]), pts([(cx, cy + 5)]), pts([(cx + 44, cy - 4)]),
        pts([(cx + 34, cy + 38), (cx - 34, cy + 38), (cx - 44, cy - 4)]))
    line = "M%s Q%s %s" % (pts([(cx - 46, cy - 6)]), pts([(cx, cy + 7)]), pts([(cx + 46, cy - 6)]))
    return upper, lower, line


def lips(colour, shade, gloss=p.WHITE, extra=""):
    cx, cy = girl.MOUTH
    upper, lower, line = lips_shape()
    smile = "".join(
        path("M%s Q%s %s" % (pts([(cx + side * 46, cy - 10)]), pts([(cx + side * 53, cy - 6)]),
                             pts([(cx + side * 52, cy + 2)])), "none", 'stroke="%s" stroke-width="3"'
             % p.SKIN_SHADE, outline=False) for side in (-1, 1))
    return (
        smile
        + path(lower, colour, width=3)
        + path(upper, shade, width=3)
        + path(line, "none", width=3)
        + ellipse(cx - 9, cy + 17, 15, 6, gloss, 'opacity="0.75"')
        + ellipse(cx + 14, cy + 16, 5, 3, gloss, 'opacity="0.6"')
        + extra
    )
