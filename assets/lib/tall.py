"""Taller pictures of the scene backgrounds, for windows narrower than 3:4.

A tall picture is 768 x 1792 (the 9:21 shape): the background itself in the middle 768 x 1024,
exact to the pixel, and the room continued 384 pixels up (more wall, then the ceiling) and 384
down (more floor). Painters of the extension draw in the background's own coordinates, so y runs
from -384 (the ceiling) to 1408 (the bottom edge); patterns anchored in those coordinates carry
on across the edges without a seam.

The picture is drawn in three layers: the extension, the background's own drawing without its
clip (so a shape that crosses an edge carries on into the extension; or the other way round),
and the background again clipped to its frame, which makes the middle exactly the background.
"""

from lib import girl
from lib.paint import GOLD, PLUM, WHITE, dark, f, light, rect

EXTRA = 384
TALL_H = 1024 + 2 * EXTRA
TOP = -EXTRA
BOTTOM = 1024 + EXTRA

# The girl's body picture ends a few pixels above the background's bottom edge, cut straight
# across: on 3:4 the window's edge hides the cut, on a taller window the room below shows it.
# Rooms she stands in put a piece of furniture in front of her whose top outline begins just
# under that line, so she stands behind it; the few rows down to the edge belong to the
# background, the rest of the piece to the extension.
GIRL_CUT = girl.sy(girl.BODY_Y - girl.BODY_H / 2)
FRONT_TOP = GIRL_CUT + 2


def tall_text(svg, extension, over=False):
    """SVG text of the tall picture of `svg` (768 x 1024).

    `extension(svg)` returns the fragments of the extension; it may add definitions to `svg`. They
    are drawn under the background's unclipped drawing, or over it when `over` is set (for a
    background whose large shapes run past its edges and would cover the extension)."""
    body = "".join(svg.body)
    fragments = "".join(extension(svg))
    layers = body + fragments if over else fragments + body
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>'
        '<g transform="translate(0 %d)">%s</g>'
        '<svg x="0" y="%d" width="%d" height="%d" viewBox="0 0 %d %d" overflow="hidden">%s</svg></svg>'
        % (
            svg.width,
            TALL_H,
            svg.width,
            TALL_H,
            "".join(svg.defs),
            EXTRA,
            layers,
            EXTRA,
            svg.width,
            svg.height,
            svg.width,
            svg.height,
            body,
        )
    )


def cornice(svg, w, color):
    """The ceiling's edge along the top: a plain band, a moulding and a shadow line under it."""
    shade = svg.linear([(0, PLUM, 0.16), (1, PLUM, 0)])
    return "".join(
        [
            rect(-5, TOP - 5, w + 10, 34, light(color, 0.55), 0, 0),
            rect(-5, TOP + 26, w + 10, 14, WHITE, 4, 3.5),
            rect(-5, TOP + 38, w + 10, 10, light(color, 0.3), 0, 0),
            rect(-5, TOP + 48, w + 10, 24, shade, 0, 0),
        ]
    )


def curtain_rod(w, y=-6):
    """A gold rod with two knobs that a valance on the top edge hangs from."""
    return "".join(
        [
            rect(-5, y - 7, w + 10, 14, GOLD, 7, 3.5),
            rect(-5, y - 4, w + 10, 4, light(GOLD, 0.5), 2, 0),
            rect(6, y - 16, 26, 32, dark(GOLD, 0.1), 13, 3.5),
            rect(w - 32, y - 16, 26, 32, dark(GOLD, 0.1), 13, 3.5),
        ]
    )


def floor_shade_at(y_floor, height, y):
    """The opacity of rooms.floor's shade at y (its gradient over the floor's band)."""
    t = (y - y_floor) / (height + 5)
    if t <= 0.4:
        return 0.18 * (0.4 - t) / 0.4
    return 0.08 * (t - 0.4) / 0.6


def floor_below(svg, y_floor, w, height, a, b, size=64, top=1024):
    """rooms.floor(svg, y_floor, w, height, a, b, size) carried on from `top` down to the picture's
    bottom edge, tiles in step."""
    tile = (
        rect(0, 0, size, size, a, 0, 0)
        + rect(size, 0, size, size, b, 0, 0)
        + rect(0, size, size, size, b, 0, 0)
        + rect(size, size, size, size, a, 0, 0)
    )
    pattern = svg.pattern(size * 2, size * 2, tile, "translate(0 %s)" % f(y_floor))
    start = floor_shade_at(y_floor, height, top)
    shade = svg.linear([(0, PLUM, start), (1, PLUM, start + 0.14)])
    return "".join(
        [
            rect(-5, top, w + 10, BOTTOM - top + 5, pattern, 0, 0),
            rect(-5, top, w + 10, BOTTOM - top + 5, shade, 0, 0),
        ]
    )
