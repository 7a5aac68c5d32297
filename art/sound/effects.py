"""The sound effects: those played once, and those that loop while a tool is in use."""

from functools import partial

from art.sound.dsp import (
    Random,
    Signal,
    curve,
    flutter,
    in_room,
    mix,
    noise,
    strike,
    swell,
    unit,
    wrap,
)
from art.sound.foley import (
    bristles,
    bubble,
    crackle,
    fizz,
    hiss,
    knock,
    motor,
    rub,
    run,
    smear,
    snip,
)
from art.sound.sampler import Instrument

LOOP_SECONDS = 2.4


def strokes(*sounds: Signal) -> Signal:
    """A loop of evenly paced strokes."""
    pace = LOOP_SECONDS / len(sounds)
    return wrap(mix((n * pace, sound) for n, sound in enumerate(sounds)), LOOP_SECONDS)


# Buttons and panels


def button(rng: Random, note: str, pop: float) -> Signal:
    wood = run(Instrument.MARIMBA, note, 0, ring=0.2) * strike(0.2, 0.07)
    return mix(
        [(0, bubble(pop, 0.018, rise=1.4)), (0, 0.2 * knock(rng, 1400, 0.004)), (0.01, wood)]
    )


def panel(rng: Random, notes: str, sweep: tuple[float, float]) -> Signal:
    return mix([(0, 0.08 * rub(rng, 0.28, *sweep)), (0, run(Instrument.MARIMBA, notes, 0.06, 0.3))])


def tool_entry(rng: Random) -> Signal:
    harp = run(Instrument.HARP, "G4 C5 E5 G5", 0.05, ring=0.35)
    return mix([(0, 0.2 * rub(rng, 0.35, 500, 1400, 2800, grain=0.05)), (0.08, harp)])


def put_down(rng: Random) -> Signal:
    return in_room(mix([(0, knock(rng, 330, 0.025)), (0.07, 0.35 * knock(rng, 410, 0.018))]), 0.2)


# Rewards


def sparkle(rng: Random, instrument: Instrument, notes: str, step: float = 0.055) -> Signal:
    dust = crackle(rng, 0.6, 500, 6000, 10000) * strike(0.6, 0.2, attack=0.05)
    return mix([(0, run(instrument, notes, step)), (0, 0.025 * dust)])


def star_burst(rng: Random) -> Signal:
    twinkle = sparkle(rng, Instrument.CELESTA, "G6 C7 E7", step=0.04)
    return mix([(0, 0.7 * bubble(520, 0.015, rise=1.5)), (0.02, twinkle)])


def celebration(rng: Random) -> Signal:
    """A party popper, a sweep of the harp and a bright "ta-da"."""
    popper = bubble(190, 0.025, rise=1) + 0.5 * noise(rng, 0.125, 500, 4000) * strike(0.125, 0.015)
    return mix(
        [
            (0, 0.8 * popper),
            (0.03, 0.8 * run(Instrument.HARP, "C4 E4 G4 C5 D5 E5 G5 A5 C6 E6", 0.04)),
            (0.45, 0.6 * run(Instrument.CELESTA, "G5 B5 D6", 0.008, ring=0.25)),
            (0.63, run(Instrument.CELESTA, "C5 C6 E6 G6", 0.008, ring=1.3)),
            (0.63, 0.5 * sparkle(rng, Instrument.GLOCKENSPIEL, "C6 G6 E6 C7 G6 C7", step=0.09)),
        ]
    )


def hair_clip(rng: Random) -> Signal:
    chime = sparkle(rng, Instrument.MUSIC_BOX, "E6 A6", step=0.09)
    return mix([(0, 0.5 * knock(rng, 1700, 0.005)), (0.04, knock(rng, 2300, 0.006)), (0.06, chime)])


# Single touches of a tool


def comb_stroke(rng: Random) -> Signal:
    return bristles(rng, 0.42, 1900)


def cotton_swab(rng: Random) -> Signal:
    wipes = [(0, rub(rng, 0.13, 1200, 2200)), (0.12, rub(rng, 0.13, 2200, 1400))]
    return mix([*wipes, (0.22, 3 * bubble(1100, 0.02))])


def cucumber_lifted(rng: Random) -> Signal:
    return mix([(0, 0.25 * smear(rng, 0.12, 900, 2400)), (0.08, bubble(430, 0.03, rise=1.8))])


def cucumber_laid(rng: Random) -> Signal:
    pat = noise(rng, 0.15, 400, 2800) + fizz(rng, 0.15, 120, 900, 2600)
    return mix([(0, bubble(480, 0.03, rise=-0.6)), (0, 0.35 * pat * strike(0.15, 0.03))])


