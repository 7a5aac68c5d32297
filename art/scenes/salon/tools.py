"""The twelve tools as they stand on the counter, and the colour bottle.

Each is drawn around the origin, in true proportion, with a colour of its own. The three that change
the hair's texture show the lock that they make.
"""

from art.kit import shapes, toiletries
from art.kit.assets import picture, thumbnail
from art.kit.palette import (
    BERRY,
    BLUE,
    CORAL,
    GOLD,
    GREEN,
    LEMON,
    LILAC,
    ORANGE,
    PINK,
    PLUM,
    PURPLE,
    RED,
    ROSE,
    SHADOW,
    SKY,
    TEAL,
    WHITE,
    darken,
    lighten,
    outline,
)
from art.kit.shapes import form, glossy, highlight, metal, rounded, taper
from art.kit.svg import (
    across,
    box,
    circle,
    clip,
    ellipse,
    flip,
    group,
    line,
    mirror,
    narrow,
    oval,
    path,
    place,
    radial,
    rect,
    shadow,
    turn,
)
from art.scenes.salon import strands
from art.scenes.salon.strands import BLONDE

_STEEL = "#c3cde4"


def foam(puffs):
    """A heap of lather from (x, y, radius) puffs, back to front."""
    paint = radial((0, WHITE), (0.62, WHITE), (1, "#d3ebff"), centre=(0.4, 0.34), radius=0.7)
    edge = group(circle(x, y, radius + 1.2, "#b9dcf8") for x, y, radius in puffs)
    return edge + group(circle(x, y, radius, paint) for x, y, radius in puffs)


def _grip(top, length, width, colour):
    """An upright handle with a gold collar."""
    half = width / 2
    handle = form(box(-half, top, width, length, half * 0.9), colour, 2, rounded)
    handle += taper(
        [(-half * 0.45, top + 16), (-half * 0.45, top + length - 12)], 4, WHITE, opacity=0.7
    )
    return handle + form(box(-half - 2, top - 3, width + 4, 12, 4), GOLD, 1.6, rounded)


def shampoo():
    body = (
        "M-20,-48 C-24,-34 -52,-34 -52,0 C-52,30 -44,50 -46,78 Q-46,98 -24,98 H24 "
        "Q46,98 46,78 C44,50 52,30 52,0 C52,-34 24,-34 20,-48 Z"
    )
    spout = "M-22,-98 H34 Q52,-98 54,-80 L43,-78 Q42,-85 32,-85 H-22 Q-28,-91 -22,-98 Z"
    pump = form(box(-7, -88, 14, 26), lighten(SKY, 0.7), 1.6, rounded) + form(
        spout, lighten(SKY, 0.6)
    )
    pump += form(box(-23, -68, 46, 24, 6), GOLD, 2, rounded)
    label = ellipse(0, 30, 34, 42, lighten(SKY, 0.45), WHITE, 4)
    label += foam([(-15, 44, 12), (15, 44, 12), (0, 34, 15), (0, 50, 12)])
    label += shapes.bubble(-11, 9, 9, BLUE) + shapes.bubble(13, 11, 6.5, BLUE)
    streak = taper([(-30, -24), (-42, -4), (-41, 22)], 6, WHITE, opacity=0.8)
    lather = shapes.bubble(53, -60, 11, BLUE) + shapes.bubble(-44, -62, 9, BLUE)
    lather += foam([(-48, 84, 13), (-34, 92, 11), (46, 82, 12), (32, 92, 11), (54, 94, 9)])
    return glossy(body, PINK, 2.4, 7, rounded) + streak + label + pump + lather


def towels():
    return toiletries.towel_pile(SKY, ROSE)


def hair_oil():
    flask = (
        "M-16,-36 C-16,-8 -58,4 -58,48 C-58,80 -34,96 0,96 C34,96 58,80 58,48 C58,4 16,-8 16,-36 Z"
    )
    oil = path("M-60,16 Q-30,4 0,15 T60,12 V100 H-60 Z", shapes.domed(ORANGE))
    drawing = (
        path(flask, lighten(LEMON, 0.6)) + clip(oil, flask) + line(flask, outline(ORANGE), 2.4)
    )
    drawing += taper([(-24, 6), (-44, 30), (-45, 62)], 7, WHITE, opacity=0.85)
    sprout = shapes.leaf(0, 58, 29, GREEN, -46) + shapes.leaf(0, 56, 32, GREEN, 36)
    drawing += circle(2, 54, 29, WHITE, GOLD, 3) + place(
        line("M0,74 V56", darken(GREEN), 4) + sprout, 2
    )
    drawing += glossy(
        "M-13,-56 C-12,-72 -21,-78 -18,-92 C-14,-108 14,-108 18,-92 C21,-78 12,-72 13,-56 Z", GREEN
    )
    drawing += form(box(-22, -58, 44, 24, 6), GOLD, 2, rounded)
    return drawing + shapes.star(44, -40, 14, LEMON, 15) + shapes.star(-42, -22, 10, LEMON, -12)


def comb():
    return turn(toiletries.comb(), 10)


