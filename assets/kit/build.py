"""The publisher's kit: house ads, parental gate, privacy notice, cross-promotion, the game's icon
and the sample configuration document."""

import json
import math
import random

from kit.game_icons import game_icon, small_icon_group
from lib import icons, rooms, tall
from lib.paint import (
    BERRY,
    CHEEK,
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
    Svg,
    button_disc,
    circle,
    confetti,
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
    sparkle,
    sparkle_d,
    star,
)
from lib.promo import BRANDS, GAMES, icon_path, market_url

FONT = "Comfortaa"


# --- the game's own icon ------------------------------------------------------------------


def girl_face(svg, cx, cy, s):
    """The girl's head as on the game's icon: brown hair, big violet eyes, a crown."""
    hair = svg.linear([(0, "#9A5B34"), (1, "#6E3B22")])
    skin = svg.radial([(0, light(SKIN, 0.4)), (0.8, SKIN), (1, SKIN_SHADE)], 0.5, 0.4, 0.6)
    iris = svg.radial([(0, "#B79BF0"), (0.7, "#7A5BD6"), (1, "#4B3494")], 0.5, 0.6, 0.6)
    k = s / 100.0
    out = [
        path(
            "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z"
            % (
                f(cx - 44 * k),
                f(cy + 10 * k),
                f(cx - 50 * k),
                f(cy - 52 * k),
                f(cx),
                f(cy - 52 * k),
                f(cx + 44 * k),
                f(cy + 10 * k),
                f(cx + 50 * k),
                f(cy + 50 * k),
                f(cx - 44 * k),
                f(cy + 10 * k),
            ),
            hair,
            3.5,
        ),
        ellipse(cx - 46 * k, cy + 28 * k, 14 * k, 26 * k, hair, 3.5),
        ellipse(cx + 46 * k, cy + 28 * k, 14 * k, 26 * k, hair, 3.5),
        ellipse(cx, cy + 6 * k, 38 * k, 40 * k, skin, 3.5),
        path(
            "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % (
                f(cx - 40 * k),
                f(cy - 4 * k),
                f(cx - 40 * k),
                f(cy - 44 * k),
                f(cx),
                f(cy - 42 * k),
                f(cx + 40 * k),
                f(cy - 44 * k),
                f(cx + 40 * k),
                f(cy - 4 * k),
                f(cx + 18 * k),
                f(cy - 26 * k),
                f(cx - 2 * k),
                f(cy - 20 * k),
                f(cx - 22 * k),
                f(cy - 24 * k),
                f(cx - 40 * k),
                f(cy - 4 * k),
            ),
            hair,
            3.5,
        ),
        gloss(cx - 16 * k, cy - 34 * k, 10 * k, 4 * k, 0.45, -15),
    ]
    for side in (-1, 1):
        ex = cx + side * 15 * k
        ey = cy + 8 * k
        out += [
            ellipse(ex, ey, 9 * k, 11 * k, WHITE, 2.5),
            ellipse(ex, ey + 1.5 * k, 7 * k, 9 * k, iris, 0),
            circle(ex, ey + 2 * k, 3.2 * k, PLUM, 0),
            circle(ex - 2.5 * k, ey - 2.5 * k, 2.4 * k, WHITE, 0),
            circle(ex + 2.5 * k, ey + 4 * k, 1.2 * k, WHITE, 0),
            path(
                "M%s,%s A%s,%s 0 0 1 %s,%s"
                % (f(ex - 9 * k), f(ey), f(9 * k), f(11 * k), f(ex + 9 * k), f(ey)),
                "none",
                3.5,
            ),
            path(
                "M%s,%s L%s,%s"
                % (f(ex + side * 8.5 * k), f(ey - 4 * k), f(ex + side * 12 * k), f(ey - 7 * k)),
                "none",
                2.5,
            ),
            ellipse(cx + side * 27 * k, cy + 22 * k, 6 * k, 3.5 * k, CHEEK, 0, ' opacity="0.9"'),
        ]
    out.append(
        path(
            "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % (
                f(cx - 7 * k),
                f(cy + 28 * k),
                f(cx),
                f(cy + 26 * k),
                f(cx + 7 * k),
                f(cy + 28 * k),
                f(cx),
                f(cy + 36 * k),
                f(cx - 7 * k),
                f(cy + 28 * k),
            ),
            ROSE,
            2.5,
        )
    )
    out.append(
        group(
            icons.crown(svg, 0, 0, 44 * k, PINK),
            "translate(%s %s) rotate(12)" % (f(cx + 18 * k), f(cy - 48 * k)),
        )
    )
    return group(out)


