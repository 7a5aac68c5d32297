"""Forms that several scenes draw. Those that take `x, y` are centred there unless they say not."""

import math
import random

from art.kit.palette import GOLD, LEMON, PINK, TEAL, WHITE, darken, lighten, mix, outline
from art.kit.svg import (
    across,
    along,
    box,
    circle,
    clip,
    ellipse,
    group,
    inner_shade,
    line,
    linear,
    mirror,
    number,
    oval,
    path,
    place,
    polar,
    polygon,
    radial,
    smooth,
    turn,
)

# Outlines about the origin, reaching about 50 units each way.
HEART = (
    "M0,46 C-14,34 -50,14 -50,-16 C-50,-48 -10,-54 0,-24 C10,-54 50,-48 50,-16 C50,14 14,34 0,46 Z"
)
DROP = "M0,-50 C10,-28 34,-6 34,16 A34,34 0 0 1 -34,16 C-34,-6 -10,-28 0,-50 Z"
SPARKLE = "M0,-50 Q6,-6 50,0 Q6,6 0,50 Q-6,6 -50,0 Q-6,-6 0,-50 Z"


# Paints


def shaded(colour):
    """Light at the top, deeper at the bottom."""
    return linear(lighten(colour, 0.38), colour, darken(colour, 0.12))


def rounded(colour):
    """The light on an upright cylinder."""
    light, dark = lighten(colour, 0.55), darken(colour, 0.18)
    return across((0, colour), (0.25, light), (0.6, colour), (1, dark))


def domed(colour):
    """The light on a ball."""
    stops = ((0, lighten(colour, 0.6)), (0.55, colour), (1, darken(colour, 0.2)))
    return radial(*stops, centre=(0.38, 0.3), radius=0.75)


def metal(colour=GOLD):
    light, dark = lighten(colour, 0.7), darken(colour, 0.16)
    return linear(light, colour, dark, lighten(colour, 0.45), colour, dark, end=(1, 1))


# Forms


def form(shape, colour, width=2, paint=shaded):
    """An outline filled with `paint(colour)`, with a darker line around it."""
    return path(shape, paint(colour), outline(colour), width)


def glossy(shape, colour, width=2, depth=4, paint=shaded):
    """A form that bulges by `depth`: lit along its upper edge and shaded along its lower one."""
    body = path(shape, paint(colour))
    body = inner_shade(body, darken(colour, 0.3), -depth * 0.4, -depth, depth * 0.8, 0.5)
    body = inner_shade(body, WHITE, depth * 0.4, depth, depth * 0.45, 0.55)
    sheen = radial((WHITE, 0.6), (WHITE, 0), centre=(0.32, 0.24), radius=0.3)
    return body + path(shape, sheen, outline(colour), width)


def highlight(x, y, rx, ry, rotate=0, opacity=0.75):
    return place(ellipse(0, 0, rx, ry, WHITE, opacity=opacity), x, y, rotate=rotate)


def haze(x, y, rx, ry, colour, opacity=0.6):
    """An oval of colour that fades away to its edge: blush, lamplight, a shadow on the floor."""
    stops = ((0, colour, opacity), (0.45, colour, opacity * 0.62), (1, colour, 0))
    return ellipse(x, y, rx, ry, radial(*stops))


def sides(points, widths, offsets, count=None):
    """For each offset (-1 to 1, in half widths), a row of points beside the curve."""
    count = count or max(13, 4 * len(points) + 1)
    spine = along(points, count)
    rows = [[] for _ in offsets]
    for i, (x, y) in enumerate(spine):
        (ax, ay), (bx, by) = spine[max(i - 1, 0)], spine[min(i + 1, count - 1)]
        reach = _profile(widths, i / (count - 1)) / 2 / (math.hypot(bx - ax, by - ay) or 1)
        for row, offset in zip(rows, offsets):
            row.append((x + (ay - by) * reach * offset, y + (bx - ax) * reach * offset))
    return rows


def _profile(values, amount):
    """The value `amount` of the way along a smooth curve through evenly spaced `values`."""
    position = amount * (len(values) - 1)
    i = min(int(position), len(values) - 2)
    t, b, c = position - i, values[i], values[i + 1]
    a = values[i - 1] if i > 0 else 2 * b - c
    d = values[i + 2] if i + 2 < len(values) else 2 * c - b
    cubic = (c - a) + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))
    return max(b + t * cubic / 2, 0)


def ribbon(points, widths):
    """The outline of a band along a curve whose width passes evenly through `widths`."""
    left, right = sides(points, widths, (-1, 1))
    return smooth(left + [left[-1], right[-1]] + right[::-1] + [right[0], left[0]], closed=True)


def taper(points, width, fill, profile=(0, 1, 0), **attributes):
    """A brush stroke through `points`; `profile` gives its widths as parts of `width`."""
    return path(ribbon(points, [width * part for part in profile]), fill, **attributes)


