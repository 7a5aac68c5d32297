"""A small drawing vocabulary.

A drawing is a string of SVG, so drawings join with `+`. An outline is a string of path data, which
`path` paints. Coordinates are design units with y down; angles are degrees, clockwise.
Gradients, clips and filters are named after their content and `document` adds those in use.
"""

import hashlib
import math
import re

WIDTH, HEIGHT = 1024, 768
NARROW = 0.85  # The x scale that makes a form look true in a wide window.

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")


def game(x, y):
    """A point of the game (y up from the bottom of the screen) in drawing coordinates."""
    return (x, HEIGHT - y)


def polar(radius, degrees, centre=(0, 0)):
    """The point `radius` from `centre`, `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return (centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle))


def lerp(start, end, amount):
    """The point `amount` of the way from `start` to `end`."""
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def number(value):
    return f"{round(value, 3) + 0:g}"


def _pair(point):
    return f"{number(point[0])},{number(point[1])}"


def element(tag, content="", **attributes):
    """Any SVG element. Underscores in attribute names become dashes; None is left out."""
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}='
        f'"{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>"


def define(tag, content, **attributes):
    """Registers a definition and returns the `url(#...)` that refers to it."""
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def document(drawing, box, pixels):
    """A whole SVG file showing `box` (left, top, width, height) on `pixels` (width, height)."""
    used, pending = set(), [drawing]
    while pending:
        found = set(_REFERENCE.findall(pending.pop())) - used
        used |= found
        pending.extend(_definitions[name] for name in found)
    return element(
        "svg",
        element("defs", "".join(_definitions[name] for name in sorted(used))) + drawing,
        xmlns="http://www.w3.org/2000/svg",
        width=pixels[0],
        height=pixels[1],
        viewBox=" ".join(map(number, box)),
        preserveAspectRatio="none",
        stroke_linecap="round",
        stroke_linejoin="round",
        color_interpolation_filters="sRGB",
    )


# Outlines


def polygon(points, closed=True):
    return "M" + " L".join(map(_pair, points)) + (" Z " if closed else " ")


def oval(x, y, rx, ry=None):
    """The outline of an ellipse, or of a circle when `ry` is left out."""
    arc = f"A{_pair((rx, rx if ry is None else ry))} 0 1 1"
    return f"M{_pair((x - rx, y))} {arc} {_pair((x + rx, y))} {arc} {_pair((x - rx, y))} Z "


def box(left, top, width, height, radius=0):
    """The outline of a rectangle with round corners."""
    r = min(radius, width / 2, height / 2)
    right, bottom, arc = left + width, top + height, f"A{_pair((r, r))} 0 0 1"
    return (
        f"M{_pair((left + r, top))} H{number(right - r)} {arc} {_pair((right, top + r))} "
        f"V{number(bottom - r)} {arc} {_pair((right - r, bottom))} "
        f"H{number(left + r)} {arc} {_pair((left, bottom - r))} "
        f"V{number(top + r)} {arc} {_pair((left + r, top))} Z "
    )


def _segments(points, closed):
    """The cubic segments of a Catmull-Rom curve. A point given twice is a corner."""
    count = len(points)

    def at(index):
        return points[index % count if closed else min(max(index, 0), count - 1)]

    def handle(point, behind, ahead):
        if tuple(behind) == tuple(point):
            return point
        reach = math.dist(point, ahead) / 3 / (math.dist(behind, ahead) or 1) * 1.08
        return tuple(p + (a - b) * reach for p, a, b in zip(point, ahead, behind))

    for i in range(count if closed else count - 1):
        start, end = at(i), at(i + 1)
        if tuple(start) != tuple(end):
            yield start, handle(start, at(i - 1), end), handle(end, at(i + 2), start), end


def smooth(points, closed=False):
    """The outline of a smooth curve through `points`. Give a point twice to make it a corner."""
    curves = (" C" + " ".join(map(_pair, segment[1:])) for segment in _segments(points, closed))
    return "M" + _pair(points[0]) + "".join(curves) + (" Z " if closed else " ")


def along(points, count):
    """`count` evenly spaced points on the smooth curve through `points`, ends included."""
    fine = [tuple(points[0])]
    for segment in _segments(points, closed=False):
        for step in range(1, 25):
            level = segment
            while len(level) > 1:
                level = [lerp(a, b, step / 24) for a, b in zip(level, level[1:])]
            fine.append(level[0])
    distances = [0]
    for a, b in zip(fine, fine[1:]):
        distances.append(distances[-1] + math.dist(a, b))
    result, i = [], 0
    for n in range(count):
        wanted = distances[-1] * n / max(count - 1, 1)
        while i < len(fine) - 2 and distances[i + 1] < wanted:
            i += 1
        amount = (wanted - distances[i]) / (distances[i + 1] - distances[i] or 1)
        result.append(lerp(fine[i], fine[i + 1], amount))
    return result


def symmetric(points, x=0):
    """`points` and then their mirror image about `x`, backwards: half an outline made whole."""
    other_half = [(2 * x - px, py) for px, py in reversed(points)]
    while other_half and other_half[0] == tuple(points[-1]):
        other_half.pop(0)
    while other_half and other_half[-1] == tuple(points[0]):
        other_half.pop()
    return list(points) + other_half


# Painting


def path(outline, fill="none", stroke=None, width=2, **attributes):
    stroke_width = width if stroke else None
    return element(
        "path", d=outline, fill=fill, stroke=stroke, stroke_width=stroke_width, **attributes
    )


def line(outline, stroke, width=2, **attributes):
    """An unfilled stroke along an outline, or smoothly through a list of points."""
    data = outline if isinstance(outline, str) else smooth(outline)
    return path(data, "none", stroke, width, **attributes)


def circle(x, y, radius, fill="none", stroke=None, width=2, **attributes):
    return path(oval(x, y, radius), fill, stroke, width, **attributes)


def ellipse(x, y, rx, ry, fill="none", stroke=None, width=2, **attributes):
    return path(oval(x, y, rx, ry), fill, stroke, width, **attributes)


def rect(left, top, w, h, fill="none", stroke=None, width=2, radius=0, **attributes):
    return path(box(left, top, w, h, radius), fill, stroke, width, **attributes)


def _stops(stops):
    """A stop is `colour`, `(colour, opacity)`, `(offset, colour)` or all three."""
    written = ""
    for index, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else tuple(stop)
        if isinstance(stop[0], str):
            stop = (index / max(len(stops) - 1, 1), *stop)
        opacity = stop[2] if len(stop) > 2 else None
        written += element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=opacity)
    return written


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, by default top to bottom of the form's own box; `absolute` takes design units."""
    units = "userSpaceOnUse" if absolute else None
    ends = dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1])
    return define("linearGradient", _stops(stops), gradientUnits=units, **ends)


