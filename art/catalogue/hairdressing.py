"""Fringes, tails, plaits, buns and curls to build hairstyles from, in head coordinates."""

import math

from art.girl.strokes import brush
from art.kit.palette import darken, lighten
from art.kit.shapes import form, ribbon, sides
from art.kit.svg import across, along, circle, group, lerp, mirror, path, polar, shadow, smooth


def centre_parting(dye):
    """Two curtains of hair that end behind her temples."""
    guides = [
        [(0, -230), (62, -232), (150, -178), (198, -86), (190, 8)],
        [(0, -196), (62, -186), (128, -136), (168, -66), (174, 10)],
        [(0, -166), (40, -132), (100, -104), (146, -58), (160, 12)],
    ]
    return mirror(dye.sheet(guides, 4, (0.36,), 0.25, 0.02)) + _parting(dye, -228, -162)


def _parting(dye, top, bottom):
    return brush([(0, top), (0, bottom)], 4, dye.line)


def bangs(dye, point=0.2, ragged=0.02):
    """A full fringe down to her brows; a larger `point` makes it wispier."""
    temple = [
        [(0, -238), (36, -237), (92, -218), (162, -160), (196, -70), (186, 6)],
        [(0, -230), (72, -192), (128, -128), (150, -56), (156, 22)],
    ]
    flank = [(0, -238), (80, -210), (132, -148), (146, -76)]
    between = [(0, -238), (52, -200), (78, -148), (78, -94)]
    middle = [(0, -238), (4, -190), (2, -140), (-8, -90)]
    left = [[(-x, y) for x, y in guide] for guide in (flank, between)]
    return (
        mirror(dye.sheet(temple, 2, (0.36,), 0.3))
        + dye.sheet([*left, middle], 4, (0.5,), point, ragged)
        + dye.sheet([flank, between, middle], 5, (0.5,), point, ragged)
        + dye.lock([(0, -236), (2, -170), (-4, -124), (-14, -92)], 28, (0.5,))
    )


def swept_up(dye):
    """Hair drawn from her hairline up to the top of her head, with a wisp by each ear."""
    guides = [
        [(168, 4), (190, -80), (160, -172), (90, -224), (0, -238)],
        [(140, -72), (144, -122), (118, -176), (66, -218), (0, -238)],
        [(84, -130), (86, -168), (68, -200), (38, -224), (0, -238)],
        [(0, -142), (0, -170), (0, -195), (0, -218), (0, -238)],
    ]
    wisp = [(112, -116), (146, -66), (156, 0), (146, 56), (154, 104), (144, 128)]
    return mirror(dye.sheet(guides, 5, (0.42,), 0, 0) + dye.lock(wisp, 17, (0.3,)))


def tail(dye, spine, width, shine=(0.24, 0.62)):
    """Hair gathered at the start of `spine` that swings out and ends in points."""
    widths = [width * share for share in (0.28, 0.8, 1, 0.98, 0.8, 0.42)]
    guides = sides(spine, widths, (-1, 0, 1))
    return dye.sheet(guides, 4, shine, 0.22, 0.06)


def plait(dye, spine, width, links):
    """A plait along `spine`, and the loose tuft below its end."""
    left, middle, right = sides(spine, (width, width, 0.88 * width, 0.6 * width), (-1, 0, 1), links)
    end, before = middle[-1], middle[-3]
    reach = 78 / math.dist(before, end)
    tuft = tail(dye, [middle[-2], end, lerp(before, end, 1 + reach)], 0.9 * width, (0.6,))
    strands = []
    for index in range(links - 3):
        side = (left, right)[index % 2]
        route = [
            lerp(middle[index], side[index], 0.45),
            lerp(middle[index + 1], side[index + 1], 0.55),
            lerp(middle[index + 2], side[index + 2], 0.2),
            lerp(middle[index + 3], side[index + 3], -0.4),
        ]
        girth = math.dist(left[index], right[index]) * 0.56
        strands.append(dye.lock(route, girth, (0.45,), (0.3, 0.9, 1, 0.8, 0.2)))
    core = path(ribbon(middle, (0.6 * width, 0.35 * width)), dye.line)
    return group(tuft, core, reversed(strands))