def game_app_icon(size):
    svg = Svg(size, size)
    k = size / 144.0
    back = svg.radial([(0, light(PINK, 0.7)), (0.7, light(PINK, 0.25)), (1, PINK)], 0.5, 0.4, 0.75)
    svg.add(rect(3 * k, 3 * k, size - 6 * k, size - 6 * k, back, 28 * k, 4))
    svg.add(
        rect(
            3 * k,
            3 * k,
            size - 6 * k,
            size - 6 * k,
            svg.pattern(24 * k, 24 * k, heart(6 * k, 6 * k, 6 * k, WHITE, 0)),
            28 * k,
            0,
            ' opacity="0.35"',
        )
    )
    clip = svg.clip(rect(3 * k, 3 * k, size - 6 * k, size - 6 * k, "#000", 28 * k, 0))
    svg.add(group(girl_face(svg, size / 2, size / 2 + 12 * k, 118 * k), extra=' clip-path="%s"' % clip))
    svg.add(rect(3 * k, 3 * k, size - 6 * k, size - 6 * k, "none", 28 * k, 4))
    svg.add(sparkle(22 * k, 26 * k, 9 * k, WHITE), sparkle(124 * k, 110 * k, 7 * k, WHITE))
    svg.add(gloss(44 * k, 12 * k, 28 * k, 4 * k, 0.6))
    return svg


# --- publisher brands -----------------------------------------------------------------------


def mascot(svg, brand, cx, cy, s):
    """Kiwo: a round, smiling fruit-bird. Lumzo: a sleepy, smiling moon with a star."""
    name, main, second = BRANDS[brand]
    k = s / 100.0
    if brand == "kiwo":
        body = svg.radial([(0, light(main, 0.5)), (0.8, main), (1, dark(main, 0.2))], 0.4, 0.35, 0.7)
        return group(
            [
                ellipse(cx + 30 * k, cy + 34 * k, 10 * k, 5 * k, GOLD, 3),
                ellipse(cx - 18 * k, cy + 46 * k, 8 * k, 4 * k, GOLD, 3),
                ellipse(cx + 10 * k, cy + 48 * k, 8 * k, 4 * k, GOLD, 3),
                circle(cx, cy, 46 * k, body, 4),
                ellipse(cx, cy + 10 * k, 30 * k, 28 * k, light(second, 0.4), 3),
                path(
                    "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
                    % (
                        f(cx - 4 * k),
                        f(cy - 44 * k),
                        f(cx + 10 * k),
                        f(cy - 70 * k),
                        f(cx + 26 * k),
                        f(cy - 56 * k),
                        f(cx + 14 * k),
                        f(cy - 42 * k),
                        f(cx - 4 * k),
                        f(cy - 44 * k),
                    ),
                    dark(main, 0.1),
                    3.5,
                ),
                circle(cx - 15 * k, cy - 12 * k, 6 * k, PLUM, 0),
                circle(cx + 15 * k, cy - 12 * k, 6 * k, PLUM, 0),
                circle(cx - 17 * k, cy - 14 * k, 2 * k, WHITE, 0),
                circle(cx + 13 * k, cy - 14 * k, 2 * k, WHITE, 0),
                polygon([(cx - 7 * k, cy - 2 * k), (cx + 7 * k, cy - 2 * k), (cx, cy + 8 * k)], GOLD, 3),
                ellipse(cx - 28 * k, cy + 2 * k, 7 * k, 4 * k, CHEEK, 0),
                ellipse(cx + 28 * k, cy + 2 * k, 7 * k, 4 * k, CHEEK, 0),
                gloss(cx - 20 * k, cy - 30 * k, 12 * k, 6 * k, 0.6, -30),
            ]
        )
    body = svg.radial([(0, light(second, 0.6)), (1, light(GOLD, 0.1))], 0.4, 0.4, 0.7)
    d = "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s Z" % (
        f(cx + 6 * k),
        f(cy - 46 * k),
        f(46 * k),
        f(46 * k),
        f(cx + 30 * k),
        f(cy + 36 * k),
        f(34 * k),
        f(34 * k),
        f(cx + 6 * k),
        f(cy - 46 * k),
    )
    return group(
        [
            path(d, body, 4),
            path(
                "M%s,%s Q%s,%s %s,%s"
                % (
                    f(cx - 26 * k),
                    f(cy - 6 * k),
                    f(cx - 20 * k),
                    f(cy - 1 * k),
                    f(cx - 14 * k),
                    f(cy - 6 * k),
                ),
                "none",
                3.5,
            ),
            path(
                "M%s,%s Q%s,%s %s,%s"
                % (
                    f(cx - 22 * k),
                    f(cy + 14 * k),
                    f(cx - 12 * k),
                    f(cy + 22 * k),
                    f(cx - 4 * k),
                    f(cy + 14 * k),
                ),
                "none",
                3.5,
            ),
            ellipse(cx - 30 * k, cy + 6 * k, 6 * k, 3.5 * k, CHEEK, 0),
            star(cx + 36 * k, cy - 30 * k, 16 * k, light(GOLD, 0.2), 0.48, 5, 3.5),
            sparkle(cx + 40 * k, cy + 10 * k, 8 * k, WHITE),
            gloss(cx - 20 * k, cy - 26 * k, 8 * k, 14 * k, 0.5, 30),
        ]
    )


