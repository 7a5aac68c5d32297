"""The colours of her skin, and how bare skin is painted."""

from art.kit.svg import inner_shade, path

SKIN = "#ffdfc8"
SKIN_LIGHT = "#fff1e4"
SKIN_SHADE = "#f3ae93"
SKIN_LINE = "#cf8468"


def bare(outlines, line_width, depth):
    """Skin over several outlines, with one line around them all and shading `depth` deep."""
    lines = "".join(path(outline, SKIN_LINE, SKIN_LINE, 2 * line_width) for outline in outlines)
    flesh = "".join(path(outline, SKIN) for outline in outlines)
    return lines + inner_shade(flesh, SKIN_SHADE, -0.6 * depth, 0, 0.7 * depth, 0.7)
