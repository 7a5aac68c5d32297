"""How a hairstyle sits on her, and her own hair."""

from dataclasses import dataclass

from art.girl.head import FACE_OUTLINE, HEAD_SHAPE
from art.girl.locks import Dye
from art.girl.strokes import brush
from art.kit.palette import darken
from art.kit.shapes import haze
from art.kit.svg import blur, clip, erase, group, mirror, place, silhouette, smooth, symmetric

HAIR_COLOUR = "#c46a32"
HAIR_TOP = (0, -238)


@dataclass(frozen=True)
class Hairdo:
    """A hairstyle in three depths.

    `front` lies over the face, `behind` passes behind the ears but over the shoulders, and `nape`
    hangs behind the neck.
    """

    front: str
    behind: str = ""
    nape: str = ""

    def over(self, body):
        """One drawing to lay over the finished girl. `body` is her shape below the head."""
        nape = erase(self.nape, HEAD_SHAPE + body) if self.nape else ""
        behind = erase(self.behind, HEAD_SHAPE) if self.behind else ""
        cast = blur(place(silhouette(self.front, "#c4664e", 0.42), 1, 9), 4.5)
        return nape + behind + clip(cast, FACE_OUTLINE) + self.front


def cap(dye):
    """The hair that covers the skull, down to the ears."""
    half = [(0, -226), (84, -208), (154, -146), (182, -60), (170, 6), (0, 20)]
    return dye.shaded().mass(symmetric(half))


def nape(dye, length, width=175):
    """The hair in the shade behind her neck, `length` below her eyes."""
    half = [(0, 0), (150, 0), (width - 4, length / 2), (width - 30, length - 34), (0, length - 24)]
    deep = dye.shaded(0.24)
    locks = (
        deep.lock(
            [(x - 20, 40), (x + 10, length * 0.55), (x - 8, length * 0.8), (x - 34, length)], 58, ()
        )
        for x in (52, 88, width - 52)
    )
    gloom = mirror(haze(50, 150, 110, 80, darken(dye.colour, 0.7), 0.6))
    mass = deep.shaded().mass(symmetric(half))
    return mass + mirror(group(locks)) + clip(gloom, smooth(symmetric(half), closed=True))


def side_fringe(dye):
    """Parted on the right of the picture and swept across her forehead."""
    long_side = [
        [(48, -226), (-30, -242), (-134, -204), (-198, -108), (-196, 6)],
        [(50, -200), (-20, -186), (-98, -142), (-150, -76), (-166, 8)],
        [(54, -172), (20, -132), (-44, -106), (-112, -88), (-160, -34)],
    ]
    short_side = [
        [(46, -226), (104, -220), (168, -166), (203, -84), (194, 6)],
        [(50, -174), (86, -146), (128, -104), (152, -50), (160, 14)],
    ]
    return (
        dye.sheet(short_side, 3, (0.36,), 0.35)
        + dye.sheet(long_side, 4, (0.36,), 0.35, 0.03)
        + brush([(47, -228), (49, -200), (53, -168)], 2.6, dye.line)
        + dye.lock([(53, -190), (44, -150), (14, -114), (-26, -94)], 26, (0.4,))
    )


def waves(dye):
    """Long soft waves that fall over both shoulders."""
    outer = [(120, -190), (200, -90), (218, 10), (252, 110), (238, 196), (256, 282), (206, 356)]
    inner = [(90, -120), (130, -40), (140, 50), (146, 135), (122, 210), (146, 290), (116, 350)]
    curl = [(160, 40), (186, 130), (168, 214), (192, 298), (172, 360), (134, 380)]
    return mirror(
        dye.sheet([outer, inner], 3, (0.5, 0.8), 0.2, 0.03) + dye.lock(curl, 54, (0.24, 0.66))
    )


def own_hair(colour=HAIR_COLOUR):
    """The hair she comes with: long chestnut waves under a side-swept fringe."""
    dye = Dye(colour)
    return Hairdo(side_fringe(dye), cap(dye) + waves(dye), nape(dye, 290))
