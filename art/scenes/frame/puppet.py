"""Bakes a cut-out figure: its skeleton, its atlas and the atlas's page (see engine/skeleton.h)."""

import functools
import json
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from art.kit import render
from art.kit.assets import Recipe

PAGE_WIDTH = 1024
PADDING = 2  # Clear units around each region, so that filtering never reaches its neighbour.


@dataclass(frozen=True)
class Bone:
    """`pivot` is the point of the drawing that the bone turns about."""

    name: str
    parent: str | None
    pivot: tuple
    scale: float = 1


@dataclass(frozen=True)
class Slot:
    """`regions` are drawings by name that replace one another; the first shows at rest."""

    name: str
    bone: str
    regions: dict


def part(name, bone, drawing):
    """A slot that always shows one drawing."""
    return Slot(name, bone, {name: drawing})


class Puppet:
    def __init__(self, name, bones, slots, animations):
        self.name, self.bones, self.slots, self.animations = name, bones, slots, animations

    def assets(self):
        fingerprint = Path(__file__).read_text() + repr((self.bones, self.slots, self.animations))
        for suffix, content in (
            ("json", lambda: _json(self._skeleton())),
            ("atlas", lambda: _json({"page": f"{self.name}.png", "regions": self._regions})),
            ("png", lambda: render.encode(self._page(), quantise=False)),
        ):
            yield Recipe(
                f"{self.name}.{suffix}",
                fingerprint,
                lambda file, content=content: file.write_bytes(content()),
            )

    @functools.cached_property
    def _boxes(self):
        """By slot, the left, top, width and height that all its regions are cut with."""
        boxes = {}
        for slot in self.slots:
            left, top, right, bottom = render.bounds("".join(slot.regions.values()))
            size = (right - left + 2 * PADDING, bottom - top + 2 * PADDING)
            boxes[slot.name] = (left - PADDING, top - PADDING, *size)
        return boxes

    @functools.cached_property
    def _regions(self):
        """By region, its pixels on the page: packed in rows, tallest first."""
        regions, x, y, bottom = {}, 0, 0, 0
        for slot in sorted(self.slots, key=lambda slot: -self._boxes[slot.name][3]):
            width, height = (side * render.PIXELS_PER_UNIT for side in self._boxes[slot.name][2:])
            for name in slot.regions:
                if x + width > PAGE_WIDTH:
                    x, y = 0, bottom
                regions[name] = (x, y, width, height)
                x, bottom = x + width, max(bottom, y + height)
        return regions

    def _page(self):
        height = max(y + height for _, y, _, height in self._regions.values())
        page = Image.new("RGBA", (PAGE_WIDTH, height))
        for slot in self.slots:
            for name, drawing in slot.regions.items():
                x, y, *pixels = self._regions[name]
                page.paste(render.render(drawing, self._boxes[slot.name], pixels), (x, y))
        return page

    def _skeleton(self):
        pivots = {bone.name: bone.pivot for bone in self.bones}

        def on_bone(name, x, y):
            return {"x": round(x - pivots[name][0], 2), "y": round(pivots[name][1] - y, 2)}

        bones = [{"name": self.bones[0].name}] + [
            {
                "name": bone.name,
                "parent": bone.parent,
                **on_bone(bone.parent, *bone.pivot),
                "scaleX": bone.scale,
                "scaleY": bone.scale,
            }
            for bone in self.bones[1:]
        ]
        slots = []
        for slot in self.slots:
            left, top, width, height = self._boxes[slot.name]
            centre = on_bone(slot.bone, left + width / 2, top + height / 2)
            region = next(iter(slot.regions))
            slots.append({"name": slot.name, "bone": slot.bone, "region": region, **centre})
        return {"bones": bones, "slots": slots, "animations": self.animations}


def _json(value):
    return (json.dumps(value, indent=1) + "\n").encode()
