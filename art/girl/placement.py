"""Where her head goes on the screen."""

from dataclasses import dataclass

from art.kit.svg import game, place


@dataclass(frozen=True)
class Placement:
    """Puts the point between her eyes `at` a point of the screen. Call it on a part to place it."""

    at: tuple
    scale: float = 1

    def __call__(self, drawing):
        return place(drawing, *self.at, self.scale)

    def point(self, head_point):
        """A point of her head, on the screen."""
        return tuple(origin + value * self.scale for origin, value in zip(self.at, head_point))


CLOSE_UP = Placement(game(513, 419))
ON_DOLL = Placement(game(628, 620), 0.42)
