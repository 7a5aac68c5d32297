"""The third hairstyle: ringlets that tumble from a twisted crown with a rose of hair."""

from art.catalogue.hairdressing import ringlet
from art.kit.assets import picture
from art.kit.svg import group, mirror, narrow, shadow
from art.scenes.styling import tools
from art.scenes.styling.locks import HAIR, SUNLIT, bundle, gathered, lifted, melted, rosette, twist
from art.scenes.styling.seat import seated_layer

_KNOT = 96
# Where the game sets the rollers, in head coordinates, the outer ones first.
_ROLLERS = ((-171, 303), (146, 360), (-108, 325), (77, 343), (-38, 329), (3, 327))


def _crown():
    """Two twists that meet under the rose, and hide where the hanging hair begins."""
    rope = twist([(-156, -120), (-170, -14), (-116, 62), (4, _KNOT + 6)], (30, 58, 62, 54), 7)
    return mirror(melted(rope, -112, 50)) + rosette((0, _KNOT - 4), 66)


def _root(x):
    """Where hair that ends at `x` comes out from under the twists."""
    return (x * 0.72, _KNOT - (x / 26) ** 2)


def _sections():
    """Her hair parted into one section for each roller."""

    def section(x, y):
        spine = [_root(x), (x * 0.88, 180), (x, y - 30)]
        return bundle(HAIR, spine, (50, 80, 72, 44), 2, (0.6,), 0.25)

    return group(section(*roller) for roller in _ROLLERS)


def _ringlets():
    def curl(dye, x, end):
        return lifted(ringlet(dye, [_root(x), (x * 0.93, 250), (x, end)], 90, round(end / 115)), 4)

    behind = ((-150, 460), (150, 476), (-52, 516), (52, 504))
    in_front = ((-196, 380), (196, 392), (-102, 450), (102, 438), (0, 480))
    return group(
        (curl(HAIR.shaded(0.08), x, end) for x, end in behind),
        (curl(SUNLIT, x, end) for x, end in in_front),
    )


def _wound_roller():
    """It looks much the same upside down, as one of them is."""
    wound = group(
        bundle(SUNLIT, [(-26, y - 6), (0, y + 1), (26, y + 5)], (10, 17, 10), 1) for y in (12, -12)
    )
    return narrow(shadow(tools.roller(48, 98) + wound, 0, 0, 2))


def finished():
    return gathered() + _sections() + _ringlets() + _crown()


def assets():
    yield seated_layer("Hair_img3_6", gathered() + _sections() + _crown(), 520, 472, scale=1.1)
    yield picture("Hair_img3_7", _wound_roller())
    yield seated_layer("Hair_img3_8", _ringlets() + _crown(), 521, 333)
