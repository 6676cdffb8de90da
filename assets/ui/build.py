"""Buttons, panels, the make-up table and the end scene's frame and camera (Common/, 5_Endscreen/)."""

import random

from lib import icons
from lib.paint import (
    BERRY,
    CREAM,
    GOLD,
    LILAC,
    MINT,
    PEACH,
    PINK,
    PLUM,
    ROSE,
    SKY,
    WHITE,
    Svg,
    button_disc,
    circle,
    OUTLINE,
    dark,
    ellipse,
    f,
    gloss,
    group,
    heart,
    light,
    path,
    rect,
    scallop_d,
    shadow,
    sparkle,
    sparkle_d,
    star,
)


def disc_button(size, color, icon, margin=6):
    svg = Svg(size, size)
    r = size / 2 - margin
    c = size / 2
    svg.add(button_disc(svg, c, c - r * 0.04, r, color))
    svg.add(icon(svg, c, c - r * 0.08, r))
    return svg


def arrow_button(size, color, direction):
    def draw(svg, cx, cy, r):
        d = _arrow(cx, cy, r * 1.35, direction)
        return path(d, WHITE, 5) + gloss(cx - r * 0.1 * direction, cy - r * 0.22, r * 0.22, r * 0.06, 0.5)

    return disc_button(size, color, draw)


def _arrow(cx, cy, size, direction):
    s = size / 2.0
    pts = [
        (-s * 0.75, -s * 0.28),
        (0, -s * 0.28),
        (0, -s * 0.7),
        (s * 0.8, 0),
        (0, s * 0.7),
        (0, s * 0.28),
        (-s * 0.75, s * 0.28),
    ]
    return "M" + " L".join("%s,%s" % (f(cx + x * direction), f(cy + y)) for x, y in pts) + "Z"


def pill_button(svg, w, h, color, margin=5):
    """A wide candy pill filling a w × h canvas: a darker rim below, a shaded face, a gloss on top."""
    x, y = margin, margin
    pw, ph = w - 2 * margin, h - 2 * margin - 4
    r = ph / 2
    face = svg.radial([(0, light(color, 0.55)), (0.6, color), (1, dark(color, 0.15))], 0.4, 0.3, 0.8)
    return (
        rect(x, y + 5, pw, ph, dark(color, 0.35), r, OUTLINE + 1)
        + rect(x, y, pw, ph, face, r, OUTLINE + 1)
        + gloss(x + pw * 0.3, y + ph * 0.22, pw * 0.2, ph * 0.1, 0.75, -8)
    )


def next_sprite_button():
    """The pulsing next control of the make-up and dress-up scenes: a wide mint pill with an arrow
    and two twinkles. It is wider than tall so that, shown at 0.7 to 0.8 just above the home
    button, it stays a big target and still clears the home button."""
    w, h = 136, 96
    svg = Svg(w, h)
    svg.add(pill_button(svg, w, h, MINT))
    svg.add(path(_arrow(w / 2 + 4, h / 2 - 2, 70, 1), WHITE, 5))
    svg.add(path(sparkle_d(24, 24, 11, 0.2), light(GOLD, 0.3), 2.5))
    svg.add(path(sparkle_d(w - 22, h - 26, 8, 0.2), light(GOLD, 0.3), 2.5))
    return svg


def category_button(icon, color):
    size = 140
    svg = Svg(size, size)
    c = size / 2
    svg.add(button_disc(svg, c, c - 2, 62, color))
    svg.add(circle(c, c - 4, 49, light(color, 0.75), 0, ' opacity="0.85"'))
    svg.add(icon(svg, c, c - 4, 78))
    return svg


def close_button(size, color=ROSE):
    def draw(svg, cx, cy, r):
        return icons.cross(cx, cy, r * 1.2, WHITE, 4)

    return disc_button(size, color, draw, margin=5)


