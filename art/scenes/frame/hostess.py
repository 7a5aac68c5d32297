"""The girl of the main menu, who breathes, sways and blinks with a butterfly on her hand."""

from art import girl
from art.catalogue import dresses, shoes
from art.girl import ON_DOLL, doll
from art.kit import shapes
from art.kit.palette import LILAC
from art.kit.scenery import butterfly
from art.kit.svg import box, clip, game, mirror
from art.scenes.frame.menu import GIRL_FLOOR, GIRL_X
from art.scenes.frame.puppet import Bone, Puppet, Slot, part

ROOT = game(277, -125)  # Where the menu puts the skeleton, well below her podium.
SCALE = 0.94
PERCH = (doll.PURSE_HAND[0] - 8, doll.PURSE_HAND[1] - 26)
DURATION = 8

BONES = (
    Bone("root", None, (doll.AXIS + ROOT[0] - GIRL_X, doll.FLOOR + ROOT[1] - GIRL_FLOOR)),
    Bone("legs", "root", (doll.AXIS, doll.FLOOR), SCALE),
    Bone("skirt", "legs", doll.WAIST),
    Bone("chest", "legs", doll.WAIST),
    Bone("left_arm", "chest", doll.SHOULDERS[0]),
    Bone("right_arm", "chest", doll.SHOULDERS[1]),
    Bone("head", "chest", (doll.AXIS, doll.NECK[1] - 20)),
    Bone("butterfly", "left_arm", PERCH),
)


def _slots():
    hair, dress, waist = girl.own_hair(), doll.on_axis(dresses.ball_gown().front), doll.WAIST[1]
    legs = doll.leg("left") + doll.leg("right") + doll.on_axis(mirror(shoes.ruby_slippers()))
    eyes = {
        "eyes_open": girl.lashes(),
        "eyes_half": girl.half_closed_eyes(),
        "eyes_shut": girl.closed_eyes(),
    }
    mouths = {"smile": girl.mouth("normal"), "laugh": girl.mouth("happy")}
    front_hair = girl.brows("happy") + girl.Hairdo(hair.front, hair.behind).over("")

    def changing(name, drawings):
        return Slot(name, "head", {region: ON_DOLL(d) for region, d in drawings.items()})

    return (
        part("nape", "head", ON_DOLL(hair.nape)),
        part("legs", "legs", clip(legs, box(0, doll.KNEES[0][1], 1024, 400))),
        part("left_arm", "left_arm", doll.arm("left")),
        part("right_arm", "right_arm", doll.arm("right")),
        # The two halves of the dress overlap at the waist, so that no gap opens between them.
        part("skirt", "skirt", clip(dress, box(0, waist - 4, 1024, 400))),
        part("bodice", "chest", clip(doll.torso() + dress, box(0, 0, 1024, waist + 4))),
        part("face", "head", ON_DOLL(girl.eye_whites() + girl.irises() + girl.face())),
        changing("eyes", eyes),
        changing("mouth", mouths),
        part(
            "hair",
            "head",
            ON_DOLL(front_hair) + shapes.crown(doll.AXIS, doll.CROWN_LINE[1] - 14, 72),
        ),
        part("butterfly", "butterfly", butterfly(*PERCH, 27, LILAC)),
    )


def _swing(start, end, times):
    """Keys that go from `start` to `end` and back, `times` in the loop."""
    return [[DURATION * i / (2 * times), (start, end)[i % 2]] for i in range(2 * times + 1)]


def _blinks(*moments):
    steps = ((0, "eyes_half"), (0.05, "eyes_shut"), (0.15, "eyes_half"), (0.21, "eyes_open"))
    keys = [[round(moment + delay, 2), region] for moment in moments for delay, region in steps]
    return [[0, "eyes_open"]] + keys


def _idle():
    greeting = [[0, 0], [1.2, 0], [1.7, 9], [2.1, 2], [2.5, 9], [3.2, 0], [5.6, -3], [DURATION, 0]]
    return {
        "duration": DURATION,
        "bones": {
            "legs": {"rotation": _swing(-0.9, 0.9, 2)},
            "skirt": {"rotation": _swing(1.4, -1.4, 2), "scaleX": _swing(1, 1.015, 4)},
            "chest": {
                "rotation": _swing(0.8, -0.8, 2),
                "scaleX": _swing(1, 1.012, 3),
                "scaleY": _swing(1, 1.024, 3),
            },
            "left_arm": {"rotation": greeting},
            "right_arm": {"rotation": _swing(3, -2, 2)},
            "head": {"rotation": _swing(-3, 3, 2)},
            "butterfly": {"scaleX": _swing(1, 0.45, 10), "y": _swing(0, 9, 3)},
        },
        "slots": {
            "eyes": _blinks(0.9, 3.9, 6.4, 6.8),
            "mouth": [[0, "smile"], [1.2, "laugh"], [3.9, "smile"]],
        },
    }


def assets():
    return Puppet("Girl", BONES, _slots(), {"Idle_EB": _idle()}).assets()
