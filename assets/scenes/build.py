"""Scene backgrounds, the title, the main-menu buttons and the mode cards.

Backgrounds are 768 x 1024. The game places its nodes with the origin at the bottom left; the
comments below give places in SVG pixels (origin top left), i.e. y_svg = 1024 - y_game.
"""

import math
import random

from character import body, face, makeup
from facial import effects
from lib import icons, rooms, tall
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
    SKIN,
    SKIN_SHADE,
    SKY,
    WHITE,
    CHEEK,
    Svg,
    button_disc,
    circle,
    dark,
    ellipse,
    f,
    gloss,
    group,
    heart,
    label,
    light,
    line,
    path,
    polygon,
    rect,
    scallop_d,
    sparkle,
    sparkle_d,
    star,
)

W, H = 768, 1024
TITLE_FONT = "Lobster Two"
TITLE_STYLE = ' font-style="italic"'


def main_menu_background():
    svg = Svg(W, H)
    svg.add(rooms.wallpaper(svg, 0, 0, W, H, light(PINK, 0.72), light(PINK, 0.6), "hearts", WHITE))
    # a soft burst of light behind the play button at (576, 527)
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11)
        rays.append(
            "M576,527 L%s,%s L%s,%s Z"
            % (
                f(576 + 420 * math.cos(a0)),
                f(527 + 420 * math.sin(a0)),
                f(576 + 420 * math.cos(a1)),
                f(527 + 420 * math.sin(a1)),
            )
        )
    ray_fill = svg.radial([(0, WHITE, 0.6), (1, WHITE, 0)], user=True, cx=576, cy=527, r=400)
    svg.add(path(" ".join(rays), ray_fill, 0))
    svg.add(rooms.wall_light(svg, 576, 527, 230, 230, WHITE, 0.7))
    svg.add(rooms.wall_light(svg, 330, 300, 330, 200, WHITE, 0.55))
    # vanity on the left: mirror and a little dressing table
    svg.add(rooms.bulb_mirror(svg, 165, 420, 250, 330, GOLD, SKY))
    svg.add(_vanity(svg, 20, 330, 745))
    svg.add(rooms.floor(svg, 880, W, 144, light(PINK, 0.35), CREAM))
    svg.add(rooms.rug(svg, 560, 955, 190, 40, light(LILAC, 0.2)))
    svg.add(rooms.plant(svg, 712, 890, 0.9, PEACH, MINT))
    svg.add(rooms.valance(svg, W, 70, PINK))
    rng = random.Random(11)
    svg.add(rooms.scatter_sparkles(rng, W, 860, 26, avoid=lambda x, y: x < 330 and y > 380))
    return svg


def _vanity(svg, x0, x1, top):
    w = x1 - x0
    wood = svg.linear([(0, WHITE), (1, light(LILAC, 0.55))])
    front = svg.linear([(0, light(PINK, 0.45)), (1, light(PINK, 0.2))])
    out = [
        rect(x0 + 10, top + 30, w - 20, 110, front, 14, 4),
        rect(x0 + 24, top + 44, (w - 62) / 2, 40, light(PINK, 0.6), 10, 3.5),
        rect(x0 + 38 + (w - 62) / 2, top + 44, (w - 62) / 2, 40, light(PINK, 0.6), 10, 3.5),
        circle(x0 + 24 + (w - 62) / 4, top + 64, 6, GOLD, 3),
        circle(x0 + 38 + (w - 62) * 0.75, top + 64, 6, GOLD, 3),
        rect(x0 + 24, top + 134, 16, 10, dark(PINK, 0.1), 3, 3),
        rect(x1 - 40, top + 134, 16, 10, dark(PINK, 0.1), 3, 3),
        rect(x0, top, w, 34, wood, 14, 4),
        gloss(x0 + w * 0.3, top + 9, w * 0.2, 3, 0.8),
        rooms.bottle(svg, x0 + 60, top, LILAC, 34, 56),
        rooms.jar(svg, x0 + 120, top, MINT, 40, 34),
        icons.lipstick(svg, x0 + 250, top - 36, 76, ROSE),
        rooms.jar(svg, x0 + 190, top, PEACH, 36, 26),
    ]
    return group(out)


