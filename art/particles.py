"""The particle systems and their pictures.

A definition is a property list that the engine reads. Lengths are design units with y up, times
are seconds, `angle` runs counter-clockwise from the right and spins run clockwise. A picture is a
strip of square frames, of which each particle picks one. The rooms are pale, so particles are
coloured and outlined instead of being added as light.
"""

from dataclasses import dataclass

from art.kit import palette, shapes, svg
from art.kit.assets import picture, plist_file

ENDLESS = -1.0
BURST = 0.08
CELL = 48
RADIUS = 20

WATER = "#6cc6f7"
PARTY = (palette.PINK, palette.GOLD, palette.TEAL, palette.PURPLE, palette.ORANGE, palette.BLUE)


@dataclass(frozen=True)
class Strip:
    """Frames, each drawn around the origin within RADIUS."""

    name: str
    frames: tuple

    def picture(self):
        middle = (len(self.frames) - 1) / 2
        cells = (svg.place(frame, (n - middle) * CELL) for n, frame in enumerate(self.frames))
        size = (CELL * len(self.frames), CELL)
        return picture(self.name, svg.group(cells), size, quantise=False)


def twinkle(colour):
    """A four-pointed glint with a white heart."""
    rays = shapes.star_outline(RADIUS + 1, points=4, waist=0.34, softness=0.08)
    paint = svg.radial((0.05, palette.WHITE), (0.4, palette.lighten(colour)), (0.7, colour))
    halo = shapes.haze(0, 0, RADIUS, RADIUS, palette.lighten(colour, 0.5), 0.8)
    return halo + svg.path(rays, paint, palette.darken(colour, 0.18), 1.2)


def streamer(colour):
    curl = [(-17, 9), (-10, -5), (-1, 4), (7, -8), (17, -4)]
    return shapes.form(shapes.ribbon(curl, (5, 7, 7, 5)), colour, width=1.2)


def paper(colour):
    return shapes.form("M-13 -7Q0 -12 14 -7L12 8Q0 3 -14 8Z", colour, width=1.2)


def puff(lobes, shade):
    """A soft cloud of (x, y, radius) lobes, shaded below so that it shows on a pale ground."""
    cloud = svg.group(svg.circle(x, y, radius, palette.WHITE) for x, y, radius in lobes)
    return svg.blur(svg.place(svg.silhouette(cloud, shade), 0.5, 2) + cloud, 1.7)


def gust(outline):
    """A line of moving air that runs upwards."""
    return svg.line(outline, palette.BLUE, 4) + svg.line(outline, palette.WHITE, 2)


def bead(colour):
    ball = shapes.form(svg.oval(0, 0, 12), colour, width=1.5, paint=shapes.domed)
    return shapes.haze(0, 0, 23, 23, colour) + ball + shapes.highlight(-4, -5, 4, 3)


def stars(*colours):
    return tuple(shapes.star(0, 0, RADIUS, colour) for colour in colours)


def hearts(*colours):
    return tuple(shapes.heart(0, 0, RADIUS - 3, colour) for colour in colours)


def twinkles(*colours):
    return tuple(map(twinkle, colours))


BUBBLE = shapes.bubble(0, 0, RADIUS - 4)
CLOUDS = (
    ((-8, 2, 9), (0, -5, 11), (9, 1, 9), (1, 7, 9)),
    ((-7, -4, 10), (7, -3, 10), (-1, 6, 11)),
    ((-9, 0, 8), (1, 0, 13), (10, 5, 7), (-4, -9, 7)),
)
GUSTS = ("M-3 20C-9 8 4 0 4 -10C4 -21 -10 -20 -9 -12C-8 -8 -3 -8 -2 -11", "M0 20C8 8 -8 -6 1 -20")

STARS = Strip(
    "particle_stars",
    stars(*PARTY[:4]) + hearts(palette.PINK) + twinkles(palette.GOLD, palette.ROSE, palette.SKY),
)
GOLD_DUST = Strip(
    "particle_gold", twinkles(palette.GOLD, palette.LEMON, palette.ORANGE) + stars(palette.GOLD)
)
FAIRY_DUST = Strip(
    "particle_fairy",
    twinkles(palette.PINK, palette.LILAC, palette.GOLD, palette.TEAL) + hearts(palette.ROSE),
)
CONFETTI = Strip(
    "particle_confetti",
    (*map(paper, PARTY), *map(streamer, PARTY[:4]), *stars(palette.GOLD, palette.LILAC))
    + hearts(palette.PINK, palette.RED),
)
DROPS = Strip(
    "particle_drops",
    tuple(svg.place(shapes.drop(0, 0, 15, blue), scale=(0.75, 1)) for blue in (WATER, palette.SKY)),
)
STEAM = Strip("particle_steam", tuple(puff(lobes, "#a9c4ea") for lobes in CLOUDS))
MIST = Strip("particle_mist", (bead(WATER), bead(palette.SKY), puff(CLOUDS[1], WATER)))
AIR = Strip("particle_air", (*map(gust, GUSTS), *(svg.flip(gust(line)) for line in GUSTS)))
CLEAN = Strip("particle_clean", (BUBBLE, *twinkles(palette.TEAL, palette.GOLD)))

