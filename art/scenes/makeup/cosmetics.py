"""Brushes, pots and pencils. Unless it takes a place, each stands upright on the origin."""

from art.kit import shapes
from art.kit.palette import (
    BROWN,
    GOLD,
    INK,
    LEMON,
    LILAC,
    MINT,
    PEACH,
    PINK,
    PURPLE,
    RED,
    ROSE,
    SKY,
    TEAL,
    WHITE,
    darken,
    lighten,
)
from art.kit.svg import box, circle, group, line, oval, path, place, polygon


def _barrel(top, bottom, width, colour, radius=3):
    return shapes.form(
        box(-width / 2, top, width, bottom - top, radius), colour, 1.4, shapes.rounded
    )


def _handle(length, width, colour):
    half = width / 2
    shape = f"M{-half},{-length} C{-half * 1.5},{-length / 2} {-half},0 0,0 C{half},0 "
    shape += f"{half * 1.5},{-length / 2} {half},{-length} Z"
    return shapes.form(shape, colour, 1.4, shapes.rounded)


def nail_varnish(x, y, colour):
    return shapes.bottle(x, y, 24, 34, colour) + place(_barrel(-52, -24, 10, LILAC), x, y)


def powder_brush(colour=PURPLE):
    tuft = "M-9,-92 C-22,-106 -32,-124 -24,-136 C-14,-150 14,-150 24,-136 C32,-124 22,-106 9,-92 Z"
    hairs = (
        shapes.taper([(x * 0.35, -96), (x * 0.85, -116), (x, -138 + abs(x) * 0.4)], 2, darken(ROSE))
        for x in (-18, -6, 6, 18)
    )
    drawing = shapes.glossy(tuft, ROSE, 1.4) + group(hairs, opacity=0.7)
    return drawing + _handle(76, 16, colour) + _barrel(-95, -72, 20, GOLD)


def hairbrush():
    drawing = _handle(74, 15, PURPLE) + shapes.glossy(oval(0, -104, 29, 41), PURPLE, 1.4)
    drawing += shapes.form(oval(0, -105, 21, 32), lighten(ROSE, 0.4), 1.2, shapes.domed)
    for row, count in enumerate((2, 3, 4, 3, 2)):
        for i in range(count):
            drawing += circle((i - (count - 1) / 2) * 9.5, -127 + row * 11, 2.6, WHITE, PINK, 1)
    return drawing + _barrel(-68, -60, 19, GOLD)


def dropper():
    return shapes.bottle(0, 0, 50, 104, SKY, TEAL, "flask", shapes.drop)


def mascara():
    bristles = "".join(
        f"M{-w},{y + 1.5} L{w},{y - 1.5} "
        for y, w in zip(range(-150, -100, 6), (4, 7, 9, 10, 11, 11, 10, 9, 7))
    )
    drawing = line("M0,-70 V-152", INK, 4.5) + line(bristles, INK, 2.8)
    return (
        drawing
        + _barrel(-66, 0, 24, PURPLE, 9)
        + _barrel(-76, -60, 26, GOLD)
        + shapes.heart(0, -32, 7, ROSE)
    )


def shadow_palette():
    drawing = shapes.glossy(box(-33, -108, 66, 108, 12), GOLD, 1.4) + path(
        box(-28, -103, 56, 98, 8), WHITE
    )
    for i, colour in enumerate((PURPLE, PINK, SKY, LEMON, MINT, PEACH)):
        drawing += shapes.pearl(-14 + 28 * (i % 2), -86 + 32 * (i // 2), 12, colour)
    return drawing


def lipstick():
    stick = "M-13,-84 V-124 Q-12,-132 -4,-138 L8,-148 Q13,-150 13,-143 V-84 Z"
    drawing = shapes.form(stick, RED, 1.4, shapes.rounded) + shapes.highlight(-6, -110, 2, 14)
    drawing += _barrel(-92, -56, 32, GOLD) + _barrel(-60, 0, 40, PINK, 7)
    return drawing + _barrel(-63, -55, 42, GOLD) + shapes.heart(0, -28, 10, WHITE)


def pencil():
    wood = shapes.form(polygon([(-10, -94), (0, -126), (10, -94)]), PEACH, 1.4)
    lead = shapes.form(polygon([(-4.4, -112), (0, -127), (4.4, -112)]), BROWN, 1.4)
    return wood + lead + _barrel(-95, -4, 20, BROWN, 2) + _barrel(-20, 0, 22, GOLD, 5)


def jewel_box():
    lid = shapes.glossy(box(-35, -92, 70, 60, 18), TEAL, 1.4) + shapes.form(
        box(-28, -85, 56, 50, 13), WHITE, 1
    )
    studs = group(
        circle(x, -72, 3, "none", GOLD, 2) + shapes.gem(x, -57, 9, LILAC, 6, 1.3) for x in (-13, 13)
    )
    base = shapes.glossy(box(-37, -38, 74, 38, 10), TEAL, 1.4) + shapes.heart(0, -22, 9, GOLD)
    return place(lid + studs + base, -8, 0, 0.88)