def title():
    """The game's name on a ribbon, with a crown over the V; the top-right corner stays clear."""
    w, h = 560, 260
    svg = Svg(w, h)
    letters = svg.linear([(0, light(PINK, 0.5)), (0.55, ROSE), (1, BERRY)])
    ribbon = svg.linear([(0, light(LILAC, 0.3)), (1, dark(LILAC, 0.1))])
    # ribbon under the name
    ry = 198
    svg.add(
        path(
            "M40,%d L90,%d L78,%d L90,%d L40,%d L54,%d Z" % (ry, ry, ry + 26, ry + 52, ry + 52, ry + 26),
            dark(LILAC, 0.25),
            4,
        )
    )
    svg.add(
        path(
            "M520,%d L470,%d L482,%d L470,%d L520,%d L506,%d Z"
            % (ry, ry, ry + 26, ry + 52, ry + 52, ry + 26),
            dark(LILAC, 0.25),
            4,
        )
    )
    svg.add(
        path(
            "M78,%d Q280,%d 482,%d L482,%d Q280,%d 78,%d Z"
            % (ry - 10, ry - 30, ry - 10, ry + 38, ry + 18, ry + 38),
            ribbon,
            4,
        )
    )
    svg.add(label(280, ry + 24, "Beauty Salon", 30, WHITE, "Comfortaa", "bold", 5, dark(LILAC, 0.45)))
    # the name
    svg.add(label(276, 172, "Velora", 150, PLUM, TITLE_FONT, "bold", 24, PLUM, extra=TITLE_STYLE))
    svg.add(label(276, 164, "Velora", 150, letters, TITLE_FONT, "bold", 12, WHITE, extra=TITLE_STYLE))
    svg.add(label(276, 164, "Velora", 150, letters, TITLE_FONT, "bold", 0, extra=TITLE_STYLE))
    svg.add(
        '<text x="276" y="164" font-family="%s" font-weight="bold" font-style="italic" font-size="150" '
        'text-anchor="middle" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.45" '
        'transform="translate(-3 -4)">Velora</text>' % TITLE_FONT
    )
    # a little crown on the V and sparkles
    svg.add(group(icons.crown(svg, 0, 0, 70, PINK), "translate(112 44) rotate(-14)"))
    for x, y, r in ((32, 120, 14), (520, 150, 11), (200, 18, 9), (60, 200, 8)):
        svg.add(path(sparkle_d(x, y, r + 3), PLUM, 0), path(sparkle_d(x, y, r), WHITE, 0))
    return svg


def play_button():
    size = 300
    svg = Svg(size, size)
    c = size / 2
    petals = svg.radial([(0, light(GOLD, 0.5)), (1, GOLD)], 0.5, 0.5, 0.6)
    svg.add(star(c, c + 6, 142, dark(GOLD, 0.3), 0.86, 14, 0, rotation=-90))
    svg.add(star(c, c, 142, petals, 0.86, 14, 5, rotation=-90))
    svg.add(button_disc(svg, c, c - 4, 108, PINK, 6))
    svg.add(circle(c, c - 8, 86, "none", 4, ' stroke="%s" stroke-dasharray="2 14" opacity="0.9"' % WHITE))
    svg.add(icons.play_triangle(svg, c + 12, c - 6, 150, WHITE))
    svg.add(gloss(c - 46, c - 70, 30, 12, 0.7, -30))
    for x, y, r in ((52, 60, 16), (250, 250, 12), (262, 70, 10)):
        svg.add(path(sparkle_d(x, y, r + 3), PLUM, 0), path(sparkle_d(x, y, r), WHITE, 0))
    return svg


