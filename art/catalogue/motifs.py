"""Ornaments that run through the wardrobe, so that a child can put matching outfits together.

Each is centred on `x, y` and reaches about `radius` from there.
"""

from functools import partial
from itertools import cycle

from art.kit.palette import (
    GOLD,
    GREEN,
    LEMON,
    PINK,
    PLUM,
    RED,
    ROSE,
    WHITE,
    darken,
    lighten,
    mix,
    outline,
)
from art.kit.shapes import DROP, domed, form, gem, highlight, leaf, pearl, taper
from art.kit.svg import (
    along,
    box,
    circle,
    clip,
    group,
    line,
    linear,
    mirror,
    oval,
    path,
    place,
    polar,
    radial,
    turn,
)


IVORY = "#fff7fb"
CANDY = ("#ff6584", "#ffa550", "#ffe45e", "#7ddc72", "#5cbcf7", "#ae80f0")


def beads(points, count, *kinds):
    """`count` ornaments along a curve, taking turns among `kinds`, which are called with x, y."""
    return group(kind(*point) for kind, point in zip(cycle(kinds), along(points, count)))


def pearls(points, count, radius, colour="#fde6f3"):
    return beads(points, count, partial(pearl, radius=radius, colour=colour))


def candy_beads(points, count, radius):
    return beads(points, count, *(partial(pearl, radius=radius, colour=c) for c in CANDY))


def cord(points, colour, width):
    """A round cord or wire, lit along its middle."""
    edge = line(points, outline(colour), width + min(1.4, width * 0.6))
    return edge + line(points, colour, width) + line(points, lighten(colour, 0.65), width * 0.3)


def chain(points, count, radius, colour=GOLD):
    return cord(points, colour, radius * 0.6) + pearls(points, count, radius, colour)


def jewel(x, y, radius, colour, stretch=1, setting=GOLD):
    """A cut stone in a beaded setting."""
    rim = (polar(radius * 1.14, angle) for angle in range(0, 360, 30))
    claws = group(pearl(x + dx, y + dy * stretch, radius * 0.3, setting) for dx, dy in rim)
    return claws + gem(x, y, radius, colour, stretch=stretch)


def puffs(spots, colour=WHITE, edge="#b9b4e6", width=1):
    """Round tufts (x, y, radius) that merge under one outline: cloud, fur, cream."""
    paint = radial((0.45, lighten(colour, 0.6)), (1, mix(colour, edge, 0.45)), centre=(0.45, 0.36))
    rims = group(circle(x, y, radius + width, edge) for x, y, radius in spots)
    return rims + group(circle(*spot, paint) for spot in spots)


def fur(points, count, radius, colour=WHITE, edge="#a9c4ea"):
    spots = enumerate(along(points, count))
    tufts = [(x, y + radius * 0.2 * (-1) ** n, radius * (1 - n % 3 * 0.1)) for n, (x, y) in spots]
    return puffs(tufts, colour, edge) + line(points, lighten(colour, 0.6), radius, opacity=0.85)


def cloud(x, y, radius):
    spots = [(-32, 8, 17), (32, 8, 17), (-14, -8, 21), (13, -12, 23), (-12, 13, 18), (12, 13, 18)]
    return place(puffs(spots, width=2.6), x, y, radius / 50)


def arc(radius, start=-90, end=90, centre=(0, 0)):
    """Points on a circle, between two angles from straight up."""
    return [polar(radius, start + (end - start) * n / 12, centre) for n in range(13)]


def rainbow(x, y, radius):
    stripes = (line(arc(44 - 6 * n), colour, 6.4) for n, colour in enumerate(CANDY))
    drawing = line(arc(29), "#b0508e", 39, stroke_linecap="butt") + clip(
        group(stripes), box(-60, -60, 120, 60)
    )
    drawing += taper(arc(41, -60, -10), 4, WHITE, opacity=0.75) + mirror(cloud(30, 4, 25))
    return place(drawing, x, y + radius * 0.3, radius / 50)


def snowflake(x, y, radius, colour=WHITE, edge="#5aa6e0"):
    spoke = "M0,0 V-47 M-12,-39 L0,-28 L12,-39 M-13,-22 L0,-14 L13,-22"
    layers = (
        turn(line(spoke, paint, width), angle)
        for paint, width in ((edge, 11), (colour, 6))
        for angle in range(0, 360, 60)
    )
    return place(group(layers), x, y, radius / 50)


