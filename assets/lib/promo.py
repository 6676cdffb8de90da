"""The publisher's other games (invented for this game) and the publisher's two brands.

One list feeds the icons of the cross-promotion kit and the sample configuration document.
"""

GAMES = [
    # (abbreviation, display name, package name, game-implementation key)
    ("PP", "Puddle Pals", "com.kiwoapps.puddlepals", "gik-puddlepals-0001"),
    ("MB", "Moonberry Bakery", "com.kiwoapps.moonberrybakery", "gik-moonberry-0002"),
    ("PPS", "Pip's Pet Spa", "com.kiwoapps.pipspetspa", "gik-pipspetspa-0003"),
    ("SB", "Starlit Ballet", "com.kiwoapps.starlitballet", "gik-starlit-0004"),
    ("SS", "Sunny Seaside", "com.kiwoapps.sunnyseaside", "gik-seaside-0005"),
    ("TTP", "Twirly Tea Party", "com.kiwoapps.twirlyteaparty", "gik-teaparty-0006"),
    ("BB", "Bubbletown Bath", "com.kiwoapps.bubbletownbath", "gik-bubbletown-0007"),
    ("GG", "Glimmer Garden", "com.kiwoapps.glimmergarden", "gik-glimmer-0008"),
    ("SW", "Snowdrop Sweets", "com.kiwoapps.snowdropsweets", "gik-snowdrop-0009"),
    ("RR", "Rainbow Roller Rink", "com.kiwoapps.rainbowrollerrink", "gik-rollerrink-0010"),
]


def icon_path(abbreviation):
    return "CrossPromoX/Icon-%s.png" % abbreviation


def market_url(package):
    return "market://details?id=" + package


BRANDS = {
    # brand key: (display name, main colour, second colour)
    "kiwo": ("Kiwo Apps", "#8CD47E", "#FFE08A"),
    "lumzo": ("Lumzo Games", "#9B8CF2", "#FFC2E0"),
}