def more_fun_button():
    """More games: a pill holding four little game tiles."""
    w, h = 260, 150
    svg = Svg(w, h)
    body = svg.linear([(0, light(LILAC, 0.4)), (0.6, LILAC), (1, dark(LILAC, 0.2))])
    svg.add(rect(10, 22, w - 20, h - 34, dark(LILAC, 0.35), 56, 5))
    svg.add(rect(10, 14, w - 20, h - 34, body, 56, 5))
    svg.add(gloss(80, 32, 50, 8, 0.6))
    tiles = [
        (PINK, lambda s, x, y, z: heart(x, y, z * 0.5, WHITE, 3)),
        (MINT, lambda s, x, y, z: star(x, y, z * 0.3, WHITE, 0.5, 5, 3)),
        (SKY, lambda s, x, y, z: circle(x, y, z * 0.2, WHITE, 3)),
        (GOLD, lambda s, x, y, z: path(sparkle_d(x, y, z * 0.34), WHITE, 3)),
    ]
    for i, (color, draw) in enumerate(tiles):
        x = 46 + i * 56
        y = 72 + (-8 if i % 2 == 0 else 6)
        fill = svg.linear([(0, light(color, 0.35)), (1, dark(color, 0.1))])
        svg.add(
            group(
                [
                    rect(x - 22, y - 22, 44, 44, fill, 12, 4),
                    draw(svg, x, y, 44),
                    gloss(x - 8, y - 14, 8, 3, 0.7),
                ],
                "rotate(%d %d %d)" % ((-8, 6, -5, 8)[i], x, y),
            )
        )
    svg.add(circle(w - 30, 30, 24, ROSE, 4), label(w - 30, 41, "+", 34, WHITE, "Comfortaa", "bold", 0))
    return svg


def feedback_button():
    """Rate the game: a smiling star on a round button."""
    size = 130
    svg = Svg(size, size)
    c = size / 2
    svg.add(button_disc(svg, c, c - 2, 58, SKY))
    svg.add(icons.big_star(svg, c, c - 4, 92, GOLD))
    svg.add(heart(c + 36, c + 30, 26, ROSE, 3.5))
    return svg


def mode_selection_background():
    svg = Svg(W, H)
    svg.add(rooms.wallpaper(svg, 0, 0, W, H, light(LILAC, 0.72), light(LILAC, 0.6), "stars", WHITE, 56))
    svg.add(rooms.wall_light(svg, 400, 520, 380, 460, WHITE, 0.6))
    svg.add(rooms.window(svg, 150, 430, 190, 250))
    svg.add(rooms.floor(svg, 910, W, 114, light(LILAC, 0.3), CREAM))
    svg.add(rooms.plant(svg, 120, 920, 1.0, PINK, MINT))
    svg.add(rooms.curtain(svg, 1, W, 40, 910, PINK, 150))
    svg.add(rooms.curtain(svg, -1, W, 40, 360, PINK, 110))
    svg.add(rooms.valance(svg, W, 64, ROSE, stripes=False, count=10))
    rng = random.Random(23)
    svg.add(rooms.scatter_sparkles(rng, W, 900, 24))
    return svg


def mode_card(picture, color):
    w, h = 440, 280
    svg = Svg(w, h)
    border = svg.linear([(0, light(color, 0.3)), (1, dark(color, 0.15))])
    inner = svg.radial([(0, WHITE), (0.7, light(color, 0.8)), (1, light(color, 0.6))], 0.5, 0.45, 0.7)
    svg.add(rect(10, 20, w - 20, h - 26, dark(color, 0.4), 46, 0))
    svg.add(rect(10, 10, w - 20, h - 26, border, 46, 6))
    svg.add(rect(30, 30, w - 60, h - 66, inner, 30, 4))
    dots = svg.pattern(36, 36, circle(9, 9, 3, WHITE, 0))
    svg.add(rect(30, 30, w - 60, h - 66, dots, 30, 0, ' opacity="0.6"'))
    svg.add(gloss(110, 20, 70, 5, 0.7))
    svg.add(picture(svg, w / 2, h / 2 - 6))
    for x, y, r in ((58, 58, 11), (384, 70, 9), (392, 210, 13)):
        svg.add(path(sparkle_d(x, y, r + 3), PLUM, 0), path(sparkle_d(x, y, r), WHITE, 0))
    return svg


