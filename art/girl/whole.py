"""The girl put together."""

from art.girl.eyes import brows, eye_whites, irises, lashes
from art.girl.hair import own_hair
from art.girl.head import closed_eyes, face
from art.girl.lips import mouth
from art.girl.shoulders import BUST_SHAPE, bust

_MOUTHS = {"normal": "normal", "happy": "happy", "sad": "cross", "angry": "cross"}


def bald_head(mood="normal", eyes_open=True):
    """Her face with all its own features and no hair."""
    eyes = lashes() if eyes_open else closed_eyes()
    return eye_whites() + irises() + face() + eyes + brows(mood) + mouth(_MOUTHS[mood])


def portrait(mood="normal", eyes_open=True, hairdo=None, clothes=None):
    """Head and shoulders, complete."""
    hair = (hairdo or own_hair()).over(BUST_SHAPE)
    return (clothes or bust()) + bald_head(mood, eyes_open) + hair
