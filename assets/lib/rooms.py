"""Pieces of the salon's rooms for the scene backgrounds: walls, floors, curtains, furniture.

Coordinates are SVG pixels (y grows downwards) of a 768 x 1024 or 1024 x 768 background.
"""

import math
import random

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
    circle,
    dark,
    ellipse,
    f,
    gloss,
    group,
    heart,
    light,
    line,
    path,
    polygon,
    rect,
    scallop_d,
    sparkle,
    star,
)


def wallpaper(svg, x, y, w, h, base, stripe, motif="dots", motif_color=WHITE, stripe_width=48):
    """A striped wall with a small repeating motif."""
    out = [rect(x, y, w, h, base, 0, 0)]
    stripes = svg.pattern(stripe_width * 2, 10, rect(0, 0, stripe_width, 10, stripe, 0, 0))
    out.append(rect(x, y, w, h, stripes, 0, 0))
    size = stripe_width * 2
    if motif == "dots":
        tile = circle(stripe_width / 2, size / 4, 3.5, motif_color, 0) + circle(
            stripe_width * 1.5, size * 0.75, 3.5, motif_color, 0
        )
    elif motif == "hearts":
        tile = heart(stripe_width / 2, size / 4, 12, motif_color, 0) + heart(
            stripe_width * 1.5, size * 0.75, 12, motif_color, 0
        )
    else:
        tile = star(stripe_width / 2, size / 4, 7, motif_color, 0.5, 5, 0) + star(
            stripe_width * 1.5, size * 0.75, 7, motif_color, 0.5, 5, 0
        )
    out.append(rect(x, y, w, h, svg.pattern(size, size, tile), 0, 0, ' opacity="0.7"'))
    return "".join(out)


def wall_light(svg, cx, cy, rx, ry, color=WHITE, opacity=0.55):
    """A soft glow on the wall that brings the eye to the middle."""
    glow = svg.radial([(0, color, opacity), (1, color, 0)])
    return ellipse(cx, cy, rx, ry, glow, 0)


def tiles(svg, x, y, w, h, base, size=64, grout=None):
    grout = grout or light(base, 0.55)
    tile = (
        rect(0, 0, size, size, grout, 0, 0)
        + rect(3, 3, size - 6, size - 6, base, size * 0.18, 0)
        + gloss(size * 0.3, size * 0.22, size * 0.16, size * 0.05, 0.5)
    )
    return rect(x, y, w, h, svg.pattern(size, size, tile, "translate(%s %s)" % (f(x), f(y))), 0, 0)


def floor(svg, y, w, h, a, b, size=64):
    """A checkered floor band from y down to y + h with a baseboard on top."""
    tile = (
        rect(0, 0, size, size, a, 0, 0)
        + rect(size, 0, size, size, b, 0, 0)
        + rect(0, size, size, size, b, 0, 0)
        + rect(size, size, size, size, a, 0, 0)
    )
    shade = svg.linear([(0, PLUM, 0.18), (0.4, PLUM, 0), (1, PLUM, 0.08)])
    return "".join(
        [
            rect(-5, y, w + 10, h + 5, svg.pattern(size * 2, size * 2, tile, "translate(0 %s)" % f(y)), 0, 0),
            rect(-5, y, w + 10, h + 5, shade, 0, 0),
            rect(-5, y - 14, w + 10, 20, light(a, 0.3), 0, 4),
        ]
    )


def rug(svg, cx, cy, rx, ry, color):
    fill = svg.radial([(0, light(color, 0.5)), (1, color)])
    return group(
        [
            ellipse(cx, cy, rx, ry, fill, 4),
            ellipse(cx, cy, rx * 0.8, ry * 0.72, "none", 3, ' stroke="%s" stroke-dasharray="3 10"' % WHITE),
        ]
    )