def spa_face(svg, cx, cy):
    """The game's own girl as the facial scenes show her: towel round her head, eyes shut in
    bliss, a rosy smile, among soap bubbles. Her drawing is the one the scenes use, seen through
    a window of her scene space round her head."""
    body_defs, _ = body.drawing()
    lid_defs, lids = face.closed_lids(body.face(), body_defs)
    towel_defs, towel = effects.towel()
    lip_defs, lips = makeup.lipstick("default")
    blush_defs, blush = makeup.blush(1)
    head = (
        body.ear(-1)
        + body.ear(1)
        + body.face()
        + body.base_hair()
        + body.brows_and_nose()
        + lids
        + blush
        + lips
        + towel
    )
    svg.defs.append(lid_defs + towel_defs + lip_defs + blush_defs)
    view_w, view_h = 500, 660  # x 136 … 636, y 190 … 850 of her scene space
    height = 220
    width = height * view_w / view_h
    out = [
        '<svg x="%s" y="%s" width="%s" height="%s" viewBox="136 190 %d %d">%s</svg>'
        % (f(cx - width / 2), f(cy - height / 2 - 2), f(width), f(height), view_w, view_h, head)
    ]
    for bx, by, br in (
        (cx - 130, cy + 40, 22),
        (cx - 112, cy - 20, 14),
        (cx + 126, cy + 30, 18),
        (cx + 140, cy - 34, 12),
        (cx + 104, cy + 76, 10),
        (cx - 96, cy + 84, 9),
    ):
        bubble = svg.radial([(0, WHITE, 0.2), (0.8, light(SKY, 0.4), 0.5), (1, SKY, 0.9)], 0.5, 0.5, 0.55)
        out.append(circle(bx, by, br, bubble, 3))
        out.append(gloss(bx - br * 0.35, by - br * 0.4, br * 0.25, br * 0.15, 0.9, -30))
    return group(out)


def makeup_set(svg, cx, cy):
    return group(
        [
            group(icons.palette(svg, 0, 0, 150), "translate(%s %s) rotate(-8)" % (f(cx - 95), f(cy + 12))),
            group(icons.compact(svg, 0, 0, 120), "translate(%s %s)" % (f(cx + 100), f(cy + 24))),
            group(icons.lipstick(svg, 0, 0, 190), "translate(%s %s) rotate(12)" % (f(cx + 6), f(cy - 2))),
        ]
    )


def dressup_set(svg, cx, cy):
    return group(
        [
            group(
                icons.hair_lock(svg, 0, 0, 150, "#8B5A2B"),
                "translate(%s %s) rotate(-10)" % (f(cx - 110), f(cy + 8)),
            ),
            group(icons.necklace(svg, 0, 0, 150), "translate(%s %s) rotate(-8)" % (f(cx + 118), f(cy + 30))),
            group(icons.crown(svg, 0, 0, 170), "translate(%s %s)" % (f(cx), f(cy - 4))),
        ]
    )


