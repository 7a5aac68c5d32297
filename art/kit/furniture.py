"""Furnishings that several rooms have, in true proportion."""

from art.kit import shapes
from art.kit.palette import (
    GOLD,
    LAVENDER,
    LILAC,
    PEACH,
    PINK,
    ROSE,
    SHADOW,
    SKY,
    WHITE,
    darken,
    lighten,
)
from art.kit.scenery import LEFT, RIGHT, band
from art.kit.svg import (
    HEIGHT,
    box,
    circle,
    clip,
    ellipse,
    fade,
    group,
    line,
    linear,
    mirror,
    path,
    pattern,
    place,
    polar,
    polygon,
    rect,
    shadow,
)

BRASS = lighten(GOLD, 0.25)
IVORY = "#fff3f8"


def curtain(colour):
    """The right-hand curtain of a window at x 0, tied back."""
    shape = (
        "M40,70 H206 C212,200 204,330 198,392 C212,450 216,520 212,584 "
        "Q196,596 180,586 Q162,598 140,586 C148,510 166,440 168,392 C110,340 52,230 40,70 Z"
    )
    drawing = shapes.form(shape, colour, 1.6, shapes.rounded)
    for x in (78, 118, 158):
        fold = [(x, 80), (x + (180 - x) * 0.3, 250), (172 + x / 12, 386)]
        drawing += shapes.taper(fold, 9, darken(colour, 0.16), opacity=0.55)
        drawing += place(shapes.taper(fold, 7, WHITE, opacity=0.45), 13 - x / 30)
    for x in (160, 180, 198):
        fold = [(150 + x / 5, 402), (x + 4, 500), (x, 584)]
        drawing += shapes.taper(fold, 6, darken(colour, 0.16), opacity=0.55)
    return shadow(drawing, 0, 4, 4, opacity=0.2) + shapes.bow(183, 392, 27, BRASS)


def podium():
    """A round stand, the middle of its top at the origin."""
    drum = "M-176,0 V26 A176,36 0 0 0 176,26 V0 Z"
    drawing = shapes.haze(0, 38, 230, 44, SHADOW, 0.4) + shapes.form(drum, LILAC, 2, shapes.rounded)
    drawing += ellipse(0, 0, 176, 36, linear(LAVENDER, WHITE), darken(BRASS, 0.1), 4)
    drawing += ellipse(0, 0, 152, 28, "none", LILAC, 1.5, stroke_dasharray="7 7")
    studs = (polar(1, angle) for angle in range(105, 256, 10))
    return drawing + group(shapes.pearl(176 * x, 15 + 36 * y, 5) for x, y in studs)


def bouquet(x, y):
    """A vase of flowers standing on x, y."""
    vase = "M-13,0 C-34,-26 -20,-44 -10,-54 L-16,-66 H16 L10,-54 C20,-44 34,-26 13,0 Z"
    blooms = ((-26, -92, ROSE), (26, -94, LILAC), (0, -116, PEACH), (0, -82, lighten(PINK, 0.2)))
    drawing = group(shapes.leaf(0, -62, 64, rotate=angle) for angle in (-72, -32, 30, 72))
    drawing += shapes.glossy(vase, SKY, 1.5)
    return place(drawing + group(shapes.flower(bx, by, 20, c) for bx, by, c in blooms), x, y)


def shelf(things="", width=152, colour=IVORY):
    """A wall shelf, the middle of its top at the origin, with the drawing `things` on it."""
    corbel = "M-13,8 H13 C15,20 8,23 6,28 C5,33 3,36 0,36 C-3,36 -5,33 -6,28 C-8,23 -15,20 -13,8 Z"
    bracket = shapes.form(corbel, BRASS, 1.2, shapes.rounded) + shapes.pearl(0, 37, 4, BRASS)
    left, right = 6 - width / 2, width / 2 - 6
    frill = f"M{left},6 {shapes.scallops(left, right, 13, round(width / 17), 7)} V6 Z"
    board = path(frill, WHITE, darken(colour, 0.2), 1)
    board += shapes.form(box(-width / 2, 0, width, 11, 5), colour, 1.5)
    return shadow(mirror(place(bracket, right - 22, 6)) + things + board, opacity=0.2)


def bottles(*kinds):
    """A row of three for a shelf. Each is (kind, height, colour)."""
    return group(
        shapes.bottle(-48 + 48 * i, 1, 36, height, colour, BRASS, kind, shapes.star)
        for i, (kind, height, colour) in enumerate(kinds)
    )


def counter(back, front, top, skirt, rail=BRASS):
    """A counter across the stage: a top painted `top` between two rails, lace, and pleats."""
    step = (RIGHT - LEFT) / 32
    frill = f"M{LEFT},{front} {shapes.scallops(LEFT, RIGHT, front + 16, 32, 15)} V{front} Z"
    eyelets = (circle(LEFT + step * (i + 0.5), front + 20, 3.6, skirt) for i in range(32))

    def edge(y, height):
        return band(y, y + height, shapes.shaded(rail), stroke=darken(rail, 0.25), width=1.2)

    return group(
        band(back, front, top),
        shadow(edge(back - 5, 7), 0, -1, 2.5, opacity=0.25),
        band(front, HEIGHT + 4, pattern(rect(0, 0, 26, 80, shapes.rounded(skirt)), 26, 80)),
        shadow(path(frill, WHITE, LAVENDER, 1.2), 0, 3, 2),
        eyelets,
        edge(front, 8),
    )


def spotted(colour):
    """The paint of a cloth with white spots, seen from low down."""
    spots = group(ellipse(x, y, 6, 3.2, WHITE, opacity=0.8) for x, y in ((12, 8), (36, 24)))
    return pattern(rect(0, 0, 48, 32, colour) + spots, 48, 32)


def hat_box(x, y, width, height, colour):
    """A striped box standing on x, y."""
    half = width / 2
    body = box(-half, -height, width, height, 8)
    stripes = group(rect(sx - half + 6, -height, 9, height, WHITE) for sx in range(0, width, 20))
    drawing = shapes.form(body, colour, 1.5, shapes.rounded) + clip(fade(stripes, 0.5), body)
    drawing += shapes.form(box(-half - 5, -height - 4, width + 10, 18, 6), colour, 1.5)
    return place(drawing, x, y)


def portrait(y, ornament):
    """A framed picture of `ornament`, hung at height y."""
    frame = shadow(shapes.form(box(-40, y - 50, 80, 100, 5), IVORY, 1.5), opacity=0.2)
    canvas = rect(-31, y - 41, 62, 82, linear(lighten(SKY, 0.5), LAVENDER), BRASS, 2)
    cord = line(polygon([(-22, y - 50), (0, y - 68), (22, y - 50)], closed=False), LILAC, 1.5)
    return cord + shapes.pearl(0, y - 68, 4, BRASS) + frame + canvas + fade(ornament, 0.8)
