"""The girl (Character/) and the wardrobe's pictures (3_MakeupMode/, 4_DressupMode/)."""

from character import body, crowns, face, hair, makeup, necklaces
from lib import girl
from lib.svg import document

MAKEUP = "3_MakeupMode/Makeup/%s/%s.png"
MAKEUP_GRID = "3_MakeupMode/Makeup_Grid/%s/%s.png"
DRESSUP = "4_DressupMode/Dressup/%s/%s.png"
DRESSUP_GRID = "4_DressupMode/Dressup_Grid/%s/%s.png"
BLINK = "3_MakeupMode/Makeup/Eyeshades/eyeshade_%d_blink.png"
SMILE = "3_MakeupMode/Makeup/Lipstick/lipstick_%d_smile.png"
HAIR_NAMES = ["hair_%d" % n for n in (1, 3, 4, 5, 6, 7, 8, 9, 10, 11)]


def hair_thumbnail(style):
    """The girl's head wearing the style, as the grid shows it."""
    body_defs, body_content = body.drawing()
    eye_defs, eye_content = face.eyes()
    lip_defs, lip_content = makeup.lipstick("default")
    hair_defs, hair_content = hair.drawing(style)
    view = (girl.CX - 330, 250, 660, 660)
    return document(
        300,
        300,
        body_content + eye_content + lip_content + hair_content,
        view,
        body_defs + eye_defs + lip_defs + hair_defs,
    )


def build(ctx):
    ctx.svg("Character/character.png", body.svg())
    eye_defs, eye_content = face.eyes()
    ctx.svg("Character/eyes_default.png", girl.EYES.svg(eye_content, eye_defs))
    body_defs, _ = body.drawing()
    # her blink lies on the open eyes, under her hair, which covers the lids as it covers the eyes
    lid_defs, lid_content = face.closed_lids(body.face(), body_defs)
    ctx.svg("Character/eyes_blink.png", girl.BLINK.svg(lid_content, lid_defs))
    for number in range(1, 11):
        # her blink while she wears an eye shade: the shut lids take its colour, painted once (a
        # second coat over the shade's own would show the cut as a darker patch)
        shade_defs, _ = makeup.eyeshade(number)
        lid_defs, lid_content = face.closed_lids(
            body.face(), body_defs + shade_defs, lid_paint="url(#shade)", lid_mask="url(#shadewash)"
        )
        ctx.svg(BLINK % number, girl.BLINK.svg(lid_content, lid_defs))
    # her smile while she reacts, in the colours of the lipstick she wears
    smile_defs, smile_content = makeup.lipstick_smile("default", body.face(), body_defs)
    ctx.svg("Character/lipstick_1_smile.png", girl.LIPSTICK.svg(smile_content, smile_defs))
    for number in range(1, 11):
        smile_defs, smile_content = makeup.lipstick_smile(number, body.face(), body_defs)
        ctx.svg(SMILE % number, girl.LIPSTICK.svg(smile_content, smile_defs))
    sparkle_defs, sparkle_content = face.eye_sparkles()
    ctx.svg("Character/eyes_sparkle.png", girl.BLINK.svg(sparkle_content, sparkle_defs))

    kinds = (
        (
            MAKEUP,
            MAKEUP_GRID,
            "Lipstick",
            "lipstick",
            girl.LIPSTICK,
            makeup.lipstick,
            makeup.lipstick_thumbnail,
        ),
        (MAKEUP, MAKEUP_GRID, "Blushon", "blush", girl.BLUSH, makeup.blush, makeup.blush_thumbnail),
        (
            MAKEUP,
            MAKEUP_GRID,
            "Eyeshades",
            "eyeshade",
            girl.EYESHADE,
            makeup.eyeshade,
            makeup.eyeshade_thumbnail,
        ),
        (DRESSUP, DRESSUP_GRID, "Neclace", "neclace", girl.NECKLACE, necklaces.necklace, necklaces.thumbnail),
        (DRESSUP, DRESSUP_GRID, "Crown", "crown", girl.CROWN, crowns.crown, crowns.thumbnail),
    )
    for in_game, grid, folder, prefix, canvas, look, thumbnail in kinds:
        defs, content = look("default")
        ctx.svg("Character/%s_1.png" % prefix, canvas.svg(content, defs))
        for number in range(1, 11):
            name = "%s_%d" % (prefix, number)
            defs, content = look(number)
            ctx.svg(in_game % (folder, name), canvas.svg(content, defs))
            ctx.svg(grid % (folder, name), thumbnail(number))

    defs, content = hair.drawing(hair.STYLES["default"])
    ctx.svg("Character/hair_default.png", girl.HAIR.svg(content, defs))
    for name in HAIR_NAMES:
        defs, content = hair.drawing(hair.STYLES[name])
        ctx.svg(DRESSUP % ("Hair", name), girl.HAIR.svg(content, defs))
        ctx.svg(DRESSUP_GRID % ("Hair", name), hair_thumbnail(hair.STYLES[name]))