def facial_background():
    """The spa room: tiled wall, a shelf of towels and candles, a soft halo behind the girl's head."""
    svg = Svg(W, H)
    svg.add(rooms.tiles(svg, 0, 0, W, H, light(MINT, 0.5), 64, light(MINT, 0.8)))
    wainscot = svg.linear([(0, light(PEACH, 0.35)), (1, light(PEACH, 0.1))])
    svg.add(rect(-5, 760, W + 10, 300, wainscot, 0, 4))
    for x in range(24, W, 96):
        svg.add(rect(x, 800, 72, 190, light(PEACH, 0.5), 14, 3, ' opacity="0.6"'))
    svg.add(rect(-5, 748, W + 10, 22, WHITE, 6, 4))
    svg.add(rooms.wall_light(svg, 384, 560, 360, 380, WHITE, 0.75))
    svg.add(rooms.window(svg, 470, 30, 190, 140, SKY))
    svg.add(rooms.shelf(svg, 120, 212, 440, light(PEACH, 0.05)))
    svg.add(rooms.rolled_towel(svg, 186, 212, PINK, 20))
    svg.add(rooms.rolled_towel(svg, 186, 172, light(LILAC, 0.1), 20))
    svg.add(rooms.candle(svg, 262, 212, 40))
    svg.add(rooms.candle(svg, 300, 212, 28, light(PINK, 0.6)))
    svg.add(rooms.plant(svg, 380, 212, 0.55, light(SKY, 0.1), MINT))
    svg.add(rooms.jar(svg, 450, 212, LILAC, 40, 44))
    svg.add(rooms.bottle(svg, 510, 212, SKY, 34, 60))
    svg.add(rooms.plant(svg, 60, 1014, 1.1, PINK, MINT))
    svg.add(rooms.plant(svg, 712, 1014, 0.95, LILAC, MINT))
    svg.add(_spa_counter(svg))
    rng = random.Random(31)
    bubbles = []
    for _ in range(18):
        x, y = rng.uniform(20, W - 20), rng.uniform(260, 720)
        if 110 < x < 660:
            continue
        r = rng.uniform(6, 18)
        bubble = svg.radial([(0, WHITE, 0.1), (0.85, WHITE, 0.5), (1, WHITE, 0.9)])
        bubbles.append(circle(x, y, r, bubble, 2.5, ' stroke="%s"' % light(SKY, 0.1)))
        bubbles.append(gloss(x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14, 0.9, -30))
    svg.add("".join(bubbles))
    return svg


def _spa_counter(svg):
    """The spa's basin counter in front of the girl: a marble top just under the line where her
    body picture ends, then a cabinet of panelled doors on a plinth. Only its top's outline and
    a sliver of marble lie on the background; the rest carries on into the tall picture."""
    top = tall.FRONT_TOP
    slab = svg.linear([(0, WHITE), (0.6, light(MINT, 0.75)), (1, light(MINT, 0.55))])
    front = svg.linear([(0, light(PEACH, 0.2)), (1, light(PEACH, 0.02))])
    door = svg.linear([(0, light(PEACH, 0.6)), (1, light(PEACH, 0.35))])
    under = svg.linear([(0, PLUM, 0.22), (1, PLUM, 0)])
    out = [rect(-10, top + 24, W + 20, 128, front, 0, 4), rect(-10, top + 26, W + 20, 16, under, 0, 0)]
    width, gap = (W - 2 * 18 - 3 * 14) / 4, 14
    for i in range(4):
        x = 18 + i * (width + gap)
        knob = x + width - 22 if i % 2 == 0 else x + 22
        out.append(rect(x, top + 44, width, 94, door, 16, 3.5))
        out.append(rect(x + 12, top + 56, width - 24, 70, "none", 10, 2.5, ' opacity="0.3"'))
        out.append(gloss(x + 44, top + 62, 22, 4, 0.7))
        out.append(circle(knob, top + 91, 8, MINT, 3))
        out.append(gloss(knob - 2, top + 88, 3, 2, 0.8))
    out += [
        rect(-10, top + 150, W + 20, 16, dark(PEACH, 0.12), 0, 4),
        rect(-10, top, W + 20, 28, slab, 10, 4),
        gloss(210, top + 9, 130, 3.5, 0.9),
        gloss(590, top + 9, 90, 3.5, 0.9),
    ]
    return group(out)