def dryer():
    cord = line([(-44, 92), (-46, 112), (-24, 118), (-6, 106), (12, 116)], darken(BERRY, 0.1), 5)
    handle = turn(form(box(-46, -10, 38, 110, 17), darken(CORAL, 0.04), 2.2, rounded), 9, (-26, 0))
    handle += turn(form(box(-33, 34, 13, 30, 6), LEMON, 1.5), 9, (-26, 0))
    barrel = "M-34,-84 C-4,-84 24,-68 54,-64 V-12 C24,-8 -4,10 -34,10 A47,47 0 0 1 -34,-84 Z"
    nozzle = form("M56,-60 L84,-69 Q90,-38 84,-7 L56,-16 Z", lighten(LILAC, 0.3), 2.2)
    body = nozzle + glossy(barrel, RED, 2.4, 7) + form(box(48, -67, 12, 58, 5), GOLD, 1.8)
    body += taper([(-52, -70), (-20, -75), (34, -58)], 6, WHITE, opacity=0.75)
    body += circle(-34, -36, 28, lighten(ROSE, 0.6), GOLD, 4) + shapes.flower(-34, -36, 23, ROSE, 7)
    return cord + handle + turn(body, -14, (-30, -36))


def scissors():
    blade = form("M-11,22 C-16,-24 -10,-80 3,-116 C9,-70 12,-20 10,22 Z", _STEEL, 2, rounded)
    blade += line("M3,-100 Q4,-50 3,-12", WHITE, 2, opacity=0.9)
    ring = oval(-8, 78, 23, 28)
    loop = line("M0,20 L-4,50", outline(PINK), 20) + line(ring, outline(PINK), 17)
    loop += line("M0,20 L-4,50", PINK, 16) + line(ring, PINK, 13)
    loop += line("M-30,70 Q-26,54 -14,51", WHITE, 3.5, opacity=0.75)
    half = turn(blade + place(loop, 0, 0), 22)
    return (
        flip(half) + half + form(oval(0, 0, 8), GOLD, 1.6, shapes.domed) + highlight(-2, -3, 3, 2)
    )


def trimmer():
    teeth = group(form(box(x, -104, 6.5, 26, 3), _STEEL, 1.3, rounded) for x in range(-39, 34, 9))
    head = form("M-43,-86 H43 L37,-58 H-37 Z", _STEEL, 2, metal)
    shape = (
        "M-34,-66 H34 Q44,-66 43,-48 C42,-10 30,10 33,62 Q34,102 0,102 Q-34,102 -33,62 "
        "C-30,10 -42,-10 -43,-48 Q-44,-66 -34,-66 Z"
    )
    inlay = "M-24,-50 H24 C24,-10 16,10 17,40 Q0,56 -17,40 C-16,10 -24,-10 -24,-50 Z"
    body = glossy(shape, TEAL, 2.4, 6, rounded) + form(inlay, lighten(TEAL, 0.8), 1.4)
    body += form(box(-9, -2, 18, 38, 9), darken(TEAL, 0.1), 1.2) + form(
        oval(0, 8, 10), ORANGE, 1.5, shapes.domed
    )
    ribs = group(line(f"M-14,{y} Q0,{y + 6} 14,{y}", darken(TEAL, 0.25), 2.6) for y in (64, 74, 84))
    buzz = line("M50,-100 l8,8 l-6,6 l8,8", ORANGE, 3.5)
    return teeth + head + body + ribs + shapes.star(0, -30, 13, LEMON) + mirror(buzz)


def razor():
    shape = (
        "M-26,-56 H26 C22,-36 9,-34 10,-10 C11,20 19,44 17,74 Q15,96 0,96 Q-15,96 -17,74 "
        "C-19,44 -11,20 -10,-10 C-9,-34 -22,-36 -26,-56 Z"
    )
    handle = glossy(shape, ORANGE, 2.2, 4, rounded)
    handle += group(
        line(f"M-7,{y} Q0,{y + 4} 7,{y}", WHITE, 3, opacity=0.85) for y in range(30, 80, 11)
    )
    head = glossy(box(-54, -96, 108, 46, 13), ORANGE, 2.2, 4) + rect(
        -44, -87, 88, 28, PLUM, radius=4
    )
    head += group(
        form(box(-43, y, 86, 7, 1.5), lighten(_STEEL, 0.4), 0.8) for y in (-86, -76.5, -67)
    )
    return turn(handle + head + shapes.flower(0, -36, 11, WHITE), -8)


def _sample(kind, x, y, scale):
    """A blonde lock hanging from a bow."""
    return place(kind(BLONDE), x, y, scale) + shapes.bow(x, y + 2, 17, PINK, tails=False)


def straightener():
    arm = glossy(
        "M0,96 V-92 Q0,-108 12,-108 Q27,-108 27,-84 C27,-20 22,40 18,96 Z", BLUE, 2.2, 4, rounded
    )
    arm = form(box(-7, -98, 12, 84, 3), lighten(_STEEL, 0.3), 1.6, metal) + arm
    arm += group(shapes.pearl(12, y, 3.6) for y in (10, 26, 42))
    tongs = mirror(turn(arm, 9.5, (0, 96))) + form(oval(0, 94, 20), BLUE, 2.2, shapes.domed)
    return _sample(strands.straight, 0, -122, (0.75, 0.68)) + tongs + shapes.heart(0, 95, 10, WHITE)


