"""What follows the finger, and what it leaves in the hair."""

from art.girl.skin import bare
from art.kit import controls, shapes, toiletries
from art.kit.assets import Layer, picture
from art.kit.palette import BLUE, INK, PINK, ROSE, SKY, WHITE
from art.kit.svg import box, circle, group, narrow, oval, place, polar, shadow
from art.scenes.salon.tools import foam


def _lathering_hand():
    """It reaches in from the upper right; the finger is 50 below its middle."""
    fingers = (
        [(-22, -6), (-33, 20), (-36, 44)],
        [(-7, 0), (-11, 30), (-12, 56)],
        [(9, 0), (11, 30), (11, 52)],
        [(22, -6), (30, 16), (33, 36)],
        [(-14, -34), (-40, -22), (-56, -2)],
    )
    outlines = [shapes.ribbon(finger, (20, 17, 15)) for finger in fingers]
    outlines += [oval(*finger[-1], 7.5) for finger in fingers]
    outlines += [oval(0, -18, 32, 34), box(-20, -70, 42, 44)]
    cuff = shapes.form("M-25,-80 H27 " + shapes.scallops(29, -27, -62, 4, 7) + "Z", PINK)
    nails = group(shapes.form(oval(x, y - 1, 4.2, 5.2), ROSE, 1) for *_, (x, y) in fingers)
    lather = foam(
        [(-46, 52, 15), (40, 50, 16), (-22, 62, 18), (18, 62, 19), (-2, 52, 14), (-2, 72, 13)]
    )
    bubbles = shapes.bubble(-58, 22, 9, BLUE) + shapes.bubble(58, 20, 11, BLUE)
    return lather + place(bare(outlines, 2, 4) + nails + cuff, 8, -4, rotate=18) + bubbles


def _lather():
    heap = foam(
        [(-13, -12, 16), (13, -13, 14), (-21, 8, 14), (20, 8, 16), (0, 3, 19), (-2, 20, 13)]
    )
    return heap + shapes.bubble(20, -20, 10, BLUE) + shapes.bubble(-15, 12, 6, ROSE)


def _mist():
    specks = (circle(*polar(22 + i * 7 % 19, i * 47), 1.6 + i % 3, WHITE) for i in range(22))
    return shapes.haze(0, 0, 42, 42, WHITE, 0.85) + group(specks)


def assets():
    yield picture("HV_ShampooHand", narrow(shadow(_lathering_hand())))
    yield picture(
        "HV_Towel_On_Face", narrow(shadow(place(toiletries.open_towel(), scale=0.92, rotate=-8)))
    )
    # The water starts 90 to the left of the finger and 115 above it.
    held = place(narrow(shadow(toiletries.shower())), -87, -124)
    yield Layer("SV_Panel_Shower_Use", held, (0, 0), anchor=(1, 0.3))
    # The game turns this by 20 degrees, shows it at 0.7 and sparkles 50 above its middle.
    yield picture("HV_HairSalonHand", place(controls.hint_hand(160), -24, -67))

    yield picture("HV_ShampooBubble", narrow(_lather()))
    yield picture("HV_sprywater", narrow(shapes.drop(0, 0, 15, SKY)))
    yield picture("HV_HairParticleImage", narrow(_mist()))
    yield picture("HV_Black_Dot", circle(0, 0, 14, INK), (28, 28))