def brand_rays(cx, cy, reach):
    rays = []
    for i in range(20):
        a0, a1 = math.radians(i * 18), math.radians(i * 18 + 9)
        rays.append(
            "M%s,%s L%s,%s L%s,%s Z"
            % (
                f(cx),
                f(cy),
                f(cx + reach * math.cos(a0)),
                f(cy + reach * math.sin(a0)),
                f(cx + reach * math.cos(a1)),
                f(cy + reach * math.sin(a1)),
            )
        )
    return path(" ".join(rays), WHITE, 0, ' opacity="0.22"')


def brand_scatter(rng, w, y0, h):
    """Clouds, sparkles and confetti over a band of the backdrop from y0, h high."""
    # clouds stay whole inside the band: the picture itself would cover a part reaching into it
    out = [
        rooms.cloud(rng.uniform(0, w), rng.uniform(80, h - 80), rng.uniform(90, 150), 0.55)
        for _ in range(max(1, round(6 * h / 1024)))
    ]
    out.append(rooms.scatter_sparkles(rng, w, h, max(1, round(30 * h / 1024))))
    out.append(confetti(rng, w, h, max(1, round(40 * h / 1024)), [PINK, LILAC, MINT, SKY, GOLD], 10))
    return group("".join(out), "translate(0 %s)" % f(y0))


def brand_backdrop(svg, brand, w, h, seed):
    name, main, second = BRANDS[brand]
    back = svg.linear([(0, light(main, 0.55)), (0.6, light(second, 0.45)), (1, light(second, 0.2))])
    out = [rect(0, 0, w, h, back, 0, 0)]
    out.append(brand_rays(w / 2, h * 0.42, 1400 * max(1, w / 1024)))
    rng = random.Random(seed)
    for _ in range(6):
        out.append(rooms.cloud(rng.uniform(0, w), rng.uniform(0, h * 0.9), rng.uniform(90, 170), 0.55))
    out.append(rooms.scatter_sparkles(rng, w, h, 30))
    out.append(confetti(rng, w, h, 40, [PINK, LILAC, MINT, SKY, GOLD], 10))
    return "".join(out)


def brand_extension(brand, seed):
    """The backdrop continued above and below a portrait picture for taller windows: its end
    colours under the picture's own rays, which reach that far, and more clouds, sparkles and
    confetti."""

    def extension(svg):
        name, main, second = BRANDS[brand]
        w, h = svg.width, svg.height
        rng = random.Random(seed + 100)
        return [
            rect(0, -tall.EXTRA, w, tall.EXTRA + 2, light(main, 0.55), 0, 0),
            rect(0, h - 2, w, tall.EXTRA + 2, light(second, 0.2), 0, 0),
            brand_scatter(rng, w, -tall.EXTRA, tall.EXTRA - 20),
            brand_scatter(rng, w, h + 20, tall.EXTRA - 20),
        ]

    return extension


