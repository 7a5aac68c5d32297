"""Turns drawings into pixels."""

import functools
import io
import os
import subprocess

from PIL import Image

from art.kit import svg

PIXELS_PER_UNIT = 2
SCREEN = (0, 0, svg.WIDTH, svg.HEIGHT)

_BLEED = 48  # Filters see nothing beyond the canvas, so it is this many pixels larger all round.
_SEARCH_BOX = (-700, -800, 2400, 2400)
_SEARCH_STEP = 4
_FAINT_ALPHA = 2
_QUALITY_TOO_LOW = 99  # pngquant's exit status.
_SINGLE_THREADED = {**os.environ, "OMP_NUM_THREADS": "1"}  # Threads would vary the palette.


def render(drawing, box, pixels):
    """The part `box` (left, top, width, height) of a drawing as an RGBA image of size `pixels`."""
    left, top, width, height = box
    dx, dy = _BLEED * width / pixels[0], _BLEED * height / pixels[1]
    wider = (left - dx, top - dy, width + 2 * dx, height + 2 * dy)
    source = svg.document(drawing, wider, [side + 2 * _BLEED for side in pixels]).encode()
    result = subprocess.run(["rsvg-convert"], input=source, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError("rsvg-convert: " + result.stderr.decode().strip())
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    return image.crop((_BLEED, _BLEED, _BLEED + pixels[0], _BLEED + pixels[1]))


def _painted_edges(drawing, box, step, faint_alpha):
    left, top, width, height = box
    alpha = render(drawing, box, (width // step, height // step)).getchannel("A")
    found = alpha.point(lambda value: 255 * (value > faint_alpha)).getbbox()
    if not found:
        raise ValueError("the drawing is empty: give the picture a size")
    return tuple(origin + edge * step for origin, edge in zip((left, top) * 2, found))


@functools.cache
def bounds(drawing):
    """The left, top, right and bottom edge of what a drawing paints, in whole units."""
    left, top, right, bottom = _painted_edges(drawing, _SEARCH_BOX, _SEARCH_STEP, 0)
    rough = (left - 8, top - 8, right - left + 16, bottom - top + 16)
    return _painted_edges(drawing, rough, 1, _FAINT_ALPHA)


def encode(image, quantise=True):
    """PNG bytes, with a palette unless that would spoil the picture."""
    opaque = image.getchannel("A").getextrema()[0] == 255
    buffer = io.BytesIO()
    (image.convert("RGB") if opaque else image).save(buffer, "PNG")
    exact = buffer.getvalue()
    if not quantise:
        return exact
    command = ["pngquant", "--quality=86-100", "--speed=4", "--strip", "-"]
    result = subprocess.run(command, input=exact, capture_output=True, env=_SINGLE_THREADED)
    if result.returncode == _QUALITY_TOO_LOW:
        return exact
    result.check_returncode()
    return min(result.stdout, exact, key=len)


def preview(drawing, file, box=SCREEN, zoom=1, background="#f3e6f5", wide=False):
    """Saves a drawing as a PNG to look at. `wide` stretches it as a 16:10 window does."""
    pixels = (round(box[2] * zoom * (1.2 if wide else 1)), round(box[3] * zoom))
    backdrop = svg.rect(*box, background) if background else ""
    render(backdrop + drawing, box, pixels).save(file)
