"""Where the girl and everything put on her lie.

The scenes place the character layer at (0.5 W, 0.2 × window height) on a 768 × 1024 background,
the body at (0, 0.22 × its height) in the layer, and every cosmetic at a fraction of the body's
size. Every picture of the girl is therefore drawn in one shared "scene space": SVG coordinates
of the 768 × 1024 background (x to the right, y downwards), and each picture is a window of that
space centred where the scene will put its centre. Background positions are given bottom-up
(y = 0 at the bottom) as the scenes give them; `sy` turns them into scene space.
"""

from lib.svg import document, num, symmetric

DESIGN_W, DESIGN_H = 768, 1024
BODY_W, BODY_H = 560, 708
LAYER_X, LAYER_Y = 0.5 * DESIGN_W, 0.2 * DESIGN_H
BODY_X, BODY_Y = LAYER_X, LAYER_Y + 0.22 * BODY_H  # centre of the body on the background


def sy(y):
    """Background y (bottom-up) to scene-space y (top-down)."""
    return DESIGN_H - y


def on_body(fx, fy):
    """Background point of a body child placed at (fx w, fy h)."""
    return (BODY_X - BODY_W / 2 + fx * BODY_W, BODY_Y - BODY_H / 2 + fy * BODY_H)


def on_layer(fx, fy):
    """Background point of a character-layer child placed at fractions of the window."""
    return (LAYER_X + fx * DESIGN_W, LAYER_Y + fy * DESIGN_H)


def on_background(fx, fy):
    return (fx * DESIGN_W, fy * DESIGN_H)


class Canvas:
    """A picture's window of scene space: its centre on the background and its pixel size."""

    def __init__(self, centre, size):
        self.x, self.y = centre
        self.width, self.height = size

    def view(self):
        return (self.x - self.width / 2, sy(self.y) - self.height / 2, self.width, self.height)

    def top(self):
        return sy(self.y) - self.height / 2

    def left(self):
        return self.x - self.width / 2

    def svg(self, body, defs=""):
        """The picture: scene-space content seen through this canvas."""
        return document(self.width, self.height, body, self.view(), defs)


# Canvases of every picture that lands on the girl (size in pixels).
BODY = Canvas((BODY_X, BODY_Y), (BODY_W, BODY_H))
EYES = Canvas(on_body(0.505, 0.62), (400, 200))
EYESHADE = Canvas(on_body(0.5, 0.647), (420, 180))
LIPSTICK = Canvas(on_body(0.51, 0.4), (160, 100))
BLUSH = Canvas(on_body(0.5, 0.45), (420, 130))
NECKLACE = Canvas(on_body(0.5, 0.28), (320, 260))
HAIR = Canvas(on_body(0.52, 0.67), (720, 820))
CLOSED_EYES = Canvas(on_layer(0.01, 0.263), (400, 240))
BLINK = Canvas(on_body(0.505, 0.62), (400, 240))  # her own blink and sparkle, over the eyes
TOWEL = Canvas(on_layer(0.015, 0.45), (500, 300))
CROWN = Canvas(on_background(0.485, 0.7), (300, 200))
FOAM = Canvas(on_background(0.5, 0.435), (440, 520))
WATER = Canvas(on_background(0.5, 0.45), (440, 550))
MASK = Canvas(on_background(0.5, 0.455), (420, 560))
STEAM = Canvas(on_background(0.48, 0.42), (480, 500))

# Face features in scene space.
CX = 386  # the face's axis
EYE_L = (292, sy(445))
EYE_R = (488, sy(445))
EYE_RX = 60  # half width of one open eye; it spans about 52 above and 68 below its centre
BROW_Y = sy(528)
NOSE = (CX + 2, sy(376))
MOUTH = (CX, sy(290))
CHEEK_L = (270, sy(325))
CHEEK_R = (500, sy(325))
CHIN_Y = sy(196)
SKULL_TOP = sy(708)
HAIRLINE_Y = sy(652)  # middle of the forehead hairline (under the towel and every fringe)
# Hair may not cover this rectangle (scene space): the face it frames.
FACE_HOLE = (215, sy(610), 555, sy(215))


