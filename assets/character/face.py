"""The girl's big eyes and her lips, in scene space."""

from lib import girl, palette as p
from lib.svg import circle, ellipse, heart_path, linear, path, pts, sparkle

IRIS = ("#4E3A8E", "#7C63D4", "#B7A4F6")  # dark rim, middle, light bottom
LASH = "#4A2A35"


def eye_defs():
    return linear("iris", [(0, IRIS[0]), (0.5, IRIS[1]), (1, IRIS[2])], 0, 0, 0, 1) + "".join(
        '<clipPath id="eyeclip%d"><path d="%s"/></clipPath>' % (i, girl.eye_path(centre))
        for i, centre in enumerate((girl.EYE_L, girl.EYE_R))
    )


def eye_parts(centre, side):
    """Paths of one open eye: its white, its upper lid line and its lashes."""
    ex, ey = centre
    white = girl.eye_path(centre)
    lid = "M%s C%s" % (
        pts([(ex - side * 62, ey - 2)]),
        pts([(ex - side * 56, ey - 62), (ex + side * 50, ey - 68), (ex + side * 64, ey - 14)]),
    )
    wing = ""
    for (bx, by), (tx, ty), width in (
        ((60, -20), (86, -30), 7),
        ((52, -38), (80, -52), 7),
        ((38, -50), (58, -68), 6),
    ):
        base1 = (ex + side * (bx - width * 0.6), ey + by - width * 0.6)
        base2 = (ex + side * (bx + width * 0.6), ey + by + width * 0.6)
        tip = (ex + side * tx, ey + ty)
        bend = (ex + side * (bx + tx) / 2 - side * 2, ey + (by + ty) / 2 - 8)
        wing += "M%s Q%s %s Q%s %s Z " % (
            pts([base1]),
            pts([bend]),
            pts([tip]),
            pts([(bend[0] + side * 6, bend[1] + 8)]),
            pts([base2]),
        )
    return white, lid, wing


def eye_cover(centre, side, paint, grow):
    """A shape covering everything eye() draws, grown by `grow` pixels all round."""
    white, lid, wing = eye_parts(centre, side)
    ex, ey = centre
    lower = "M%s Q%s %s" % (
        pts([(ex - side * 40, ey + 60)]),
        pts([(ex, ey + 74)]),
        pts([(ex + side * 46, ey + 54)]),
    )
    line = 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
    return (
        '<path d="%s" fill="%s" %s/>' % (white, paint, line % (paint, 3 + 2 * grow))
        + '<path d="%s" fill="none" %s/>' % (lower, line % (paint, 4 + 2 * grow))
        + '<path d="%s" fill="none" %s/>' % (lid, line % (paint, 10 + 2 * grow))
        + '<path d="%s" fill="%s" %s/>' % (wing, paint, line % (paint, 2 * grow))
    )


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
    lower = "M%s Q%s %s" % (
        pts([(ex - side * 40, ey + 60)]),
        pts([(ex, ey + 74)]),
        pts([(ex + side * 46, ey + 54)]),
    )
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
        pts([(cx, cy + 5)]),
        pts([(cx - 44, cy - 4)]),
    )
    lower = "M%s Q%s %s C%s Z" % (
        pts([(cx - 44, cy - 4)]),
        pts([(cx, cy + 5)]),
        pts([(cx + 44, cy - 4)]),
        pts([(cx + 34, cy + 38), (cx - 34, cy + 38), (cx - 44, cy - 4)]),
    )
    line = "M%s Q%s %s" % (pts([(cx - 46, cy - 6)]), pts([(cx, cy + 7)]), pts([(cx + 46, cy - 6)]))
    return upper, lower, line


def lips(colour, shade, gloss=p.WHITE, extra=""):
    cx, cy = girl.MOUTH
    upper, lower, line = lips_shape()
    smile = "".join(
        path(
            "M%s Q%s %s"
            % (
                pts([(cx + side * 46, cy - 10)]),
                pts([(cx + side * 53, cy - 6)]),
                pts([(cx + side * 52, cy + 2)]),
            ),
            "none",
            'stroke="%s" stroke-width="3"' % p.SKIN_SHADE,
            outline=False,
        )
        for side in (-1, 1)
    )
    return (
        smile
        + path(lower, colour, width=3)
        + path(upper, shade, width=3)
        + path(line, "none", width=3)
        + ellipse(cx - 9, cy + 17, 15, 6, gloss, 'opacity="0.75"')
        + ellipse(cx + 14, cy + 16, 5, 3, gloss, 'opacity="0.6"')
        + extra
    )


