"""The spa's tools and containers, in true proportion.

Tools with a handle stand upright, with their working end at the origin. Containers stand on it.
"""

from art.kit import shapes
from art.kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    LEMON,
    LILAC,
    MINT,
    PINK,
    PURPLE,
    ROSE,
    SILVER,
    SKY,
    TEAL,
    WHITE,
    darken,
    lighten,
    outline,
)
from art.kit.shapes import form, glossy, ribbon, rounded, taper
from art.kit.svg import (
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
    oval,
    path,
    place,
    polar,
    radial,
    shadow,
    smooth,
    symmetric,
    turn,
)

CLAY = "#93dc9b"
BERRY_CREAM = "#c9a2f5"
GEL = "#4fd6e0"
PEEL = "#3f9e47"


def _whole(half):
    return smooth(symmetric(half), closed=True)


def _handle(top, bottom, width, colour, emblem=shapes.heart):
    """A plump handle with a golden collar."""
    length, half = bottom - top, width / 2
    side = [(0, top), (half * 0.6, top), (half * 0.6, top), (half * 0.72, top + length * 0.3)]
    side += [(half, top + length * 0.72), (half * 0.7, bottom - 6), (0, bottom)]
    streak = [
        (-half * 0.3, top + 16),
        (-half * 0.58, top + length * 0.7),
        (-half * 0.4, bottom - 12),
    ]
    return group(
        form(_whole(side), colour, paint=rounded),
        taper(streak, 3.5, WHITE, opacity=0.75),
        form(box(-half * 0.78, top - 5, half * 1.56, 13, 4), GOLD, 1.6, rounded),
        emblem(0, top + length * 0.72, half * 0.52, WHITE),
    )


def _fluff(points, radius, colour):
    """A soft mass with a bobbled edge that runs through `points`."""
    puffs = along(points + points[:1], len(points) * 3)
    edge = darken(colour, 0.3)
    body = path(smooth(points, closed=True), colour)
    body += group(circle(x, y, radius, colour) for x, y in puffs)
    body = inner_shade(body, darken(colour, 0.22), -3, -7, 7, 0.6)
    return group((circle(x, y, radius, edge, edge, 3.6) for x, y in puffs), body)


# The masks


def brush(length, handle_colour, cream, spread=34):
    """A fan brush that has been dipped in `cream`."""
    fan = _whole(
        [(0, -26), (spread * 0.6, -21), (spread, -6), (spread, -6), (12, 44), (12, 44), (0, 44)]
    )
    hairs = group(
        line([(x * spread / 4, -20), (x * 2.6, 44)], darken(CREAM, 0.25), 1.2) for x in range(-3, 4)
    )
    dipped = f"M{-spread - 4},-40 " + shapes.scallops(-spread - 4, spread + 4, 2, 5, 9) + "V-40 Z"
    return group(
        path(fan, rounded("#ffe9c4")),
        clip(hairs + form(dipped, cream, 1.5), fan),
        taper([(-spread * 0.7, -8), (-spread * 0.35, -16), (4, -18)], 5, WHITE, opacity=0.8),
        line(fan, outline(cream), 2),
        _handle(58, length, 30, handle_colour),
        form(box(-14, 38, 28, 24, 5), GOLD, 1.8, rounded),
        line("M-13,46 H13 M-13,54 H13", darken(GOLD, 0.25), 1.2),
    )


def pot(width, height, colour, cream, emblem):
    """An open bowl heaped with `cream`."""
    half, top = width / 2, -height
    side = [(0, top), (half, top), (half, top), (half * 0.92, top * 0.45), (half * 0.56, -6)]
    heap = [(-half + 10, top + 2), (-half * 0.55, top - 17), (-half * 0.1, top - 27)]
    heap += [(half * 0.2, top - 38), (half * 0.2, top - 38), (half * 0.4, top - 21)]
    heap += [(half - 10, top), (half * 0.5, top + 13), (-half * 0.5, top + 13)]
    swirl = [(-half * 0.5, top - 4), (0, top + 1), (half * 0.42, top - 14)]
    return group(
        form(box(-half * 0.5, -14, half, 14, 6), darken(colour, 0.1)),
        glossy(_whole(side + [(0, -3)]), colour, depth=6),
        form(oval(0, top, half + 2, 19), lighten(colour, 0.4)),
        ellipse(0, top, half - 7, 13, darken(colour, 0.3)),
        glossy(smooth(heap, closed=True), cream, 1.8),
        taper(swirl, 4, darken(cream, 0.2)),
        emblem(0, top * 0.38, height * 0.24),
    )


# The eyes