def _vanity_front(svg):
    """The dressing table in front of the girl: a white top just under the line where her body
    picture ends, a lace edge like the make-up table's, and a pink front of drawers."""
    top = tall.FRONT_TOP
    slab = svg.linear([(0, WHITE), (1, light(LILAC, 0.55))])
    front = svg.linear([(0, light(PINK, 0.45)), (1, light(PINK, 0.22))])
    drawer = svg.linear([(0, light(PINK, 0.7)), (1, light(PINK, 0.5))])
    out = [rect(-10, top + 24, W + 20, 128, front, 0, 4)]
    width, gap = (W - 2 * 26 - 2 * 18) / 3, 18
    for i in range(3):
        x = 26 + i * (width + gap)
        out.append(rect(x, top + 58, width, 74, drawer, 14, 3.5))
        out.append(gloss(x + 50, top + 68, 26, 4, 0.7))
        out.append(rect(x + width / 2 - 26, top + 88, 52, 14, GOLD, 7, 3))
        out.append(gloss(x + width / 2 - 8, top + 92, 10, 2, 0.8))
    out.append(
        path(
            scallop_d(-10, W + 10, top + 38, 7, 24)
            + " L%d,%s L-10,%s Z" % (W + 10, f(top + 24), f(top + 24)),
            WHITE,
            3.5,
        )
    )
    for i in range(24):
        out.append(circle(-10 + (i + 0.5) * (W + 20) / 24, top + 43, 3.5, light(ROSE, 0.2), 0))
    out += [
        rect(-10, top + 150, W + 20, 16, dark(PINK, 0.15), 0, 4),
        rect(-10, top, W + 20, 28, slab, 12, 4),
        gloss(200, top + 9, 120, 3.5, 0.9),
        gloss(580, top + 9, 80, 3.5, 0.9),
    ]
    return group(out)


def _party_table(svg):
    """The party table the girl poses behind for her photograph: a lilac top just under the line
    where her body picture ends and a pink cloth with a scalloped hem, stars and hearts."""
    top = tall.FRONT_TOP
    slab = svg.linear([(0, WHITE), (1, light(LILAC, 0.35))])
    cloth = svg.linear([(0, light(PINK, 0.3)), (1, PINK)])
    hem = top + 142
    edge = scallop_d(W + 10, -10, hem, 9, 16).replace("M", "L", 1)
    out = [path("M-10,%s L%s,%s %s Z" % (f(top + 20), f(W + 10), f(top + 20), edge), cloth, 4)]
    for i in range(16):
        x = -10 + (i + 0.5) * (W + 20) / 16
        out.append(circle(x, hem + 4, 4, WHITE, 0, ' opacity="0.85"'))
    rng = random.Random(57)
    colors = [GOLD, WHITE, LILAC, MINT, SKY]
    for i in range(7):
        x = 60 + i * 108 + rng.uniform(-14, 14)
        y = top + 72 + rng.uniform(-16, 22)
        if i % 2 == 0:
            out.append(star(x, y, 17, colors[i % len(colors)], 0.5, 5, 3))
        else:
            out.append(heart(x, y, 26, colors[i % len(colors)], 3))
    out += [
        rect(-10, top, W + 20, 28, slab, 12, 4),
        gloss(210, top + 9, 120, 3.5, 0.9),
        gloss(580, top + 9, 80, 3.5, 0.9),
    ]
    return group(out)


def gameplay_background():
    """The dressing room: a lit mirror behind the girl, curtains, a checkered floor."""
    svg = Svg(W, H)
    svg.add(rooms.wallpaper(svg, 0, 0, W, H, light(PEACH, 0.6), light(PEACH, 0.45), "dots", WHITE, 44))
    svg.add(rooms.wall_light(svg, 384, 520, 380, 480, WHITE, 0.55))
    svg.add(rooms.bulb_mirror(svg, 384, 150, 460, 760, GOLD, LILAC))
    svg.add(rooms.floor(svg, 868, W, 156, light(PINK, 0.4), CREAM))
    svg.add(rooms.curtain(svg, -1, W, 30, 860, LILAC, 120))
    svg.add(rooms.curtain(svg, 1, W, 30, 860, LILAC, 120))
    svg.add(rooms.valance(svg, W, 58, PINK, stripes=True, count=12))
    rng = random.Random(41)
    svg.add(rooms.scatter_sparkles(rng, W, 860, 18, avoid=lambda x, y: 150 < x < 620))
    svg.add(_vanity_front(svg))
    return svg


