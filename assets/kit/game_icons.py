"""Icons of the publisher's ten other games, drawn on a 100 x 100 grid.

The icons are opaque squares: downloaded icons lose their alpha channel, so the packaged ones look
the same either way.
"""

import math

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
    circle,
    dark,
    ellipse,
    f,
    gloss,
    group,
    heart,
    light,
    path,
    polygon,
    rect,
    sparkle,
    star,
)

SW = 3


def background(svg, color):
    fill = svg.radial([(0, light(color, 0.55)), (1, color)], 0.5, 0.35, 0.8)
    return rect(0, 0, 100, 100, fill, 0, 0) + rect(
        3, 3, 94, 94, "none", 16, 3, ' stroke="%s" opacity="0.6"' % WHITE
    )


def puddle_pals(svg):
    out = [background(svg, SKY)]
    out.append(ellipse(50, 80, 38, 11, light(SKY, 0.2), SW, ' stroke="%s"' % dark(SKY, 0.3)))
    out.append(ellipse(50, 66, 22, 15, GOLD, SW))
    out.append(circle(60, 46, 13, GOLD, SW))
    out.append(path("M70,46 L82,49 L70,53 Z", PEACH, SW))
    out.append(circle(62, 43, 2.5, PLUM, 0))
    out.append(path("M36,62 Q44,56 50,64", "none", SW))
    for x, y in ((20, 20), (34, 12), (82, 22)):
        out.append(
            path(
                "M%d,%d C%d,%d %d,%d %d,%d A5,5 0 0 1 %d,%d C%d,%d %d,%d %d,%d Z"
                % (
                    x,
                    y - 7,
                    x + 2,
                    y - 3,
                    x + 5,
                    y,
                    x + 5,
                    y + 3,
                    x - 5,
                    y + 3,
                    x - 5,
                    y,
                    x - 2,
                    y - 3,
                    x,
                    y - 7,
                ),
                WHITE,
                2.5,
            )
        )
    return out


def moonberry_bakery(svg):
    out = [background(svg, LILAC)]
    out.append(path("M24,14 A16,16 0 1 0 38,34 A12,12 0 1 1 24,14 Z", light(GOLD, 0.3), SW))
    out.append(path("M28,60 L72,60 L66,88 L34,88 Z", PINK, SW))
    for x in (40, 50, 60):
        out.append(path("M%d,62 L%d,86" % (x, x - (x - 50) * 0.3), "none", 2, ' opacity="0.5"'))
    out.append(path("M24,60 Q22,44 38,44 Q40,30 54,34 Q68,30 70,44 Q80,46 76,60 Z", CREAM, SW))
    out.append(circle(54, 30, 8, BERRY, SW))
    out.append(gloss(51, 27, 2.5, 1.5, 0.9))
    out.append(sparkle(82, 20, 7, WHITE))
    return out


def pet_spa(svg):
    out = [background(svg, MINT)]
    fur = "#E8B98A"
    out.append(ellipse(28, 46, 11, 20, dark(fur, 0.2), SW, ' transform="rotate(20 28 46)"'))
    out.append(ellipse(72, 46, 11, 20, dark(fur, 0.2), SW, ' transform="rotate(-20 72 46)"'))
    out.append(circle(50, 56, 26, fur, SW))
    out.append(ellipse(50, 68, 13, 10, CREAM, SW))
    out.append(ellipse(50, 63, 5, 3.5, PLUM, 0))
    out.extend([circle(40, 52, 3.5, PLUM, 0), circle(60, 52, 3.5, PLUM, 0)])
    out.append(path("M45,71 Q50,75 55,71", "none", 2.5))
    for x, y, r in ((76, 22, 10), (62, 14, 6), (22, 18, 7)):
        out.append(circle(x, y, r, light(SKY, 0.5), 2.5))
        out.append(gloss(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.18, 0.9))
    return out


