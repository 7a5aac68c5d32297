"""The kinds of file that a module's `assets()` can yield.

Each has a file `name`, a `fingerprint` that changes whenever the file would, and `make(path)`.
Sizes are design units. A picture's name gets ".png" added when it lacks it.
"""

import json
import math
import plistlib
from dataclasses import dataclass, replace
from pathlib import Path
from typing import Callable

from art.kit import render, svg

CENTRE = (0.5, 0.5)


@dataclass(frozen=True)
class Recipe:
    """A file made by any function, which is given the path to write.

    Without a function, the file in assets/ is kept as it is: for when what makes it cannot be had.
    """

    name: str
    fingerprint: str
    make: Callable[[Path], None] | None


def text_file(name, text):
    return Recipe(name, text, lambda path: path.write_text(text, encoding="utf-8"))


def json_file(name, value):
    return text_file(name, json.dumps(value, indent=1) + "\n")


def plist_file(name, value):
    return text_file(name, plistlib.dumps(value, sort_keys=False).decode())


@dataclass(frozen=True)
class Layer:
    """A picture cut out of a drawing around the point `at`, where the game puts its `anchor`.

    `anchor` is the game's: (0, 0) is the lower left corner. `scale` (a number or an x, y pair) is
    the scale that the game shows the picture at; the cut undoes it, so that the screen shows what
    was drawn. Without a `size` the picture is the smallest that holds the drawing.
    """

    name: str
    drawing: str
    at: tuple
    size: tuple | None = None
    anchor: tuple = CENTRE
    scale: float | tuple = 1
    quantise: bool = True
    same_size_as: tuple = ()

    def __post_init__(self):
        object.__setattr__(self, "name", self.name.removesuffix(".png") + ".png")
        if not isinstance(self.scale, tuple):
            object.__setattr__(self, "scale", (self.scale, self.scale))

    @property
    def fingerprint(self):
        return repr(self)

    def measure(self):
        """The picture's width and height."""
        if self.size:
            return self.size
        sizes = [layer.size or layer._tight_size() for layer in self.same_size_as or (self,)]
        return tuple(map(max, zip(*sizes)))

    def image(self):
        size = self.measure()
        width, height = size[0] * self.scale[0], size[1] * self.scale[1]
        left = self.at[0] - width * self.anchor[0]
        top = self.at[1] - height * (1 - self.anchor[1])
        pixels = tuple(round(side * render.PIXELS_PER_UNIT) for side in size)
        return render.render(self.drawing, (left, top, width, height), pixels)

    def make(self, path):
        path.write_bytes(render.encode(self.image(), self.quantise))

    def _tight_size(self):
        left, top, right, bottom = render.bounds(self.drawing)
        x, y = self.at
        width = _span(x - left, right - x, self.anchor[0]) / self.scale[0]
        height = _span(bottom - y, y - top, self.anchor[1]) / self.scale[1]
        return (math.ceil(width) + 2, math.ceil(height) + 2)


def _span(before, after, anchor):
    """The length that reaches `before` and `after` a point lying `anchor` of the way along it."""
    return max(before / anchor if anchor > 0 else 0, after / (1 - anchor) if anchor < 1 else 0)


def same_size(*layers):
    """The layers, each grown to the size that holds any of them."""
    return [replace(layer, same_size_as=layers) for layer in layers]


def picture(name, drawing, size=None, **options):
    """A picture drawn around the origin."""
    return Layer(name, drawing, (0, 0), size, **options)


def backdrop(name, drawing, **options):
    """A picture of the whole screen, drawn in screen coordinates."""
    size = (svg.WIDTH, svg.HEIGHT)
    return Layer(name, drawing, (size[0] / 2, size[1] / 2), size, **options)


def thumbnail(name, drawing, size, margin=2, behind="", in_front=""):
    """A drawing from anywhere, centred and scaled to fill `size` but for `margin`.

    `behind` and `in_front` are drawn around the origin and are not scaled: a plate, a frame.
    """
    frame = picture(name, behind + drawing + in_front, size)

    def make(path):
        fitted = fit(drawing, size[0] - 2 * margin, size[1] - 2 * margin)
        replace(frame, drawing=behind + fitted + in_front).make(path)

    return Recipe(frame.name, f"{frame.fingerprint} {margin} {len(behind)} {len(in_front)}", make)


def fit(drawing, width, height):
    """The drawing centred on the origin and scaled to fit `width` by `height`."""
    left, top, right, bottom = render.bounds(drawing)
    scale = min(width / (right - left), height / (bottom - top))
    return svg.place(svg.place(drawing, -(left + right) / 2, -(top + bottom) / 2), scale=scale)