def smiling_lips(face_drawing, face_defs, colour, shade, extra=""):
    """Her beaming smile in a lipstick's colours, for the happy reaction: the face drawn again
    over her closed lips (cut to them, a little grown, so none of them shows), then a wide open
    smile, teeth and tongue showing, lips in the lipstick's colour and shade."""
    cx, cy = girl.MOUTH
    upper, lower, line = lips_shape()
    cover = "".join(
        path(d, "#FFFFFF", 'stroke="#FFFFFF" stroke-width="12"', outline=False) for d in (upper, lower)
    )
    defs = face_defs + (
        '<mask id="lipcut" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">%s</mask>'
        % (girl.DESIGN_W, girl.DESIGN_H, cover)
    )
    top = "M%s Q%s %s" % (pts([(cx - 50, cy - 10)]), pts([(cx, cy + 4)]), pts([(cx + 50, cy - 10)]))
    bottom = " C%s %s Z" % (pts([(cx + 34, cy + 40), (cx - 34, cy + 40)]), pts([(cx - 50, cy - 10)]))
    mouth = top + bottom
    defs += '<clipPath id="mouthin"><path d="%s"/></clipPath>' % mouth
    inside = (
        path(mouth, "#7A2E45", outline=False)
        + '<g clip-path="url(#mouthin)">'
        + path(
            top + " L%s L%s Z" % (pts([(cx + 50, cy + 2)]), pts([(cx - 50, cy + 2)])), p.WHITE, outline=False
        )
        + ellipse(cx, cy + 30, 22, 12, "#F47C99")
        + "</g>"
    )
    upper_lip = "M%s C%s %s %s C%s %s %s Q%s %s Z" % (
        pts([(cx - 54, cy - 12)]),
        pts([(cx - 34, cy - 19)]),
        pts([(cx - 12, cy - 18)]),
        pts([(cx, cy - 11)]),
        pts([(cx + 12, cy - 18)]),
        pts([(cx + 34, cy - 19)]),
        pts([(cx + 54, cy - 12)]),
        pts([(cx, cy + 6)]),
        pts([(cx - 54, cy - 12)]),
    )
    lower_lip = "M%s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 50, cy - 10)]),
        pts([(cx - 34, cy + 40)]),
        pts([(cx + 34, cy + 40)]),
        pts([(cx + 50, cy - 10)]),
        pts([(cx + 40, cy + 56)]),
        pts([(cx - 40, cy + 56)]),
        pts([(cx - 50, cy - 10)]),
    )
    dimples = "".join(
        path(
            "M%s Q%s %s"
            % (
                pts([(cx + side * 56, cy - 18)]),
                pts([(cx + side * 62, cy - 10)]),
                pts([(cx + side * 58, cy)]),
            ),
            "none",
            'stroke="%s" stroke-width="3"' % p.SKIN_SHADE,
            outline=False,
        )
        for side in (-1, 1)
    )
    content = (
        '<g mask="url(#lipcut)">%s</g>' % face_drawing
        + inside
        + path(mouth, "none", width=3)
        + path(lower_lip, colour, width=3)
        + path(upper_lip, shade, width=3)
        + ellipse(cx - 12, cy + 35, 10, 2.5, p.WHITE, 'opacity="0.7"')
        + dimples
        + extra
    )
    return defs, content


# Closed eyes and the eyes' reaction ------------------------------------------------------------