def starlit_ballet(svg):
    """A tutu under the stars."""
    out = [background(svg, "#3D3F7A")]
    for x, y, r in ((18, 18, 6), (82, 16, 5), (86, 56, 4), (14, 58, 4), (50, 10, 3), (30, 34, 3)):
        out.append(star(x, y, r, GOLD, 0.45, 5, 0))
    skirt = (
        "M14,66 Q22,54 34,60 Q42,52 50,58 Q58,52 66,60 Q78,54 86,66 Q78,74 66,70 Q58,78 50,72 "
        "Q42,78 34,70 Q22,74 14,66 Z"
    )
    out.append(path(skirt, light(PINK, 0.25), SW))
    out.append(path("M22,64 Q50,56 78,64", "none", 2, ' stroke="%s"' % WHITE))
    out.append(path("M38,58 L36,34 Q50,28 64,34 L62,58 Z", PINK, SW))
    out.append(path("M36,34 Q38,24 44,24 M64,34 Q62,24 56,24", "none", SW))
    out.append(heart(50, 44, 10, WHITE, 0))
    out.append(path("M40,78 L38,92 M60,78 L62,92", "none", 4, ' stroke="%s"' % light(PINK, 0.5)))
    out.append(gloss(44, 40, 3, 6, 0.5))
    return out


def sunny_seaside(svg):
    out = [rect(0, 0, 100, 100, svg.linear([(0, light(SKY, 0.3)), (1, light(GOLD, 0.6))]), 0, 0)]
    out.append(circle(66, 36, 17, GOLD, SW))
    for i in range(8):
        a = math.radians(i * 45)
        out.append(
            path(
                "M%s,%s L%s,%s"
                % (
                    f(66 + 22 * math.cos(a)),
                    f(36 + 22 * math.sin(a)),
                    f(66 + 28 * math.cos(a)),
                    f(36 + 28 * math.sin(a)),
                ),
                "none",
                SW,
            )
        )
    out.append(path("M0,64 Q12,58 25,64 T50,64 T75,64 T100,64 L100,100 L0,100 Z", "#5EB7E8", SW))
    out.append(path("M0,78 Q12,72 25,78 T50,78 T75,78 T100,78 L100,100 L0,100 Z", "#3C9AD6", SW))
    out.append(path("M26,58 L26,30 L44,56 Z", WHITE, SW))
    out.append(path("M16,58 L46,58 L40,66 L22,66 Z", ROSE, SW))
    out.append(rect(3, 3, 94, 94, "none", 16, 3, ' stroke="%s" opacity="0.6"' % WHITE))
    return out


def tea_party(svg):
    out = [background(svg, PEACH)]
    out.append(path("M70,52 Q88,50 84,64 Q80,72 70,68", "none", 5))
    out.append(path("M70,52 Q88,50 84,64 Q80,72 70,68", "none", 2, ' stroke="%s"' % light(SKY, 0.2)))
    out.append(path("M30,56 L14,44 Q12,40 16,40 L32,50", light(SKY, 0.2), SW))
    out.append(ellipse(50, 62, 24, 22, light(SKY, 0.2), SW))
    out.append(rect(34, 38, 32, 8, light(SKY, 0.1), 4, SW))
    out.append(circle(50, 34, 5, PINK, SW))
    out.append(heart(50, 64, 16, PINK, 0))
    out.append(ellipse(50, 86, 30, 5, WHITE, SW))
    out.append(gloss(40, 54, 3, 6, 0.8))
    for x in (24, 76):
        out.append(sparkle(x, 20, 6, WHITE))
    return out


def bubble_bath(svg):
    out = [background(svg, light(PINK, 0.2))]
    for x, y, r in (
        (30, 46, 12),
        (46, 40, 14),
        (62, 44, 12),
        (74, 50, 9),
        (20, 26, 6),
        (80, 22, 8),
        (54, 18, 5),
    ):
        out.append(circle(x, y, r, WHITE, 2.5))
        out.append(gloss(x - r * 0.3, y - r * 0.35, r * 0.28, r * 0.16, 0.9))
    out.append(path("M12,54 L88,54 Q86,80 66,82 L34,82 Q14,80 12,54 Z", WHITE, SW))
    out.append(rect(10, 50, 80, 8, light(SKY, 0.3), 4, SW))
    out.append(path("M30,82 L26,90 M70,82 L74,90", "none", SW))
    out.append(heart(50, 68, 12, PINK, 0))
    return out


def glimmer_garden(svg):
    out = [background(svg, light(MINT, 0.1))]
    out.append(path("M50,88 L50,56", "none", 5, ' stroke="%s"' % dark(MINT, 0.35)))
    out.append(path("M50,76 Q36,64 28,72 Q38,82 50,76 Z", MINT, SW))
    out.append(path("M50,70 Q64,58 72,66 Q62,76 50,70 Z", MINT, SW))
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = 50 + 14 * math.cos(a), 40 + 14 * math.sin(a)
        out.append(
            ellipse(
                x,
                y,
                10,
                8,
                [PINK, LILAC, GOLD, SKY, PEACH, ROSE][i],
                SW,
                ' transform="rotate(%d %s %s)"' % (i * 60, f(x), f(y)),
            )
        )
    out.append(circle(50, 40, 8, GOLD, SW))
    for x, y, r in ((20, 22, 8), (82, 30, 6), (80, 80, 7), (18, 62, 5)):
        out.append(sparkle(x, y, r, WHITE))
    return out