def bun(dye, centre, radius):
    """A ball of hair wound round and round."""
    turns = (
        dye.lock(
            [
                polar(radius * reach * (1 - 0.04 * step), start + 48 * step, centre)
                for step in range(6)
            ],
            radius * width,
            (0.45,),
        )
        for reach, width, start in (
            (0.88, 0.44, 60),
            (0.9, 0.46, 215),
            (0.56, 0.42, 110),
            (0.54, 0.42, 265),
            (0.22, 0.3, 180),
        )
    )
    return circle(*centre, radius * 0.94, darken(dye.colour, 0.14), dye.line, 2.4) + group(turns)


def ringlet(dye, spine, width, turns):
    """A corkscrew curl: a band of hair that winds down `spine`, from a point to a point."""
    steps = 8  # In half a turn.
    half_turns = 2 * turns + 1
    centres = along(spine, half_turns * steps + 1)
    pitch = (spine[-1][1] - spine[0][1]) / half_turns * 2

    def hair(half_turn, offset):
        """One hair of the band, with `offset` from -1 at its upper edge to 1 at its lower one."""
        for index in range(half_turn * steps, (half_turn + 1) * steps + 1):
            turned, (x, y) = index / steps, centres[index]
            size = 1 - 0.5 * (turned / half_turns) ** 2.5
            opened = min(turned * 1.5 + 0.15, half_turns - turned, 1) ** 0.7
            reach = width / 2 * size * (1 - 0.24 * offset**2)
            sag = pitch * 0.1 * math.sin(math.pi * turned)
            band = pitch * 0.36 * size * opened
            yield x + reach * math.cos(math.pi * turned), y + sag + band * offset

    def coil(tone, half_turn, shine):
        guides = [list(hair(half_turn, n / 2)) for n in range(2, -3, -1)]
        edges = [guide[-1] for guide in guides] + guides[-1][::-1]
        edges += [guide[0] for guide in guides[::-1]] + guides[0]
        shape = smooth(list(dict.fromkeys(edges)), closed=True)
        light = across(darken(tone.colour, 0.18), lighten(tone.colour, 0.12), darken(tone.colour))
        drawing = path(shape, light, tone.line, 2.2)
        for share in (-0.55, 0, 0.5):
            drawing += brush(list(hair(half_turn, share)), 1.8, tone.line, opacity=0.45)
            if shine:
                streak = list(hair(half_turn, share + 0.25))[2:7]
                drawing += brush(streak, pitch * 0.07, lighten(tone.light), opacity=0.65)
        return drawing

    behind = (coil(dye.shaded(0.3), n, False) for n in range(1, half_turns, 2))
    return group(behind, (coil(dye, n, n < half_turns - 1) for n in range(0, half_turns, 2)))


def curl(dye, centre, radius, turn):
    """One round, springy curl, starting at the angle `turn`."""

    def spiral(reach, start, steps):
        return [polar(radius * (reach - 0.085 * n), start + 55 * n, centre) for n in range(steps)]

    return group(
        shadow(circle(*centre, radius, dye.paint(), dye.line, 2), 0, 3, 3, dye.line, 0.5),
        brush(spiral(0.84, turn, 9), radius * 0.13, dye.line, opacity=0.85),
        brush(
            [polar(radius * 0.7, a, centre) for a in (-85, -45, -5, 30)],
            radius * 0.2,
            dye.light,
            opacity=0.85,
        ),
        brush(
            [polar(radius * 0.34, a, centre) for a in (-70, -20, 30)],
            radius * 0.1,
            dye.light,
            opacity=0.5,
        ),
    )


def curls(dye, route, count, radius):
    """A row of curls along `route`."""
    return group(
        curl(dye, centre, radius * (1, 0.86, 1.08)[index % 3], index * 137)
        for index, centre in enumerate(along(route, count))
    )


def headband(colour, width=20):
    arch = [(-186, -70), (-150, -158), (-76, -204), (0, -214), (76, -204), (150, -158), (186, -70)]
    band = form(ribbon(arch, (width * 0.4, width, width, width, width * 0.4)), colour, 2.2)
    return shadow(band) + brush([(x, y - 3) for x, y in arch[1:4]], 4, lighten(colour, 0.8))
