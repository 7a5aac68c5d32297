"""The hair salon: the room, the girl's expressions, her strands and their roots, and the tools."""

from art.kit.gather import assets_of_package


def assets():
    return assets_of_package(__name__)