def table():
    """The pull-up make-up table: a marble top, a lace edge and a pleated pink front."""
    w, h = 768, 300
    svg = Svg(w, h)
    top = svg.linear([(0, WHITE), (1, light(LILAC, 0.65))])
    svg.add(rect(-10, 90, w + 20, h, light(PINK, 0.3), 0, 4))
    for i, x in enumerate(range(-16, w + 16, 48)):
        pleat = svg.linear(
            [(0, light(PINK, 0.55)), (0.5, light(PINK, 0.3)), (1, light(PINK, 0.05))], 0, 0, 1, 0
        )
        svg.add(rect(x, 96, 48, h, pleat, 0, 0))
        svg.add(path("M%s,%s L%s,%s" % (f(x), 120, f(x), h), "none", 2.5, ' opacity="0.35"'))
    svg.add(path(scallop_d(-10, w + 10, 118, 10, 24) + " L%d,96 L-10,96 Z" % (w + 10), WHITE, 3.5))
    for i in range(24):
        x = -10 + (i + 0.5) * (w + 20) / 24
        svg.add(circle(x, 124, 4, light(ROSE, 0.2), 0))
    svg.add(rect(-10, 62, w + 20, 40, top, 20, 4))
    svg.add(gloss(170, 73, 120, 4, 0.9), gloss(560, 73, 80, 4, 0.9))
    svg.add(_perfume(svg, 48, 66), _jar(svg, 112, 66), _mirror_stand(svg, 718, 66))
    return svg


def _perfume(svg, x, base):
    glass = svg.linear([(0, light(LILAC, 0.5)), (1, LILAC)], 0, 0, 1, 0)
    return group(
        [
            rect(x - 24, base - 40, 48, 40, glass, 14, 3.5),
            rect(x - 8, base - 50, 16, 12, GOLD, 3, 3),
            circle(x, base - 55, 8, PINK, 3),
            heart(x, base - 22, 16, WHITE, 0, ' opacity="0.8"'),
            gloss(x - 13, base - 30, 3, 8, 0.7),
        ]
    )


def _jar(svg, x, base):
    return group(
        [
            rect(x - 20, base - 30, 40, 30, light(MINT, 0.3), 9, 3.5),
            rect(x - 23, base - 40, 46, 12, MINT, 6, 3.5),
            heart(x, base - 15, 14, PINK, 0),
        ]
    )


def _mirror_stand(svg, x, base):
    mirror = svg.linear([(0, light(SKY, 0.7)), (1, SKY)])
    return group(
        [
            rect(x - 4, base - 24, 8, 20, GOLD, 3, 3),
            ellipse(x, base - 4, 18, 5, GOLD, 3),
            ellipse(x, base - 42, 20, 21, GOLD, 3.5),
            ellipse(x, base - 42, 14, 15, mirror, 3),
            gloss(x - 5, base - 48, 3, 6, 0.8, 20),
        ]
    )


def flower():
    """The wobbling flower pot that raises the table."""
    w, h = 150, 200
    svg = Svg(w, h)
    cx = w / 2
    pot = svg.linear([(0, light(PEACH, 0.3)), (1, dark(PEACH, 0.15))], 0, 0, 1, 0)
    stem = "M%s,%s Q%s,%s %s,%s" % (f(cx), f(140), f(cx + 10), f(110), f(cx), f(78))
    svg.add(path(stem, "none", 14), path(stem, "none", 7, ' stroke="%s"' % dark(MINT, 0.2)))
    for side in (-1, 1):
        leaf = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(cx),
            f(125),
            f(cx + side * 20),
            f(100),
            f(cx + side * 44),
            f(108),
            f(cx + side * 30),
            f(132),
            f(cx),
            f(125),
        )
        svg.add(path(leaf, MINT, 3.5))
    petal_fill = svg.radial([(0, WHITE), (0.5, light(PINK, 0.4)), (1, PINK)], 0.5, 0.8, 0.9)
    import math

    for i in range(8):
        a = i * 45
        px = cx + 30 * math.cos(math.radians(a))
        py = 66 + 30 * math.sin(math.radians(a))
        svg.add(ellipse(px, py, 21, 15, petal_fill, 3.5, ' transform="rotate(%s %s %s)"' % (a, f(px), f(py))))
    centre = svg.radial([(0, light(GOLD, 0.6)), (1, GOLD)], 0.4, 0.35, 0.7)
    svg.add(circle(cx, 66, 20, centre, 3.5))
    svg.add(ellipse(cx - 7, 63, 3, 4.5, PLUM, 0), ellipse(cx + 7, 63, 3, 4.5, PLUM, 0))
    svg.add(path("M%s,%s Q%s,%s %s,%s" % (f(cx - 6), f(72), f(cx), f(77), f(cx + 6), f(72)), "none", 2.5))
    svg.add(
        path(
            "M%s,%s L%s,%s L%s,%s L%s,%s Z"
            % (f(cx - 40), f(145), f(cx + 40), f(145), f(cx + 30), f(196), f(cx - 30), f(196)),
            pot,
            4,
        )
    )
    svg.add(rect(cx - 46, 138, 92, 18, light(PEACH, 0.2), 8, 4))
    svg.add(heart(cx, 174, 20, PINK, 3))
    svg.add(gloss(cx - 22, 168, 4, 12, 0.6))
    svg.add(sparkle(124, 26, 12, WHITE), sparkle(22, 40, 8, WHITE))
    svg.add(path(sparkle_d(124, 26, 12), "none", 2, ' opacity="0.5"'))
    return svg


