"""The splash, the main menu, the activity chooser and what every scene shares."""

from art.scenes.frame import activities, chooser, common, hostess, menu, splash, texts, title


def assets():
    for module in (common, title, splash, menu, hostess, chooser, activities, texts):
        yield from module.assets()