def mask_spread(rng: Random) -> Signal:
    return mix([(0, smear(rng, 0.52, 500, 1300, 800)), (0.46, smear(rng, 0.52, 1100, 800, 500))])


def pimple_pop(rng: Random) -> Signal:
    pop = mix([(0, bubble(360, 0.016, rise=3)), (0, 0.3 * knock(rng, 1200, 0.003))])
    return in_room(mix([(0, pop), (0.07, 0.35 * bubble(1200, 0.015))]), 0.2)


def spritz(rng: Random) -> Signal:
    mist = hiss(rng, 0.28) * strike(0.28, 0.13, attack=0.02)
    return mix([(0, 1.2 * knock(rng, 800, 0.005)), (0.01, mist)])


def tape_pressed(rng: Random) -> Signal:
    pat = noise(rng, 0.1, 200, 1300) * strike(0.1, 0.02)
    tack = crackle(rng, 0.2, 400, 1200, 5000) * swell(0.2)
    return mix([(0, pat), (0.04, 0.12 * tack), (0.07, 0.3 * rub(rng, 0.24, 1000, 2000))])


def tape_peeled(rng: Random) -> Signal:
    rip = crackle(rng, 0.38, 700, 900, 5000) * flutter(rng, 0.38, 60, 0.3) * swell(0.38, crest=0.85)
    pull = rub(rng, 0.38, 900, 1600, 3800) * curve(0.38, 0.3, 1)
    return mix([(0, rip + pull), (0.35, 3 * bubble(700, 0.012, rise=1.5))])


def towel_wipe(rng: Random) -> Signal:
    there, back = rub(rng, 0.36, 600, 1500, 900), rub(rng, 0.36, 1300, 900, 550)
    return mix([(0, there), (0.31, 0.85 * back)])


def tweezer_pluck(rng: Random) -> Signal:
    pinch = knock(rng, 3100, 0.008, modes=(1, 1.6, 2.4))
    return mix([(0, 0.7 * pinch), (0.07, run(Instrument.PIZZICATO, "A5", 0, ring=0.22))])


# Tools in use


def shower(rng: Random, brightness: float) -> Signal:
    rain = noise(rng, LOOP_SECONDS, 900, brightness) * flutter(rng, LOOP_SECONDS, 40, 0.15)
    drops = fizz(rng, LOOP_SECONDS, 420, 1200, 5000)
    return 0.8 * rain + 0.7 * drops + 0.45 * fizz(rng, LOOP_SECONDS, 28, 450, 1200)


def dryer(rng: Random) -> Signal:
    air = noise(rng, LOOP_SECONDS, 250, 1700) + 0.25 * noise(rng, LOOP_SECONDS, 2000, 5000)
    fan = motor(rng, LOOP_SECONDS, 290, 250, 1500)
    return air * flutter(rng, LOOP_SECONDS, 4, 0.04) + 0.4 * fan


def clipper(rng: Random, hertz: int, brightness: float) -> Signal:
    buzz = motor(rng, LOOP_SECONDS, hertz, 220, brightness)
    cuttings = crackle(rng, LOOP_SECONDS, 500, 2500, 6500) * flutter(rng, LOOP_SECONDS, 3, 0.5)
    return buzz * (1 + 0.15 * noise(rng, LOOP_SECONDS, 500, 3000)) + 0.15 * cuttings


def curler(rng: Random) -> Signal:
    """A soft whirr, and a barrel that ticks as it winds up each curl."""
    ticks = strokes(*(knock(rng, 900 + 90 * (n % 8), 0.008) for n in range(24)))
    winding = strokes(*(rub(rng, 0.9, 700, 1300, 2400, grain=0.1) for _ in range(3)))
    return 0.7 * motor(rng, LOOP_SECONDS, 190, 200, 900) + 0.5 * unit(ticks) + 0.6 * winding


def straightener(rng: Random) -> Signal:
    """The plates clap shut and glide down with a faint sizzle."""
    glides = (
        mix([(0, 3 * knock(rng, 650, 0.01)), (0.03, rub(rng, 1.25, 4500, 3000, 1500, grain=0.08))])
        for _ in range(2)
    )
    return strokes(*glides) + 0.2 * crackle(rng, LOOP_SECONDS, 400, 3000, 7000)


def combing(rng: Random) -> Signal:
    return strokes(*(bristles(rng, 0.66, pitch) for pitch in (1800, 2100, 1700, 2000)))


