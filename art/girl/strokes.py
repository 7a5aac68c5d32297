"""The brush that her features are drawn with."""

from art.kit.shapes import ribbon
from art.kit.svg import path


def brush(spine, width, colour, **attributes):
    """A stroke through `spine` that is pointed at both ends, or passes through several widths."""
    widths = width if isinstance(width, tuple) else (0, 0.75 * width, width, 0.75 * width, 0)
    return path(ribbon(spine, widths), colour, **attributes)