def curler():
    barrel = form(box(-16, -98, 32, 124, 4), _STEEL, 2, rounded)
    barrel += form(box(-17, -116, 34, 24, 12), PURPLE, 2, rounded)
    turns = (
        form(
            f"M-21,{y} Q0,{y + 2} 21,{y + 14} q5,9 0,18 Q0,{y + 22} -21,{y + 19} q-5,-10 0,-19 Z",
            BLONDE.body,
            1.8,
            rounded,
        )
        + taper([(-15, y + 8), (0, y + 12), (16, y + 21)], 1.6, BLONDE.line)
        for y in (-88, -58, -28)
    )
    lever = form("M-12,22 L-36,46 Q-40,56 -30,56 L-12,42 Z", darken(PURPLE, 0.1))
    wand = barrel + group(turns) + lever + _grip(18, 96, 38, PURPLE) + shapes.heart(0, 58, 11, ROSE)
    return place(wand, -28) + _sample(strands.curl, 38, -104, (1.05, 0.8))


def soft_curler():
    """A fat roller on a handle."""
    rows = range(-88, 4, 15)
    bristles = group(line(f"M28,{y} H38", PINK, 3) + shapes.pearl(39, y, 3.6) for y in rows)
    roller = mirror(bristles) + form(box(-30, -102, 60, 118, 8), ROSE, 2.2, rounded)
    roller += group(shapes.pearl(x, y, 3.8) for x in (-18, 0, 18) for y in rows)
    caps = group(form(box(-33, y, 66, 16, 8), GREEN, 2, rounded) for y in (-114, 10))
    iron = _grip(28, 84, 34, GREEN) + roller + caps + shapes.flower(0, 68, 12, WHITE)
    return place(iron, -32) + _sample(strands.soft_curl, 46, -104, (1.05, 0.76))


# The sizes are hit boxes: they leave the page arrows free.
_TOOLS = {
    "HV_Panel_ShampooBottle": (shampoo, (110, 204)),
    "HV_Panel_Towel": (towels, (180, 146)),
    "HV_Panel_Shower": (toiletries.dripping_shower, (136, 216)),
    "HV_Panel_Hairoil": (hair_oil, (104, 204)),
    "HV_Panel_Comb": (comb, (96, 200)),
    "HV_Panel_Dryer": (dryer, (150, 214)),
    "HV_Panel_Scissor": (scissors, (112, 186)),
    "HV_Panel_Trimmer": (trimmer, (106, 204)),
    "HV_ToolRazor": (razor, (96, 184)),
    "HV_Panel_Straightner": (straightener, (96, 210)),
    "HV_Panel_Curlytool": (curler, (108, 204)),
    "HV_Panel_SoftCurly": (soft_curler, (112, 200)),
}

_BOTTLE = (
    "M-22,-42 C-24,-24 -60,-22 -60,26 V76 Q-60,100 -34,100 H34 Q60,100 60,76 V26 "
    "C60,-22 24,-24 22,-42 Z"
)


def _bottle_body():
    """White, for the game to tint."""
    shade = across((0, "#e4e4e4"), (0.25, WHITE), (0.65, "#f2f2f2"), (1, "#bdbdbd"))
    return path(_BOTTLE, shade, "#8c8c8c", 3)


def _bottle_trim():
    """All that keeps its own colour: the sprayer, the label and the light on the glass."""
    trigger = form("M18,-84 C34,-76 36,-58 46,-48 Q36,-42 28,-54 L14,-72 Z", GOLD, 2.4)
    head = "M-28,-100 Q-26,-114 -8,-114 H44 V-86 H22 L16,-62 H-16 C-16,-78 -40,-80 -28,-100 Z"
    sprayer = trigger + form(box(40, -110, 18, 20, 5), GOLD, 2.4) + glossy(head, "#f6eeff", 2.6, 4)
    sprayer += form(box(-26, -64, 52, 24, 7), GOLD, 2.4, rounded)
    label = place(line(shapes.HEART, WHITE, 11), 3, 42, 0.52) + shapes.sparkle(28, 15, 13)
    light = taper([(-26, -14), (-46, 14), (-47, 70)], 10, WHITE, opacity=0.7)
    return sprayer + label + light + taper([(-20, 90), (20, 91), (48, 80)], 4, WHITE, opacity=0.4)


def assets():
    for name, (tool, size) in _TOOLS.items():
        yield thumbnail(name, narrow(shadow(tool(), 1, 3, 2)), size, margin=1)
    for name, part in (("Part2", _bottle_body()), ("Part1", _bottle_trim())):
        yield picture(f"HV_Color_Bottle_{name}", narrow(part), (108, 236))
    yield picture("HV_Panel_Tool_Shadow", shapes.haze(0, 0, 58, 14, SHADOW, 0.6), (116, 28))