def grid_background():
    w, h = 640, 800
    svg = Svg(w, h)
    border = svg.linear([(0, light(PINK, 0.2)), (1, dark(PINK, 0.1))])
    inner = svg.linear([(0, CREAM), (1, light(LILAC, 0.75))])
    dots = svg.pattern(
        40, 40, circle(10, 10, 3, light(PINK, 0.55), 0) + circle(30, 30, 3, light(LILAC, 0.5), 0)
    )
    svg.add(rect(4, 8, w - 8, h - 12, dark(PINK, 0.3), 48, 0))
    svg.add(rect(4, 4, w - 8, h - 12, border, 48, 5))
    svg.add(rect(26, 26, w - 52, h - 56, inner, 30, 4))
    svg.add(rect(26, 26, w - 52, h - 56, dots, 30, 0, ' opacity="0.8"'))
    svg.add(gloss(150, 15, 90, 5, 0.6))
    # a little bow on the top edge and hearts on the frame
    svg.add(_bow(svg, w / 2, 14, 1.0))
    for x, y in ((16, h / 2), (w - 16, h / 2), (160, h - 14), (w - 160, h - 14)):
        svg.add(heart(x, y, 16, WHITE, 0, ' opacity="0.9"'))
    return svg


def _bow(svg, cx, cy, scale):
    s = 30 * scale
    ribbon = svg.linear([(0, light(ROSE, 0.3)), (1, ROSE)])
    return group(
        [
            path(
                "M%s,%s C%s,%s %s,%s %s,%s Z"
                % (
                    f(cx),
                    f(cy),
                    f(cx - s * 1.6),
                    f(cy - s * 1.1),
                    f(cx - s * 1.7),
                    f(cy + s * 1.0),
                    f(cx),
                    f(cy),
                ),
                ribbon,
                4,
            ),
            path(
                "M%s,%s C%s,%s %s,%s %s,%s Z"
                % (
                    f(cx),
                    f(cy),
                    f(cx + s * 1.6),
                    f(cy - s * 1.1),
                    f(cx + s * 1.7),
                    f(cy + s * 1.0),
                    f(cx),
                    f(cy),
                ),
                ribbon,
                4,
            ),
            circle(cx, cy, s * 0.38, light(ROSE, 0.15), 4),
            gloss(cx - s * 0.9, cy - s * 0.25, s * 0.25, s * 0.1, 0.6, -20),
        ]
    )


def grid_cell():
    size = 180
    svg = Svg(size, size)
    card = svg.radial([(0, WHITE), (0.75, WHITE), (1, light(PINK, 0.8))], 0.5, 0.45, 0.75)
    svg.add(rect(12, 16, 156, 154, dark(LILAC, 0.25), 30, 0, ' opacity="0.5"'))
    svg.add(rect(12, 12, 156, 154, card, 30, 4))
    svg.add(rect(20, 20, 140, 138, "none", 24, 2.5, ' stroke="%s" stroke-dasharray="2 9"' % light(PINK, 0.1)))
    svg.add(gloss(56, 24, 26, 4, 0.8))
    return svg