def logo(svg, brand, cx, cy, size, mascot_size=None, anchor="middle"):
    """The mascot above the brand's name."""
    name = BRANDS[brand][0]
    m = mascot_size or size * 1.6
    return group(
        [
            mascot(svg, brand, cx, cy - m * 0.55, m),
            label(cx, cy + size * 0.55, name, size, WHITE, FONT, "bold", size * 0.22, PLUM, anchor),
        ]
    )


def splash(brand, w, h):
    svg = Svg(w, h)
    svg.add(brand_backdrop(svg, brand, w, h, 3 if brand == "kiwo" else 4))
    size = 78 if w < h else 70
    svg.add(rooms.wall_light(svg, w / 2, h * 0.42, w * 0.4, h * 0.3, WHITE, 0.7))
    svg.add(logo(svg, brand, w / 2, h * 0.48, size, 230 if w < h else 200))
    # a soft track under the spinner the game puts at 0.225 of the height
    svg.add(circle(w / 2, h * (1 - 0.225), 62, WHITE, 0, ' opacity="0.45"'))
    return svg


def promo_scene(brand, w, h):
    """Background of the promotion scenes: a card for the title and a shelf for the icon strip."""
    svg = Svg(w, h)
    svg.add(brand_backdrop(svg, brand, w, h, 5 if brand == "kiwo" else 6))
    card_top, card_bottom = h * (1 - 0.735), h * (1 - 0.535)
    strip_top, strip_bottom = h * (1 - 0.405), h * (1 - 0.225)
    x0, x1 = w * 0.17, w * 0.83
    panel = svg.linear([(0, WHITE), (1, CREAM)])
    svg.add(
        rect(
            x0,
            card_top - 24,
            x1 - x0,
            card_bottom - card_top + 48,
            dark(BRANDS[brand][1], 0.35),
            36,
            0,
            ' transform="translate(0 8)" opacity="0.5"',
        )
    )
    svg.add(rect(x0, card_top - 24, x1 - x0, card_bottom - card_top + 48, panel, 36, 5))
    svg.add(
        rect(
            x0,
            strip_top - 24,
            x1 - x0,
            strip_bottom - strip_top + 60,
            dark(BRANDS[brand][1], 0.35),
            36,
            0,
            ' transform="translate(0 8)" opacity="0.5"',
        )
    )
    svg.add(rect(x0, strip_top - 24, x1 - x0, strip_bottom - strip_top + 60, panel, 36, 5))
    svg.add(
        rect(
            x0 + 14,
            strip_top - 10,
            x1 - x0 - 28,
            strip_bottom - strip_top + 32,
            "none",
            26,
            3,
            ' stroke="%s" stroke-dasharray="2 10"' % light(PINK, 0.2),
        )
    )
    if h >= 1024:  # every picture now has the full design height above its card
        svg.add(logo(svg, brand, w / 2, card_top - 108, 54, 150))
    else:
        svg.add(logo(svg, brand, w / 2, card_top - 68, 40, 78))
    for x, y in ((x0 + 10, card_top - 20), (x1 - 10, card_bottom + 20), (x1 - 14, strip_top - 20)):
        svg.add(path(sparkle_d(x, y, 20), PLUM, 0), path(sparkle_d(x, y, 16), WHITE, 0))
    return svg


def promo_banner(brand, w, h):
    """The publisher's strip shown when every promoted game is installed: mascot, name, more-games sign."""
    svg = Svg(w, h)
    name, main, second = BRANDS[brand]
    back = svg.linear([(0, light(main, 0.35)), (1, dark(main, 0.1))])
    svg.add(rect(0, 0, w, h, back, 0, 0))
    svg.add(rect(0, 0, w, h, svg.pattern(40, 40, star(10, 10, 5, WHITE, 0.5, 5, 0)), 0, 0, ' opacity="0.3"'))
    svg.add(rect(2, 2, w - 4, h - 4, "none", 0, 4))
    svg.add(mascot(svg, brand, h * 0.7, h * 0.56, h * 0.68))
    svg.add(label(h * 1.32, h * 0.64, name, h * 0.36, WHITE, FONT, "bold", h * 0.08, PLUM, "start"))
    for i, (abbreviation, _, _, _) in enumerate(GAMES[:4]):
        size = h * 0.62
        x = w - (4 - i) * (size + h * 0.12) - h * 0.85
        svg.add(small_icon_group(svg, abbreviation, x, h * 0.15, size))
    svg.add(
        group(
            button_disc(svg, 0, 0, h * 0.3, ROSE) + path(_chevron(0, 0, h * 0.3), WHITE, 4),
            "translate(%s %s)" % (f(w - h * 0.55), f(h * 0.5)),
        )
    )
    return svg


