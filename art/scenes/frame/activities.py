"""The five activity buttons: shop windows that show what can be done inside."""

from art.kit import shapes
from art.kit.assets import picture
from art.kit.palette import LEMON, LILAC, MINT, ROSE, SKY, WHITE, darken, lighten
from art.kit.scenery import rays
from art.kit.svg import box, clip, line, path, radial, shadow

SIZE = (212, 160)


def _shop_window(display, colour):
    frame, glass = box(-102, -77, 204, 150, 30), box(-94, -69, 188, 134, 23)
    light = radial((0, WHITE), (0.5, lighten(colour, 0.45)), (1, colour), radius=0.7)
    inside = path(glass, light) + rays(12, 130, opacity=0.3) + shadow(display, 0, 2, 2)
    ring = shadow(path(frame, WHITE, darken(colour, 0.3), 2), 0, 2.5, 1.6, opacity=0.4)
    return ring + clip(inside, glass) + line(glass, darken(colour, 0.22), 2)


def assets():
    windows = {
        "hair_salon Img": (shapes.bottle(0, 50, 60, 110, ROSE, kind="pump"), SKY),
        "spa Img": (shapes.flower(0, 0, 50), MINT),
        "hair_style Img": (shapes.bow(0, 0, 50), LEMON),
        "makeup Img": (shapes.heart(0, 0, 50), LILAC),
        "dressup Img": (shapes.star(0, 0, 50), ROSE),
    }
    for name, (display, colour) in windows.items():
        yield picture(name, _shop_window(display, colour), SIZE)