def home_button():
    """A wide lilac pill with a house: a big target that leaves room for the next control above it."""
    w, h = 104, 72
    svg = Svg(w, h)
    svg.add(pill_button(svg, w, h, LILAC))
    svg.add(icons.house(svg, w / 2, h / 2 + 1, 50))
    return svg


def camera_button():
    """The camera on the frame's lower right corner, beside her shoulder: 112 wide, a touch target
    of 15 % of the design's width at the frame's scale."""
    w, h = 112, 96
    svg = Svg(w, h)
    svg.add(shadow(56, 88, 40, 6))
    svg.add(icons.camera(svg, 56, 50, 98, PINK))
    svg.add(heart(29, 36, 11, WHITE, 0, ' opacity="0.9"'))
    return svg


def saved_badge():
    """The moment the photograph is kept: a little snapshot of a heart, a mint tick on its corner."""
    w, h = 160, 150
    svg = Svg(w, h)
    svg.add(shadow(80, 138, 56, 7))
    card = (
        rect(30, 18, 100, 112, WHITE, 10, 4)
        + rect(40, 28, 80, 70, svg.linear([(0, light(SKY, 0.5)), (1, light(LILAC, 0.3))]), 6, 3)
        + heart(80, 64, 42, PINK, 3)
        + gloss(66, 52, 6, 4, 0.8)
    )
    svg.add(group([card], "rotate(-8 80 74)"))
    tick = svg.radial([(0, light(MINT, 0.5)), (0.7, MINT), (1, dark(MINT, 0.2))], 0.4, 0.35, 0.7)
    svg.add(circle(122, 110, 28, tick, 4))
    svg.add(
        path(
            "M108,110 L118,121 L137,99",
            "none",
            0,
            ' stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"' % WHITE,
        )
    )
    svg.add(path(sparkle_d(26, 30, 12, 0.2), light(GOLD, 0.3), 2.5))
    svg.add(path(sparkle_d(146, 40, 8, 0.2), WHITE, 2))
    return svg


def camera_splash():
    """The twinkle used all over the game: a white four-point sparkle with a warm glow."""
    size = 80
    svg = Svg(size, size)
    c = size / 2
    glow = svg.radial([(0, WHITE, 0.9), (0.35, light(GOLD, 0.4), 0.55), (1, GOLD, 0)])
    svg.add(circle(c, c, 38, glow, 0))
    svg.add(path(sparkle_d(c, c, 36, 0.14), WHITE, 0))
    svg.add(path(sparkle_d(c, c, 18, 0.2), WHITE, 0, ' transform="rotate(45 %s %s)"' % (f(c), f(c))))
    svg.add(circle(c, c, 7, WHITE, 0))
    return svg


def share_button():
    return disc_button(110, SKY, lambda svg, cx, cy, r: icons.share(svg, cx, cy, r * 1.1))