def scissors(rng: Random) -> Signal:
    snips = strokes(*(snip(rng, pitch) for pitch in (2300, 2480, 2260, 2420, 2340, 2520)))
    rustle = noise(rng, LOOP_SECONDS, 1500, 5000) * flutter(rng, LOOP_SECONDS, 12, 0.3)
    return snips + 0.008 * rustle


def lather(rng: Random) -> Signal:
    rubbing = strokes(*(smear(rng, 0.5, *path) for path in ((700, 1700), (1500, 650)) * 3))
    foam = 0.2 * crackle(rng, LOOP_SECONDS, 600, 3000, 8000)
    return rubbing + foam + 0.6 * fizz(rng, LOOP_SECONDS, 11, 350, 1000)


def towelling(rng: Random) -> Signal:
    return strokes(*(rub(rng, 0.46, *path) for path in ((550, 1500, 900), (1300, 900, 500)) * 3))


def steamer(rng: Random) -> Signal:
    vapour = noise(rng, LOOP_SECONDS, 1800, 4500) * flutter(rng, LOOP_SECONDS, 2, 0.2)
    return vapour + 0.7 * fizz(rng, LOOP_SECONDS, 32, 220, 620)


def shimmer(rng: Random, instrument: Instrument, notes: str) -> Signal:
    """A circle of notes over soft polishing."""
    circle = run(instrument, notes, LOOP_SECONDS / len(notes.split()), ring=1)
    polish = strokes(*(rub(rng, 0.7, 1500, 3000, 1800, grain=0.1) for _ in range(4)))
    return unit(wrap(circle, LOOP_SECONDS)) + 0.3 * polish


EFFECTS = {
    "Tap Button": partial(button, note="G5", pop=480),
    "Other button": partial(button, note="C5", pop=340),
    "otherbutton": partial(button, note="E5", pop=400),
    "window pop up open": partial(panel, notes="C5 E5 G5 C6", sweep=(700, 3000)),
    "window pop up close": partial(panel, notes="C6 G5 E5 C5", sweep=(3000, 700)),
    "tool entry": tool_entry,
    "put sound": put_down,
    "Sparkle 1": partial(sparkle, instrument=Instrument.CELESTA, notes="C6 E6 G6 C7 E7"),
    "Sparkle 2": partial(sparkle, instrument=Instrument.GLOCKENSPIEL, notes="G5 A5 C6 G6"),
    "Sparkle 3": partial(sparkle, instrument=Instrument.MUSIC_BOX, notes="A5 E6 C6 G6 A6"),
    "Sparkle 4": partial(sparkle, instrument=Instrument.HARP, notes="C5 G5 A5 C6 D6 G6 C7"),
    "Sparkle 5": partial(sparkle, instrument=Instrument.CELESTA, notes="D7 A6 G6 D6 G6 C7"),
    "particle 1": star_burst,
    "particle 2": celebration,
    "Hair decoration": hair_clip,
    "comb": comb_stroke,
    "Cotton Swab": cotton_swab,
    "Cucumber pick out": cucumber_lifted,
    "Cucumber put": cucumber_laid,
    "Mask Spread": mask_spread,
    "pimple remove": pimple_pop,
    "spray": spritz,
    "tape apply": tape_pressed,
    "tape release": tape_peeled,
    "towel RUB": towel_wipe,
    "tweezer": tweezer_pluck,
}

LOOPS = {
    "HV_blower": dryer,
    "HV_comb": combing,
    "HV_hair design machine sound": curler,
    "HV_hair restoration": partial(
        shimmer, instrument=Instrument.HARP, notes="C5 D5 F5 G5 A5 C6 D6 F6 " * 2
    ),
    "HV_hair straightener": straightener,
    "HV_hair trimmer": partial(clipper, hertz=120, brightness=1900),
    "HV_razer": partial(clipper, hertz=175, brightness=3000),
    "HV_scissor cut": scissors,
    "HV_shampoo rub": lather,
    "HV_shower": partial(shower, brightness=5500),
    "HV_spray": partial(hiss, seconds=LOOP_SECONDS),
    "HV_towel": towelling,
    "Shower": partial(shower, brightness=3800),
    "steam machine": steamer,
    "glow bottle": partial(shimmer, instrument=Instrument.CELESTA, notes="F5 A5 C6 F6 D6 C6 A5 G5"),
    "Shiner bottle": partial(
        shimmer, instrument=Instrument.MUSIC_BOX, notes="C6 G6 F6 A6 D6 C7 " * 2
    ),
}