def snowdrop_sweets(svg):
    out = [background(svg, light(SKY, 0.1))]
    out.append(path("M34,52 L66,52 L50,92 Z", "#E0A868", SW))
    out.append(path("M40,60 L60,60 M44,70 L56,70", "none", 2, ' opacity="0.5"'))
    out.append(circle(40, 44, 14, light(PINK, 0.3), SW))
    out.append(circle(60, 44, 14, light(MINT, 0.2), SW))
    out.append(circle(50, 30, 14, CREAM, SW))
    out.append(circle(50, 17, 5, BERRY, SW))
    for cx, cy in ((20, 20), (82, 24), (80, 74)):
        for k in range(3):
            a = math.radians(k * 60)
            out.append(
                path(
                    "M%s,%s L%s,%s"
                    % (
                        f(cx - 7 * math.cos(a)),
                        f(cy - 7 * math.sin(a)),
                        f(cx + 7 * math.cos(a)),
                        f(cy + 7 * math.sin(a)),
                    ),
                    "none",
                    2.5,
                    ' stroke="%s"' % WHITE,
                )
            )
    return out


def roller_rink(svg):
    out = [background(svg, LILAC)]
    for i, color in enumerate((ROSE, GOLD, MINT, SKY)):
        r = 38 - i * 7
        out.append(
            path(
                "M%s,62 A%s,%s 0 0 1 %s,62" % (f(50 - r), f(r), f(r), f(50 + r)),
                "none",
                7,
                ' stroke="%s"' % color,
            )
        )
    out.append(path("M30,40 L46,40 L48,66 L74,70 Q80,72 78,78 L30,78 Z", WHITE, SW))
    out.append(rect(28, 76, 52, 6, PINK, 3, SW))
    out.extend([circle(36, 88, 6, GOLD, SW), circle(70, 88, 6, GOLD, SW)])
    out.append(path("M34,48 L44,48 M34,56 L45,56", "none", 2.5, ' stroke="%s"' % PINK))
    out.append(star(82, 20, 8, WHITE, 0.45, 5, 0))
    return out


DRAWINGS = {
    "PP": puddle_pals,
    "MB": moonberry_bakery,
    "PPS": pet_spa,
    "SB": starlit_ballet,
    "SS": sunny_seaside,
    "TTP": tea_party,
    "BB": bubble_bath,
    "GG": glimmer_garden,
    "SW": snowdrop_sweets,
    "RR": roller_rink,
}


# The play-game strip starts 5 % of the window's width in and steps 1.4 icons a game across its
# 0.6 × 768: at 78 the fourth icon and its name end inside it on windows up to 1080 wide.
ICON_SIZE = 78


def icon_frame():
    """A plum frame round the whole tile, a light rim inside it: the packaged icons carry no alpha,
    so the tile is framed to its corners and reads as a deliberate card on the black banner and on
    the promotion's light strip alike."""
    ring = "M0,0 H100 V100 H0 Z M7,19 Q7,7 19,7 H81 Q93,7 93,19 V81 Q93,93 81,93 H19 Q7,93 7,81 Z"
    corners = path(ring, PLUM, 0, ' fill-rule="evenodd"')
    rim = rect(7, 7, 86, 86, "none", 12, 3, ' stroke="%s"' % light(GOLD, 0.35))
    return corners + rim


def game_icon(abbreviation, size=ICON_SIZE):
    svg = Svg(size, size)
    svg.add(group(DRAWINGS[abbreviation](svg) + [icon_frame()], "scale(%s)" % f(size / 100.0)))
    return svg


def small_icon_group(svg, abbreviation, x, y, size):
    """The same drawing inside a rounded square, for pictures that show a game's icon."""
    clip = svg.clip(rect(x, y, size, size, "#000", size * 0.2, 0))
    return group(
        [
            group(
                group(
                    DRAWINGS[abbreviation](svg), "translate(%s %s) scale(%s)" % (f(x), f(y), f(size / 100.0))
                ),
                extra=' clip-path="%s"' % clip,
            ),
            rect(x, y, size, size, "none", size * 0.2, 4),
        ]
    )