def valance(svg, w, depth, color, stripes=True, count=12):
    """A scalloped awning across the top edge."""
    out = []
    if stripes:
        step = w / count
        for i in range(count):
            x0 = i * step
            fill = color if i % 2 == 0 else WHITE
            d = "M%s,-5 L%s,%s Q%s,%s %s,%s L%s,-5 Z" % (
                f(x0),
                f(x0),
                f(depth),
                f(x0 + step / 2),
                f(depth + step * 0.45),
                f(x0 + step),
                f(depth),
                f(x0 + step),
            )
            out.append(path(d, fill, 4))
    else:
        out.append(path(scallop_d(-5, w + 5, depth, 18, count) + " L%s,-5 L-5,-5 Z" % f(w + 5), color, 4))
    out.append(rect(-5, -5, w + 10, depth * 0.35, dark(color, 0.1), 0, 4))
    out.append(gloss(w * 0.3, depth * 0.15, w * 0.2, 3, 0.5))
    return "".join(out)


def curtain(svg, side, w, top, bottom, color, width=150):
    """A draped curtain on the left (side -1) or right (side 1) edge, tied back at two thirds."""
    x_edge = -10 if side < 0 else w + 10
    inner = x_edge - side * width
    tie_y = top + (bottom - top) * 0.62
    waist = x_edge - side * width * 0.35
    fill = svg.linear([(0, light(color, 0.3)), (0.5, color), (1, dark(color, 0.1))], 0, 0, 1, 0)
    d = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        f(x_edge),
        f(top),
        f(inner),
        f(top),
        f(inner),
        f(top + (tie_y - top) * 0.5),
        f(waist),
        f(tie_y - 40),
        f(waist),
        f(tie_y),
        f(waist - side * 10),
        f(tie_y + 60),
        f(inner + side * 10),
        f(bottom - 40),
        f(inner + side * 20),
        f(bottom),
        f(x_edge),
        f(bottom),
    )
    folds = ""
    for k in (0.3, 0.6):
        fx = x_edge - side * width * k
        folds += path(
            "M%s,%s Q%s,%s %s,%s"
            % (
                f(fx),
                f(top + 10),
                f(fx + side * 10),
                f(tie_y - 80),
                f(x_edge - side * width * k * 0.45),
                f(tie_y),
            ),
            "none",
            3,
            ' opacity="0.35"',
        )
    tie = ellipse(waist + side * 6, tie_y, 18, 12, GOLD, 4)
    return group([path(d, fill, 4), folds, tie, circle(waist + side * 6, tie_y, 5, light(GOLD, 0.5), 0)])


def window(svg, cx, top, w, h, sky=SKY):
    """An arched window with clouds outside."""
    r = w / 2
    d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        f(cx - r),
        f(top + h),
        f(cx - r),
        f(top + r),
        f(r),
        f(r),
        f(cx + r),
        f(top + r),
        f(cx + r),
        f(top + h),
    )
    glass = svg.linear([(0, light(sky, 0.2)), (1, light(sky, 0.75))])
    clip = svg.clip('<path d="%s"/>' % d)
    clouds = "".join(
        _cloud(cx + dx * w, top + dy * h, s * w)
        for dx, dy, s in ((-0.2, 0.45, 0.3), (0.25, 0.3, 0.22), (0.1, 0.7, 0.26))
    )
    return group(
        [
            path(d, WHITE, 16, ' stroke="%s"' % WHITE),
            path(d, "none", 22, ' stroke="%s" opacity="0.001"' % PLUM),
            path(d, glass, 0),
            group(clouds, extra=' clip-path="%s"' % clip),
            line(cx, top, cx, top + h, WHITE, 8),
            line(cx - r, top + h * 0.55, cx + r, top + h * 0.55, WHITE, 8),
            path(d, "none", 4),
            rect(cx - r - 18, top + h - 4, w + 36, 18, light(PEACH, 0.3), 8, 4),
        ]
    )


