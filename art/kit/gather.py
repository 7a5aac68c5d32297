"""For a scene that is a package of several modules."""

import importlib
import pkgutil


def assets_of_package(name):
    """The assets of every module of the package `name` that has any."""
    for found in pkgutil.iter_modules(importlib.import_module(name).__path__):
        module = importlib.import_module(f"{name}.{found.name}")
        if hasattr(module, "assets"):
            yield from module.assets()