def cucumber(radius):
    """A slice around the origin."""
    rind = [polar(50 - i % 2 * 1.6, i * 10) for i in range(36)]
    cell = path("M0,-6 C-16,-18 -16,-33 0,-33 C16,-33 16,-18 0,-6 Z", "#c3ea9a", opacity=0.9)
    seed = path("M0,-15 C-5,-21 -4,-28 0,-28 C4,-28 5,-21 0,-15 Z", "#fbffe9", "#9fd078", 0.7)
    flesh = radial((0, "#f6ffdf"), (0.75, "#e6f9bf"), (1, "#a9df7c"))
    slice_ = group(
        form(smooth(rind, closed=True), PEEL, 1.4),
        circle(0, 0, 44, flesh),
        (turn(cell + seed, angle) for angle in range(0, 360, 60)),
        taper([polar(38, angle) for angle in (285, 315, 345)], 4.5, WHITE, opacity=0.9),
    )
    return place(slice_, scale=radius / 50)


def dish(rx, ry, colour):
    """A scalloped plate seen from the table's edge, around the origin."""
    rim = [polar(1 - i % 2 * 0.045, i * 9) for i in range(40)]
    beads = (polar(0.87, angle) for angle in range(0, 360, 18))
    return group(
        form(oval(0, 7, rx * 0.9, ry * 0.92), darken(colour, 0.12)),
        form(smooth([(x * rx, y * ry) for x, y in rim], closed=True), colour),
        (circle(x * rx, y * ry, 2.4, WHITE) for x, y in beads),
        ellipse(0, 1, rx * 0.76, ry * 0.72, linear(lighten(colour, 0.6), WHITE), darken(colour), 1),
    )


def eye_patch():
    """The drop of gel for the eye on the right of the picture, around the origin."""
    gel = [(-56, -18), (-48, -19), (-22, -6), (10, -7), (38, -21), (57, -13), (55, 10)]
    gel += [(28, 23), (-10, 22), (-42, 6)]
    return group(
        glossy(smooth(gel, closed=True), GEL, 1.8),
        shapes.star(36, 0, 10, LEMON, 12),
        (shapes.sparkle(*spot) for spot in ((-26, 5, 6), (4, 9, 8))),
    )


# The skin


def pimple_remover():
    wire = oval(0, 0, 13, 16) + "M0,16 V70"
    return group(
        line(wire, darken(SILVER, 0.5), 9),
        line(wire, SILVER, 5.5),
        line("M-11,-6 Q-7,-16 2,-16 M-0.8,22 V60", WHITE, 2),
        _handle(66, 194, 36, PINK),
    )


def cotton_bud():
    length = 168
    stick = box(-6.5, 0, 13, length, 4)
    stripes = group(line([(-9, y + 6), (9, y - 6)], WHITE, 6) for y in range(30, length, 19))
    wad = _whole([(0, -21), (13, -15), (18, 2), (13, 22), (6, 35), (0, 36)])
    wound = group(taper([(-13, y), (0, y + 6), (13, y + 1)], 2, LILAC) for y in (-6, 5, 15))
    cotton = path(wad, shapes.domed("#f7f3ff"), darken(LILAC, 0.15), 2) + wound
    return group(
        path(stick, rounded(BLUE)),
        clip(stripes, stick),
        line(stick, outline(BLUE), 1.6),
        cotton,
        place(cotton, 0, length, rotate=180),
    )


def tweezers(gap):
    """Their points are `gap` apart."""
    spine = [(gap / 2 + 1, 0), (gap / 2 + 12, 50), (gap / 3 + 13, 110), (5, 196)]
    arm = ribbon(spine, (3, 15, 20, 17, 14))
    ridges = group(line([(0, y), (50, y)], WHITE, 2.6, opacity=0.8) for y in (84, 94, 104, 114))
    grip = path(box(-20, 56, 80, 160), rounded(PURPLE), outline(PURPLE)) + ridges
    side = path(arm, rounded(SILVER)) + clip(grip, arm) + line(arm, darken(PURPLE, 0.3), 1.8)
    return mirror(side) + shapes.flower(0, 190, 22, ROSE)


def steamer():
    """A little kettle with a smile, 250 tall."""
    body = _whole([(0, -146), (40, -136), (68, -96), (72, -46), (56, -12), (0, -8)])
    funnel = _whole([(0, -238), (44, -238), (44, -238), (26, -200), (19, -170), (22, -136)])
    water = "M-80,-44 Q-56,-56 -36,-44 T8,-44 T52,-44 T96,-44 V0 H-80 Z"
    handle = [(52, -116), (84, -112), (90, -76), (68, -48)]
    ink = darken(PINK, 0.5)
    cheek = line("M16,-90 Q25,-101 34,-90", ink, 3.4) + shapes.haze(43, -76, 15, 10, PINK, 0.9)
    return group(
        line(handle, outline(LILAC), 16) + line(handle, LILAC, 12),
        form(funnel, lighten(LILAC, 0.3), paint=rounded),
        form(oval(0, -238, 46, 12), LILAC),
        ellipse(0, -238, 37, 7, darken(LILAC, 0.35)),
        form(box(-54, -18, 108, 18, 8), LILAC),
        glossy(body, ROSE, depth=7),
        clip(form(water, SKY, 1.5), body),
        (shapes.bubble(*spot) for spot in ((-30, -28, 7), (4, -24, 5), (32, -31, 6))),
        line(body, outline(ROSE)),
        form(box(-30, -152, 60, 15, 7), GOLD, 1.8, rounded),
        mirror(cheek),
        line("M-10,-78 Q0,-66 10,-78", ink, 3.4),
    )


