"""Particle definitions (property lists) and their textures.

Angles follow the engine: 0 points right, 90 up. Emission rate = maxParticles / particleLifespan.
Blend functions are GL constants: 1 one, 770 source alpha, 771 one minus source alpha.
"""

from lib.paint import GOLD, PLUM, SKY, WHITE, Svg, circle, f, light, path, sparkle_d, star, star_pairs

ADDITIVE = (770, 1)
NORMAL = (770, 771)

BASE = {
    "maxParticles": 50,
    "duration": 1.0,
    "emitterType": 0,
    "angle": 90.0,
    "angleVariance": 180.0,
    "speed": 100.0,
    "speedVariance": 30.0,
    "gravityx": 0.0,
    "gravityy": 0.0,
    "radialAcceleration": 0.0,
    "radialAccelerationVariance": 0.0,
    "tangentialAcceleration": 0.0,
    "tangentialAccelerationVariance": 0.0,
    "sourcePositionx": 0.0,
    "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0,
    "sourcePositionVariancey": 0.0,
    "particleLifespan": 1.0,
    "particleLifespanVariance": 0.3,
    "startParticleSize": 32.0,
    "startParticleSizeVariance": 8.0,
    "finishParticleSize": 8.0,
    "finishParticleSizeVariance": 4.0,
    "rotationStart": 0.0,
    "rotationStartVariance": 0.0,
    "rotationEnd": 0.0,
    "rotationEndVariance": 0.0,
    "startColorRed": 1.0,
    "startColorGreen": 1.0,
    "startColorBlue": 1.0,
    "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0,
    "startColorVarianceGreen": 0.0,
    "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0,
    "finishColorGreen": 1.0,
    "finishColorBlue": 1.0,
    "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0,
    "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "blendFuncSource": ADDITIVE[0],
    "blendFuncDestination": ADDITIVE[1],
    "maxRadius": 0.0,
    "maxRadiusVariance": 0.0,
    "minRadius": 0.0,
    "rotatePerSecond": 0.0,
    "rotatePerSecondVariance": 0.0,
}

SPARKLES = dict(
    BASE,
    **{
        # a short burst of white and golden twinkles that drift up and fade
        "maxParticles": 60,
        "duration": 1.0,
        "angle": 90.0,
        "angleVariance": 180.0,
        "speed": 140.0,
        "speedVariance": 60.0,
        "gravityy": 60.0,
        "sourcePositionVariancex": 60.0,
        "sourcePositionVariancey": 30.0,
        "particleLifespan": 1.2,
        "particleLifespanVariance": 0.4,
        "startParticleSize": 44.0,
        "startParticleSizeVariance": 16.0,
        "finishParticleSize": 6.0,
        "rotationStart": 0.0,
        "rotationStartVariance": 45.0,
        "rotationEnd": 90.0,
        "rotationEndVariance": 45.0,
        "startColorRed": 1.0,
        "startColorGreen": 0.95,
        "startColorBlue": 0.8,
        "startColorVarianceBlue": 0.2,
        "finishColorRed": 1.0,
        "finishColorGreen": 0.75,
        "finishColorBlue": 0.9,
        "finishColorAlpha": 0.0,
        "textureFileName": "sparkle.png",
    },
)

SHOWER = dict(
    BASE,
    **{
        # a few water drops of mixed sizes leaving a spout down and to the left, pulled down hard
        "maxParticles": 6,
        "duration": -1.0,
        "angle": 235.0,
        "angleVariance": 24.0,
        "speed": 170.0,
        "speedVariance": 40.0,
        "gravityy": -600.0,
        "sourcePositionVariancex": 6.0,
        "sourcePositionVariancey": 4.0,
        "particleLifespan": 0.6,
        "particleLifespanVariance": 0.2,
        "startParticleSize": 20.0,
        "startParticleSizeVariance": 11.0,
        "finishParticleSize": 12.0,
        "finishParticleSizeVariance": 7.0,
        "rotationStartVariance": 20.0,
        "startColorRed": 0.75,
        "startColorGreen": 0.9,
        "startColorBlue": 1.0,
        "startColorAlpha": 0.95,
        "finishColorRed": 0.65,
        "finishColorGreen": 0.85,
        "finishColorBlue": 1.0,
        "finishColorAlpha": 0.25,
        "blendFuncSource": NORMAL[0],
        "blendFuncDestination": NORMAL[1],
        "textureFileName": "drop.png",
    },
)

