"""The spa: its room, the girl with all that goes on and comes off her face, and the tools."""

from art.scenes.spa import guest, panel, room, skin


def assets():
    for module in (room, guest, skin, panel):
        yield from module.assets()
