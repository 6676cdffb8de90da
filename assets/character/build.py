"""The girl (Character/) and the wardrobe's pictures (3_MakeupMode/, 4_DressupMode/)."""

from character import body, face, makeup
from lib import girl

MAKEUP = "3_MakeupMode/Makeup/%s/%s.png"
MAKEUP_GRID = "3_MakeupMode/Makeup_Grid/%s/%s.png"


def build(ctx):
    ctx.svg("Character/character.png", body.svg())
    ctx.svg("Character/eyes_default.png", girl.EYES.svg(face.eyes()[1], face.eyes()[0]))

    kinds = (
        ("Lipstick", "lipstick", girl.LIPSTICK, makeup.lipstick, makeup.lipstick_thumbnail),
        ("Blushon", "blush", girl.BLUSH, makeup.blush, makeup.blush_thumbnail),
        ("Eyeshades", "eyeshade", girl.EYESHADE, makeup.eyeshade, makeup.eyeshade_thumbnail),
    )
    for folder, prefix, canvas, look, thumbnail in kinds:
        defs, content = look("default")
        ctx.svg("Character/%s_1.png" % prefix, canvas.svg(content, defs))
        for number in range(1, 11):
            name = "%s_%d" % (prefix, number)
            defs, content = look(number)
            ctx.svg(MAKEUP % (folder, name), canvas.svg(content, defs))
            ctx.svg(MAKEUP_GRID % (folder, name), thumbnail(number))
