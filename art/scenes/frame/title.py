"""Lettering: the game's title, and the style that the maker's mark shares with it."""

import math

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

from art.kit import shapes
from art.kit.assets import picture
from art.kit.palette import GOLD, LEMON, PINK, PURPLE, ROSE, WHITE, darken, lighten
from art.kit.svg import (
    group,
    inner_shade,
    linear,
    mirror,
    path,
    place,
    shadow,
    silhouette,
)

FONT = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf"
TALLNESS = 1.25
TRACKING = 22  # Font units between letters.
DOTLESS_I = "\u0131"
ASCENT = 620

# The font's joined-up r reads as an n, so the lettering has a printed one: outline and advance.
PRINTED_R = (
    "M182,46 Q182,-16 96,-16 Q45,-16 45,86 Q45,260 78,400 Q90,462 150,462 Q208,462 208,408 "
    "L204,366 Q262,468 350,468 Q428,468 428,396 Q428,318 366,318 Q336,318 322,346 "
    "Q212,330 182,170 Z",
    425,
)


def _glyph(font, letter):
    """A letter's outline and advance, in font units with y up."""
    if letter == "r":
        return PRINTED_R
    glyphs = font.getGlyphSet()
    glyph, pen = glyphs[font.getBestCmap()[ord(letter)]], SVGPathPen(glyphs)
    glyph.draw(pen)
    return pen.getCommands(), glyph.width


class Word:
    """A word `width` wide, centred on the origin, on a baseline that drops `bend` at its ends."""

    def __init__(self, text, width, bend, capital=1.15):
        font = TTFont(FONT)
        glyphs = [(*_glyph(font, letter), capital if letter.isupper() else 1) for letter in text]
        unit = width / sum(advance * size + TRACKING for _, advance, size in glyphs)
        self.letters = []  # Each is an outline and the arguments that `place` it.
        x = -width / 2
        for shape, advance, size in glyphs:
            scale = unit * size
            half = advance * scale / 2
            along = 2 * (x + half) / width
            slope = 4 * bend * along / width
            y, tilt = bend * along**2 - slope * half, math.degrees(math.atan(slope))
            self.letters.append((shape, (x, y, (scale, -scale * TALLNESS), tilt)))
            x += 2 * half + TRACKING * unit

    def painted(self, paint, swell=0):
        """The letters, grown by `swell` all round."""
        stroke = paint if swell else None
        return group(
            place(path(shape, paint, stroke, 2 * swell / where[2][0]), *where)
            for shape, where in self.letters
        )

    def candy(self, colour, border):
        """Glossy letters with some thickness, on a white and a coloured border."""
        stops = (lighten(colour, 0.6), lighten(colour, 0.15), darken(colour, 0.08))
        face = self.painted(linear(*stops, start=(0, ASCENT), end=(0, 0), absolute=True), 0.5)
        face = inner_shade(face, darken(colour, 0.25), -1, -3, 1.5, 0.6)
        face = inner_shade(face, WHITE, 1.2, 2.6, 0.8, 0.85)

        def slab(paint, swell, depth):
            return group(place(self.painted(paint, swell), 0, dy) for dy in (0, depth / 2, depth))

        backing = place(slab(darken(border, 0.3), 16.5, 5), 0, 2) + slab(border, 15, 3)
        return backing + slab(WHITE, 9.5, 3) + slab(darken(colour, 0.42), 2.2, 3) + face


def _flame(x, y, height):
    """The wick's glimmer, which dots an i."""
    flame = shapes.drop(0, 0, 50, GOLD) + place(path(shapes.DROP, lighten(LEMON, 0.6)), 0, 20, 0.5)
    return place(flame, x, y, (height / 115, height / 100), 10)


def _flourish():
    swash = [(0, 0), (60, -6), (130, 8), (185, 18), (205, 4), (192, -6), (182, 2)]
    curl = shapes.form(shapes.ribbon(swash, (9, 13, 9, 6, 3)), GOLD, 1.6)
    leaves = shapes.leaf(40, 4, 44, rotate=112) + shapes.leaf(40, 0, 36, rotate=75)
    return mirror(curl + leaves + shapes.flower(40, 3, 18, lighten(PURPLE, 0.3), rotate=20))


def _sticker(drawing):
    """The drawing on a white edge."""
    offsets = ((3, 0), (-3, 0), (0, 3), (0, -3), (2, 2), (-2, 2), (2, -2), (-2, -2))
    return silhouette(group(place(drawing, *offset) for offset in offsets), WHITE) + drawing


def title():
    word = Word("Glimmerwick".replace("i", DOTLESS_I), 604, 26, capital=1.25)
    dots = [where for (_, where), letter in zip(word.letters, "Glimmerwick") if letter == "i"]
    flames = group(_flame(x + 19 + tilt * 1.3, y - 82, 36) for x, y, _, tilt in dots)
    ornament = place(_flourish() + shapes.flower(0, 0, 27, ROSE), 0, 52)
    drawing = (
        _sticker(shapes.crown(0, -106, 112) + ornament)
        + word.candy(PINK, PURPLE)
        + _sticker(flames)
    )
    glints = ((-304, -84, 15), (-92, -96, 11), (96, -98, 13), (312, -64, 13), (236, 62, 9))
    return shadow(drawing, 0, 4, 3) + group(shapes.sparkle(*glint) for glint in glints)


def assets():
    yield picture("MS_Title13", place(title(), 4, 32, 0.96))
