"""Ten necklaces and the default one, drawn round the girl's neck below her chin."""

from character.jewels import bead, cubic_points, darker, daisy, gem, lighter, pearl, star
from lib import palette as p
from lib.girl import CX
from lib.svg import circle, document, ellipse, path, pts, sparkle

# The chain hangs from the sides of the neck in a U over the chest.
LEFT, RIGHT = (CX - 47, 846), (CX + 47, 846)
C1, C2 = (CX - 56, 914), (CX + 56, 914)
LOW = (CX, 897)  # about the lowest point of the U


def chain_d():
    return "M%s C%s" % (pts([LEFT]), pts([C1, C2, RIGHT]))


def chain(colour, width=4.5):
    shadow = path(
        chain_d(),
        "none",
        'stroke="%s" stroke-width="%s" opacity="0.18" transform="translate(0 4)"' % (p.OUTLINE, width + 3),
        outline=False,
    )
    line = path(chain_d(), "none", 'stroke="%s" stroke-width="%s"' % (p.OUTLINE, width + 3), outline=False)
    inner = path(chain_d(), "none", 'stroke="%s" stroke-width="%s"' % (colour, width), outline=False)
    glints = "".join(
        circle(x, y, 1.4, p.WHITE, 'opacity="0.9"') for x, y in cubic_points(LEFT, C1, C2, RIGHT, 9)[1:-1]
    )
    return shadow + line + inner + glints


def beads(draw, count):
    return "".join(draw(i, x, y) for i, (x, y) in enumerate(cubic_points(LEFT, C1, C2, RIGHT, count)))


def bail(x, y, colour=p.GOLD):
    return ellipse(x, y, 4.5, 6, "none", 'stroke="%s" stroke-width="5"' % p.OUTLINE) + ellipse(
        x, y, 4.5, 6, "none", 'stroke="%s" stroke-width="2.5"' % colour
    )


def pendant(kind, colour):
    x, y = LOW[0], LOW[1] + 20
    hook = bail(LOW[0], LOW[1] + 4)
    if kind == "heart":
        return hook + gem(x, y + 2, 15, colour, "heart")
    if kind == "star":
        return hook + star(x, y + 4, 20, colour)
    if kind == "drop":
        return hook + gem(x, y + 4, 13, colour, "drop")
    if kind == "shell":
        d = "M%s C%s C%s Z" % (
            pts([(x, y - 14)]),
            pts([(x + 22, y - 14), (x + 24, y + 14), (x, y + 20)]),
            pts([(x - 24, y + 14), (x - 22, y - 14), (x, y - 14)]),
        )
        ribs = "".join(
            path(
                "M%s Q%s %s" % (pts([(x, y - 12)]), pts([(x + dx * 0.6, y + 2)]), pts([(x + dx, y + 16)])),
                "none",
                width=2.5,
            )
            for dx in (-14, -6, 2, 10)
        )
        return hook + path(d, colour) + ribs + ellipse(x - 8, y - 4, 4, 6, p.WHITE, 'opacity="0.7"')
    if kind == "butterfly":
        wings = ""
        for side in (-1, 1):
            wings += path(
                "M%s C%s Z"
                % (
                    pts([(x, y)]),
                    pts([(x + side * 12, y - 26), (x + side * 30, y - 14), (x + side * 20, y + 2)]),
                ),
                colour,
                width=3,
            )
            wings += path(
                "M%s C%s Z"
                % (
                    pts([(x, y + 2)]),
                    pts([(x + side * 20, y + 6), (x + side * 20, y + 22), (x + side * 6, y + 18)]),
                ),
                lighter(colour, 0.3),
                width=3,
            )
            wings += circle(x + side * 15, y - 10, 3.5, p.WHITE, 'opacity="0.85"')
        body = ellipse(x, y + 4, 3.5, 13, p.OUTLINE)
        return hook + wings + body
    if kind == "moon":
        d = "M%s A18 18 0 1 0 %s A13 13 0 1 1 %s Z" % (
            pts([(x + 6, y - 15)]),
            pts([(x + 6, y + 19)]),
            pts([(x + 6, y - 15)]),
        )
        return hook + path(d, colour) + star(x + 10, y + 4, 8, lighter(colour, 0.3), 2.5)
    raise ValueError(kind)


def necklace(key):
    kind, colour, charm = NECKLACES[key]
    if kind == "pearls":
        body = beads(lambda i, x, y: pearl(x, y, 7.5 if i % 2 == 0 else 6.5), 13)
    elif kind == "rainbow":
        colours = ("#FF7F9E", "#FFB36B", "#F7D94C", "#8FE0A0", "#7FC4FF", "#B79BF5")
        body = beads(lambda i, x, y: bead(x, y, 7, colours[i % len(colours)]), 13)
    elif kind == "daisies":
        body = chain(p.MINT_DARK, 3) + beads(
            lambda i, x, y: daisy(x, y, 11, p.WHITE if i % 2 == 0 else colour) if 0 < i < 8 else "", 9
        )
    elif kind == "beads":
        body = beads(lambda i, x, y: bead(x, y, 6.5 if i % 2 else 5, colour if i % 2 else p.WHITE), 15)
    elif kind == "choker":
        band = "M%s Q%s %s" % (pts([(CX - 46, 836)]), pts([(CX, 856)]), pts([(CX + 46, 836)]))
        body = (
            path(band, "none", 'stroke="%s" stroke-width="16"' % p.OUTLINE, outline=False)
            + path(band, "none", 'stroke="%s" stroke-width="11"' % colour, outline=False)
            + path(
                band,
                "none",
                'stroke="%s" stroke-width="3" opacity="0.5" transform="translate(0 -2)"'
                % lighter(colour, 0.6),
                outline=False,
            )
            + ellipse(CX, 858, 15, 18, p.GOLD, 'stroke="%s" stroke-width="3"' % p.OUTLINE)
            + ellipse(CX, 858, 10, 13, "#FFD3E2", 'stroke="%s" stroke-width="2"' % p.OUTLINE)
            + path(
                "M%s Q%s %s" % (pts([(CX - 4, 852)]), pts([(CX + 6, 856)]), pts([(CX - 2, 866)])),
                "none",
                'stroke="%s" stroke-width="3"' % p.WHITE,
                outline=False,
            )
            + gem(CX, 884, 7, charm, "drop", 2.5)
            + path("M%s L%s" % (pts([(CX, 874)]), pts([(CX, 877)])), "none", width=3)
        )
    else:
        body = chain(colour) + pendant(kind, charm)
    return "", body + sparkle(CX + 40, 872, 7) + sparkle(CX - 36, 884, 5)


NECKLACES = {
    # key: (kind, chain colour, charm colour)
    "default": ("pearls", None, None),
    1: ("pearls", None, None),
    2: ("heart", p.GOLD, "#FF5C93"),
    3: ("star", p.SILVER_DARK, p.GOLD),
    4: ("rainbow", None, None),
    5: ("daisies", "#FFB3CF", None),
    6: ("choker", "#9C6ADE", "#FF8FB8"),
    7: ("drop", p.GOLD, "#4FA3F0"),
    8: ("shell", "#7FD8C2", "#FFC2A8"),
    9: ("butterfly", p.LILAC_DARK, "#C59BF7"),
    10: ("moon", p.GOLD, p.GOLD),
}


def thumbnail(key):
    defs, body = necklace(key)
    view = (CX - 80, 800, 160, 160)
    return document(220, 220, body, view, defs)
