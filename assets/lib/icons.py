"""Small outlined icons drawn into a box centred on (cx, cy) of about size s.

They sit on buttons (category buttons, navigation, camera) and in the kit's panels.
"""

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
    sparkle,
    star,
)


def lipstick(svg, cx, cy, s, color=ROSE):
    w = s * 0.34
    body = svg.linear([(0, light(GOLD, 0.3)), (0.5, GOLD), (1, dark(GOLD, 0.3))], 0, 0, 1, 0)
    tube = svg.linear([(0, light(BERRY, 0.2)), (0.5, BERRY), (1, dark(BERRY, 0.3))], 0, 0, 1, 0)
    bullet = svg.linear([(0, light(color, 0.3)), (1, dark(color, 0.15))], 0, 0, 1, 0)
    top = cy - s * 0.48
    return group(
        [
            path(
                "M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z"
                % (
                    f(cx - w * 0.36),
                    f(cy - s * 0.12),
                    f(cx - w * 0.36),
                    f(top + s * 0.14),
                    f(cx + w * 0.36),
                    f(top),
                    f(cx + w * 0.4),
                    f(top + s * 0.05),
                    f(cx + w * 0.36),
                    f(cy - s * 0.12),
                ),
                bullet,
                3,
            ),
            gloss(cx - w * 0.15, cy - s * 0.22, w * 0.07, s * 0.09, 0.7),
            rect(cx - w * 0.45, cy - s * 0.14, w * 0.9, s * 0.16, body, 3, 3),
            rect(cx - w * 0.5, cy + s * 0.02, w, s * 0.46, tube, w * 0.12, 3),
            rect(cx - w * 0.5, cy + s * 0.2, w, s * 0.06, GOLD, 0, 2.5),
            gloss(cx - w * 0.25, cy + s * 0.22, w * 0.09, s * 0.15, 0.55),
        ]
    )


def compact(svg, cx, cy, s, color=PINK):
    """A round blush compact with a soft brush."""
    r = s * 0.36
    rim = svg.linear([(0, light(GOLD, 0.4)), (1, dark(GOLD, 0.25))])
    powder = svg.radial([(0, light(color, 0.5)), (1, color)], 0.4, 0.35, 0.7)
    x, y = cx - s * 0.08, cy + s * 0.1
    brush_handle = svg.linear([(0, light(LILAC, 0.3)), (1, dark(LILAC, 0.2))], 0, 0, 1, 0)
    return group(
        [
            circle(x, y, r, rim, 3.5),
            circle(x, y, r * 0.78, powder, 3),
            heart(x, y, r * 0.6, light(color, 0.25), 0, ' opacity="0.9"'),
            gloss(x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.1, 0.7, -30),
            group(
                [
                    rect(-s * 0.05, -s * 0.02, s * 0.1, s * 0.42, brush_handle, s * 0.04, 3),
                    rect(-s * 0.065, -s * 0.06, s * 0.13, s * 0.1, GOLD, s * 0.02, 3),
                    path(
                        "M%s,%s Q%s,%s 0,%s Q%s,%s %s,%s Z"
                        % (
                            f(-s * 0.06),
                            f(-s * 0.06),
                            f(-s * 0.13),
                            f(-s * 0.22),
                            f(-s * 0.3),
                            f(s * 0.13),
                            f(-s * 0.22),
                            f(s * 0.06),
                            f(-s * 0.06),
                        ),
                        light(PEACH, 0.2),
                        3,
                    ),
                ],
                "translate(%s %s) rotate(35)" % (f(cx + s * 0.28), f(cy - s * 0.1)),
            ),
        ]
    )