def _face_segments():
    c, t = CX, SKULL_TOP
    return [
        ((c + 116, t), (c + 202, t + 78), (c + 206, t + 204)),
        ((c + 209, t + 292), (c + 199, t + 372), (c + 162, t + 436)),
        ((c + 124, t + 496), (c + 66, CHIN_Y + 2), (c, CHIN_Y + 2)),
    ]


def face_path():
    """Outline of the head from the skull top round the chin (scene space)."""
    return symmetric((CX, SKULL_TOP), _face_segments(), CX)


def face_polygon(steps=16):
    """The face outline as a list of points (right half down, then left half up)."""
    right = []
    start = (CX, SKULL_TOP)
    for c1, c2, end in _face_segments():
        for i in range(1, steps + 1):
            t = i / float(steps)
            u = 1 - t
            right.append(
                (
                    u**3 * start[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t**3 * end[0],
                    u**3 * start[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t**3 * end[1],
                )
            )
        start = end
    left = [(2 * CX - x, y) for x, y in reversed(right)]
    return [(CX, SKULL_TOP)] + right + left


def inside(polygon, x, y):
    """Even-odd point-in-polygon test."""
    result = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        xi, yi = polygon[i]
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def neck_path():
    top, bottom = sy(250), sy(110)
    return symmetric(
        (CX, top),
        [
            ((CX + 20, top), (CX + 44, top), (CX + 44, top)),
            ((CX + 42, top + 80), (CX + 48, bottom - 24), (CX + 76, bottom)),
            ((CX + 40, bottom), (CX + 20, bottom), (CX, bottom)),
        ],
        CX,
    )


def neck_sides():
    """The two visible edges of the neck (its bottom merges into the shoulders)."""
    top, bottom = sy(236), sy(110)
    out = []
    for side in (-1, 1):
        out.append(
            "M%s %s C%s %s %s %s %s %s"
            % (
                num(CX + side * 44),
                num(top),
                num(CX + side * 42),
                num(top + 70),
                num(CX + side * 46),
                num(bottom - 30),
                num(CX + side * 70),
                num(bottom - 6),
            )
        )
    return " ".join(out)


def torso_path():
    """Shoulders and chest down to the bottom of the body."""
    y0 = sy(126)  # where the shoulders meet the neck
    bottom = BODY.top() + BODY.height + 2
    return symmetric(
        (CX, y0),
        [
            ((CX + 30, y0), (CX + 50, y0), (CX + 66, y0)),
            ((CX + 120, y0 + 8), (CX + 190, y0 + 22), (CX + 218, y0 + 58)),
            ((CX + 236, y0 + 80), (CX + 240, y0 + 110), (CX + 240, bottom)),
            ((CX + 100, bottom), (CX + 40, bottom), (CX, bottom)),
        ],
        CX,
    )


def silhouette():
    """Head, neck and torso as clip-path content (what hair behind the girl must not cover)."""
    return '<path d="%s"/><path d="%s"/><path d="%s"/>' % (face_path(), neck_path(), torso_path())


def base_hair_path():
    """The close, tied-back hair the body carries under every hair style and the towel."""
    c = CX
    t = SKULL_TOP
    return symmetric(
        (c, t - 10),
        [
            ((c + 124, t - 10), (c + 214, t + 76), (c + 217, t + 204)),
            ((c + 218, t + 236), (c + 214, t + 262), (c + 206, t + 280)),
            ((c + 196, t + 250), (c + 186, t + 180), (c + 182, t + 110)),
            ((c + 180, t + 80), (c + 130, HAIRLINE_Y - 4), (c + 70, HAIRLINE_Y - 6)),
            ((c + 36, HAIRLINE_Y - 7), (c + 14, HAIRLINE_Y - 2), (c, HAIRLINE_Y + 4)),
        ],
        CX,
    )


def eye_path(centre):
    """The white of one open eye: a tall, rounded shape flatter on top, leaving a lid below the brow."""
    ex, ey = centre
    rx = EYE_RX
    return "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(ex - rx),
        num(ey - 6),
        num(ex - rx + 2),
        num(ey - 66),
        num(ex + rx - 2),
        num(ey - 66),
        num(ex + rx),
        num(ey - 6),
        num(ex + rx + 2),
        num(ey + 92),
        num(ex - rx - 2),
        num(ey + 92),
        num(ex - rx),
        num(ey - 6),
    )
