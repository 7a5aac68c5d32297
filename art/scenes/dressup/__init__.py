"""The pictures of the dress-up scene."""

from art.kit.gather import assets_of_package


def assets():
    return assets_of_package(__name__)
