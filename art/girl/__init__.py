"""The one girl of every scene.

Her head and bust are drawn in head coordinates: the origin lies between her eyes, y runs down, and
a unit is a design unit of the make-up scene. A `Placement(at, scale)` puts any part on the screen;
`CLOSE_UP` and `ON_DOLL` are those of make-up and dress-up. A scene cuts its layers from them:

    Layer("Lips", CLOSE_UP(mouth("happy")), at=game(510, 305))

The parts, back to front:

    bust(colour) or spa_wrap(colour)    neck and shoulders, down to y 560
    eye_whites(), irises(colour)        `iris()` is a single one, to put at (-76, 1) or (76, 1)
    face()                              bald, with ears, nose and two eye holes
    blush(), brows(mood), mouth(mood)
    lashes()                            or in their place half_closed_eyes() or closed_eyes()
    own_hair().over(BUST_SHAPE)         a `Hairdo`; `Dye` draws more hair in the same manner

`portrait()` and `bald_head()` are these put together, and `from_behind()` is the back view.

Landmarks, on the right of the picture: `HAIR_TOP` (0, -238), `SKULL_TOP` (0, -205), brow (82, -80),
`EYE` (76, 0) in an opening 96 by 78, `NOSE` (0, 58), `CHEEK` (98, 72), `MOUTH` (0, 107), `CHIN`
(0, 174), `EAR_LOBE` (166, 66). The face is 322 wide (`FACE_OUTLINE`), 378 with the ears
(`HEAD_SHAPE`). The neck is 76 wide and meets the shoulders at y 205.

`art.girl.doll` is the girl at full length, with its own landmarks, in screen coordinates.
"""

from art.girl.eyes import BROW_SIZE, EYE, EYE_HOLES, brows, eye_whites, iris, irises, lashes
from art.girl.hair import HAIR_COLOUR, HAIR_TOP, Hairdo, own_hair
from art.girl.head import (
    CHEEK,
    CHIN,
    EAR_LOBE,
    FACE_OUTLINE,
    HEAD_SHAPE,
    NOSE,
    SKULL_TOP,
    blush,
    closed_eyes,
    face,
    half_closed_eyes,
)
from art.girl.lips import MOUTH, mouth
from art.girl.locks import Dye
from art.girl.placement import CLOSE_UP, ON_DOLL, Placement
from art.girl.shoulders import BUST_SHAPE, TOP_COLOUR, bust, from_behind, spa_wrap
from art.girl.whole import bald_head, portrait
