"""What the hairstyles are made of, seen from behind and large: bundles, twists, plaits, coils."""

import math

from art import girl
from art.kit import shapes
from art.kit.palette import PINK, WHITE, darken, mix
from art.kit.svg import (
    along,
    circle,
    clip,
    erase,
    group,
    inner_shade,
    lerp,
    line,
    linear,
    mask,
    mirror,
    oval,
    path,
    polar,
    rect,
    shadow,
    smooth,
    symmetric,
)

HAIR = girl.Dye(girl.HAIR_COLOUR, mix(girl.HAIR_COLOUR, "#eda055", 0.4))
# What lies on top catches more light, which sets it off from the hair beneath.
SUNLIT = girl.Dye(mix(girl.HAIR_COLOUR, "#f5a655", 0.55))
SHADED = HAIR.shaded(0.2)

GATHER = 84  # How far below her eyes the hair is drawn together.

_HAIRLINE = [(0, -236), (92, -210), (160, -136), (182, -44), (168, 38), (130, 112), (68, 156)]
_HEAD = smooth(symmetric(_HAIRLINE + [(0, 168)]), closed=True)


def lifted(drawing, height=6):
    """Hair that stands off from the hair below it and casts a shadow there."""
    return shadow(drawing, 0, height, height * 0.8, darken(HAIR.line, 0.3), 0.6)


def rounded(drawing, depth):
    """Darkens the edges of a body of hair, so that it bulges."""
    return inner_shade(drawing, HAIR.line, 0, -depth * 0.5, depth, 0.6)


def bundle(dye, spine, widths, count=3, shine=(0.45,), point=0):
    """`count` locks side by side along `spine`. They end in tips if given a `point`."""
    guides = shapes.sides(spine, widths, (-1, 0, 1))
    return dye.sheet(guides, count, shine, point, 0.07 if point else 0)


def waved(spine, height, waves, phase=0, calm=0.15):
    """The curve, swinging from side to side once it is past the `calm` first part."""
    points = along(spine, 25)

    def swing(progress):
        strength = min(max(progress - calm, 0) * 4, 1)
        return height * strength * math.sin((progress * waves + phase) * math.tau)

    return [(x + swing(i / 24), y) for i, (x, y) in enumerate(points)]


def melted(drawing, top, depth=52):
    """Hair that grows out of what it lies on: it fades in from the level `top` downwards."""
    fading = linear((WHITE, 0), WHITE, start=(0, top), end=(0, top + depth), absolute=True)
    return mask(drawing, rect(-400, top, 800, 900, fading))


def _meridian(bearing):
    """A line over a ball the size of her head, from its outline to a pole at `GATHER`."""
    centre, half_width, half_height = -33, 192, 208
    tilt = math.asin((GATHER - centre) / half_height)
    up, out = math.cos(math.radians(bearing)), math.sin(math.radians(bearing))
    horizon = math.atan2(math.cos(tilt), -up * math.sin(tilt))
    for step in range(6, -1, -1):
        arc = horizon * step / 6
        down = math.cos(arc) * math.sin(tilt) - math.sin(arc) * up * math.cos(tilt)
        yield math.sin(arc) * out * half_width, centre + down * half_height


def gathered():
    """Her head, with all its hair drawn smoothly to the back."""
    bearings = (180, 140, 112, 92, 76, 62, 49, 36, 24, 12, 0)
    guides = [list(_meridian(bearing)) for bearing in bearings]
    locks = mirror(HAIR.sheet(guides, 10, (0.34,), 0, 0))
    return rounded(clip(path(_HEAD, HAIR.paint()) + locks, _HEAD), 14) + line(_HEAD, HAIR.line, 2.6)


def twist(spine, widths, turns, dye=SUNLIT):
    """Two locks wound round each other like a rope."""
    left, middle, right = shapes.sides(spine, widths, (-1, 0, 1), 2 * turns + 3)
    drawing = path(shapes.ribbon(middle[1:-1], [width * 0.6 for width in widths]), dye.line)
    for i in range(0, 2 * turns - 1, 2):
        route = [
            lerp(middle[i], left[i], 0.7),
            lerp(middle[i + 1], left[i + 1], 0.52),
            middle[i + 2],
            lerp(middle[i + 3], right[i + 3], 0.52),
            lerp(middle[i + 4], right[i + 4], 0.7),
        ]
        girth = math.dist(left[i + 2], right[i + 2]) * 0.66
        drawing += dye.lock(route, girth, (0.48,), (0.05, 0.8, 1, 0.8, 0.05))
    return lifted(drawing, 5)


def plait(top, widths, pitch=0.27):
    """A plait that hangs from the level `top` with a link of each width, and where it ends."""
    route = ((0.14, -0.5), (0.31, 0.5), (0.19, 1.65), (-0.14, 2.6))
    drawing, outlines, y = "", ["", ""], top
    for index, width in enumerate(widths):
        side, drop = (-1, 1)[index % 2], width * pitch
        spine = [(side * x * width, y + down * drop) for x, down in route]
        girths = [width * share for share in (0.12, 0.36, 0.44, 0.36, 0.14)]
        link = lifted(rounded(bundle(SUNLIT, spine, girths), 7), 3)
        # A link lies over the one before it, but comes out from under the last on its own side.
        drawing += erase(link, outlines[index % 2]) if index > 1 else link
        outlines[index % 2] = path(shapes.ribbon(spine, girths), WHITE)
        y += drop
    core = bundle(HAIR, [(0, top - 10), (0, y)], (widths[0] * 0.45, widths[-1] * 0.5), shine=())
    return core + drawing, y + widths[-1] * pitch


def rosette(centre, radius):
    """A small bun, wound like the petals of a rose."""
    drawing = circle(*centre, radius * 0.9, SHADED.colour)
    for reach, petals, start in ((0.84, 4, 20), (0.52, 3, 70), (0.2, 2, 0)):
        for petal in range(petals):
            angles = (start + (petal + step * 0.36) * 360 / petals for step in range(5))
            spine = [polar(radius * (reach - 0.03 * i), a, centre) for i, a in enumerate(angles)]
            drawing += SUNLIT.lock(spine, radius * 0.42, (0.5,), (0.05, 0.85, 1, 0.85, 0.05))
    return lifted(drawing)


def scrunchie(width):
    """A ruffled band round the gathered hair."""
    ruffles = along([(-width / 2, GATHER - 4), (0, GATHER + 4), (width / 2, GATHER - 4)], 6)
    ruffles.sort(key=lambda ruffle: -abs(ruffle[0]))
    return lifted(group(shapes.glossy(oval(*at, 12, 17), PINK, 1.8, 3) for at in ruffles), 3)
