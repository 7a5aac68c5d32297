"""One module or package per scene, each with an `assets()` generator."""
