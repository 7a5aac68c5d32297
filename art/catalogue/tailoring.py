"""The pieces that dresses are sewn from, drawn about x = 0 at the doll's height on the screen."""

import math
import random
from dataclasses import dataclass
from functools import cached_property

from art.catalogue.motifs import beads, cord
from art.kit.palette import GOLD, WHITE, darken, lighten, mix, outline
from art.kit.shapes import ribbon, sides, sparkle, taper
from art.kit.svg import (
    across,
    along,
    blur,
    circle,
    clip,
    group,
    lerp,
    line,
    linear,
    mirror,
    path,
    place,
    polar,
    shadow,
    smooth,
    symmetric,
    zoom,
)


WAISTLINE = (33, 340)

# Necklines, from the middle to the right shoulder. All of them cover the straps of her slip.
ROUND = [(0, 258), (13, 253), (21, 238)]
SWEETHEART = [(0, 270), (0, 270), (9, 262), (18, 260), (18, 260), (21, 238)]
SQUARE = [(0, 264), (18, 262), (18, 262), (21, 238)]
VEE = [(0, 270), (0, 270), (13, 256), (21, 238)]


def cloth(shape, *colours, trim="", sheen=0.4):
    """Fabric whose colours run from top to bottom, with `trim` printed on it."""
    middle = colours[len(colours) // 2]
    deep = mix(darken(middle, 0.3), "#c04cd8", 0.2)
    light = across(
        (0, deep, 0.3),
        (0.14, deep, 0),
        (0.15, WHITE, 0),
        (0.34, WHITE, sheen),
        (0.6, WHITE, 0),
        (0.61, deep, 0),
        (1, deep, 0.42),
    )
    dyed = path(shape, linear(*colours)) + path(shape, light)
    return dyed + (trim and clip(trim, shape)) + line(shape, outline(middle), 1.2)


def lifted(drawing):
    """A piece that lies on another."""
    return shadow(drawing, 0, 2.2, 1.8, opacity=0.36)


def scalloped(points, depth):
    """Path data that runs on through `points`, bulging by `depth` to the left of its way."""
    data = ""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        reach = depth * 1.33 / math.dist((ax, ay), (bx, by))
        dx, dy = (by - ay) * reach, (ax - bx) * reach
        data += "C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} ".format(
            ax + dx, ay + dy, bx + dx, by + dy, bx, by
        )
    return data


@dataclass(frozen=True)
class Skirt:
    """A bell of fabric, given by its right edge. `sag` is how far its rows curve down in front.

    A place on it is `u`, from -1 at the left to 1 at the right, and `v`, from 0 to 1 at the hem.
    """

    side: list
    sag: float = 0.17

    @cached_property
    def _edge(self):
        return along(self.side, 101)

    def at(self, u, v):
        x, y = self._edge[round(v * 100)]
        turned = math.sin(u) / math.sin(1)
        return (x * turned, y + x * self.sag * (1 - turned**2))

    def row(self, v, count=13, left=-1, right=1):
        return [self.at(left + (right - left) * n / (count - 1), v) for n in range(count)]

    def seam(self, u, top=0, bottom=1):
        return [self.at(u, top + (bottom - top) * n / 8) for n in range(9)]

    def tier(self, top, bottom, flare=7):
        """A flounce that covers a part of the skirt and stands out by `flare`."""
        edge = enumerate(self.seam(1, top, bottom))
        return Skirt([(x + flare * n / 8, y) for n, (x, y) in edge], self.sag)

    def shape(self, folds, wave):
        hem = scalloped(self.row(1, folds + 1)[::-1], wave)
        return smooth(self.seam(1)) + hem + smooth(self.seam(-1)[::-1]).replace("M", "L") + "Z"

    def folds(self, colour, count):
        """The shadow in each fold and the light on the ridge beside it."""
        width = 2 * self.at(1, 1)[0] / count
        soft = crisp = ""
        for n in range(count):
            u, top = 2 * n / count - 1, (0, 0.22, 0.08)[n % 3]
            valley, ridge = self.seam(u, top), self.seam(u + 0.9 / count, 0.08, 0.98)
            soft += taper(valley, width * 0.42, darken(colour, 0.3), (0, 0.55, 1), opacity=0.55)
            soft += taper(ridge, width * 0.3, WHITE, (0, 0.6, 1, 0.3), opacity=0.42)
            crisp += taper(valley, 1.4, darken(colour, 0.34), (0, 0.7, 1), opacity=0.65)
        return blur(soft, width * 0.07) + crisp

    def drape(self, *colours, folds=9, wave=5, trim=""):
        shading = self.folds(colours[len(colours) // 2], folds)
        return cloth(self.shape(folds, wave), *colours, trim=shading + trim, sheen=0.2)

    def scatter(self, motif, rows):
        """`motif(x, y)` in rows, each given as (v, count)."""
        return group(
            motif(*self.at((2 * n + 1) / count - 1, v)) for v, count in rows for n in range(count)
        )

    def glitter(self, count, colour=WHITE, seed=1):
        dice = random.Random(seed)
        spots = [self.at(dice.uniform(-0.95, 0.95), dice.random() ** 0.6) for _ in range(count)]
        dust = group(circle(*spot, dice.uniform(0.6, 1.4), colour) for spot in spots)
        return dust + group(sparkle(*spot, dice.uniform(4, 7), colour) for spot in spots[::9])


def tulle(skirt, colour, count):
    """Sheer tufts that overlap all round a skirt and stand out from its hem."""
    order = sorted(range(count), key=lambda n: (n % 2, -abs(n - count / 2)))
    tufts = ""
    for n in order:
        spine = skirt.seam(2 * n / (count - 1) - 1, 0, 1 - n % 2 * 0.07)[::2]
        film = linear(lighten(colour, 0.55), colour, start=spine[0], end=spine[-1], absolute=True)
        left, right = sides(spine, (4, 15, 23), (-1, 1), 5)
        shape = smooth(right) + scalloped([right[-1], spine[-1], left[-1]], -5)
        shape += smooth(left[::-1]).replace("M", "L") + "Z"
        tufts += path(shape, film, darken(colour, 0.2), 0.7, opacity=0.72)
        tufts += taper(spine, 2, WHITE, opacity=0.6)
    return tufts


def swags(skirt, v, count, droop, colour):
    """Fabric caught up in `count` loops around a skirt."""
    points, loops = skirt.row(v, count + 1), ""
    for start, end in zip(points, points[1:]):
        x, y = lerp(start, end, 0.5)
        curves = [[start, (x, y + droop * part), end] for part in (0.3, 0.55, 0.8, 1)]
        shape = smooth(curves[0]) + smooth(curves[-1][::-1]).replace("M", "L")
        creases = group(taper(c, 2.4, darken(colour, 0.25), opacity=0.6) for c in curves[1:3])
        loops += cloth(shape, lighten(colour, 0.5), colour, trim=creases)
    return lifted(loops)


def lace(points, count, radius, colour=WHITE, edge="#d9b3d8"):
    """A row of pierced scallops, to lie half under a hem."""

    def scallop(x, y):
        holes = (polar(radius * 0.62, angle, (x, y)) for angle in range(0, 360, 45))
        eyelets = group(circle(*hole, radius * 0.13, edge) for hole in holes)
        return circle(x, y, radius, colour, edge, 0.9) + eyelets

    return beads(points, count, scallop)


def frill(points, depth, count, colour):
    """A gathered ruffle that hangs to the right of its way along `points`."""
    top, bottom = sides(points, (2 * depth, 2 * depth), (0, 1), count + 1)
    shape = smooth(top) + "L{:.1f},{:.1f} ".format(*bottom[-1])
    shape += scalloped(bottom[::-1], depth * 0.22) + "Z"
    gathers = group(
        taper([lerp(a, b, 0.1), b], 2.4, darken(colour, 0.28), (0, 1), opacity=0.6)
        for a, b in zip(top, bottom)
    )
    return cloth(shape, lighten(colour, 0.35), colour, trim=gathers)


def bodice(*colours, neckline=ROUND, point=346, trim=""):
    """A fitted top that comes down to `point` in the middle."""
    half = neckline + [neckline[-1], (39, 244), (39, 244), (43, 266), (41.5, 292), (35, 342)]
    half += [(35, 342), (17, (342 + point) / 2 + 1), (0, point)]
    darts = line([(30, 270), (22, 300), (16, 345)], darken(colours[-1], 0.3), 0.9, opacity=0.5)
    return lifted(cloth(smooth(symmetric(half), True), *colours, trim=mirror(darts) + trim))


def piping(neckline, colour=GOLD, width=2.4):
    return mirror(cord(neckline, colour, width))


def puffed_sleeves(colour, cuff=WHITE, size=1):
    shape = [(36, 244), (36, 244), (54, 241), (70, 256), (72, 277), (65, 287), (65, 287)]
    shape += [(41, 294), (41, 294), (37, 270)]
    gathers = group(
        taper([(39, 247), (x, 259), (end, 289)], 2.4, darken(colour, 0.3), opacity=0.5)
        for x, end in ((45, 47), (55, 55), (65, 62))
    )
    puff = cloth(smooth(shape, True), lighten(colour, 0.3), colour, trim=gathers)
    band = [(41, 293), (54, 292), (66, 285)]
    sleeve = frill(band, 7, 5, cuff) + zoom(puff, size, (44, 290)) + cord(band, cuff, 2.6)
    return mirror(lifted(sleeve))


def flutter_sleeves(*colours):
    """Ruffles that fan out over each shoulder, the first one the lowest."""
    fan = Skirt([(5, 0), (17, 17), (25, 41)], 0.3)
    layers = (
        lifted(fan.tier(0, 1 - 0.25 * n, 2 * n).drape(lighten(colour), colour, folds=5, wave=3.5))
        for n, colour in enumerate(colours)
    )
    return mirror(place(group(layers), 35, 243, rotate=-30))


def long_sleeves(*colours, cuff):
    """Sleeves that end above the bracelet. `cuff(points)` finishes each."""
    left = [(-36, 244), (-36, 244), (-52, 249), (-68, 292), (-78, 319), (-78, 319), (-98, 312)]
    left += [(-98, 312), (-107, 337), (-107, 337), (-70, 349), (-58, 338), (-40, 292)]
    right = [(36, 244), (36, 244), (52, 249), (68, 294), (79, 333), (95, 357), (95, 357)]
    right += [(73, 373), (73, 373), (56, 342), (40, 292)]
    sleeves = group(cloth(smooth(shape, True), *colours) for shape in (left, right))
    return sleeves + cuff([(-97, 312), (-106, 337)]) + cuff([(73, 372), (94, 357)])


def sash(colour, width=13):
    band = [(-36, 338), (0, 342), (36, 338)]
    crease = taper(band, 1.6, darken(colour, 0.3), opacity=0.5)
    return lifted(cloth(ribbon(band, (width, width)), colour, colour, trim=crease, sheen=0.6))


def petal(root, tip, width, *colours, bend=0):
    """A pointed petal or leaf, whose middle is pushed sideways by `bend`."""
    x, y = lerp(root, tip, 0.5)
    spine = [root, (x + bend, y), tip]
    shape = ribbon(spine, [width * part for part in (0.25, 0.55, 0.82, 1, 0.95, 0.66, 0)])
    veins = group(
        taper(row[1:-1:2], 1.5, darken(colours[-1], 0.25), opacity=0.5)
        for row in sides(spine, (0, width * 0.9, width * 0.5), (-0.5, 0, 0.5))
    )
    return lifted(cloth(shape, *colours, trim=veins))
