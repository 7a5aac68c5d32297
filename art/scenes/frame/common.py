"""Pictures that several scenes show: corner buttons, hints, the transition and the icon."""

from art import girl
from art.kit import controls, shapes
from art.kit.assets import picture
from art.kit.palette import BERRY, BLUSH, GOLD, LILAC, PINK, PURPLE, ROSE, SKY, WHITE, lighten
from art.kit.scenery import rays
from art.kit.svg import (
    box,
    circle,
    clip,
    line,
    path,
    erase,
    group,
    place,
    polar,
    radial,
    rect,
    shadow,
)

CORNER_BUTTON = 76
SWITCHED_OFF = "#b7a6cc"
HOLE_RADIUS = 44
HOLE_SQUEEZE = 0.88  # Nearly round in a wide window, yet clear of its corners at full zoom.


def _corner_buttons():
    size = CORNER_BUTTON
    symbols = {
        "Setting_1_1": "gear",
        "Setting_2_1": "music",
        "Setting_3_1": "sound",
        "Setting_4_1": "camera",
        "Setting_2_11": "home",
        "Setting_home": "home",
        "Setting_next": "next",
        "Setting_previous": "back",
        "done": "tick",
    }
    drawings = {name: controls.button(symbol, size) for name, symbol in symbols.items()}
    drawings["Setting_2_2"] = controls.button("music", size, SWITCHED_OFF, crossed=True)
    drawings["Setting_3_2"] = controls.button("sound", size, SWITCHED_OFF, crossed=True)
    # The panel's last item does nothing, so it is a charm rather than a button.
    drawings["Setting_5_1"] = shadow(shapes.bow(0, -8, 27, LILAC), 0, 2, 1.5)
    return [picture(name, drawing, (size, size)) for name, drawing in drawings.items()]


def _transition():
    stops = ((0, BLUSH), (0.3, ROSE), (0.65, lighten(PINK, 0.15)), (1, lighten(PURPLE, 0.15)))
    drawing = rect(-620, -400, 1240, 800, radial(*stops, centre=(0, 0), radius=720, absolute=True))
    drawing += rays(18, 800, opacity=0.17)
    rings = ((128, 12, 13), (205, 12, 21), (305, 18, 26), (425, 18, 31), (560, 24, 34))
    for ring, (reach, count, size) in enumerate(rings):
        for i in range(count):
            angle = (i + ring % 2 / 2) * 360 / count
            at = polar(reach, angle)
            if ring % 2:
                drawing += shapes.star(*at, size, rotate=angle)
            elif i % 2:
                drawing += shapes.sparkle(*at, size)
            else:
                drawing += shapes.heart(*at, size, (PINK, SKY, BLUSH)[ring // 2])
    petals = group(circle(*polar(72, angle), 15, WHITE) for angle in range(0, 360, 20))
    drawing += shadow(petals, 0, 0, 4, BERRY, 0.5) + circle(0, 0, 72, lighten(PINK, 0.1))
    drawing += group(shapes.pearl(*polar(63, angle), 5.5) for angle in range(0, 360, 15))
    drawing += circle(0, 0, HOLE_RADIUS + 9, shapes.metal(GOLD), WHITE, 1.5)
    return place(erase(drawing, circle(0, 0, HOLE_RADIUS, WHITE)), scale=(HOLE_SQUEEZE, 1))


def icon(close_up=False):
    """The game's icon. `close_up` shows her face alone and larger, which reads at 32 pixels and
    less, where the crown and the rays are a blur."""
    tile = box(-61, -61, 122, 122, 28)
    inside = path(tile, radial(BLUSH, PINK, radius=0.7))
    if close_up:
        inside += place(girl.portrait("happy"), 0, 8, 0.28)
    else:
        face = girl.portrait("happy") + shapes.crown(0, -222, 170)
        inside += rays(12, 100) + place(face, 0, 14, 0.235)
    return clip(inside, tile) + line(tile, WHITE, 8 if close_up else 4)


def assets():
    yield picture("icon", icon(), (128, 128))
    yield from _corner_buttons()
    yield picture("CCTransitionRoundFade", _transition(), (1024, 768))
    # The hand is centred a little below and right of what it points at.
    yield picture("Common_Indication_Hand", place(controls.hint_hand(104), -10, -40, (0.88, 1)))
    yield picture("Indication2", controls.hint_ring(66), (136, 136))
    yield picture("round-indication2", place(controls.hint_ring(66), scale=(0.85, 1)), (136, 136))