def _cloud(cx, cy, s):
    return group(
        [
            ellipse(cx, cy, s * 0.5, s * 0.22, WHITE, 0),
            circle(cx - s * 0.15, cy - s * 0.12, s * 0.2, WHITE, 0),
            circle(cx + s * 0.12, cy - s * 0.16, s * 0.24, WHITE, 0),
        ]
    )


def cloud(cx, cy, s, opacity=1.0):
    return group(_cloud(cx, cy, s), extra=' opacity="%s"' % f(opacity))


def bulb_mirror(svg, cx, top, w, h, frame=GOLD, glass=SKY, bulbs=True):
    """A tall arched vanity mirror with round light bulbs around the frame."""
    r = w / 2
    d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        f(cx - r),
        f(top + h),
        f(cx - r),
        f(top + r),
        f(r),
        f(r),
        f(cx + r),
        f(top + r),
        f(cx + r),
        f(top + h),
    )
    inner_r = r - 30
    di = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        f(cx - inner_r),
        f(top + h + 5),
        f(cx - inner_r),
        f(top + r),
        f(inner_r),
        f(inner_r),
        f(cx + inner_r),
        f(top + r),
        f(cx + inner_r),
        f(top + h + 5),
    )
    frame_fill = svg.linear([(0, light(frame, 0.45)), (0.5, frame), (1, dark(frame, 0.2))], 0, 0, 1, 1)
    glass_fill = svg.linear(
        [(0, light(glass, 0.75)), (0.6, light(glass, 0.4)), (1, light(LILAC, 0.5))], 0, 0, 0.4, 1
    )
    out = [path(d, frame_fill, 5), path(di, glass_fill, 4)]
    # reflections on the glass
    clip = svg.clip('<path d="%s"/>' % di)
    shine = "".join(
        '<rect x="%s" y="%s" width="%s" height="%s" fill="#FFFFFF" opacity="%s" transform="rotate(25 %s %s)"/>'
        % (f(cx - inner_r + dx), f(top - 40), f(wd), f(h + 200), f(op), f(cx), f(top + h / 2))
        for dx, wd, op in ((inner_r * 0.35, 34, 0.45), (inner_r * 0.6, 14, 0.35), (inner_r * 1.4, 22, 0.3))
    )
    out.append(group(shine, extra=' clip-path="%s"' % clip))
    if bulbs:
        glow = svg.radial([(0, WHITE), (0.45, light(GOLD, 0.55)), (1, light(GOLD, 0.2))], 0.4, 0.35, 0.7)
        halo = svg.radial([(0, WHITE, 0.8), (1, GOLD, 0)])
        for bx, by in _arch_points(cx, top, r - 15, h, 15):
            out.append(circle(bx, by, 22, halo, 0))
            out.append(circle(bx, by, 10.5, glow, 3))
    return group(out)


def _arch_points(cx, top, r, h, count):
    """Points spread evenly along an arch of radius r (centre cx, top) and its two straight sides."""
    side = h - r - 30
    arc = math.pi * r
    total = arc + 2 * side
    out = []
    for i in range(count):
        t = total * i / (count - 1)
        if t < side:
            out.append((cx - r, top + h - 30 - t))
        elif t < side + arc:
            a = math.pi + (t - side) / r
            out.append((cx + r * math.cos(a), top + r + 15 + r * math.sin(a)))
        else:
            out.append((cx + r, top + r + 15 + (t - side - arc)))
    return out


