"""The earrings. Each hangs from the origin and is at most 64 wide and 100 long."""

from art.girl.head import EAR_LOBE
from art.kit.palette import (
    BLUE,
    GOLD,
    LEMON,
    LILAC,
    PINK,
    PURPLE,
    RAINBOW,
    RED,
    ROSE,
    SKY,
    TEAL,
    WHITE,
    lighten,
    outline,
)
from art.kit.shapes import bow, drop, flower, form, gem, heart, leaf, pearl, star
from art.kit.svg import circle, group, line, mirror, oval, place, polar, shadow, smooth


def _wire(shape, width=3):
    return line(shape, outline(GOLD), width + 2.2) + line(shape, lighten(GOLD, 0.25), width)


def _hanging(charm, length=26):
    return _wire([(0, 0), (0, length)]) + charm + pearl(0, 0, 7.5, GOLD)


def _pearl_drops():
    return _wire([(0, 0), (0, 60)]) + pearl(0, 0, 9) + pearl(0, 25, 12, ROSE) + pearl(0, 59, 18)


def _hoop():
    beads = (pearl(*polar(29, angle, (0, 32)), 7.5, TEAL) for angle in (140, 180, 220))
    return group(_wire(oval(0, 32, 27, 30), 6), beads, pearl(0, 0, 7.5, GOLD))


def _moon_and_star():
    moon = form("M8,20 A27,27 0 1 0 27,58 A21,21 0 0 1 8,20 Z", GOLD, 2)
    return _hanging(
        _wire([(0, 60), (0, 84)], 2) + moon + star(0, 88, 13, LILAC) + star(17, 38, 9, LEMON)
    )


def _cherries():
    stalks = line("M-15,52 Q-10,22 0,4 Q12,26 16,58", "#3f9a48", 3.5)
    fruit = pearl(-15, 56, 16, RED) + pearl(15, 64, 16, RED)
    return stalks + fruit + leaf(0, 6, 34, rotate=110) + pearl(0, 0, 7.5, GOLD)


def _butterfly():
    upper = smooth([(0, 48), (0, 48), (12, 26), (30, 22), (30, 44)], closed=True)
    lower = smooth([(0, 48), (0, 48), (24, 52), (24, 72), (8, 70)], closed=True)
    wing = (
        form(lower, ROSE)
        + form(upper, PURPLE)
        + circle(21, 34, 4.5, WHITE)
        + circle(16, 62, 3, WHITE)
    )
    return _hanging(mirror(wing) + form(oval(0, 49, 4, 16), GOLD, 1.5), 36)


def _daisy():
    return _hanging(
        leaf(0, 52, 42, rotate=160)
        + leaf(0, 52, 38, rotate=205)
        + flower(0, 44, 29, WHITE, 8, GOLD)
    )


def _rainbow():
    arcs = (
        line(f"M{-r},54 A{r},{r} 0 0 1 {r},54", hue, 5.4)
        for r, hue in zip(range(28, 4, -5), RAINBOW)
    )
    clouds = mirror(pearl(13, 58, 8, WHITE) + pearl(24, 57, 9, WHITE))
    return _hanging(group(_wire([(0, 46), (0, 76)], 1.5), arcs, clouds, drop(0, 82, 11, SKY)))


def _chandelier():
    frame = _wire("M-22,62 V46 L0,22 L22,46 V62 M0,22 V72", 2.4)
    drops = mirror(drop(22, 68, 11, SKY)) + drop(0, 82, 14, BLUE)
    return _hanging(frame + drops + gem(0, 38, 15, BLUE, stretch=1.2))


def _sweetheart():
    return _wire([(0, 0), (0, 36)]) + heart(0, 54, 28, PINK) + bow(0, 4, 20, ROSE, tails=False)


EARRINGS = (
    _sweetheart,
    _pearl_drops,
    _hoop,
    _cherries,
    _butterfly,
    _moon_and_star,
    _daisy,
    _chandelier,
    _rainbow,
)


def worn(earring):
    """A pair in her ears, in head coordinates."""
    return mirror(shadow(place(earring(), *EAR_LOBE), 0, 2, 2))


def pair(earring):
    """A pair side by side, for a thumbnail."""
    return mirror(shadow(place(earring(), 36), 0, 2, 2))
