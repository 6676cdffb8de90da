"""Props, tools and effects of the facial scenes (2_FacialMode/ except its background)."""

from facial import effects, props
from lib import girl

SOAP = "2_FacialMode/1_SoapScene/"
STEAM = "2_FacialMode/2_SteamScene/"
ACNE = "2_FacialMode/3_AcnneScene/"
MASK = "2_FacialMode/4_MaskScene/"


def on_face(canvas, drawing):
    defs, content = drawing()
    return canvas.svg(content, defs)


def build(ctx):
    ctx.svg(SOAP + "towel.png", on_face(girl.TOWEL, effects.towel))
    ctx.svg(SOAP + "white-foam.png", on_face(girl.FOAM, effects.foam))
    ctx.svg(SOAP + "water.png", on_face(girl.WATER, effects.water))
    ctx.svg(SOAP + "saop.png", props.soap())
    ctx.svg(SOAP + "bottle.png", props.bottle())
    ctx.svg(SOAP + "wipe.png", props.wipe())
    ctx.svg(SOAP + "pointing_arrow.png", props.pointing_arrow())
    ctx.svg(SOAP + "progress_bar.png", props.progress_bar())
    ctx.svg(SOAP + "progress_bar_loader.png", props.progress_bar_loader())

    ctx.svg(STEAM + "base.png", props.steamer_base())
    ctx.svg(STEAM + "button.png", props.steamer_button())
    ctx.svg(STEAM + "green-lite.png", props.light("#3FBF6A", "#A8F5B8"))
    ctx.svg(STEAM + "Red-lite.png", props.light("#E5394F", "#FFB0B8"))
    ctx.svg(STEAM + "steam.png", on_face(girl.STEAM, effects.steam))

    for name, size, seed in (
        ("pimple_left", 40, 0),
        ("pimple_right", 38, 1),
        ("pimple_front", 42, 2),
        ("pimple_bottom", 36, 3),
    ):
        ctx.svg(ACNE + name + ".png", props.pimple(size, seed))
    ctx.svg(ACNE + "hair_left_eye.png", props.stray_hair())
    ctx.svg(ACNE + "hair_plucker.png", props.tweezers())
    ctx.svg(ACNE + "pimple_pluker.png", props.pimple_tool())
    ctx.svg(ACNE + "white_rect.png", props.working_point())

    ctx.svg(MASK + "Close-eyes.png", on_face(girl.CLOSED_EYES, effects.closed_eyes))
    ctx.svg(MASK + "face-mask.png", on_face(girl.MASK, effects.mask))
    ctx.svg(MASK + "cucmmber.png", props.cucumber())
    ctx.svg(MASK + "shelf_1.png", props.shelf())
    ctx.svg(MASK + "bowl.png", props.bowl())
    ctx.svg(MASK + "Brush.png", props.brush())
    ctx.svg(MASK + "brush_color.png", props.brush_colour())
