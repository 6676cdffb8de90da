"""The girl's body: head, ears, neck, shoulders in her top, the tied-back base hair, brows, nose."""

from lib import girl, palette as p
from lib.girl import CX, sy
from lib.svg import blur, circle, document, ellipse, linear, path, pts, radial, symmetric

BASE_HAIR = p.HAIR_CHOCOLATE
TOP = (p.PINK, "#F56FA3", "#FFB6D2")  # the girl's top: base, shade, light


def skin_defs():
    return (
        radial(
            "skin",
            [(0, p.SKIN_LIGHT), (0.55, p.SKIN), (1, "#F3C3AC")],
            cx=CX,
            cy=sy(470),
            r=260,
            fx=CX - 40,
            fy=sy(520),
            user=True,
        )
        + linear("neck", [(0, p.SKIN_SHADE), (0.5, p.SKIN), (1, p.SKIN)], 0, 0, 0, 1)
        + blur("soft", 6)
        + blur("softer", 12)
    )


def ear(side):
    """One ear; side is -1 (left) or +1 (right)."""
    x = CX + side * 200
    outer = [(x, sy(470)), (x + side * 26, sy(475)), (x + side * 30, sy(410)), (x + side * 4, sy(390))]
    d = "M%s C%s C%s Z" % (
        pts([outer[0]]),
        pts([(x + side * 30, sy(470)), (x + side * 34, sy(416)), outer[3]]),
        pts([(x - side * 4, sy(410)), (x - side * 4, sy(450)), outer[0]]),
    )
    inner = "M%s C%s" % (
        pts([(x + side * 8, sy(460))]),
        pts([(x + side * 22, sy(458)), (x + side * 22, sy(420)), (x + side * 8, sy(408))]),
    )
    return path(d, "url(#skin)") + path(inner, "none", 'stroke-opacity="0.55"', width=3)


def torso():
    y0 = sy(126)
    bottom = girl.BODY.top() + girl.BODY.height + 2
    skin = path(girl.torso_path(), p.SKIN, outline=False)
    shoulders = "".join(
        "M%s C%s C%s"
        % (
            pts([(CX + side * 66, y0)]),
            pts([(CX + side * 120, y0 + 8), (CX + side * 190, y0 + 22), (CX + side * 218, y0 + 58)]),
            pts([(CX + side * 236, y0 + 80), (CX + side * 240, y0 + 110), (CX + side * 240, bottom)]),
        )
        for side in (-1, 1)
    )
    skin += path(shoulders, "none")
    top = symmetric(
        (CX, y0 + 92),
        [
            ((CX + 56, y0 + 90), (CX + 112, y0 + 58), (CX + 138, y0 + 14)),
            ((CX + 170, y0 + 18), (CX + 200, y0 + 30), (CX + 218, y0 + 58)),
            ((CX + 236, y0 + 80), (CX + 240, y0 + 110), (CX + 240, bottom)),
            ((CX + 100, bottom), (CX + 40, bottom), (CX, bottom)),
        ],
        CX,
    )
    shade = symmetric(
        (CX, y0 + 108),
        [
            ((CX + 60, y0 + 106), (CX + 120, y0 + 74), (CX + 146, y0 + 30)),
            ((CX + 140, y0 + 70), (CX + 90, y0 + 118), (CX, y0 + 126)),
        ],
        CX,
    )
    trim = "M%s C%s C%s" % (
        pts([(CX - 138, y0 + 14)]),
        pts([(CX - 112, y0 + 58), (CX - 56, y0 + 90), (CX, y0 + 92)]),
        pts([(CX + 56, y0 + 90), (CX + 112, y0 + 58), (CX + 138, y0 + 14)]),
    )
    sleeves = ""
    for side in (-1, 1):
        sx = CX + side * 206
        sleeves += path(
            "M%s C%s C%s Z"
            % (
                pts([(sx - side * 52, y0 + 22)]),
                pts([(sx + side * 10, y0 - 6), (sx + side * 50, y0 + 40), (sx + side * 34, y0 + 124)]),
                pts([(sx - side * 10, y0 + 132), (sx - side * 66, y0 + 90), (sx - side * 52, y0 + 22)]),
            ),
            TOP[0],
        )
        sleeves += path(
            "M%s Q%s %s"
            % (
                pts([(sx - side * 30, y0 + 22)]),
                pts([(sx + side * 6, y0 + 10)]),
                pts([(sx + side * 26, y0 + 50)]),
            ),
            "none",
            'stroke="%s" stroke-width="9" opacity="0.8"' % TOP[2],
            outline=False,
        )
        sleeves += path(
            "M%s C%s"
            % (
                pts([(sx - side * 42, y0 + 104)]),
                pts([(sx - side * 16, y0 + 124), (sx + side * 16, y0 + 120), (sx + side * 34, y0 + 106)]),
            ),
            "none",
            width=3,
        )
    dots = ""
    for dx, dy in ((-160, 84), (-100, 108), (-36, 118), (50, 116), (116, 100), (176, 80)):
        dots += circle(CX + dx, y0 + dy, 6, p.WHITE, 'opacity="0.7"')
    scallops = "".join(
        circle(x, y, 7, p.WHITE, 'stroke="%s" stroke-width="2.5"' % p.OUTLINE) for x, y in _along_neckline(y0)
    )
    return (
        skin
        + path(top, TOP[0])
        + path(shade, TOP[1], 'opacity="0.35"', outline=False)
        + dots
        + sleeves
        + scallops
        + path(trim, "none", width=3)
    )