def palette(svg, cx, cy, s, colors=(LILAC, SKY, PINK, MINT)):
    """An eye-shadow palette with four pans and a tiny applicator."""
    w, h = s * 0.8, s * 0.6
    case = svg.linear([(0, light(PLUM, 0.55)), (1, light(PLUM, 0.3))])
    parts = [rect(cx - w / 2, cy - h / 2 + s * 0.08, w, h, case, s * 0.1, 3.5)]
    pan = s * 0.15
    for i, color in enumerate(colors):
        px = cx - w / 4 + (i % 2) * w / 2
        py = cy - h / 4 + s * 0.08 + (i // 2) * h / 2
        fill = svg.radial([(0, light(color, 0.55)), (1, color)], 0.4, 0.35, 0.7)
        parts.append(circle(px, py, pan, fill, 3))
        parts.append(gloss(px - pan * 0.35, py - pan * 0.4, pan * 0.3, pan * 0.15, 0.75, -30))
    parts.append(
        group(
            [
                rect(-s * 0.035, -s * 0.3, s * 0.07, s * 0.42, WHITE, s * 0.03, 2.5),
                ellipse(0, -s * 0.32, s * 0.06, s * 0.09, light(PINK, 0.3), 2.5),
            ],
            "translate(%s %s) rotate(-30)" % (f(cx + s * 0.36), f(cy - s * 0.22)),
        )
    )
    return group(parts)


def crown(svg, cx, cy, s, gem=PINK):
    w, h = s * 0.9, s * 0.62
    x0, y0 = cx - w / 2, cy + h / 2
    body = svg.linear([(0, light(GOLD, 0.55)), (0.55, GOLD), (1, dark(GOLD, 0.3))])
    tips = [
        (x0, y0 - h * 0.95),
        (cx - w * 0.25, y0 - h * 0.55),
        (cx, y0 - h * 1.1),
        (cx + w * 0.25, y0 - h * 0.55),
        (x0 + w, y0 - h * 0.95),
    ]
    d = "M%s,%s L%s,%s " % (f(x0 + w * 0.06), f(y0), f(tips[0][0]), f(tips[0][1]))
    for tx, ty in tips[1:]:
        d += "L%s,%s " % (f(tx), f(ty))
    d += "L%s,%s Z" % (f(x0 + w * 0.94), f(y0))
    parts = [path(d, body, 3.5)]
    parts.append(rect(x0 + w * 0.04, y0 - h * 0.24, w * 0.92, h * 0.26, dark(GOLD, 0.12), h * 0.08, 3))
    for tx, ty in tips[::2]:
        parts.append(circle(tx, ty, s * 0.06, light(gem, 0.2), 3))
    parts.append(circle(cx, y0 - h * 0.5, s * 0.09, gem, 3))
    parts.append(gloss(cx - s * 0.03, y0 - h * 0.55, s * 0.03, s * 0.02, 0.9))
    for dx in (-0.28, 0.28):
        parts.append(circle(cx + w * dx, y0 - h * 0.11, s * 0.045, light(SKY, 0.1), 2.5))
    parts.append(gloss(x0 + w * 0.25, y0 - h * 0.7, s * 0.04, s * 0.12, 0.6, 20))
    return group(parts)


def necklace(svg, cx, cy, s, gem=PINK):
    parts = []
    r = s * 0.44
    count = 13
    import math

    for i in range(count):
        a = math.radians(200 + i * (140.0 / (count - 1)) - 180)
        px = cx + r * math.cos(a) * 1.05
        py = cy - s * 0.4 + r * math.sin(a) * 1.1 + r * 0.4
        bead = svg.radial([(0, WHITE), (0.6, CREAM), (1, light(LILAC, 0.2))], 0.35, 0.3, 0.7)
        parts.append(circle(px, py, s * 0.065, bead, 2.5))
    parts.append(heart(cx, cy + s * 0.24, s * 0.34, gem, 3))
    parts.append(gloss(cx - s * 0.06, cy + s * 0.18, s * 0.035, s * 0.022, 0.9))
    return group(parts)


def hair_lock(svg, cx, cy, s, color="#B5651D"):
    """A swishing ponytail with a bow: stands for the hair styles."""
    fill = svg.linear([(0, light(color, 0.35)), (1, dark(color, 0.2))], 0, 0, 1, 1)
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx - s * 0.05),
        f(cy - s * 0.3),
        f(cx + s * 0.35),
        f(cy - s * 0.2),
        f(cx + s * 0.3),
        f(cy + s * 0.25),
        f(cx + s * 0.05),
        f(cy + s * 0.45),
        f(cx + s * 0.12),
        f(cy + s * 0.2),
        f(cx - s * 0.05),
        f(cy + s * 0.05),
        f(cx - s * 0.2),
        f(cy + s * 0.1),
        f(cx - s * 0.35),
        f(cy - s * 0.05),
        f(cx - s * 0.25),
        f(cy - s * 0.3),
        f(cx - s * 0.05),
        f(cy - s * 0.3),
    )
    strands = "".join(
        path(
            "M%s,%s Q%s,%s %s,%s"
            % (
                f(cx - s * a),
                f(cy - s * 0.2),
                f(cx + s * (0.2 - a / 2)),
                f(cy),
                f(cx + s * (0.05 - a / 3)),
                f(cy + s * 0.25),
            ),
            "none",
            2,
            ' stroke="%s" opacity="0.6"' % dark(color, 0.3),
        )
        for a in (0.05, 0.15)
    )
    bx, by = cx - s * 0.1, cy - s * 0.32
    bow = group(
        [
            path(
                "M%s,%s L%s,%s L%s,%s Z"
                % (f(bx), f(by), f(bx - s * 0.22), f(by - s * 0.14), f(bx - s * 0.2), f(by + s * 0.14)),
                PINK,
                3,
            ),
            path(
                "M%s,%s L%s,%s L%s,%s Z"
                % (f(bx), f(by), f(bx + s * 0.22), f(by - s * 0.14), f(bx + s * 0.2), f(by + s * 0.14)),
                PINK,
                3,
            ),
            circle(bx, by, s * 0.06, ROSE, 3),
        ]
    )
    return group(
        [path(d, fill, 3.5), strands, gloss(cx + s * 0.12, cy - s * 0.1, s * 0.04, s * 0.12, 0.5, -20), bow]
    )


