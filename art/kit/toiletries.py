"""The comb, the shower and the towels that scenes share, in true proportion, around the origin."""

from art.kit import shapes
from art.kit.palette import (
    BLUE,
    GOLD,
    LEMON,
    PINK,
    ROSE,
    SILVER,
    SKY,
    WHITE,
    darken,
    lighten,
    outline,
)
from art.kit.shapes import form, glossy, ribbon, rounded, taper
from art.kit.svg import (
    along,
    box,
    clip,
    ellipse,
    group,
    line,
    linear,
    oval,
    path,
    pattern,
    place,
    polar,
    smooth,
    turn,
)

TOWEL = "#b994f4"


def comb():
    """Upright, with its teeth to the left."""
    teeth = (form(box(-38, y, 50, 7, 3.5), lighten(PINK, 0.2), 1.3) for y in range(-92, 10, 11))
    back = (
        "M-30,-106 H4 Q24,-106 24,-84 V20 C24,44 28,64 26,88 C24,112 -8,112 -10,88 "
        "C-11,64 2,50 -2,36 Q-6,26 -30,26 Q-42,22 -34,16 L0,15 V-95 H-34 Q-42,-102 -30,-106 Z"
    )
    pearls = (shapes.pearl(12, y, 4.6) for y in range(-82, 15, 19))
    return group(teeth, glossy(back, PINK, 1.8, 3), pearls, shapes.heart(8, 84, 10, LEMON))


def shower():
    """A hand shower whose rose, at the origin, faces down and to the left."""
    grip = [(8, -14), (46, -16), (72, 24), (80, 90), (78, 150)]
    holes = [(0, 0)] + [polar(15, a) for a in range(0, 360, 60)]
    holes += [polar(29, a) for a in range(15, 360, 30)]
    rose = group(
        glossy("M-50,0 C-48,-48 48,-48 50,0 Z", BLUE, depth=5),
        form(oval(0, 0, 52, 27), SILVER, paint=shapes.metal),
        ellipse(0, 1, 43, 20, linear(WHITE, SKY), darken(SKY, 0.25), 1.4),
        (ellipse(x * 1.2, y * 0.52 + 1, 3.2, 2.3, darken(BLUE, 0.15)) for x, y in holes),
    )
    return group(
        form(box(67, 146, 22, 20, 5), SILVER, paint=rounded),
        glossy(ribbon(grip, (40, 27, 27, 33, 29)), BLUE),
        taper([(44, -19), (66, 6), (72, 46)], 5, WHITE, opacity=0.7),
        shapes.drop(79, 100, 12, WHITE),
        form(box(62, 140, 32, 11, 5), GOLD, 1.6, rounded),
        turn(rose, 30),
    )


def dripping_shower():
    spots = ((-42, 34), (-18, 48), (8, 54), (-56, 66), (-32, 82), (-4, 90))
    return shower() + group(shapes.drop(x, y, 13, SKY, 20) for x, y in spots)


def _terry(cloth, colour, trim):
    """Looped cloth in the outline `cloth`, with the drawing `trim` sewn on."""
    loops = line("M2,5 Q4,0 6,5 M8,11 Q10,6 12,11", WHITE, 1.1, opacity=0.35)
    drawing = glossy(cloth, colour, depth=6) + path(cloth, pattern(loops, 13, 13))
    return drawing + clip(trim, cloth) + line(cloth, outline(colour), 2.2)


def _stripes(curve):
    """A broad and a fine one, side by side."""
    return line(curve, WHITE, 9) + place(line(curve, WHITE, 3.5), 14)


def folded_towel(colour):
    """Seen from its fold, 200 wide and 44 high."""
    fold = taper([(100, 1), (60, 3), (10, 0)], 5, darken(colour, 0.3), (1, 0.7, 0))
    return _terry(box(-100, -22, 200, 44, 21), colour, _stripes("M-66,-24 q-9,24 0,48") + fold)


def roll_end(colour):
    """A rolled towel seen end on, 64 across."""
    spiral = [polar(3 + angle * 0.03, angle) for angle in range(0, 961, 40)]
    return glossy(oval(0, 0, 32), colour, 2.2) + line(spiral, darken(colour, 0.28), 2.8)


def towel_pile(*colours):
    """A rolled towel that lies on a folded one for each of `colours`, from the top down."""
    folded = [
        place(folded_towel(colour), 0, 50 + 40 * i, (1 + 0.06 * i, 1))
        for i, colour in enumerate(colours)
    ]
    side = "M-56,-32 H54 V32 H-56 A27,32 0 0 1 -56,-32 Z"
    roll = _terry(side, TOWEL, _stripes("M-46,-34 q-22,34 0,68"))
    roll += place(roll_end(lighten(TOWEL, 0.35)), 54) + shapes.heart(-6, 0, 15, ROSE)
    return group(folded[::-1], roll)


def open_towel():
    """Shaken out, with a border of hearts and a fringe."""
    hem = [(80, 66), (30, 76), (-24, 67), (-80, 76)]
    top = [(-78, -66), (-78, -66), (-30, -78), (24, -68), (76, -78), (76, -78)]
    cloth = smooth([*top, (84, -10), hem[0], *hem, hem[-1], (-74, 0)], closed=True)
    fringe = (
        form(box(x - 4, y - 4, 8, 16, 4), lighten(TOWEL, 0.6), 1.4) for x, y in along(hem, 15)[1:-1]
    )
    folds = ([(-34, -72), (-42, -30), (-36, 14)], [(30, -64), (42, -24), (38, 16)])
    border = line([(96, 62), *hem, (-96, 78)], WHITE, 24)
    border += group(shapes.heart(x, y, 8, ROSE) for x, y in along(hem, 11)[1::2])
    trim = group((taper(fold, 6, darken(TOWEL, 0.16)) for fold in folds), place(border, 0, -28))
    return group(fringe, _terry(cloth, TOWEL, trim), shapes.flower(0, -24, 25, ROSE))
