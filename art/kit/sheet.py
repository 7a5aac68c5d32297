"""Contact sheets: all of a scene's pictures on one page, with their names and sizes."""

import math

from PIL import Image, ImageDraw

from art.kit.render import PIXELS_PER_UNIT

CELL = 190
CAPTION = 26
COLUMNS = 10


def write_sheet(pictures, file):
    columns = min(COLUMNS, len(pictures))
    rows = math.ceil(len(pictures) / columns)
    sheet = Image.new("RGB", (columns * CELL, rows * (CELL + CAPTION)), "#b9aecb")
    pen = ImageDraw.Draw(sheet)
    for index, path in enumerate(pictures):
        left, top = index % columns * CELL, index // columns * (CELL + CAPTION)
        image = Image.open(path).convert("RGBA")
        width, height = (side / PIXELS_PER_UNIT for side in image.size)
        image.thumbnail((CELL - 8, CELL - 8), Image.LANCZOS)
        x, y = left + (CELL - image.width) // 2, top + (CELL - image.height) // 2
        pen.rectangle((x, y, x + image.width - 1, y + image.height - 1), "#d8d0e4")
        sheet.paste(image, (x, y), image)
        pen.text((left + 4, top + CELL - 2), f"{path.stem}\n{width:g} x {height:g}", "#2a1830")
    sheet.save(file)
