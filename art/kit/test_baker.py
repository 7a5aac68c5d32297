"""Tests that layers are cut where the game puts them and that only what changed is baked."""

import contextlib
import io
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace
from unittest import mock

from art.kit import baker, shapes
from art.kit.assets import Layer, Recipe, picture, same_size, text_file
from art.kit.svg import inner_shade, rect

BLOCK = rect(500, 280, 40, 60, "#ff0000")


class LayerTest(unittest.TestCase):
    def test_the_game_shows_a_layer_where_it_was_drawn(self):
        cases = (
            dict(at=(400, 300)),
            dict(at=(520, 400), anchor=(0.5, 0)),
            dict(at=(530, 250), anchor=(0.2, 0.9), scale=(0.5, 2)),
            dict(at=(512, 384), size=(300, 300), scale=1.25),
        )
        for case in cases:
            with self.subTest(**case):
                layer = Layer("block", BLOCK, **case)
                image, (x, y), (sx, sy) = layer.image(), layer.at, layer.scale
                left, top, right, bottom = image.getbbox()
                origin = (image.width * layer.anchor[0], image.height * (1 - layer.anchor[1]))
                shown = [x + (edge - origin[0]) / 2 * sx for edge in (left, right)]
                shown += [y + (edge - origin[1]) / 2 * sy for edge in (top, bottom)]
                for actual, drawn in zip(shown, (500, 540, 280, 340)):
                    self.assertAlmostEqual(actual, drawn, delta=1)

    def test_a_size_group_holds_its_widest_and_its_tallest(self):
        pair = same_size(Layer("wide", BLOCK, (400, 310)), Layer("tall", BLOCK, (520, 500)))
        self.assertEqual([layer.measure() for layer in pair], [(282, 442)] * 2)

    def test_a_cut_through_a_shaded_form_leaves_no_shade_on_the_cut(self):
        wall = inner_shade(rect(-200, -200, 400, 400, "#ffffff"), "#000000")
        self.assertEqual(len(picture("wall", wall, (50, 50)).image().getcolors()), 1)


class BakerTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder = root / "assets" / "scene"
        self.enterContext(mock.patch.multiple(baker, ASSETS=root / "assets", CACHE=root / "cache"))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        self.enterContext(contextlib.redirect_stderr(io.StringIO()))

    def bake(self, *assets, only=None, force=False):
        options = SimpleNamespace(only=only, force=force, jobs=2, sheet=None)
        with mock.patch.object(baker, "load_assets", return_value=list(assets)):
            return baker.bake_module("scene", "scene", options)

    def test_a_file_is_made_again_only_when_it_or_its_source_changed(self):
        make = mock.Mock(side_effect=lambda path: path.write_text("tune"))
        for fingerprint, calls in (("first", 1), ("first", 1), ("second", 2)):
            self.bake(Recipe("tune", fingerprint, make))
            self.assertEqual(make.call_count, calls)
        (self.folder / "tune").write_text("damaged")
        self.bake(Recipe("tune", "second", make))
        self.assertEqual((self.folder / "tune").read_text(), "tune")

    def test_a_picture_has_the_same_bytes_each_time(self):
        flower, versions = picture("flower", shapes.flower(0, 0, 80)), set()
        for _ in range(2):
            self.bake(flower, force=True)
            versions.add((self.folder / "flower.png").read_bytes())
        self.assertEqual(len(versions), 1)

    def test_a_failure_is_reported_and_spoils_nothing(self):
        self.bake(text_file("a", "old"))
        broken = Recipe("a", "new", mock.Mock(side_effect=OSError))
        self.assertFalse(self.bake(broken, text_file("b", "new")))
        self.assertEqual([(self.folder / name).read_text() for name in "ab"], ["old", "new"])

    def test_a_file_that_cannot_be_made_is_kept_as_it_is_even_when_forced(self):
        self.bake(text_file("a", "old"))
        for force in (False, True):
            self.assertTrue(self.bake(Recipe("a", "new", None), force=force))
            self.assertEqual((self.folder / "a").read_text(), "old")

    def test_only_a_whole_bake_removes_leftovers(self):
        self.bake(text_file("a", ""), text_file("b", ""))
        self.bake(text_file("a", ""), only=["a"])
        self.assertTrue((self.folder / "b").exists())
        self.bake(text_file("a", ""))
        self.assertFalse((self.folder / "b").exists())
