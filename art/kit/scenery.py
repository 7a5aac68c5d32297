"""Sky and garden, and the wide stage that the frame's screens are drawn on.

The stage has true proportions: it is as wide as a wide window looks, and is narrowed when cut.
"""

import random

from art.kit import shapes
from art.kit.assets import Layer
from art.kit.palette import (
    LAVENDER,
    LEMON,
    LILAC,
    MINT,
    PEACH,
    ROSE,
    SKY,
    WHITE,
    WOOD,
    darken,
    lighten,
)
from art.kit.svg import (
    HEIGHT,
    NARROW,
    WIDTH,
    along,
    box,
    circle,
    clip,
    game,
    group,
    inner_shade,
    line,
    linear,
    number,
    oval,
    path,
    place,
    polar,
    polygon,
    radial,
    rect,
    shadow,
    turn,
)

LEFT, RIGHT = -130, 1154  # A little beyond the edges of the stage.
PASTELS = (ROSE, PEACH, LEMON, MINT, SKY, LILAC)
LEAF = "#7fd68a"


def on_stage(x, y):
    """Where a point of the game lies on the stage."""
    x, y = game(x, y)
    return (WIDTH / 2 + (x - WIDTH / 2) / NARROW, y)


def stage_layer(name, drawing, x, y, size=None):
    """A cut of the stage that the game shows, without narrowing it, at its point x, y."""
    return Layer(name, drawing, on_stage(x, y), size, scale=(1 / NARROW, 1))


def stage_backdrop(name, drawing):
    return stage_layer(name, drawing, WIDTH / 2, HEIGHT / 2, (WIDTH, HEIGHT))


def band(top, bottom, paint, **attributes):
    """A stripe across the whole stage."""
    return rect(LEFT, top, RIGHT - LEFT, bottom - top, paint, **attributes)


def arch(x, top, width, bottom):
    """The outline of a round-topped opening."""
    radius = width / 2
    left, right, spring, r = map(number, (x - radius, x + radius, top + radius, radius))
    return f"M{left},{bottom} V{spring} A{r},{r} 0 0 1 {right},{spring} V{bottom} Z "


def rays(count, length, colour=WHITE, opacity=0.2):
    """A sunburst around the origin."""
    step = 360 / count
    wedges = (
        polygon([(0, 0), polar(length, i * step), polar(length, (i + 0.5) * step)])
        for i in range(count)
    )
    return path("".join(wedges), colour, opacity=opacity)


def showcase(display, colour, width, height):
    """A button like a shop window, showing the drawing `display` before a sunburst."""

    def inset(by):
        size = (width - 2 * by, height - 2 * by - 2)
        return box(by - width / 2, by - height / 2 - 1, *size, height / 5 + 2 - by)

    frame, glass = inset(4), inset(12)
    light = radial((0, WHITE), (0.5, lighten(colour, 0.45)), (1, colour), radius=0.7)
    inside = path(glass, light) + rays(12, width, opacity=0.3) + display
    ring = shadow(path(frame, WHITE, darken(colour, 0.3), 2), 0, 2.5, 1.6, opacity=0.4)
    return ring + clip(inside, glass) + line(glass, darken(colour, 0.22), 2)


def cloud(x, y, width, tint=LAVENDER):
    puffs = ((-72, 8, 26), (-38, -14, 36), (10, -26, 44), (54, -4, 32), (80, 12, 21))
    shape = "".join(oval(*puff) for puff in puffs) + box(-72, 0, 152, 34)
    body = inner_shade(path(shape, WHITE), darken(tint, 0.06), -3, -11, 7, 0.9)
    return place(body, x, y, width / 200)


def rainbow(x, y, radius, stripe, colours=PASTELS):
    def bow(reach):
        return f"M{x - reach},{y} A{reach},{reach} 0 0 1 {x + reach},{y}"

    def stroke(reach, colour, width):
        return line(bow(reach), colour, width, stroke_linecap="butt")

    middle = radius - stripe * (len(colours) - 1) / 2
    stripes = (stroke(radius - i * stripe, c, stripe + 0.6) for i, c in enumerate(colours))
    return stroke(middle, WHITE, stripe * (len(colours) + 0.6)) + group(stripes)