def lock(points, width, colour, profile=(0.45, 1, 0.8, 0), shine=(0.15, 0.55), edge=1.4):
    """A lock of hair from its root to its tip, with a dark line and a streak of light.

    `shine` is where the streak starts and ends, as parts of the length.
    """
    widths = [width * part for part in profile]
    stops = ((0, darken(colour, 0.14)), (0.35, lighten(colour, 0.1)), (1, darken(colour, 0.16)))
    paint = linear(*stops, start=points[0], end=points[-1], absolute=True)
    dark, light = sides(points, widths, (0.4, -0.25))
    first, last = (round(part * (len(light) - 1)) for part in shine)
    return (
        path(ribbon(points, widths), paint, outline(colour), edge)
        + taper(dark[1:-1:2], width * 0.08, darken(colour, 0.32), opacity=0.6)
        + taper(light[first : last + 1], width * 0.22, lighten(colour, 0.55), opacity=0.8)
    )


def scallops(left, right, y, count, depth):
    """Path data that continues an outline at (left, y) to (right, y) in hanging half ovals."""
    step = (right - left) / count
    arc = f"a{number(abs(step) / 2)},{number(abs(depth))} 0 0 {int((step > 0) == (depth < 0))}"
    return f"L{number(left)},{number(y)} " + f"{arc} {number(step)},0 " * count


# Ornaments


def _sized(drawing, x, y, radius, rotate=0):
    return place(drawing, x, y, radius / 50, rotate)


def _edge(radius):
    """The line width for an ornament drawn at radius 50 and shown at `radius`."""
    return min(0.6 + radius * 0.045, 2.4) * 50 / radius


def heart(x, y, radius, colour=PINK, rotate=0):
    body = form(HEART, colour, _edge(radius), domed) + highlight(-27, -23, 12, 7, -40)
    return _sized(body, x, y, radius, rotate)


def drop(x, y, radius, colour, rotate=0):
    body = form(DROP, colour, _edge(radius), domed) + highlight(-15, 8, 6, 13, 18)
    return _sized(body, x, y, radius, rotate)


def star_outline(radius, points=5, waist=0.52, softness=0.2):
    """The outline of a star about the origin, with rounded tips."""
    step, data = 360 / points, []
    for i in range(points):
        tip = polar(radius * 1.08, i * step)
        valleys = [polar(radius * waist, (i + side) * step) for side in (-0.5, 0.5)]
        near = [[t + (v - t) * softness for t, v in zip(tip, valley)] for valley in valleys]
        values = map(number, (*valleys[0], *near[0], *tip, *near[1]))
        data.append("{},{} L{},{} Q{},{} {},{}".format(*values))
    return "M" + " L".join(data) + " Z "


def star(x, y, radius, colour=GOLD, rotate=0):
    body = form(star_outline(50), colour, _edge(radius), domed) + highlight(-9, -17, 5, 11, 28)
    return _sized(body, x, y, radius, rotate)


def sparkle(x, y, radius, colour=WHITE, opacity=1):
    body = haze(0, 0, 36, 36, colour, 0.55) + path(SPARKLE, colour)
    return group(_sized(body, x, y, radius), opacity=opacity)


def sparkles(area, count, radii=(5, 12), colour=WHITE, seed=1):
    """Sparkles scattered over `area` (left, top, width, height), the same for the same seed."""
    dice, (left, top, width, height) = random.Random(seed), area
    spots = []
    for _ in range(count):
        tries = [(left + dice.random() * width, top + dice.random() * height) for _ in range(5)]
        spots.append(max(tries, key=lambda p: min((math.dist(p, q) for q in spots), default=0)))
    return group(sparkle(x, y, dice.uniform(*radii), colour) for x, y in spots)


def pearl(x, y, radius, colour="#fdeef6"):
    edge = darken(colour, 0.28)
    body = circle(0, 0, 50, domed(colour), edge, _edge(radius) * 0.8)
    return _sized(body + highlight(-16, -20, 15, 11, -35, 0.95), x, y, radius)


def bubble(x, y, radius, colour="#9fdcff"):
    film = radial((0, WHITE, 0.1), (0.7, lighten(colour, 0.5), 0.3), (1, colour, 0.75))
    body = circle(0, 0, 50, film, WHITE, _edge(radius) * 0.8) + highlight(-20, -25, 15, 8, -38, 0.9)
    body += taper([polar(39, angle) for angle in (100, 135, 170)], 7, WHITE, opacity=0.7)
    return _sized(body, x, y, radius)


def gem(x, y, radius, colour, sides=8, stretch=1, rotate=0):
    """A cut stone, `stretch` times as tall as it is wide."""

    def corners(reach):
        ring = (polar(reach, (i + 0.5) * 360 / sides) for i in range(sides))
        return [(px, py * stretch) for px, py in ring]

    rim, table = corners(52), corners(30)
    body = ""
    for i in range(sides):
        light = math.cos(math.radians((i * 360 / sides) + 40))
        tone = lighten(colour, light * 0.6) if light > 0 else darken(colour, -light * 0.28)
        body += path(polygon([rim[i - 1], rim[i], table[i], table[i - 1]]), tone, tone, 0.6)
    body += path(polygon(table), linear(lighten(colour, 0.6), colour, end=(1, 1)))
    body += line(polygon(table), WHITE, 2, opacity=0.55)
    body += line(polygon(rim), outline(colour), _edge(radius))
    return _sized(body + sparkle(-17, -20 * stretch, 19), x, y, radius, rotate)