BALLOONS = (
    (112, 300, 42, PINK, (100, 540)),
    (182, 262, 32, SKY, (110, 540)),
    (656, 296, 42, MINT, (668, 540)),
    (588, 258, 32, GOLD, (660, 540)),
)


def end_background():
    """A party backdrop for the photograph: spotlight, bunting, balloons and confetti."""
    svg = Svg(W, H)
    back = svg.radial([(0, WHITE), (0.45, light(LILAC, 0.55)), (1, light(LILAC, 0.1))], 0.5, 0.45, 0.75)
    svg.add(rect(0, 0, W, H, back, 0, 0))
    rays = []
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = math.radians(i * 15 + 7)
        rays.append(
            "M384,560 L%s,%s L%s,%s Z"
            % (
                f(384 + 900 * math.cos(a0)),
                f(560 + 900 * math.sin(a0)),
                f(384 + 900 * math.cos(a1)),
                f(560 + 900 * math.sin(a1)),
            )
        )
    svg.add(path(" ".join(rays), WHITE, 0, ' opacity="0.28"'))
    svg.add(rooms.floor(svg, 900, W, 124, light(PINK, 0.45), CREAM))
    rng = random.Random(53)
    svg.add(rooms.scatter_sparkles(rng, W, 880, 30))
    from lib.paint import confetti

    svg.add(confetti(rng, W, 880, 70, [PINK, LILAC, MINT, SKY, GOLD, PEACH], 10))
    # the balloons float inside the photograph's opening (x 60 … 707, y 205 … 946 once the frame
    # has settled), not behind its bars
    for cx, cy, r, colour, string_to in BALLOONS:
        svg.add(rooms.balloon(svg, cx, cy, r, colour, string_to))
    svg.add(rooms.bunting(svg, -10, W + 10, 22, 34, [PINK, GOLD, MINT, LILAC, SKY], 13))
    svg.add(rooms.bunting(svg, -10, W + 10, 8, 14, [LILAC, ROSE, SKY, PEACH], 9))
    svg.add(_party_table(svg))
    return svg


def _sparkles_in(rng, top, bottom, count, avoid=None):
    """Sparkles scattered over the band of y from top to bottom."""
    out = []
    for _ in range(count):
        x, y = rng.uniform(10, W - 10), rng.uniform(top + 10, bottom - 10)
        if avoid and avoid(x, y):
            continue
        out.append(sparkle(x, y, rng.uniform(6, 16), WHITE, 0, 0.85))
    return "".join(out)


def main_menu_extension(svg):
    rng = random.Random(12)
    return [
        rooms.wallpaper(
            svg, 0, tall.TOP, W, tall.EXTRA, light(PINK, 0.72), light(PINK, 0.6), "hearts", WHITE
        ),
        tall.cornice(svg, W, PINK),
        _sparkles_in(rng, tall.TOP + 80, -20, 10),
        tall.curtain_rod(W),
        tall.floor_below(svg, 880, W, 144, light(PINK, 0.35), CREAM),
    ]


def mode_selection_extension(svg):
    rng = random.Random(24)
    return [
        rooms.wallpaper(
            svg, 0, tall.TOP, W, tall.EXTRA, light(LILAC, 0.72), light(LILAC, 0.6), "stars", WHITE, 56
        ),
        tall.cornice(svg, W, LILAC),
        _sparkles_in(rng, tall.TOP + 80, -20, 10),
        tall.curtain_rod(W),
        tall.floor_below(svg, 910, W, 114, light(LILAC, 0.3), CREAM),
    ]


def facial_extension(svg):
    """Tiles up to the ceiling; below, the basin counter (drawn with the background) stands on a
    tiled floor."""
    floor_top = tall.FRONT_TOP + 166
    return [
        rooms.tiles(svg, 0, tall.TOP, W, tall.EXTRA, light(MINT, 0.5), 64, light(MINT, 0.8)),
        tall.cornice(svg, W, MINT),
        tall.floor_below(svg, floor_top - 125, W, 120, light(MINT, 0.45), CREAM, top=floor_top),
        rect(-5, floor_top, W + 10, 6, light(PLUM, 0.7), 0, 0, ' opacity="0.25"'),
    ]