def shell(x, y, radius, colour=ROSE, rotate=0):
    paint = linear(lighten(colour, 0.65), colour, darken(colour, 0.15))
    rib = path("M0,0 L-13,-62 C-15,-84 15,-84 13,-62 Z", paint, outline(colour), 2.2)
    rib += taper([(-2, -30), (-5, -55), (-3, -72)], 4.5, WHITE, opacity=0.7)
    ribs = (
        place(rib, 0, 36, 1 - abs(angle) / 260, angle) for angle in (-57, 57, -38, 38, -19, 19, 0)
    )
    hinge = form("M-19,44 Q-22,30 0,26 Q22,30 19,44 Q0,49 -19,44 Z", colour, 2.2)
    return place(hinge + group(ribs), x, y, radius / 50, rotate)


def wing(shape, inner, outer, rim, width=5):
    """A butterfly's wing that grows from the origin to about 50 units."""
    paint = radial(
        (0.1, WHITE), (0.4, inner), (0.9, outer), centre=(0, 0), radius=56, absolute=True
    )
    veins = (line([(0, 0), polar(30, a + 7), polar(70, a)], rim, 0.5) for a in range(20, 180, 13))
    return path(shape, paint) + clip(group(veins) + line(shape, rim, width), shape)


def butterfly(x, y, radius, colour=PINK, rim=PLUM, rotate=0):
    upper = "M0,0 C6,-26 30,-46 47,-40 C58,-30 44,2 0,4 Z"
    lower = "M0,0 C22,-4 42,6 39,24 C34,46 8,40 0,8 Z"
    half = group(wing(shape, lighten(colour, 0.5), colour, rim, 7) for shape in (lower, upper))
    half += circle(37, -27, 5.5, WHITE) + circle(33, -14, 3.2, WHITE) + circle(25, 22, 4.5, WHITE)
    half += line([(0, -14), (4, -29), (11, -37)], rim, 2.2) + circle(11, -37, 3, rim)
    body = form(oval(0, 6, 4.5, 19), rim, 1, domed) + form(oval(0, -14, 6), rim, 1, domed)
    return place(mirror(half) + body, x, y, radius / 50, rotate)


def strawberry(x, y, radius, rotate=0):
    fruit = "M0,-36 C26,-48 50,-32 44,-4 C38,24 14,50 0,50 C-14,50 -38,24 -44,-4 "
    fruit += "C-50,-32 -26,-48 0,-36 Z"
    rows = ((-10, (-30, -10, 10, 30)), (7, (-21, 0, 21)), (23, (-11, 11)), (38, (0,)))
    seeds = group(place(path(DROP, LEMON), sx, sy, 0.075) for sy, xs in rows for sx in xs)
    leaves = group(leaf(0, -40, 33, GREEN, angle) for angle in (-98, 98, -138, 138, 180))
    drawing = form(fruit, RED, 2.2, domed) + highlight(-31, 0, 4, 14, -16, 0.5) + seeds + leaves
    return place(drawing, x, y, radius / 50, rotate)


def moon(x, y, radius, colour=LEMON, rotate=0):
    crescent = "M12,-48 A49,49 0 1 0 46,20 A38,38 0 0 1 12,-48 Z"
    drawing = form(crescent, colour, 3, domed) + taper(arc(38, -110, -35), 7, WHITE, opacity=0.8)
    return place(drawing, x, y, radius / 50, rotate)


def rose(x, y, radius, colour=PINK, leaves=True):
    drawing = mirror(leaf(20, 12, 52, rotate=112)) * leaves
    for reach, size, count, tone in ((27, 23, 6, 0.25), (15, 18, 4, 0.1)):
        spots = (polar(reach, 20 + n * 360 / count) for n in range(count))
        drawing += group(form(oval(*spot, size), lighten(colour, tone), 3, domed) for spot in spots)
    spiral = [polar(2 + n * 1.1, n * 50) for n in range(12)]
    drawing += form(oval(0, 0, 16), colour, 3) + line(spiral, outline(colour), 3)
    return place(drawing, x, y, radius / 50)