STEAM = dict(
    BASE,
    **{
        # warm steam puffing out of the steamer's nozzle down at her cheek (the nozzle's mouth
        # lies by the corner of her eye): it slows, rises, grows and thins away
        "maxParticles": 40,
        "duration": -1.0,
        "angle": -70.0,
        "angleVariance": 12.0,
        "speed": 130.0,
        "speedVariance": 25.0,
        "gravityx": -30.0,
        "gravityy": 50.0,
        "sourcePositionVariancex": 4.0,
        "sourcePositionVariancey": 10.0,
        "particleLifespan": 1.8,
        "particleLifespanVariance": 0.4,
        "startParticleSize": 34.0,
        "startParticleSizeVariance": 10.0,
        "finishParticleSize": 120.0,
        "finishParticleSizeVariance": 30.0,
        "rotationStart": 0.0,
        "rotationStartVariance": 180.0,
        "rotationEnd": 60.0,
        "rotationEndVariance": 40.0,
        "startColorRed": 1.0,
        "startColorGreen": 1.0,
        "startColorBlue": 1.0,
        "startColorAlpha": 0.75,
        "finishColorRed": 0.96,
        "finishColorGreen": 0.97,
        "finishColorBlue": 1.0,
        "finishColorAlpha": 0.0,
        "blendFuncSource": NORMAL[0],
        "blendFuncDestination": NORMAL[1],
        "textureFileName": "puff.png",
    },
)

COLORED_STARS = dict(
    BASE,
    **{
        # a burst of spinning stars in every colour of the palette
        "maxParticles": 80,
        "duration": 1.0,
        "angle": 90.0,
        "angleVariance": 180.0,
        "speed": 220.0,
        "speedVariance": 80.0,
        "gravityy": -180.0,
        "sourcePositionVariancex": 20.0,
        "sourcePositionVariancey": 20.0,
        "particleLifespan": 1.5,
        "particleLifespanVariance": 0.4,
        "startParticleSize": 40.0,
        "startParticleSizeVariance": 14.0,
        "finishParticleSize": 18.0,
        "finishParticleSizeVariance": 6.0,
        "rotationStart": 0.0,
        "rotationStartVariance": 180.0,
        "rotationEnd": 360.0,
        "rotationEndVariance": 180.0,
        "startColorRed": 0.8,
        "startColorGreen": 0.6,
        "startColorBlue": 0.8,
        "startColorVarianceRed": 0.2,
        "startColorVarianceGreen": 0.4,
        "startColorVarianceBlue": 0.2,
        "finishColorRed": 1.0,
        "finishColorGreen": 0.8,
        "finishColorBlue": 0.9,
        "finishColorAlpha": 0.0,
        "finishColorVarianceRed": 0.1,
        "finishColorVarianceGreen": 0.2,
        "finishColorVarianceBlue": 0.1,
        "blendFuncSource": NORMAL[0],
        "blendFuncDestination": NORMAL[1],
        "textureFileName": "colored_star.png",
    },
)

BANNER_STARS = dict(
    BASE,
    **{
        # small golden stars drifting along the icon banner without end
        "maxParticles": 24,
        "duration": -1.0,
        "angle": 0.0,
        "angleVariance": 10.0,
        "speed": 70.0,
        "speedVariance": 30.0,
        "sourcePositionVariancex": 20.0,
        "sourcePositionVariancey": 35.0,
        "particleLifespan": 4.0,
        "particleLifespanVariance": 1.5,
        "startParticleSize": 18.0,
        "startParticleSizeVariance": 8.0,
        "finishParticleSize": 8.0,
        "rotationStart": 0.0,
        "rotationStartVariance": 90.0,
        "rotationEnd": 180.0,
        "rotationEndVariance": 90.0,
        "startColorAlpha": 0.9,
        "finishColorAlpha": 0.0,
        "textureFileName": "star.png",
    },
)