def house(svg, cx, cy, s, color=WHITE):
    w = s * 0.7
    roof = [(cx - w * 0.62, cy - s * 0.02), (cx, cy - s * 0.42), (cx + w * 0.62, cy - s * 0.02)]
    return group(
        [
            rect(cx - w / 2, cy - s * 0.1, w, s * 0.5, color, s * 0.05, 4),
            polygon(roof, color, 4),
            rect(cx - s * 0.08, cy + s * 0.12, s * 0.16, s * 0.28, PINK, s * 0.04, 3.5),
            heart(cx, cy - s * 0.16, s * 0.14, ROSE, 0),
        ]
    )


def cross(cx, cy, s, color=WHITE, sw=4):
    a = s * 0.3
    bar = s * 0.16
    d = ""
    for angle in (45, -45):
        d += (
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s transform="rotate(%s %s %s)"/>'
            % (
                f(cx - a * 1.25),
                f(cy - bar / 2),
                f(a * 2.5),
                f(bar),
                f(bar / 2),
                color,
                ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (PLUM, f(sw)) if sw else "",
                angle,
                f(cx),
                f(cy),
            )
        )
    # the second bar's outline would cut the first: draw the fills again on top
    d += "".join(
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" transform="rotate(%s %s %s)"/>'
        % (
            f(cx - a * 1.25 + sw / 2),
            f(cy - bar / 2 + sw / 2),
            f(a * 2.5 - sw),
            f(bar - sw),
            f((bar - sw) / 2),
            color,
            angle,
            f(cx),
            f(cy),
        )
        for angle in (45, -45)
    )
    return d


def check(cx, cy, s, color=WHITE, sw=4):
    d = "M%s,%s L%s,%s L%s,%s" % (
        f(cx - s * 0.3),
        f(cy),
        f(cx - s * 0.08),
        f(cy + s * 0.22),
        f(cx + s * 0.32),
        f(cy - s * 0.25),
    )
    return (
        path(d, "none", s * 0.2 + sw * 2) + path(d, "none", s * 0.2, ' stroke="%s"' % color)
        if sw
        else path(d, "none", s * 0.2, ' stroke="%s"' % color)
    )