def flower(x, y, radius, colour=PINK, petals=5, centre=LEMON, rotate=0):
    reach = min(125 / petals, 26)
    shape = f"M0,0 C{-reach * 1.3:g},-22 {-reach:g},-50 0,-50 "
    shape += f"C{reach:g},-50 {reach * 1.3:g},-22 0,0 Z"
    paint = linear(lighten(colour, 0.7), lighten(colour, 0.2), darken(colour, 0.1))
    petal = path(shape, paint, darken(colour, 0.28), _edge(radius))
    petal += taper([(0, -10), (0, -34)], 3.5, darken(colour, 0.2), opacity=0.6)
    body = group(turn(petal, i * 360 / petals) for i in range(petals))
    body += form(oval(0, 0, 13), centre, _edge(radius), domed) + highlight(-4, -5, 4, 3, -30)
    return _sized(body, x, y, radius, rotate)


def leaf(x, y, length, colour="#6fcf7c", rotate=0):
    """A leaf growing up from x, y."""
    body = form("M0,0 C-30,-24 -26,-68 0,-100 C26,-68 30,-24 0,0 Z", colour, _edge(length / 2))
    body += taper([(0, -2), (1, -40), (0, -82)], 5, darken(colour, 0.25), (1, 0.7, 0))
    return place(body, x, y, length / 100, rotate)


def bow(x, y, radius, colour=PINK, rotate=0, tails=True):
    edge = _edge(radius)
    loop = "M0,-4 C12,-22 36,-38 46,-28 C54,-16 54,12 46,22 C36,30 12,16 0,4 Z"
    half = form("M-3,2 C2,22 8,38 16,52 L23,40 L36,42 C26,30 16,14 8,0 Z", colour, edge) * tails
    half += form(loop, colour, edge)
    half += path("M6,-2 C16,-10 26,-12 32,-8 C26,-2 16,2 6,2 Z", darken(colour, 0.28), opacity=0.7)
    half += taper([(16, -16), (30, -25), (42, -23)], 5, WHITE, opacity=0.7)
    knot = form(box(-9, -12, 18, 23, 8), colour, edge, domed) + highlight(-3, -5, 2.5, 4)
    return _sized(mirror(half) + knot, x, y, radius, rotate)


def crown(x, y, width, rotate=0):
    tips = [(-50, -26), (-26, -38), (0, -52), (26, -38), (50, -26)]
    shape = (
        "M-38,16 L-50,-26 Q-34,0 -26,-38 Q-12,-2 0,-52 Q12,-2 26,-38 Q34,0 50,-26 L38,16 "
        "Q0,6 -38,16 Z"
    )
    drawing = glossy(shape, GOLD, 2, 3)
    drawing += form("M-40,10 Q0,0 40,10 L38,21 Q0,11 -38,21 Z", GOLD, 2, metal)
    drawing += group(pearl(*tip, 6) for tip in tips)
    drawing += heart(0, -9, 11, PINK) + mirror(gem(25, -3, 5.5, TEAL))
    return place(drawing, x, y, width / 100, rotate)


def bottle(x, y, width, height, colour, cap=GOLD, kind="flask", emblem=None):
    """A bottle standing on x, y. `kind` is "flask", "round", "pump" or "jar".

    `emblem` is an ornament such as `heart` for its label.
    """
    half, edge = width / 2, min(0.8 + width * 0.018, 2.2)
    top = -height * (0.72 if kind in ("flask", "jar") else 0.66)
    neck = half * (0.92 if kind == "jar" else 0.36)
    if kind == "round":
        body = oval(0, top / 2, half, -top / 2)
        stopper = form(
            oval(0, (top - height) / 2 - 2, neck * 1.2, (height + top) / 2 - 2), cap, edge
        )
        stopper += form(box(-neck, top - height * 0.07, 2 * neck, height * 0.12, 2), cap, edge)
    else:
        body = box(-half, top, width, -top, width * 0.26)
        lid = -height * 0.8 if kind == "pump" else -height
        stopper = form(box(-neck, lid, 2 * neck, top - lid + 4, 4), cap, edge, rounded)
    if kind == "pump":
        stem = box(-neck * 0.35, -height + 2, neck * 0.7, height * 0.22)
        spout = box(-half * 0.95, -height, half * 1.35, height * 0.085, height * 0.04)
        stopper = form(stem, cap, edge, rounded) + form(spout, cap, edge) + stopper
    streak = [(-half * 0.6, top * 0.82), (-half * 0.72, top * 0.55), (-half * 0.62, top * 0.2)]
    drawing = stopper + form(body, colour, edge, domed if kind == "round" else rounded)
    drawing += clip(taper(streak, width * 0.11, WHITE, opacity=0.8), body)
    if emblem:
        label = min(half * 0.58, -top * 0.36)
        drawing += circle(0, top / 2, label, mix(WHITE, colour, 0.1), darken(colour, 0.15), 1)
        drawing += emblem(0, top / 2, label * 0.66, darken(colour, 0.08))
    return place(drawing, x, y)