def plant(svg, cx, base, scale=1.0, pot=PEACH, leaves=MINT):
    s = scale
    leaf_fill = svg.linear([(0, light(leaves, 0.3)), (1, dark(leaves, 0.2))])
    out = []
    for angle, length in ((-60, 95), (-30, 120), (0, 135), (28, 118), (58, 92), (-12, 100), (14, 104)):
        a = math.radians(angle - 90)
        tx, ty = cx + math.cos(a) * length * s, base - 60 * s + math.sin(a) * length * s
        mx, my = cx + math.cos(a) * length * 0.5 * s, base - 60 * s + math.sin(a) * length * 0.5 * s
        nx, ny = -math.sin(a) * 20 * s, math.cos(a) * 20 * s
        d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(cx),
            f(base - 55 * s),
            f(mx + nx),
            f(my + ny),
            f(tx),
            f(ty),
            f(mx - nx),
            f(my - ny),
            f(cx),
            f(base - 55 * s),
        )
        out.append(path(d, leaf_fill, 3.5))
        out.append(
            path(
                "M%s,%s L%s,%s" % (f(cx), f(base - 55 * s), f(mx + (tx - mx) * 0.6), f(my + (ty - my) * 0.6)),
                "none",
                2,
                ' stroke="%s" opacity="0.6"' % dark(leaves, 0.35),
            )
        )
    pot_fill = svg.linear([(0, light(pot, 0.3)), (1, dark(pot, 0.15))], 0, 0, 1, 0)
    out.append(
        path(
            "M%s,%s L%s,%s L%s,%s L%s,%s Z"
            % (
                f(cx - 42 * s),
                f(base - 62 * s),
                f(cx + 42 * s),
                f(base - 62 * s),
                f(cx + 32 * s),
                f(base),
                f(cx - 32 * s),
                f(base),
            ),
            pot_fill,
            4,
        )
    )
    out.append(rect(cx - 48 * s, base - 70 * s, 96 * s, 18 * s, light(pot, 0.2), 8 * s, 4))
    out.append(gloss(cx - 22 * s, base - 36 * s, 4 * s, 14 * s, 0.5))
    return group(out)


def shelf(svg, x, y, w, color=light(PEACH, 0.1)):
    return group(
        [
            rect(x, y, w, 16, color, 6, 4),
            path(
                "M%s,%s L%s,%s L%s,%s" % (f(x + 30), f(y + 16), f(x + 30), f(y + 40), f(x + 52), f(y + 16)),
                light(color, 0.2),
                3.5,
            ),
            path(
                "M%s,%s L%s,%s L%s,%s"
                % (f(x + w - 30), f(y + 16), f(x + w - 30), f(y + 40), f(x + w - 52), f(y + 16)),
                light(color, 0.2),
                3.5,
            ),
            gloss(x + w * 0.3, y + 5, w * 0.2, 2.5, 0.7),
        ]
    )


def rolled_towel(svg, cx, base, color, r=22):
    fill = svg.linear([(0, light(color, 0.4)), (1, color)])
    return group(
        [
            rect(cx - r * 1.6, base - r * 2, r * 3.2, r * 2, fill, r, 3.5),
            circle(cx + r * 0.6, base - r, r * 0.95, light(color, 0.2), 3.5),
            path(
                "M%s,%s A%s,%s 0 1 1 %s,%s"
                % (
                    f(cx + r * 0.6),
                    f(base - r * 0.45),
                    f(r * 0.5),
                    f(r * 0.5),
                    f(cx + r * 0.55),
                    f(base - r * 1.5),
                ),
                "none",
                3,
            ),
        ]
    )


def candle(svg, cx, base, h=44, color=CREAM):
    flame = svg.radial([(0, WHITE), (0.5, light(GOLD, 0.2)), (1, PEACH)], 0.5, 0.65, 0.6)
    halo = svg.radial([(0, GOLD, 0.5), (1, GOLD, 0)])
    return group(
        [
            circle(cx, base - h - 12, 26, halo, 0),
            rect(cx - 14, base - h, 28, h, color, 6, 3.5),
            path(
                "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
                % (
                    f(cx),
                    f(base - h - 26),
                    f(cx + 10),
                    f(base - h - 10),
                    f(cx),
                    f(base - h - 3),
                    f(cx - 10),
                    f(base - h - 10),
                    f(cx),
                    f(base - h - 26),
                ),
                flame,
                2.5,
            ),
            gloss(cx - 7, base - h * 0.6, 2.5, h * 0.25, 0.5),
        ]
    )