def gameplay_extension(svg):
    return [
        rooms.wallpaper(
            svg, 0, tall.TOP, W, tall.EXTRA, light(PEACH, 0.6), light(PEACH, 0.45), "dots", WHITE, 44
        ),
        tall.cornice(svg, W, PEACH),
        tall.curtain_rod(W),
        tall.floor_below(svg, 868, W, 156, light(PINK, 0.4), CREAM),
    ]


def end_extension(svg):
    """The backdrop's glow and rays carry on; confetti on the floor below."""
    # the backdrop's radial glow over the whole height, in the frame of the background's own
    back = svg.new_id("g")
    svg.defs.append(
        '<radialGradient id="%s" cx="0.5" cy="0.45" r="0.75" gradientUnits="userSpaceOnUse" '
        'gradientTransform="matrix(%d 0 0 %d 0 0)"><stop offset="0" stop-color="%s"/><stop offset="0.45" '
        'stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
        % (back, W, H, WHITE, light(LILAC, 0.55), light(LILAC, 0.1))
    )
    rays = []
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = math.radians(i * 15 + 7)
        rays.append(
            "M384,560 L%s,%s L%s,%s Z"
            % (
                f(384 + 1600 * math.cos(a0)),
                f(560 + 1600 * math.sin(a0)),
                f(384 + 1600 * math.cos(a1)),
                f(560 + 1600 * math.sin(a1)),
            )
        )
    outside = svg.clip(
        '<path d="M-10,%s H%s V%s H-10 Z M-10,%s H%s V%s H-10 Z" clip-rule="evenodd"/>'
        % (f(tall.TOP - 10), f(W + 10), f(0), f(H), f(W + 10), f(tall.BOTTOM + 10))
    )
    rng = random.Random(54)
    return [
        rect(-5, tall.TOP - 5, W + 10, tall.TALL_H + 10, "url(#%s)" % back, 0, 0),
        '<g clip-path="%s">%s</g>' % (outside, path(" ".join(rays), WHITE, 0, ' opacity="0.28"')),
        _sparkles_in(rng, tall.TOP + 20, -40, 12),
        tall.floor_below(svg, 900, W, 124, light(PINK, 0.45), CREAM),
        # drawn over the backdrop's rays, so the table carries on over them
        _party_table(svg),
    ]


# The picture's stem: the painter of its extension, and whether the extension goes over the
# background's overflow (the end backdrop's rays run far past its edges).
EXTENSIONS = {
    "0_MainMenuScene/background": (main_menu_extension, False),
    "1_ModeSelectionScene/background_mode": (mode_selection_extension, False),
    "2_FacialMode/background_Facial": (facial_extension, False),
    "Common/background_gameplay": (gameplay_extension, False),
    "5_Endscreen/bg": (end_extension, True),
}


def build(ctx):
    outputs = {
        "0_MainMenuScene/background.png": main_menu_background(),
        "0_MainMenuScene/tittle.png": title(),
        "0_MainMenuScene/play.png": play_button(),
        "0_MainMenuScene/more_fun.png": more_fun_button(),
        "0_MainMenuScene/feedback.png": feedback_button(),
        "1_ModeSelectionScene/background_mode.png": mode_selection_background(),
        "1_ModeSelectionScene/mode_1.png": mode_card(spa_face, MINT),
        "1_ModeSelectionScene/mode_2.png": mode_card(makeup_set, PINK),
        "1_ModeSelectionScene/mode_3.png": mode_card(dressup_set, LILAC),
        "2_FacialMode/background_Facial.png": facial_background(),
        "Common/background_gameplay.png": gameplay_background(),
        "5_Endscreen/bg.png": end_background(),
    }
    for name, svg in outputs.items():
        ctx.svg(name, svg.text())
        stem = name[: -len(".png")]
        if stem in EXTENSIONS:
            painter, over = EXTENSIONS[stem]
            ctx.svg(stem + "_tall.png", tall.tall_text(svg, painter, over))