def _chevron(cx, cy, r):
    return "M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(cx - r * 0.3),
        f(cy - r * 0.55),
        f(cx - r * 0.05),
        f(cy - r * 0.55),
        f(cx + r * 0.45),
        f(cy),
        f(cx - r * 0.05),
        f(cy + r * 0.55),
        f(cx - r * 0.3),
        f(cy + r * 0.55),
        f(cx + r * 0.15),
        f(cy),
    )


def promo_play_button():
    w, h = 170, 80
    svg = Svg(w, h)
    body = svg.linear([(0, light(MINT, 0.3)), (0.6, dark(MINT, 0.1)), (1, dark(MINT, 0.3))])
    svg.add(rect(6, 12, w - 12, h - 16, dark(MINT, 0.45), 30, 4.5))
    svg.add(rect(6, 6, w - 12, h - 16, body, 30, 4.5))
    svg.add(icons.play_triangle(svg, w / 2 + 6, h / 2 - 5, 50, WHITE))
    svg.add(gloss(50, 16, 28, 5, 0.65))
    return svg


def loading_circle():
    size = 200
    svg = Svg(size, size)
    colors = [PINK, ROSE, LILAC, SKY, MINT, GOLD, PEACH, BERRY]
    for i in range(8):
        a = math.radians(i * 45 - 90)
        r = 12 + i * 2.2
        x, y = 100 + 72 * math.cos(a), 100 + 72 * math.sin(a)
        svg.add(circle(x, y, r, colors[i], 4))
        svg.add(gloss(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.18, 0.8, -30))
    return svg


# --- house ads ------------------------------------------------------------------------------


def house_banner():
    return promo_banner("kiwo", 768, 100)


def house_interstitial():
    """Drawn 1.25 times as tall as it looks: the game squeezes it to 0.8 of its height."""
    w, h = 640, 1000
    seen_h = h * 0.8
    svg = Svg(w, h)
    body = []
    back = svg.linear([(0, light(BRANDS["kiwo"][1], 0.55)), (1, light(PINK, 0.5))])
    body.append(rect(4, 4, w - 8, seen_h - 8, back, 40, 6))
    body.append(
        rect(
            4,
            4,
            w - 8,
            seen_h - 8,
            svg.pattern(48, 48, heart(12, 12, 10, WHITE, 0)),
            40,
            0,
            ' opacity="0.35"',
        )
    )
    rng = random.Random(9)
    body.append(rooms.scatter_sparkles(rng, w, seen_h, 20))
    body.append(rooms.wall_light(svg, w / 2, 330, 260, 220, WHITE, 0.8))
    body.append(logo(svg, "kiwo", w / 2, 150, 46, 110, "measured"))
    # three of the publisher's games on a little stage
    row = 385
    for i, (abbreviation, x, size) in enumerate((("PPS", 150, 150), ("SB", 320, 190), ("GG", 490, 150))):
        body.append(rect(x - size / 2, row - size / 2 + 8, size, size, PLUM, size * 0.2, 0, ' opacity="0.3"'))
        body.append(small_icon_group(svg, abbreviation, x - size / 2, row - size / 2, size))
    for x in (86, 554):
        body.append(star(x, 270, 20, GOLD, 0.48, 5, 3.5))
    body.append(label(w / 2, 680, "New fun games!", 44, WHITE, FONT, "bold", 10, PLUM, "measured"))
    # the market badge is placed by the game at 0.32 of the height, centred: its slot, a soft rim
    # round it, is just larger than the badge (173 × 64 as seen), so the badge fills it
    slot_w, slot_h = 173 + 18, 64 + 18
    slot_x, slot_y = (w - slot_w) / 2, seen_h * (1 - 0.32) - slot_h / 2
    body.append(rect(slot_x, slot_y, slot_w, slot_h, WHITE, 24, 0, ' opacity="0.55"'))
    body.append(rect(slot_x, slot_y, slot_w, slot_h, "none", 24, 3, ' stroke="%s" opacity="0.5"' % WHITE))
    svg.add(group(body, "scale(1 1.25)"))
    return svg


