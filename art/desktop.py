"""The icon in the sizes that desktops ask for, baked into host/desktop/icons/ and installed from
there. The game's own window icon is the frame's."""

from art.kit.assets import picture
from art.kit.svg import place
from art.scenes.frame.common import icon

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
LARGEST_CLOSE_UP = 32
ICON_PIXELS = 256  # The frame's icon is drawn for this many pixels.


def assets():
    for pixels in SIZES:
        drawing = place(icon(close_up=pixels <= LARGEST_CLOSE_UP), scale=pixels / ICON_PIXELS)
        yield picture(f"{pixels}x{pixels}", drawing, (pixels / 2, pixels / 2))
