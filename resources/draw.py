#!/usr/bin/env python3
"""Draws the plug-in's device pictures and icon: an inline flowmeter, a pipe section between two
flanges with the measuring tube in the middle and the transmitter head above it, its display
showing a flow reading.

    python3 resources/draw.py [FOLDER]

writes device_small.bmp (128 x 147), device_large.bmp (128 x 189) and device.ico (16 x 16), all
with 8 bits per pixel, a palette of 256 entries and no compression, into FOLDER (by default the
folder of this script). Standard library only; the output is the same on every run.
"""
import os
import struct
import sys

# The palette: the colours the drawings use, then a grey ramp to fill the 256 entries.
COLOURS = {
    "white": (255, 255, 255),
    "black": (0, 0, 0),
    "steel": (176, 184, 192),
    "steel_light": (220, 226, 232),
    "steel_dark": (112, 120, 130),
    "housing": (40, 96, 168),
    "housing_light": (96, 150, 214),
    "display": (150, 200, 120),
    "digits": (24, 48, 24),
    "arrow": (200, 40, 32),
}
NAMES = list(COLOURS)
INDEX = {name: i for i, name in enumerate(NAMES)}
PALETTE = [COLOURS[n] for n in NAMES]
while len(PALETTE) < 256:
    level = (len(PALETTE) - len(NAMES)) * 255 // (255 - len(NAMES))
    PALETTE.append((level, level, level))


class Canvas:
    def __init__(self, width, height, background="white"):
        self.width, self.height = width, height
        self.pixels = [[INDEX[background]] * width for _ in range(height)]

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the rectangle from (x0, y0) up to but excluding (x1, y1); y grows downwards."""
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.pixels[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = INDEX[colour]

    def box(self, x0, y0, x1, y1, colour, outline="black"):
        self.fill(x0, y0, x1, y1, outline)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, colour)

    def shaded(self, x0, y0, x1, y1, light, body, dark):
        """A horizontal cylinder: a light band on top, a dark one below, with an outline."""
        self.box(x0, y0, x1, y1, body)
        band = max(1, (y1 - y0) // 5)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 1 + band, light)
        self.fill(x0 + 1, y1 - 1 - band, x1 - 1, y1 - 1, dark)

    def rows(self):
        return self.pixels


def flowmeter(width, height):
    """The device picture; the pipe keeps its place at the bottom, a taller picture a taller neck."""
    c = Canvas(width, height)
    pipe_top, pipe_bottom = height - 44, height - 16
    # Pipe ends, flanges and the measuring tube between them.
    c.shaded(2, pipe_top + 4, width - 2, pipe_bottom - 4, "steel_light", "steel", "steel_dark")
    for x in (14, width - 24):
        c.shaded(x, pipe_top - 8, x + 10, pipe_bottom + 8, "steel_light", "steel", "steel_dark")
        for bolt_y in (pipe_top - 4, pipe_bottom + 2):
            c.fill(x + 3, bolt_y, x + 7, bolt_y + 3, "steel_dark")
    c.shaded(24, pipe_top - 4, width - 24, pipe_bottom + 4, "housing_light", "housing", "black")
    # Flow direction along the pipe.
    mid = (pipe_top + pipe_bottom) // 2
    c.fill(36, mid - 1, width - 40, mid + 2, "arrow")
    for k in range(6):
        c.fill(width - 40 + k, mid - 5 + k, width - 39 + k, mid + 6 - k, "arrow")
    # The neck up to the transmitter head.
    head_bottom = 12 + 62
    c.box(width // 2 - 9, head_bottom - 1, width // 2 + 9, pipe_top - 3, "steel")
    c.fill(width // 2 - 8, head_bottom, width // 2 - 4, pipe_top - 4, "steel_light")
    # The transmitter head with its cover ring, display and keys.
    c.box(22, 12, width - 22, head_bottom, "housing")
    c.fill(23, 13, width - 23, 17, "housing_light")
    c.box(32, 22, width - 32, 50, "display")
    # A reading on the display: four seven-segment style digits.
    for d in range(4):
        x = 38 + d * 14
        c.fill(x, 27, x + 8, 29, "digits")
        c.fill(x + 7, 27, x + 9, 45, "digits")
        c.fill(x, 35, x + 8, 37, "digits")
        c.fill(x, 43, x + 8, 45, "digits")
    for k in range(3):
        x = 40 + k * 18
        c.box(x, 56, x + 12, 64, "steel_light")
    # Cable glands on both sides of the head.
    c.box(14, 40, 22, 50, "steel")
    c.box(width - 22, 40, width - 14, 50, "steel")
    # Cooling fins along the neck; a taller picture has a longer neck and more of them.
    for y in range(head_bottom + 6, pipe_top - 10, 8):
        c.fill(width // 2 - 14, y, width // 2 + 14, y + 3, "steel_dark")
    return c


def icon():
    """The 16 x 16 icon: the pipe with its flanges and the head above; the rest is transparent."""
    c = Canvas(16, 16, background="black")
    mask = [[1] * 16 for _ in range(16)]

    def put(x0, y0, x1, y1, colour):
        c.fill(x0, y0, x1, y1, colour)
        for y in range(y0, y1):
            for x in range(x0, x1):
                mask[y][x] = 0

    put(0, 10, 16, 14, "steel")
    put(0, 10, 16, 11, "steel_light")
    put(1, 8, 3, 16, "steel_dark")
    put(13, 8, 15, 16, "steel_dark")
    put(4, 9, 12, 15, "housing")
    put(7, 6, 9, 9, "steel")
    put(3, 0, 13, 6, "housing")
    put(5, 1, 11, 4, "display")
    put(6, 2, 10, 3, "digits")
    return c, mask


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, image_size, 2835, 2835, 256, 0)


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)


def pixel_bytes(rows):
    """Bottom-up rows of one byte per pixel, each padded to four bytes."""
    out = bytearray()
    for row in reversed(rows):
        line = bytes(row)
        out += line + b"\0" * (-len(line) % 4)
    return bytes(out)


def bitmap(canvas):
    pixels = pixel_bytes(canvas.rows())
    dib = info_header(canvas.width, canvas.height, len(pixels)) + palette_bytes() + pixels
    header = struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, 14 + 40 + 1024)
    return header + dib


def icon_file(canvas, mask):
    pixels = pixel_bytes(canvas.rows())
    and_rows = bytearray()
    for row in reversed(mask):
        bits = 0
        for bit in row:
            bits = bits << 1 | bit
        and_rows += struct.pack(">H", bits) + b"\0\0"
    image = info_header(16, 32, len(pixels) + len(and_rows)) + palette_bytes() + pixels + bytes(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 16, 16, 0, 0, 1, 8, len(image), 22)
    return directory + image


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    files = {
        "device_small.bmp": bitmap(flowmeter(128, 147)),
        "device_large.bmp": bitmap(flowmeter(128, 189)),
        "device.ico": icon_file(*icon()),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