# Both spellings of the acceleration variances are written: readers know one or the other.
SHORT_NAMES = {
    "radialAccelerationVariance": "radialAccelVariance",
    "tangentialAccelerationVariance": "tangentialAccelVariance",
}


def plist(values):
    """Property-list XML of a flat dictionary: integers, reals and strings."""
    values = dict(values)
    for long_name, short_name in SHORT_NAMES.items():
        values[short_name] = values[long_name]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for key in sorted(values):
        value = values[key]
        lines.append("\t<key>%s</key>" % key)
        if isinstance(value, str):
            lines.append("\t<string>%s</string>" % value)
        elif isinstance(value, int):
            lines.append("\t<integer>%d</integer>" % value)
        else:
            lines.append("\t<real>%s</real>" % f(value))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def sparkle_texture():
    svg = Svg(64, 64)
    glow = svg.radial([(0, WHITE, 1), (0.25, WHITE, 0.6), (1, WHITE, 0)])
    svg.add(circle(32, 32, 31, glow, 0), path(sparkle_d(32, 32, 31, 0.12), WHITE, 0))
    return svg


def drop_texture():
    svg = Svg(32, 40)
    body = svg.radial([(0, WHITE), (0.7, light(SKY, 0.4)), (1, SKY)], 0.4, 0.6, 0.6)
    svg.add(
        path(
            "M16,3 C22,14 28,20 28,27 A12,12 0 0 1 4,27 C4,20 10,14 16,3 Z",
            body,
            2,
            ' stroke="%s" stroke-opacity="0.8"' % SKY,
        )
    )
    svg.add(path("M10,25 Q10,20 13,17", "none", 2.5, ' stroke="#FFFFFF"'))
    return svg


def puff_texture():
    """A soft round wisp of steam: white, densest in the middle, fading out to its edge."""
    svg = Svg(64, 64)
    wisp = svg.radial([(0, WHITE, 0.9), (0.45, WHITE, 0.55), (1, WHITE, 0)])
    svg.add(circle(32, 32, 31, wisp, 0), circle(24, 28, 14, svg.radial([(0, WHITE, 0.5), (1, WHITE, 0)]), 0))
    return svg


def colored_star_texture():
    """A white star with soft grey shading, so the particle colour tints it evenly."""
    svg = Svg(64, 64)
    fill = svg.radial([(0, WHITE), (0.7, "#F2F2F2"), (1, "#D9D9D9")], 0.45, 0.4, 0.65)
    svg.add(star(32, 34, 29, fill, 0.5, 5, 2.5, extra=' stroke="#BFBFBF"'))
    svg.add(
        '<polygon points="%s" fill="#FFFFFF" opacity="0.9" transform="translate(-4 -5) scale(1)"/>'
        % " ".join("%s,%s" % (f(x), f(y)) for x, y in star_pairs(28, 29, 6, 3))
    )
    return svg


def banner_star_texture():
    svg = Svg(48, 48)
    fill = svg.radial([(0, light(GOLD, 0.7)), (1, GOLD)], 0.45, 0.4, 0.65)
    svg.add(star(24, 25, 21, fill, 0.48, 5, 3))
    return svg


def build(ctx):
    ctx.text("Particles/sparkles.plist", plist(SPARKLES))
    ctx.text("Particles/particle_shower.plist", plist(SHOWER))
    ctx.text("Particles/ColoredStars.plist", plist(COLORED_STARS))
    ctx.text("Particles/steam.plist", plist(STEAM))
    ctx.svg("Particles/puff.png", puff_texture().text())
    ctx.text("CrossPromoX/stars.plist", plist(BANNER_STARS))
    ctx.svg("Particles/sparkle.png", sparkle_texture().text())
    ctx.svg("Particles/drop.png", drop_texture().text())
    ctx.svg("Particles/colored_star.png", colored_star_texture().text())
    ctx.svg("CrossPromoX/star.png", banner_star_texture().text())
