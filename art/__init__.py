"""The sources of every picture and sound. `art/bake` turns them into `assets/`."""
