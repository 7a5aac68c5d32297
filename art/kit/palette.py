"""The game's colours, as "#rrggbb" strings, and ways to shade them."""

import colorsys

WHITE = "#ffffff"
CREAM = "#fff6e6"
BLUSH = "#ffd9e8"
ROSE = "#ff9cc4"
PINK = "#f9579f"
BERRY = "#c92a76"
RED = "#f0435a"
CORAL = "#ff8674"
PEACH = "#ffc9a3"
ORANGE = "#ffa13d"
GOLD = "#f7c440"
LEMON = "#ffe873"
LIME = "#b4e35a"
GREEN = "#55c74d"
MINT = "#a5ecd2"
TEAL = "#35c4c0"
SKY = "#a9e0fb"
BLUE = "#4a9ff0"
NAVY = "#3b4a9e"
LAVENDER = "#e6d6fc"
LILAC = "#c5a0f4"
PURPLE = "#9a5fdf"
PLUM = "#5b2a6e"
SILVER = "#cfd6e6"
WOOD = "#dda36b"
BROWN = "#8d5232"
SKIN = "#ffdcc2"
INK = "#3a1f33"  # The darkest colour there is: lashes and pupils.
SHADOW = "#6a2a70"  # Cast shadows are a translucent violet, never grey.

RAINBOW = (RED, ORANGE, LEMON, GREEN, BLUE, PURPLE)


def channels(colour):
    """Red, green and blue, each from 0 to 1."""
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{round(min(max(value, 0), 1) * 255):02x}" for value in values)


def mix(first, second, amount=0.5):
    """The colour `amount` of the way from `first` to `second`."""
    return from_channels(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def lighten(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darken(colour, amount=0.2):
    """A deeper shade. It gains saturation and yellows turn amber, so it never looks muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    if saturation < 0.02:
        hue = 0.72
    elif hue < 0.19:
        hue -= hue * amount * 0.55
    value *= 1 - amount * min(0.5 + 0.55 * saturation, 0.9)
    saturation += (1 - saturation) * amount * min(0.3 + 2.4 * saturation, 1)
    return from_channels(colorsys.hsv_to_rgb(hue, saturation, value))


def outline(colour):
    """The colour of the line around a form filled with `colour`."""
    return darken(colour, 0.36)