STRIPS = (STARS, GOLD_DUST, FAIRY_DUST, CONFETTI, DROPS, STEAM, MIST, AIR, CLEAN)


def system(strip, count, duration, **values):
    """A definition that emits `count` particles over `duration`, or keeps that many in the air.

    A value is a number or a (number, variance) pair. Particles keep their picture's colours.
    """
    span = sum(values["life"]) if duration == ENDLESS else duration
    definition = {
        "texture": f"{strip.name}.png",
        "frames": len(strip.frames),
        "additive": False,
        "maxParticles": count,
        "duration": duration,
        "emissionRate": round(count / span, 1),
    }
    untinted = {age + part: 1 for age in ("start", "end") for part in ("Red", "Green", "Blue")}
    for key, value in {**untinted, "startAlpha": 1, "endAlpha": 1, **values}.items():
        if isinstance(value, tuple):
            value, variance = value
            definition[f"{key}Variance"] = float(variance)
        definition[key] = float(value)
    return definition


def burst(strip, count, speed, size, life):
    """Flies out all round, tumbling, and shrinks away."""
    return system(
        strip,
        count,
        BURST,
        life=(life, life / 4),
        speed=(speed, 0.6 * speed),
        angle=(90, 180),
        gravityY=-0.7 * speed,
        startSize=(size, size / 3),
        endSize=size / 6,
        startSpin=(0, 30),
        endSpin=(0, 200),
        endAlpha=0.7,
    )


def glitter(strip, spread, size):
    """Twinkles that hang in the air around a tool and trail behind it."""
    return system(
        strip,
        30,
        ENDLESS,
        life=(0.7, 0.2),
        speed=(55, 35),
        angle=(90, 180),
        gravityY=70,
        sourceX=(0, spread),
        sourceY=(0, spread),
        startSize=(size, size / 3),
        endSize=6,
        startSpin=(0, 20),
        endSpin=(0, 90),
        fadeIn=0.1,
    )


def shower(life):
    """Water from a shower head that points down and to the left."""
    return system(
        DROPS,
        90,
        ENDLESS,
        life=(life, 0.08),
        speed=(430, 70),
        angle=(240, 13),
        gravityY=-650,
        sourceX=(0, 18),
        sourceY=(0, 10),
        startSize=(17, 4),
        endSize=(32, 6),
        startSpin=30,
        endSpin=14,
        endAlpha=0.45,
        fadeIn=0.03,
    )


SYSTEMS = {
    "eventPartical1": burst(STARS, 36, speed=260, size=50, life=0.85),
    "TapPartical": burst(GOLD_DUST, 16, speed=150, size=44, life=0.6),
    "EatingView_OrangeFruit": burst(CLEAN, 14, speed=150, size=44, life=0.65),
    # Placed mid-way along the window's top edge; every piece lives until it has fallen out below.
    "PhaseCompleteParticle": system(
        CONFETTI,
        150,
        1.3,
        life=(2.9, 0.1),
        speed=(190, 80),
        angle=(270, 28),
        gravityY=-140,
        sourceX=(0, 512),
        sourceY=30,
        startSize=(40, 12),
        endSize=(36, 10),
        startSpin=(0, 180),
        endSpin=(0, 720),
    ),
    "magic": glitter(FAIRY_DUST, spread=40, size=42),
    "power": glitter(GOLD_DUST, spread=55, size=46),
    "ShowerI5": shower(life=0.55),
    "shower_view1_particle": shower(life=0.42),
    # The salon turns it like a strand blown away from the dryer, and strands point up.
    "drier": system(
        AIR,
        14,
        ENDLESS,
        life=(0.5, 0.1),
        speed=(430, 80),
        angle=(90, 16),
        sourceX=(0, 22),
        sourceY=30,
        startSize=(44, 8),
        endSize=(92, 14),
        startSpin=(0, 10),
        endSpin=(0, 25),
        endAlpha=0.1,
        fadeIn=0.08,
    ),
    "steamParticle": system(
        STEAM,
        24,
        ENDLESS,
        life=(1.3, 0.3),
        speed=(105, 30),
        angle=(90, 26),
        gravityY=35,
        sourceX=(0, 20),
        startSize=(52, 10),
        endSize=(150, 30),
        startSpin=(0, 25),
        endSpin=(0, 60),
        startAlpha=0.8,
        endAlpha=0,
        fadeIn=0.15,
    ),
    # The spa shows it at half size, turned 60 degrees clockwise.
    "SprayBottle": system(
        MIST,
        60,
        ENDLESS,
        life=(0.45, 0.12),
        speed=(520, 180),
        angle=(80, 20),
        startSize=(18, 6),
        endSize=(62, 30),
        startAlpha=0.95,
        endAlpha=0.05,
    ),
}


def assets():
    for strip in STRIPS:
        yield strip.picture()
    for name, definition in SYSTEMS.items():
        yield plist_file(f"{name}.plist", definition)