def jar(svg, cx, base, color, w=44, h=50):
    glass = svg.linear([(0, light(color, 0.5)), (1, color)], 0, 0, 1, 0)
    return group(
        [
            rect(cx - w / 2, base - h, w, h, glass, 12, 3.5),
            rect(cx - w / 2 - 3, base - h - 12, w + 6, 14, dark(color, 0.05), 6, 3.5),
            heart(cx, base - h / 2, w * 0.35, WHITE, 0, ' opacity="0.8"'),
            gloss(cx - w * 0.3, base - h * 0.6, 3, h * 0.2, 0.6),
        ]
    )


def bottle(svg, cx, base, color, w=36, h=64):
    glass = svg.linear([(0, light(color, 0.5)), (1, color)], 0, 0, 1, 0)
    return group(
        [
            rect(cx - w / 2, base - h, w, h, glass, 12, 3.5),
            rect(cx - w * 0.22, base - h - 18, w * 0.44, 20, WHITE, 4, 3.5),
            rect(cx - w * 0.3, base - h - 24, w * 0.6, 9, dark(color, 0.1), 4, 3),
            rect(cx - w * 0.35, base - h * 0.62, w * 0.7, h * 0.3, WHITE, 4, 0, ' opacity="0.75"'),
            gloss(cx - w * 0.3, base - h * 0.75, 2.5, h * 0.12, 0.6),
        ]
    )


def bunting(svg, x0, x1, y, sag, colors, count=11):
    out = []
    d = "M%s,%s Q%s,%s %s,%s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + sag * 2), f(x1), f(y))
    out.append(path(d, "none", 3.5))
    for i in range(count):
        t = (i + 0.5) / count
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        size = (x1 - x0) / count * 0.42
        flag = [(px - size, py - 2), (px + size, py - 2), (px, py + size * 2)]
        out.append(polygon(flag, colors[i % len(colors)], 3.5))
        out.append(circle(px, py + size * 0.6, size * 0.18, WHITE, 0, ' opacity="0.85"'))
    return group(out)


def balloon(svg, cx, cy, r, color, string_to=None):
    fill = svg.radial([(0, light(color, 0.6)), (0.6, color), (1, dark(color, 0.15))], 0.38, 0.32, 0.75)
    out = []
    if string_to:
        out.append(
            path(
                "M%s,%s Q%s,%s %s,%s"
                % (
                    f(cx),
                    f(cy + r * 1.15),
                    f(cx - r * 0.4),
                    f(cy + r * 2.2),
                    f(string_to[0]),
                    f(string_to[1]),
                ),
                "none",
                3,
            )
        )
    out.append(ellipse(cx, cy, r, r * 1.15, fill, 4))
    out.append(
        polygon(
            [(cx - 7, cy + r * 1.15 + 8), (cx + 7, cy + r * 1.15 + 8), (cx, cy + r * 1.12)],
            dark(color, 0.1),
            3,
        )
    )
    out.append(gloss(cx - r * 0.38, cy - r * 0.45, r * 0.16, r * 0.28, 0.75, 25))
    return group(out)


def scatter_sparkles(rng, w, h, count, avoid=None, sizes=(6, 16), opacity=0.85):
    out = []
    for _ in range(count):
        x, y = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
        if avoid and avoid(x, y):
            continue
        out.append(sparkle(x, y, rng.uniform(*sizes), WHITE, 0, opacity))
    return "".join(out)


def vignette(svg, w, h, strength=0.22):
    fill = svg.radial([(0, PLUM, 0), (0.7, PLUM, 0), (1, PLUM, strength)], 0.5, 0.5, 0.75)
    return rect(0, 0, w, h, fill, 0, 0)