def camera(svg, cx, cy, s, color=PINK):
    w, h = s, s * 0.7
    body = svg.linear([(0, light(color, 0.45)), (0.5, color), (1, dark(color, 0.25))])
    lens = svg.radial([(0, light(SKY, 0.6)), (0.5, SKY), (1, dark(SKY, 0.5))], 0.4, 0.35, 0.7)
    x0, y0 = cx - w / 2, cy - h / 2 + s * 0.06
    return group(
        [
            rect(x0 + w * 0.12, y0 - h * 0.16, w * 0.26, h * 0.22, dark(color, 0.15), h * 0.06, 3.5),
            rect(x0 + w * 0.68, y0 - h * 0.1, w * 0.16, h * 0.14, GOLD, h * 0.04, 3),
            rect(x0, y0, w, h, body, h * 0.2, 4),
            rect(x0, y0 + h * 0.28, w, h * 0.14, light(LILAC, 0.1), 0, 0, ' opacity="0.8"'),
            circle(cx, y0 + h * 0.52, h * 0.36, CREAM, 4),
            circle(cx, y0 + h * 0.52, h * 0.25, lens, 3.5),
            gloss(cx - h * 0.09, y0 + h * 0.42, h * 0.08, h * 0.05, 0.9, -30),
            circle(x0 + w * 0.86, y0 + h * 0.22, h * 0.06, light(GOLD, 0.3), 2.5),
            gloss(x0 + w * 0.2, y0 + h * 0.14, w * 0.1, h * 0.05, 0.6),
        ]
    )


def share(svg, cx, cy, s, color=WHITE):
    """Three joined dots: the usual sign for sending a picture to someone."""
    a = (cx + s * 0.25, cy - s * 0.28)
    b = (cx - s * 0.28, cy)
    c = (cx + s * 0.25, cy + s * 0.28)
    lines = line(a[0], a[1], b[0], b[1], PLUM, s * 0.1 + 8) + line(c[0], c[1], b[0], b[1], PLUM, s * 0.1 + 8)
    lines += line(a[0], a[1], b[0], b[1], color, s * 0.1) + line(c[0], c[1], b[0], b[1], color, s * 0.1)
    dots = "".join(circle(x, y, s * 0.14, color, 4) for x, y in (a, b, c))
    return lines + dots


def shield(svg, cx, cy, s, color=MINT):
    fill = svg.linear([(0, light(color, 0.4)), (1, dark(color, 0.2))])
    d = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(cx),
        f(cy - s * 0.45),
        f(cx + s * 0.2),
        f(cy - s * 0.32),
        f(cx + s * 0.38),
        f(cy - s * 0.32),
        f(cx + s * 0.38),
        f(cy),
        f(cx + s * 0.38),
        f(cy + s * 0.3),
        f(cx),
        f(cy + s * 0.48),
        f(cx - s * 0.38),
        f(cy + s * 0.3),
        f(cx - s * 0.38),
        f(cy),
        f(cx - s * 0.38),
        f(cy - s * 0.32),
        f(cx - s * 0.2),
        f(cy - s * 0.32),
        f(cx),
        f(cy - s * 0.45),
    )
    return group(
        [
            path(d, fill, 4),
            heart(cx, cy + s * 0.02, s * 0.36, WHITE, 3),
            gloss(cx - s * 0.18, cy - s * 0.18, s * 0.06, s * 0.12, 0.55, 20),
        ]
    )


def padlock(svg, cx, cy, s, color=GOLD):
    body = svg.linear([(0, light(color, 0.45)), (1, dark(color, 0.25))])
    return group(
        [
            path(
                "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s"
                % (
                    f(cx - s * 0.2),
                    f(cy),
                    f(cx - s * 0.2),
                    f(cy - s * 0.2),
                    f(s * 0.2),
                    f(s * 0.2),
                    f(cx + s * 0.2),
                    f(cy - s * 0.2),
                    f(cx + s * 0.2),
                    f(cy),
                ),
                "none",
                s * 0.09 + 8,
            ),
            path(
                "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s"
                % (
                    f(cx - s * 0.2),
                    f(cy),
                    f(cx - s * 0.2),
                    f(cy - s * 0.2),
                    f(s * 0.2),
                    f(s * 0.2),
                    f(cx + s * 0.2),
                    f(cy - s * 0.2),
                    f(cx + s * 0.2),
                    f(cy),
                ),
                "none",
                s * 0.09,
                ' stroke="%s"' % light(LILAC, 0.3),
            ),
            rect(cx - s * 0.34, cy - s * 0.05, s * 0.68, s * 0.5, body, s * 0.1, 4),
            circle(cx, cy + s * 0.15, s * 0.07, PLUM, 0),
            rect(cx - s * 0.025, cy + s * 0.15, s * 0.05, s * 0.14, PLUM, s * 0.02, 0),
            gloss(cx - s * 0.18, cy + s * 0.04, s * 0.08, s * 0.04, 0.6),
        ]
    )