def _along_neckline(y0):
    points = []
    for i in range(-6, 7):
        t = (i + 6) / 12.0
        # point on the cubic neckline through (CX-150, y0+12) .. (CX, y0+96) .. (CX+150, y0+12)
        if t <= 0.5:
            u = t * 2
            a, b, c, d = (CX - 138, y0 + 14), (CX - 112, y0 + 58), (CX - 56, y0 + 90), (CX, y0 + 92)
        else:
            u = (t - 0.5) * 2
            a, b, c, d = (CX, y0 + 92), (CX + 56, y0 + 90), (CX + 112, y0 + 58), (CX + 138, y0 + 14)
        x = (1 - u) ** 3 * a[0] + 3 * (1 - u) ** 2 * u * b[0] + 3 * (1 - u) * u * u * c[0] + u**3 * d[0]
        y = (1 - u) ** 3 * a[1] + 3 * (1 - u) ** 2 * u * b[1] + 3 * (1 - u) * u * u * c[1] + u**3 * d[1]
        points.append((x, y + 4))
    return points[1:-1]


def neck():
    d = girl.neck_path()
    under_chin = ellipse(CX, sy(226), 70, 34, p.SKIN_SHADE, 'filter="url(#soft)" opacity="0.9"')
    return (
        path(d, "url(#neck)", outline=False)
        + '<g clip-path="url(#neckclip)">%s</g>' % under_chin
        + path(girl.neck_sides(), "none")
    )


def face():
    shade = (
        '<g clip-path="url(#faceclip)">'
        + ellipse(CX, sy(640), 230, 60, p.SKIN_SHADE, 'filter="url(#softer)" opacity="0.55"')
        + ellipse(CX - 196, sy(440), 40, 140, p.SKIN_SHADE, 'filter="url(#softer)" opacity="0.35"')
        + ellipse(CX + 196, sy(440), 40, 140, p.SKIN_SHADE, 'filter="url(#softer)" opacity="0.35"')
        + ellipse(girl.CHEEK_L[0], girl.CHEEK_L[1], 44, 26, p.CHEEK, 'filter="url(#softer)" opacity="0.45"')
        + ellipse(girl.CHEEK_R[0], girl.CHEEK_R[1], 44, 26, p.CHEEK, 'filter="url(#softer)" opacity="0.45"')
        + ellipse(CX - 70, sy(560), 60, 30, p.WHITE, 'filter="url(#softer)" opacity="0.35"')
        + "</g>"
    )
    return path(girl.face_path(), "url(#skin)") + shade + path(girl.face_path(), "none")


def base_hair():
    c, s, light = BASE_HAIR
    d = girl.base_hair_path()
    strands = ""
    for dx, bend in ((-120, -40), (-60, -20), (0, 0), (60, 20), (120, 40)):
        strands += path(
            "M%s Q%s %s"
            % (
                pts([(CX + dx * 0.9, sy(624))]),
                pts([(CX + dx + bend, sy(690))]),
                pts([(CX + dx * 0.3, sy(712))]),
            ),
            "none",
            'stroke="%s" stroke-width="3" opacity="0.6"' % s,
            outline=False,
        )
    shine = path(
        "M%s Q%s %s" % (pts([(CX - 130, sy(650))]), pts([(CX - 70, sy(700))]), pts([(CX + 20, sy(704))])),
        "none",
        'stroke="%s" stroke-width="10" opacity="0.55"' % light,
        outline=False,
    )
    return (
        path(d, c, outline=False)
        + '<g clip-path="url(#hairclip)">%s%s</g>' % (strands, shine)
        + path(d, "none")
    )


def brows():
    """Both eyebrows; the eye shade draws them again over its colour, which reaches up to them."""
    colour = "#8A5A45"
    out = ""
    for side in (-1, 1):
        ex = girl.EYE_L[0] if side < 0 else girl.EYE_R[0]
        inner, outer = ex - side * 46, ex + side * 44
        d = "M%s Q%s %s" % (
            pts([(inner, girl.BROW_Y + 5)]),
            pts([(ex - side * 4, girl.BROW_Y - 16)]),
            pts([(outer, girl.BROW_Y + 3)]),
        )
        out += path(d, "none", 'stroke="%s" stroke-width="9"' % colour, outline=False)
    return out


def brows_and_nose():
    out = brows()
    nx, ny = girl.NOSE
    out += path(
        "M%s Q%s %s" % (pts([(nx - 9, ny - 2)]), pts([(nx, ny + 7)]), pts([(nx + 10, ny - 3)])),
        "none",
        'stroke="%s" stroke-width="4"' % "#D9957C",
        outline=False,
    )
    out += circle(nx - 4, ny - 12, 4, p.WHITE, 'opacity="0.7"')
    return out


def drawing():
    """The whole body in scene space (also used by the previews and thumbnails)."""
    clips = (
        '<clipPath id="faceclip"><path d="%s"/></clipPath>' % girl.face_path()
        + '<clipPath id="neckclip"><path d="%s"/></clipPath>' % girl.neck_path()
        + '<clipPath id="hairclip"><path d="%s"/></clipPath>' % girl.base_hair_path()
    )
    body = torso() + neck() + ear(-1) + ear(1) + face() + base_hair() + brows_and_nose()
    return skin_defs() + clips, body


def svg():
    defs, body = drawing()
    return document(girl.BODY.width, girl.BODY.height, body, girl.BODY.view(), defs)