def closed_lids(face_drawing, face_defs, lid_paint=None, lid_mask=None):
    """Both eyes shut: the face itself, cut to the outline of the open eyes (a little grown, so no
    edge of them shows, outer lashes included), with a shaded lid, a lash line curving down and
    real, tapered lashes. face_drawing is the body's face, drawn again under the cut so the skin
    matches it exactly. lid_paint (an eye shade's fill) colours the shut lids from the lash line up
    to the shade round the open eyes, which carries on outside the cut; lid_mask (the shade's
    wash) grades that colour as it grades the shade."""
    cut = "".join(
        eye_cover(centre, side, "#FFFFFF", 3) for centre, side in ((girl.EYE_L, -1), (girl.EYE_R, 1))
    )
    # a mask, not a clip path: the outline of the eyes is partly made of strokes
    defs = face_defs + (
        '<mask id="lidcut" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">%s</mask>'
        % (girl.DESIGN_W, girl.DESIGN_H, cut)
    )
    defs += linear(
        "lidshade",
        [(0, p.SKIN_SHADE, 0), (0.6, p.SKIN_SHADE, 0.35), (1, p.SKIN_SHADE, 0.8)],
        0,
        girl.EYE_L[1] - 50,
        0,
        girl.EYE_L[1] + 34,
        user=True,
    )
    lids = ""
    if lid_paint:
        for (ex, ey), side in ((girl.EYE_L, -1), (girl.EYE_R, 1)):
            inner, outer, bend = (ex - side * 60, ey + 2), (ex + side * 64, ey), (ex + side * 2, ey + 44)
            above = "M%s Q%s %s L%s L%s L%s L%s Z" % (
                pts([inner]),
                pts([bend]),
                pts([outer]),
                pts([(ex + side * 100, ey)]),
                pts([(ex + side * 100, ey - 110)]),
                pts([(ex - side * 80, ey - 110)]),
                pts([(ex - side * 80, ey + 2)]),
            )
            lids += path(above, lid_paint, outline=False)
    if lids and lid_mask:
        lids = '<g mask="%s">%s</g>' % (lid_mask, lids)
    content = '<g mask="url(#lidcut)">%s%s</g>' % (face_drawing, lids)
    for (ex, ey), side in ((girl.EYE_L, -1), (girl.EYE_R, 1)):
        inner, outer = (ex - side * 60, ey + 2), (ex + side * 64, ey)
        bend = (ex + side * 2, ey + 44)
        lid = "M%s Q%s %s" % (pts([inner]), pts([(ex + side * 2, ey - 58)]), pts([outer]))
        content += path(lid + " Q%s %s Z" % (pts([bend]), pts([inner])), "url(#lidshade)", outline=False)
        crease = "M%s Q%s %s" % (
            pts([(ex - side * 46, ey - 20)]),
            pts([(ex, ey - 40)]),
            pts([(ex + side * 50, ey - 22)]),
        )
        content += path(
            crease, "none", 'stroke="%s" stroke-width="3" opacity="0.7"' % p.SKIN_SHADE, outline=False
        )
        line = "M%s Q%s %s" % (pts([inner]), pts([bend]), pts([outer]))
        content += path(line, "none", 'stroke="%s" stroke-width="8"' % LASH, outline=False)
        lashes = ""
        for t, length, tilt in (
            (0.4, 12, 0.1),
            (0.54, 14, 0.25),
            (0.68, 16, 0.4),
            (0.81, 16, 0.6),
            (0.92, 13, 0.8),
        ):
            x = (1 - t) ** 2 * inner[0] + 2 * (1 - t) * t * bend[0] + t * t * outer[0]
            y = (1 - t) ** 2 * inner[1] + 2 * (1 - t) * t * bend[1] + t * t * outer[1]
            tip = (x + side * length * tilt, y + length * (1.1 - tilt * 0.4))
            # the base mirrored with the eye, so each lash is as full as its twin
            lashes += "M%s Q%s %s Q%s %s Z " % (
                pts([(x - side * 3.5, y - 1)]),
                pts([((x + tip[0]) / 2 - side * 2, (y + tip[1]) / 2 + 1)]),
                pts([tip]),
                pts([((x + tip[0]) / 2 + side * 3, (y + tip[1]) / 2 - 2)]),
                pts([(x + side * 3.5, y + 1)]),
            )
        content += path(lashes, LASH, outline=False)
    return defs, content


def eye_sparkles():
    """The happy reaction: a big twinkle and a little heart shining in each eye."""
    content = ""
    for (ex, ey), side in ((girl.EYE_L, -1), (girl.EYE_R, 1)):
        ix = ex + side * 3
        content += sparkle(ix - side * 14, ey - 14, 24, p.WHITE)
        content += circle(ix - side * 14, ey - 14, 6, p.WHITE)
        content += path(heart_path(ix + side * 18, ey + 22, 20), "#FF8FB8", 'opacity="0.95"', width=2.5)
        content += sparkle(ex + side * 82, ey - 46, 12, "#FFE58A")
    return "", content