def balloon(x, y, size, colour):
    """A hot-air balloon."""
    envelope = "M-11,56 C-24,36 -50,22 -50,-8 C-50,-72 50,-72 50,-8 C50,22 24,36 11,56 Z"
    gores = path(envelope, shapes.domed(colour))
    for squeeze, paint in ((0.66, WHITE), (0.25, colour)):
        gores += place(path(envelope, shapes.domed(lighten(paint, 0.1))), scale=(squeeze, 1))
    ropes = line("M-10,56 L-8,72 M10,56 L8,72", darken(WOOD), 1.4)
    hem = shapes.form("M-52,6 " + shapes.scallops(-52, 52, 12, 7, 8) + "L52,6 Z", LEMON, 1)
    drawing = ropes + gores + clip(hem, envelope) + line(envelope, darken(colour, 0.25), 1.6)
    drawing += shapes.form(box(-12, 70, 24, 17, 5), WOOD, 1.4)
    return place(drawing + shapes.highlight(-27, -31, 11, 5, -48), x, y, size / 100)


def foliage(x, y, rx, ry, colour=LEAF, blossoms=(), seed=1):
    """A leafy mound, dotted with one flower for each colour in `blossoms`."""
    dice = random.Random(seed)

    def spot(reach, angle):
        dx, dy = polar(reach, angle)
        return x + dx * rx, y + dy * ry

    def tuft(reach, count, tone, lift):
        size = min(rx, ry) * reach
        puffs = (
            oval(*spot(reach * 0.72, i * 360 / count + seed * 17), size * dice.uniform(0.32, 0.42))
            for i in range(count)
        )
        shape = "".join(puffs) + oval(x, y, rx * reach * 0.75, ry * reach * 0.75)
        body = path(shape, linear(lighten(tone, 0.3), tone, darken(tone, 0.14)))
        edge = line(shape, darken(tone, 0.25), 3) if reach == 1 else ""
        return place(edge + body, -lift * 0.5, -lift)

    count = round(9 * max(rx, ry) / min(rx, ry))
    drawing = tuft(1, count, colour, 0)
    drawing += tuft(0.66, count - 1, lighten(colour, 0.16), ry * 0.2)
    for i in range(round(rx * ry / 260)):
        at = spot(0.9 * ((i + 0.5) * 260 / (rx * ry)) ** 0.5, i * 137.5)
        leaves = line("M-9,0 q4,6 9,1 q5,5 9,-1", darken(colour, 0.14), 1.6, opacity=0.6)
        drawing += place(leaves, *at, rotate=dice.uniform(-25, 25))
    for i, blossom in enumerate(blossoms):
        at = spot(0.85 * ((i + 0.6) / len(blossoms)) ** 0.5, i * 137.5 + seed * 50)
        size = min(rx, ry) ** 0.5 * dice.uniform(1.2, 1.7)
        drawing += shapes.flower(*at, size, blossom, rotate=i * 31)
    return drawing


def bunting(points, count, size=34):
    """Pastel flags on a string through `points`."""
    spots = along(points, 2 * count + 1)
    drawing = line(points, WHITE, 3)
    for i in range(count):
        (ax, ay), (x, y), (bx, by) = spots[2 * i : 2 * i + 3]
        colour = PASTELS[i % len(PASTELS)]
        flag = shapes.form("M-42,0 H42 Q30,56 0,100 Q-30,56 -42,0 Z", colour, 3.5)
        flag += place(path(shapes.HEART, WHITE, opacity=0.85), 0, 36, 0.3)
        drawing += place(flag, x, y, size / 100, 55 * (by - ay) / (bx - ax))
    return drawing


def butterfly(x, y, size, colour, rotate=0):
    upper = "M0,0 C6,-34 48,-56 50,-28 C51,-8 26,2 0,2 Z"
    lower = "M0,2 C24,0 42,12 34,30 C24,46 4,24 0,2 Z"
    wing = shapes.form(lower, lighten(colour, 0.35), 3) + shapes.form(upper, colour, 3)
    wing += circle(33, -25, 7, WHITE, opacity=0.8) + circle(22, 20, 5, WHITE, opacity=0.8)
    wing += line("M0,-14 Q4,-32 13,-36", darken(colour, 0.5), 2.5)
    body = path(oval(0, 3, 4.5, 20), darken(colour, 0.5))
    return place(turn(wing + place(wing, scale=(-1, 1)) + body, rotate), x, y, size / 50)