def big_star(svg, cx, cy, s, color=GOLD, face=True):
    fill = svg.radial([(0, light(color, 0.6)), (0.7, color), (1, dark(color, 0.2))], 0.45, 0.4, 0.7)
    parts = [star(cx, cy + s * 0.03, s * 0.5, fill, 0.5, 5, 4.5)]
    parts.append(gloss(cx - s * 0.12, cy - s * 0.12, s * 0.08, s * 0.04, 0.8, -30))
    if face:
        parts += [
            ellipse(cx - s * 0.1, cy + s * 0.04, s * 0.035, s * 0.05, PLUM, 0),
            ellipse(cx + s * 0.1, cy + s * 0.04, s * 0.035, s * 0.05, PLUM, 0),
            path(
                "M%s,%s Q%s,%s %s,%s"
                % (
                    f(cx - s * 0.08),
                    f(cy + s * 0.13),
                    f(cx),
                    f(cy + s * 0.2),
                    f(cx + s * 0.08),
                    f(cy + s * 0.13),
                ),
                "none",
                3.5,
            ),
            ellipse(cx - s * 0.2, cy + s * 0.12, s * 0.05, s * 0.03, light(PINK, 0.2), 0, ' opacity="0.8"'),
            ellipse(cx + s * 0.2, cy + s * 0.12, s * 0.05, s * 0.03, light(PINK, 0.2), 0, ' opacity="0.8"'),
        ]
    return group(parts)


def gift(svg, cx, cy, s, color=LILAC, ribbon=PINK):
    box = svg.linear([(0, light(color, 0.35)), (1, dark(color, 0.15))])
    return group(
        [
            rect(cx - s * 0.38, cy - s * 0.05, s * 0.76, s * 0.5, box, s * 0.06, 4),
            rect(cx - s * 0.45, cy - s * 0.2, s * 0.9, s * 0.18, light(color, 0.2), s * 0.05, 4),
            rect(cx - s * 0.08, cy - s * 0.2, s * 0.16, s * 0.65, ribbon, 0, 3.5),
            path(
                "M%s,%s C%s,%s %s,%s %s,%s Z"
                % (
                    f(cx),
                    f(cy - s * 0.2),
                    f(cx - s * 0.35),
                    f(cy - s * 0.5),
                    f(cx - s * 0.35),
                    f(cy - s * 0.15),
                    f(cx),
                    f(cy - s * 0.2),
                ),
                ribbon,
                3.5,
            ),
            path(
                "M%s,%s C%s,%s %s,%s %s,%s Z"
                % (
                    f(cx),
                    f(cy - s * 0.2),
                    f(cx + s * 0.35),
                    f(cy - s * 0.5),
                    f(cx + s * 0.35),
                    f(cy - s * 0.15),
                    f(cx),
                    f(cy - s * 0.2),
                ),
                ribbon,
                3.5,
            ),
            gloss(cx - s * 0.25, cy + s * 0.05, s * 0.05, s * 0.1, 0.5),
        ]
    )


def download(svg, cx, cy, s, color=WHITE):
    d = "M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(cx - s * 0.12),
        f(cy - s * 0.4),
        f(cx + s * 0.12),
        f(cy - s * 0.4),
        f(cx + s * 0.12),
        f(cy - s * 0.05),
        f(cx + s * 0.3),
        f(cy - s * 0.05),
        f(cx),
        f(cy + s * 0.25),
        f(cx - s * 0.3),
        f(cy - s * 0.05),
        f(cx - s * 0.12),
        f(cy - s * 0.05),
    )
    tray = "M%s,%s L%s,%s L%s,%s L%s,%s" % (
        f(cx - s * 0.4),
        f(cy + s * 0.12),
        f(cx - s * 0.4),
        f(cy + s * 0.4),
        f(cx + s * 0.4),
        f(cy + s * 0.4),
        f(cx + s * 0.4),
        f(cy + s * 0.12),
    )
    return group(
        [
            path(tray, "none", s * 0.1 + 8),
            path(tray, "none", s * 0.1, ' stroke="%s"' % color),
            path(d, color, 4),
        ]
    )


def play_triangle(svg, cx, cy, s, color=WHITE):
    pts = [(cx - s * 0.28, cy - s * 0.38), (cx + s * 0.4, cy), (cx - s * 0.28, cy + s * 0.38)]
    return polygon(pts, color, 5)
