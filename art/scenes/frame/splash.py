"""The splash: the maker's mark under a rainbow, and the button that starts the game."""

from art.kit import controls, scenery, shapes
from art.kit.assets import picture
from art.kit.palette import (
    BLUSH,
    CORAL,
    LILAC,
    PLUM,
    PURPLE,
    ROSE,
    TEAL,
    WHITE,
)
from art.kit.svg import ellipse, glow, group, line, linear, mirror, narrow, place, shadow
from art.scenes.frame.title import Word

MIDDLE, BUTTON_Y = scenery.on_stage(538, 203)


def _smiling_star():
    cheek = shapes.haze(29, 15, 14, 10, CORAL, 0.85)
    eye = ellipse(18, -3, 6, 8.5, PLUM) + shapes.highlight(16.5, -6.5, 2.6, 3, opacity=1)
    smile = line("M-9,12 Q0,23 9,12", PLUM, 3.2)
    shape = shapes.star_outline(84, waist=0.6, softness=0.3)
    body = glow(line(shape, WHITE, 12), 12) + shapes.glossy(shape, "#ffd84f", 2.5, 6)
    return body + mirror(cheek + eye) + smile


def _sky():
    drawing = scenery.band(0, 768, linear("#9fb4fa", "#cdbafa", "#ffcbe6", "#ffe9dc"))
    drawing += place(scenery.rays(20, 900, opacity=0.13), MIDDLE, 340)
    drawing += shapes.haze(MIDDLE, 330, 470, 360, WHITE, 0.65)
    drawing += shapes.sparkles((-70, 20, 1170, 560), 46, (4, 13), seed=4)
    far = ((20, 110, 190), (1010, 90, 170), (1060, 430, 200), (-30, 500, 170))
    drawing += group((scenery.cloud(*cloud) for cloud in far), opacity=0.8)
    return drawing + scenery.balloon(70, 290, 140, ROSE) + scenery.balloon(985, 230, 84, TEAL)


def _mark():
    clouds = mirror(scenery.cloud(250, 338, 230))
    name = place(Word("Lorvanta", 470, 0).candy(PURPLE, ROSE), 0, 426)
    star = place(_smiling_star(), 0, 252, 0.95, -8)
    return scenery.rainbow(0, 340, 280, 21) + clouds + star + shadow(name, 0, 5, 5)


def _cloud_bank():
    back = ((-20, 690, 420), (290, 716, 360), (800, 716, 360), (1080, 680, 420))
    front = ((90, 770, 440), (MIDDLE, 676, 340), (420, 790, 380), (700, 795, 380), (980, 775, 440))
    drawing = group((scenery.cloud(*cloud, LILAC) for cloud in back), opacity=0.75)
    return drawing + scenery.band(740, 768, WHITE) + group(scenery.cloud(*c, BLUSH) for c in front)


def assets():
    drawing = _sky() + _cloud_bank() + place(_mark(), MIDDLE)
    yield scenery.stage_backdrop("splash_lorvanta_landscape", drawing)
    yield picture("play_portrait", narrow(controls.button("play", 176)), (150, 176))