def across(*stops):
    """A gradient from the left to the right of the form's box."""
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    units = "userSpaceOnUse" if absolute else None
    return define(
        "radialGradient", _stops(stops), gradientUnits=units, cx=centre[0], cy=centre[1], r=radius
    )


def pattern(tile, width, height):
    """A paint that repeats the drawing `tile`, which lies between (0, 0) and (width, height)."""
    return define("pattern", tile, width=width, height=height, patternUnits="userSpaceOnUse")


# Arranging


def group(*drawings, **attributes):
    """Joins drawings, or lists or generators of them, optionally under shared attributes."""
    content = "".join(part if isinstance(part, str) else group(*part) for part in drawings)
    return element("g", content, **attributes) if attributes else content


def place(drawing, x=0, y=0, scale=1, rotate=0):
    """Scales (by a number or an x, y pair) and rotates about the origin, then moves to x, y."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = f"translate({_pair((x, y))}) rotate({number(rotate)}) scale({sx:.5g},{sy:.5g})"
    return group(drawing, transform=steps)


def turn(drawing, degrees, about=(0, 0)):
    return group(drawing, transform=f"rotate({number(degrees)},{_pair(about)})")


def zoom(drawing, scale, about=(0, 0)):
    return place(place(drawing, -about[0], -about[1]), *about, scale)


def narrow(drawing, x=0):
    """Narrows a drawing about `x`, for what the game shows without narrowing it."""
    return zoom(drawing, (NARROW, 1), (x, 0))


def flip(drawing, x=0):
    """The mirror image about the vertical line at `x`."""
    return zoom(drawing, (-1, 1), (x, 0))


def mirror(drawing, x=0):
    """The drawing together with its mirror image."""
    return drawing + flip(drawing, x)


def fade(drawing, opacity):
    return group(drawing, opacity=opacity)


# Effects

_EVERYWHERE = dict(x=-3000, y=-3000, width=6000, height=6000)


def clip(drawing, outline):
    """The part of the drawing inside an outline."""
    return group(drawing, clip_path=define("clipPath", element("path", d=outline)))


def mask(drawing, stencil):
    """The drawing, showing where the drawing `stencil` is white."""
    return group(drawing, mask=define("mask", stencil, maskUnits="userSpaceOnUse", **_EVERYWHERE))


def erase(drawing, hole):
    """The drawing without the area that the drawing `hole` covers."""
    return mask(drawing, element("rect", fill="#fff", **_EVERYWHERE) + silhouette(hole, "#000"))


def _filtered(drawing, steps):
    # A region relative to the drawing's box keeps filters on small forms cheap.
    region = dict(x="-100%", y="-100%", width="300%", height="300%")
    return group(drawing, filter=define("filter", steps, **region))


def _flood(colour, opacity, shape, operator="in"):
    return element("feFlood", flood_color=colour, flood_opacity=opacity) + element(
        "feComposite", in2=shape, operator=operator
    )


def _soft_alpha(radius, dx, dy):
    return element("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius) + element(
        "feOffset", dx=dx, dy=dy, result="soft"
    )


def blur(drawing, radius):
    """Softens a drawing. The blur reaches at most the drawing's own width or height beyond it."""
    return _filtered(drawing, element("feGaussianBlur", stdDeviation=radius))


def silhouette(drawing, colour, opacity=1):
    return _filtered(drawing, _flood(colour, opacity, "SourceAlpha"))


def shadow(drawing, dx=0, dy=3, radius=3, colour="#6a2a70", opacity=0.3):
    """The drawing over its own soft shadow."""
    over = element("feComposite", in_="SourceGraphic", operator="over")
    return _filtered(drawing, _soft_alpha(radius, dx, dy) + _flood(colour, opacity, "soft") + over)


def glow(drawing, radius=6, colour="#ffffff", opacity=0.9):
    return shadow(drawing, 0, 0, radius, colour, opacity)


def inner_shade(drawing, colour, dx=0, dy=-4, radius=4, opacity=0.5):
    """Shades the inside of the drawing's edge; a negative `dy` shades the lower edge."""
    atop = element("feComposite", in2="SourceGraphic", operator="atop")
    return _filtered(
        drawing, _soft_alpha(radius, dx, dy) + _flood(colour, opacity, "soft", "out") + atop
    )
