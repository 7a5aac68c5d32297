"""The hairstyle chooser and the three styling scenes."""

from art.scenes.styling import bow, braid, chooser, curls, hints, loose, room, tools


def assets():
    for module in (room, tools, hints, loose, braid, bow, curls, chooser):
        yield from module.assets()
