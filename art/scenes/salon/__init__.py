"""The hair salon: the room, the girl's expressions, her strands and their roots, and the tools."""

from art.scenes.salon import face, props, room, roots, strands, tools


def assets():
    for module in (room, face, strands, roots, tools, props):
        yield from module.assets()