def steam():
    """Three curls, rising from the origin."""
    curl = [(0, 0), (-5, -9), (4, -19), (0, -29)]
    one = line(curl, darken(SKY, 0.2), 9) + line(curl, WHITE, 6)
    return place(one, -22, 2, 0.85, -14) + one + place(one, 22, 2, 0.85, 14)


def droplets(heading, radius):
    """A little fan of drops that fly from the origin towards `heading`."""
    spots = ((-24, 4.4), (0, 3), (24, 4.4), (-9, 6.6), (11, 6.9))
    return group(
        shapes.drop(*polar(reach * radius, heading + off), radius, SKY, heading + off + 180)
        for off, reach in spots
    )


def nose_strip():
    """Around the origin."""
    shape = _whole([(0, -24), (18, -19), (40, -5), (58, 3), (57, 20), (36, 23), (14, 19), (0, 21)])
    stitches = place(line(shape, TEAL, 1.6, stroke_dasharray="4 5"), 0, 1, (0.86, 0.72))
    return group(
        path(shape, linear(WHITE, lighten(MINT, 0.4)), darken(TEAL, 0.15), 2),
        stitches,
        shapes.heart(0, 0, 9, ROSE),
    )


def strip_box():
    """A carton, with a nose on its front for the strip to lie on."""
    nose = "M-9,-66 C-10,-52 -22,-46 -22,-36 C-22,-27 -10,-28 0,-25 C10,-28 22,-27 22,-36 "
    nose += "C22,-46 10,-52 9,-66"
    spare = place(nose_strip(), 0, -98, 0.8)
    return group(
        form("M-84,-86 L-70,-104 H84 L98,-100 V-16 L84,0 Z", darken(TEAL, 0.12)),
        turn(place(spare, -22), -8) + turn(place(spare, 26), 7),
        glossy(box(-86, -90, 172, 90, 9), TEAL),
        ellipse(-2, -45, 72, 36, "#ffdfc8", WHITE, 4),
        path(nose, "#ffcdb4", "#cf8468", 2.4),
    )


# The finish


def spray():
    """Its nozzle points right, 180 above the foot."""
    body = _whole([(0, -138), (22, -134), (38, -108), (42, -50), (39, -10), (28, 0), (0, 0)])
    water = "M-50,-98 Q-25,-108 0,-98 T50,-98 V0 H-50 Z"
    return group(
        form(box(6, -186, 15, 12, 3), WHITE, 1.6),
        form(box(-16, -194, 28, 32, 8), PINK, paint=rounded),
        form(box(-21, -166, 42, 34, 6), GOLD, paint=rounded),
        line("M-20,-156 H20 M-20,-146 H20", darken(GOLD, 0.25), 1.2),
        path(body, rounded(lighten(SKY, 0.5))),
        clip(path(water, rounded(lighten(BLUE, 0.2))), body),
        line(body, outline(BLUE)),
        taper([(-22, -120), (-32, -80), (-30, -18)], 7, WHITE, opacity=0.8),
        circle(2, -54, 26, WHITE, darken(SKY, 0.2), 1.4),
        shapes.drop(2, -55, 18, BLUE),
    )


def glow_bottle():
    return shapes.bottle(0, 0, 88, 160, "#ffab5e", PINK, "pump", shapes.star)


def sponge():
    """A bath sponge with a little foam, around the origin."""
    top = [(0, -28), (30, -35), (54, -24), (57, 4), (40, 20), (0, 15)]
    pores = [polar(7 * i**0.5, i * 137.5) for i in range(1, 12)]
    foam = ((-46, -30, 13), (-27, -39, 10), (-57, -12, 8), (50, 28, 9))
    return group(
        place(form(_whole(top), PINK), 0, 21),
        place(form(_whole(top), CREAM, 1.4), 0, 9),
        glossy(_whole(top), LEMON),
        (ellipse(x * 1.9, y * 0.75 - 7, 3.6, 2.6, darken(LEMON, 0.24)) for x, y in pores),
        (circle(*spot, WHITE, SKY, 1.4) + shapes.bubble(*spot) for spot in foam),
    )


def powder_puff():
    """Around the origin."""
    rim = [polar(1, angle) for angle in range(0, 360, 40)]
    return group(
        _fluff([(x * 52, y * 42) for x, y in rim], 11, "#fff0f7"),
        glossy(oval(0, -3, 42, 33), ROSE),
        shadow(shapes.bow(0, -6, 33, PURPLE), 0, 2, 1.5),
    )


def pearl_pot():
    def pearls(x, y, radius):
        return group(shapes.pearl(x + i * 20, y - i * i * 1.5, radius / 2) for i in range(-2, 3))

    return pot(150, 70, LILAC, "#ffe9f4", pearls)