def interstitial_close():
    size = 76
    svg = Svg(size, size * 5 // 4)
    svg.add(
        group(
            button_disc(svg, size / 2, size / 2, size / 2 - 5, ROSE)
            + icons.cross(size / 2, size / 2 - 2, size * 0.55, WHITE, 4),
            "scale(1 1.25)",
        )
    )
    return svg


def store_badge():
    """A get-it-now badge (drawn 1.25 times as tall: it sits on the squeezed interstitial). The
    game centres it 1.85 of its widths from the interstitial's left edge: 173 wide, it stands on
    the interstitial's middle, under its lettering."""
    w, h = 173, 64
    svg = Svg(w, int(h * 1.25))
    body = svg.linear([(0, "#5A3A66"), (1, "#3A2443")])
    parts = [
        rect(3, 3, w - 6, h - 6, body, 18, 3.5),
        icons.download(svg, 32, 30, 34, WHITE),
        label(108, 28, "GET IT", 15, light(LILAC, 0.5), FONT, "bold", 0, PLUM, "measured"),
        label(108, 50, "FREE", 24, WHITE, FONT, "bold", 0, PLUM, "measured"),
        gloss(58, 12, 38, 3, 0.35),
    ]
    svg.add(group(parts, "scale(1 1.25)"))
    return svg


# --- parental gate ---------------------------------------------------------------------------

KEY_W, KEY_H = 92, 72


def gate_panel():
    w, h = 620, 780
    svg = Svg(w, h)
    border = svg.linear([(0, light(LILAC, 0.3)), (1, dark(LILAC, 0.15))])
    inner = svg.linear([(0, WHITE), (1, light(LILAC, 0.75))])
    svg.add(rect(6, 14, w - 12, h - 18, dark(LILAC, 0.4), 46, 0))
    svg.add(rect(6, 6, w - 12, h - 18, border, 46, 5))
    svg.add(rect(26, 26, w - 52, h - 58, inner, 30, 4))
    # header band behind the app icon (icon at 0.9 of the height, near the left)
    svg.add(rect(26, 26, w - 52, 108, light(PINK, 0.45), 30, 0))
    svg.add(rect(26, 110, w - 52, 24, light(PINK, 0.45), 0, 0))
    svg.add(line(26, 134, w - 26, 134, PLUM, 3))
    svg.add(icons.padlock(svg, w - 92, 74, 80, GOLD))
    for i in range(5):
        svg.add(star(250 + i * 50, 80, 12, light(GOLD, 0.2) if i % 2 else WHITE, 0.5, 5, 3))
    svg.add(gloss(150, 16, 90, 5, 0.6))
    return svg


def gate_key(pressed):
    svg = Svg(KEY_W, KEY_H)
    color = dark(ROSE, 0.1) if pressed else ROSE
    face = svg.linear([(0, light(color, 0.35)), (1, dark(color, 0.1))])
    drop = 2 if pressed else 0
    svg.add(rect(4, 8, KEY_W - 8, KEY_H - 12, dark(color, 0.45), 18, 4))
    svg.add(rect(4, 4 + drop * 2, KEY_W - 8, KEY_H - 12 - drop, face, 18, 4))
    if not pressed:
        svg.add(gloss(30, 14, 16, 4, 0.6))
    return svg


def gate_keypad_base():
    w, h = 392, 392
    svg = Svg(w, h)
    fill = svg.linear([(0, light(LILAC, 0.55)), (1, light(LILAC, 0.25))])
    svg.add(rect(4, 4, w - 8, h - 8, fill, 30, 4))
    svg.add(rect(16, 16, w - 32, h - 32, "none", 20, 2.5, ' stroke="%s" stroke-dasharray="2 9"' % WHITE))
    return svg


def gate_edit_box():
    w, h = 170, 80
    svg = Svg(w, h)
    inner = svg.linear([(0, light(LILAC, 0.7)), (0.3, WHITE)])
    svg.add(rect(4, 4, w - 8, h - 8, inner, 18, 4))
    svg.add(rect(10, 10, w - 20, 8, LILAC, 4, 0, ' opacity="0.3"'))
    return svg


# --- privacy notice ---------------------------------------------------------------------------


def privacy_panel():
    """The notice's panel. The game scrolls its text in a view from (22, 224) to (624, 480) of
    this picture: the white box round it leaves a margin, so the text stands in from the box's
    edge and a line scrolled half out is cut inside the box, not on its rim. The policy link
    stands in the lower left corner, down to 6 from the bottom: the corner is nearly square and
    the panel reaches down to the picture's edge to hold it."""
    w, h = 640, 640
    svg = Svg(w, h)
    border = svg.linear([(0, light(MINT, 0.3)), (1, dark(MINT, 0.2))])

    def outline(top, bottom):
        return (
            "M4,%d A40,40 0 0 1 44,%d H%d A40,40 0 0 1 %d,%d V%d A40,40 0 0 1 %d,%d H18 "
            "A14,14 0 0 1 4,%d Z"
            % (top + 40, top, w - 44, w - 4, top + 40, bottom - 40, w - 44, bottom, bottom - 14)
        )

    svg.add(path(outline(4, h - 2), dark(MINT, 0.45), 0))
    svg.add(path(outline(4, h - 8), border, 5))
    # the text box
    svg.add(rect(10, 208, w - 20, 290, WHITE, 10, 3))
    svg.add(rect(16, 211, w - 32, 6, light(MINT, 0.6), 3, 0, ' opacity="0.6"'))
    for x in (40, 600):
        svg.add(heart(x, 186, 18, WHITE, 0, ' opacity="0.85"'))
    # a light pill under the text link
    svg.add(rect(9, 604, 152, 30, WHITE, 12, 0, ' opacity="0.75"'))
    return svg


def privacy_header():
    w, h = 640, 120
    svg = Svg(w, h)
    fill = svg.linear([(0, light(SKY, 0.35)), (1, dark(SKY, 0.1))])
    svg.add(path("M4,44 A40,40 0 0 1 44,4 H%d A40,40 0 0 1 %d,44 V%d H4 Z" % (w - 44, w - 4, h - 4), fill, 5))
    svg.add(rect(4, 4, w - 8, h - 8, svg.pattern(36, 36, circle(9, 9, 3, WHITE, 0)), 40, 0, ' opacity="0.4"'))
    svg.add(icons.shield(svg, w - 80, h / 2, 84, MINT))
    for i, x in enumerate((250, 320, 390, 460)):
        svg.add(heart(x, h / 2 + (6 if i % 2 else -6), 26, [PINK, WHITE, LILAC, WHITE][i], 3))
    svg.add(gloss(180, 16, 100, 5, 0.6))
    return svg


def privacy_accept():
    w, h = 220, 84
    svg = Svg(w, h)
    body = svg.linear([(0, light(MINT, 0.3)), (0.6, dark(MINT, 0.1)), (1, dark(MINT, 0.3))])
    svg.add(rect(6, 12, w - 12, h - 16, dark(MINT, 0.45), 32, 4.5))
    svg.add(rect(6, 6, w - 12, h - 16, body, 32, 4.5))
    svg.add(icons.check(w / 2, h / 2 - 4, 64, WHITE, 4))
    svg.add(gloss(62, 16, 34, 5, 0.6))
    return svg


def privacy_show_button():
    size = 100
    svg = Svg(size, size)
    svg.add(button_disc(svg, 50, 48, 44, SKY))
    svg.add(icons.shield(svg, 50, 46, 62, MINT))
    return svg


# --- configuration sample ----------------------------------------------------------------------


def sample_configuration():
    def network(name, kind, priority):
        return {"adNetworkName": name, "adTypeTag": kind, "priority": priority}

    document = {
        "gameImplementationName": "Velora",
        "crossPromoMode": False,
        "adPlacementPriorities": [
            {
                "adPlacementTag": "at_launch",
                "adPriorities": [
                    network("CHARTBOOST", "Interstitial", 1),
                    network("HEYZAP", "Interstitial", 2),
                    network("ADMOB", "Banner", 1),
                    network("HOUSE_AD", "Banner", 2),
                ],
            },
            {
                "adPlacementTag": "at_mid",
                "adPriorities": [
                    network("HEYZAP", "Interstitial", 1),
                    network("CHARTBOOST", "Interstitial", 2),
                ],
            },
            {
                "adPlacementTag": "at_end",
                "adPriorities": [
                    network("CHARTBOOST", "Interstitial", 1),
                    network("HEYZAP", "Interstitial", 2),
                    network("ADCOLONY", "Video", 3),
                ],
            },
        ],
        "crossPromo": {
            "crossPromoDetails": [
                {
                    "priority": index + 1,
                    "gameImpl": {
                        "gameImplementationName": name.replace(" ", "").replace("'", ""),
                        "icon": "http://promo.example.com/icons/" + icon_path(abbreviation).split("/")[-1],
                        "link": market_url(package),
                        "gameImplementationKey": key,
                        "packageName": package,
                    },
                }
                for index, (abbreviation, name, package, key) in enumerate(GAMES)
            ]
        },
    }
    return json.dumps(document, indent=2) + "\n"


def build(ctx):
    outputs = {
        "Icon-144.png": game_app_icon(144),
        "Icon@2x.png": game_app_icon(114),
        "KiwoHouseAds/Kiwo_House_Banner_Portrait.png": house_banner(),
        "KiwoHouseAds/Kiwo_House_Interstitial_Portrait.png": house_interstitial(),
        "KiwoHouseAds/Kiwo_House_interstitial_close.png": interstitial_close(),
        "KiwoHouseAds/Googleplay.png": store_badge(),
        "KiwoParentalControls/pgx_background.png": gate_panel(),
        "KiwoParentalControls/pgx_btn_default.png": gate_key(False),
        "KiwoParentalControls/pgx_btn_pressed.png": gate_key(True),
        "KiwoParentalControls/pgx_keypad_base.png": gate_keypad_base(),
        "KiwoParentalControls/pgx_edit_box.png": gate_edit_box(),
        "KiwoParentalControls/ppx_background.png": privacy_panel(),
        "KiwoParentalControls/ppx_header.png": privacy_header(),
        "KiwoParentalControls/ppx_accept.png": privacy_accept(),
        "KiwoParentalControls/ppx_showBtn.png": privacy_show_button(),
        "CrossPromoX/cpx_scene_play_button.png": promo_play_button(),
        "CrossPromoX/loading_circle.png": loading_circle(),
    }
    # Landscape pictures are 1365 x 1024: the game scales everything by the window's height over
    # 1024, so that is what fills a 4:3 landscape window.
    portrait_backgrounds = {}
    for brand, file_brand in (("kiwo", "kiwoapps"), ("lumzo", "lumzo")):
        seed = 3 if brand == "kiwo" else 4
        portrait_backgrounds["CrossPromoX/splash-%s-portrait.png" % file_brand] = (
            splash(brand, 768, 1024),
            brand_extension(brand, seed),
        )
        outputs["CrossPromoX/splash-%s-landscape.png" % file_brand] = splash(brand, 1365, 1024)
        outputs["CrossPromoX/cpx_banner_%s_portrait.png" % file_brand] = promo_banner(brand, 768, 102)
        outputs["CrossPromoX/cpx_banner_%s_landscape.png" % file_brand] = promo_banner(brand, 1365, 102)
        scene_brand = "kiwo" if brand == "kiwo" else "lumzo"
        portrait_backgrounds["CrossPromoX/cpx_scene_%s_portrait.png" % scene_brand] = (
            promo_scene(brand, 768, 1024),
            brand_extension(brand, seed + 2),
        )
        outputs["CrossPromoX/cpx_scene_%s_landscape.png" % scene_brand] = promo_scene(brand, 1365, 1024)
    for name, (svg, extension) in portrait_backgrounds.items():
        outputs[name] = svg
        ctx.svg(name[: -len(".png")] + "_tall.png", tall.tall_text(svg, extension))
    for abbreviation, _, _, _ in GAMES:
        outputs[icon_path(abbreviation)] = game_icon(abbreviation)
    for name, svg in outputs.items():
        ctx.svg(name, svg.text())
    ctx.text("SampleJson.txt", sample_configuration())