def end_frame():
    """The photograph's frame: slim sides, so the widest hair shows whole, a top bar for the home
    button, a bottom bar below the necklace, and a plaque on the lower right corner that carries the
    camera button, right of her shoulder. Shown at 1.05 around (0.5 W, H / 2.27), its opening spans
    the background from x 56 to 712 and from y 74 to 822: the top of any crown to the shoulders."""
    w, h = 720, 900
    svg = Svg(w, h)
    left, right, top, bottom = 48, w - 48, 97, 809
    plaque = (600, 766)  # x, y of the corner under the camera at (660.5, 823.2)
    px, py = plaque
    r = 18
    # the opening runs round the plaque: down the right side to the plaque, along its top and
    # down its left side to the bottom bar, then on to the left side
    opening = "M%s,%s H%s Q%s,%s %s,%s V%s H%s Q%s,%s %s,%s V%s H%s V%s Q%s,%s %s,%s Z" % (
        f(left + r),
        top,
        f(right - r),
        right,
        top,
        right,
        f(top + r),
        py,
        px + 22,
        px,
        py,
        px,
        py + 22,
        bottom,
        left,
        f(top + r),
        left,
        top,
        f(left + r),
        top,
    )
    outer = (
        "M0,22 A22,22 0 0 1 22,0 H%s A22,22 0 0 1 %s,22 V%s A22,22 0 0 1 %s,%s H22 A22,22 0 0 1 0,%s Z"
        % (w - 22, w, h - 22, w - 22, h, h - 22)
    )
    wood = svg.linear([(0, light(PINK, 0.35)), (0.5, PINK), (1, dark(PINK, 0.15))])
    svg.add(
        '<path d="%s %s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>' % (outer, opening, wood, PLUM)
    )
    # a gold band round the opening, on the frame only
    on_frame = svg.clip('<path d="%s %s" clip-rule="evenodd"/>' % (outer, opening))
    svg.add(
        '<path d="%s" fill="none" stroke="%s" stroke-width="18" stroke-linejoin="round" clip-path="%s"/>'
        % (opening, GOLD, on_frame)
    )
    svg.add(
        '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="1 12" '
        'stroke-linecap="round" transform="translate(0 0)" clip-path="%s"/>' % (opening, WHITE, on_frame)
    )
    svg.add(
        '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (opening, PLUM)
    )
    # the camera's plaque: a cream badge with a gold rim
    badge = svg.linear([(0, CREAM), (1, light(PINK, 0.6))])
    svg.add(rect(px + 8, py + 10, w - 22 - px, h - 40 - py, badge, 20, 4, ' stroke="%s"' % GOLD))
    # the bars: hearts and stars along the bottom (clear of the plaque), a bow on top
    for i, x in enumerate((90, 160, 230, 300, 370, 440, 510)):
        y = (bottom + h) / 2 + 2
        if i % 2:
            svg.add(star(x, y, 15, light(GOLD, 0.1), 0.5, 5, 3))
        else:
            svg.add(heart(x, y, 24, [ROSE, LILAC, MINT, SKY][i // 2 % 4], 3))
    svg.add(gloss(360, 20, 150, 5, 0.6), gloss(w - 24, 300, 4, 90, 0.4), gloss(24, 300, 4, 90, 0.3))
    for x, y in ((24, 24), (w - 24, 24), (24, h - 24), (w - 24, h - 24)):
        gem = svg.radial([(0, WHITE), (0.4, light(LILAC, 0.2)), (1, dark(LILAC, 0.1))], 0.35, 0.3, 0.8)
        svg.add(circle(x, y, 13, gem, 3.5))
    svg.add(_bow(svg, w / 2, 44, 1.3))
    for x in (470, 560, 640):
        svg.add(path(sparkle_d(x, 50, 12, 0.2), light(GOLD, 0.3), 2.5))
    return svg


def build(ctx):
    outputs = {
        "Common/next_default.png": arrow_button(136, MINT, 1),
        "Common/back_default.png": arrow_button(136, SKY, -1),
        "Common/next_default_1.png": next_sprite_button(),
        "Common/button_lipstick.png": category_button(lambda s, x, y, z: icons.lipstick(s, x, y, z), PINK),
        "Common/button_blushon.png": category_button(lambda s, x, y, z: icons.compact(s, x, y, z), PEACH),
        "Common/button_eyeshade.png": category_button(lambda s, x, y, z: icons.palette(s, x, y, z), LILAC),
        "Common/button_hair.png": category_button(lambda s, x, y, z: icons.hair_lock(s, x, y, z), SKY),
        "Common/button_neclace.png": category_button(
            lambda s, x, y, z: icons.necklace(s, x, y + 4, z * 1.3), MINT
        ),
        "Common/button_crown.png": category_button(lambda s, x, y, z: icons.crown(s, x, y, z), GOLD),
        "Common/cross.png": close_button(84),
        "Common/cross_1.png": close_button(60, BERRY),
        "Common/table.png": table(),
        "Common/flower.png": flower(),
        "Common/grid_background.png": grid_background(),
        "Common/grid_view_item_background.png": grid_cell(),
        "5_Endscreen/home.png": home_button(),
        "5_Endscreen/camera.png": camera_button(),
        "5_Endscreen/saved.png": saved_badge(),
        "5_Endscreen/camera_splash_animation.png": camera_splash(),
        "5_Endscreen/fb_button.png": share_button(),
        "5_Endscreen/frame.png": end_frame(),
    }
    for name, svg in outputs.items():
        ctx.svg(name, svg.text())
