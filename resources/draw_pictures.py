#!/usr/bin/env python3
"""Draws the game's built-in pictures and window icon.

Writes, next to this script:
  LIITTOLAINEN.bmp  64 x 64, 24 bpp  an ally: a face with black hair
  VIHOLLINEN.bmp    58 x 56, 24 bpp  an enemy: a grey face with red horns and eyes
  KUOLLUTVIH.bmp    58 x 56, 24 bpp  the enemy struck through by a red cross
  icon.png          32 x 32, RGBA    a sword on a green tile
  MIEKKA.bmp        32 x 32, 24 bpp  attack: two crossed swords
  KILPI.bmp         32 x 32, 24 bpp  defend: a shield
  REPPU.bmp         32 x 32, 24 bpp  use an item: a backpack
  PULLO.bmp         32 x 32, 24 bpp  cast a spell: a potion flask

Standard library only: shapes are rasterised by sampling pixel centres, so the
output is crisp (no anti-aliasing) and byte-for-byte reproducible.
"""

import math
import os
import struct
import zlib

GAME_GREEN = (0, 128, 0)
TRANSPARENT = (0, 0, 0, 0)


# ---------------------------------------------------------------- canvas ---

class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        rgba = background if len(background) == 4 else (*background, 255)
        self.pixels = [[rgba] * width for _ in range(height)]

    def mask(self, inside):
        """Pixels whose centre satisfies inside(x, y)."""
        return {(x, y)
                for y in range(self.height)
                for x in range(self.width)
                if inside(x + 0.5, y + 0.5)}

    def fill(self, pixels, colour):
        """colour is an RGB(A) tuple or a function (x, y) -> RGB(A)."""
        for x, y in pixels:
            c = colour(x, y) if callable(colour) else colour
            self.pixels[y][x] = c if len(c) == 4 else (*c, 255)

    def fill_outlined(self, pixels, colour, outline):
        """Fills a shape and rings its edge with a one-pixel outline inside it."""
        self.fill(pixels, colour)
        self.fill(edge(pixels), outline)


def edge(pixels):
    """Pixels of the shape that have a 4-neighbour outside it."""
    return {(x, y) for x, y in pixels
            if any(n not in pixels
                   for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))}


# ---------------------------------------------------------------- shapes ---

def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rectangle(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def polygon(points):
    """Even-odd point-in-polygon test."""
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def segment(x0, y0, x1, y1, width):
    """A thick straight stroke with square-ish ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def rounded_rectangle(x0, y0, x1, y1, r):
    """A rectangle whose corners are cut by quarter circles of radius r."""
    def inside(x, y):
        qx = min(max(x, x0 + r), x1 - r)
        qy = min(max(y, y0 + r), y1 - r)
        return (x - qx) ** 2 + (y - qy) ** 2 <= r * r
    return inside


def mirrored(points, axis):
    return [(2 * axis - x, y) for x, y in points]


# --------------------------------------------------------------- shading ---

def lit(cx, cy, rx, ry, highlight, base, shadow, terminator=0.3):
    """Banded shading of a rounded body lit from the upper left.

    terminator moves the edge of the shadow band: higher keeps more of the
    body in full light."""
    def colour(x, y):
        nx = (x + 0.5 - cx) / rx
        ny = (y + 0.5 - cy) / ry
        d = 0.65 * nx + 0.55 * ny
        if d < -0.55:
            return highlight
        if d < terminator:
            return base
        return shadow
    return colour


# ------------------------------------------------------------- the ally ---

SKIN_LIGHT = (255, 222, 184)
SKIN = (240, 194, 150)
SKIN_SHADOW = (206, 152, 110)
SKIN_OUTLINE = (102, 60, 36)
HAIR = (18, 14, 12)
HAIR_SHINE = (70, 64, 62)


def draw_ally():
    c = Canvas(64, 64, GAME_GREEN)
    cx = 32.0

    # Shoulders in a blue tunic with a lighter collar.
    body = c.mask(ellipse(cx, 70, 29, 18))
    c.fill_outlined(body, lit(cx, 64, 29, 14, (84, 120, 214), (48, 82, 176),
                              (30, 52, 124)), (14, 22, 60))
    neck = c.mask(rectangle(26, 42, 38, 55))
    c.fill_outlined(neck, lit(cx, 44, 6, 8, SKIN, SKIN_SHADOW, SKIN_SHADOW),
                    SKIN_OUTLINE)
    collar = c.mask(polygon([(23, 52), (32, 60), (41, 52), (44, 55), (32, 64),
                             (20, 55)]))
    c.fill_outlined(collar, (210, 200, 150), (90, 80, 40))

    # Ears behind the face.
    for ex in (15.5, 48.5):
        ear = c.mask(ellipse(ex, 33, 4, 6))
        c.fill_outlined(ear, SKIN_SHADOW if ex > cx else SKIN, SKIN_OUTLINE)

    face = c.mask(ellipse(cx, 31, 16, 19))
    c.fill_outlined(face, lit(cx, 31, 16, 19, SKIN_LIGHT, SKIN, SKIN_SHADOW,
                              terminator=0.6), SKIN_OUTLINE)

    # Black hair: a cap over the crown and down the sides, with a jagged fringe.
    def fringe(x):
        return 21.0 + 2.5 * abs(math.sin((x - 17) * 0.55)) + 0.12 * (x - cx)

    def hair_shape(x, y):
        if not ellipse(cx, 27, 18.5, 17.5)(x, y):
            return False
        in_face_window = ellipse(cx, 35, 14, 17)(x, y) and y > fringe(x)
        return not in_face_window and y < 41

    hair = c.mask(hair_shape)
    c.fill_outlined(hair, HAIR, (0, 0, 0))
    shine = c.mask(lambda x, y: hair_shape(x, y)
                   and ellipse(24, 14, 7, 3)(x, y))
    c.fill(shine, HAIR_SHINE)

    # Eyes: whites, dark irises, brows.
    for ex in (25.5, 38.5):
        white = c.mask(ellipse(ex, 32.5, 3.6, 2.4))
        c.fill(white, (250, 250, 245))
        c.fill({(int(ex) - 1, 32), (int(ex), 32),
                (int(ex) - 1, 33), (int(ex), 33)}, (52, 34, 20))
        c.fill({(int(ex) - 1, 32)}, (120, 90, 60))
        brow = c.mask(segment(ex - 3.5, 28.5, ex + 3.5, 28.5, 1.6))
        c.fill(brow, HAIR)

    # Nose: a shaded ridge and nostrils.
    c.fill({(33, 34), (33, 35), (33, 36), (34, 37), (33, 38)}, SKIN_SHADOW)
    c.fill({(30, 39), (33, 39)}, SKIN_OUTLINE)
    c.fill({(31, 39), (32, 39)}, SKIN_SHADOW)

    # Smile and a touch of colour on the cheeks.
    smile = c.mask(lambda x, y: ellipse(cx, 40.0, 6.0, 4.0)(x, y)
                   and not ellipse(cx, 38.2, 6.5, 4.0)(x, y) and y > 41)
    c.fill(smile, (150, 50, 40))
    for cheek_x in (22.5, 41.5):
        c.fill(c.mask(ellipse(cheek_x, 38.5, 2.5, 1.4)), (246, 170, 140))
    return c


# ------------------------------------------------------------ the enemy ---

GREY_LIGHT = (186, 186, 180)
GREY = (146, 146, 142)
GREY_SHADOW = (104, 104, 102)
GREY_OUTLINE = (40, 40, 42)
HORN_LIGHT = (240, 70, 60)
HORN = (200, 20, 20)
HORN_SHADOW = (136, 8, 8)
HORN_OUTLINE = (62, 0, 0)


def draw_enemy():
    c = Canvas(58, 56, GAME_GREEN)
    cx = 29.0

    # Dark armoured shoulders.
    body = c.mask(ellipse(cx, 63, 27, 16))
    c.fill_outlined(body, lit(cx, 58, 27, 12, (96, 84, 100), (64, 54, 70),
                              (40, 32, 46)), (10, 6, 12))
    neck = c.mask(rectangle(23, 44, 35, 52))
    c.fill_outlined(neck, GREY_SHADOW, GREY_OUTLINE)

    # Red horns curving up and out from the brow.
    left_horn = [(24.0, 16.5), (17.0, 22.0), (10.5, 18.0), (6.0, 12.5),
                 (4.0, 7.0), (4.5, 1.0), (8.0, 6.5), (12.5, 10.5), (18.0, 12.5)]
    for points in (left_horn, mirrored(left_horn, cx)):
        horn = c.mask(polygon(points))
        hx = sum(x for x, _ in points) / len(points)
        shade = lit(hx, 11, 8, 10, HORN_LIGHT, HORN, HORN_SHADOW, terminator=0.6)
        c.fill_outlined(horn, shade, HORN_OUTLINE)

    # Pointed ears.
    left_ear = [(15.0, 28.0), (6.0, 22.0), (14.0, 38.0)]
    for points, shade in ((left_ear, GREY), (mirrored(left_ear, cx), GREY_SHADOW)):
        c.fill_outlined(c.mask(polygon(points)), shade, GREY_OUTLINE)

    face = c.mask(ellipse(cx, 32, 15.5, 18.5))
    c.fill_outlined(face, lit(cx, 32, 15.5, 18.5, GREY_LIGHT, GREY, GREY_SHADOW,
                              terminator=0.5), GREY_OUTLINE)

    # Glowing red eyes under a scowling brow.
    for ex, sign in ((23.0, 1), (35.0, -1)):
        socket = c.mask(ellipse(ex, 30.5, 4.2, 3.0))
        c.fill(socket, (44, 40, 42))
        eye = c.mask(ellipse(ex, 30.8, 3.0, 1.9))
        c.fill(eye, (230, 16, 16))
        c.fill({(int(ex), 30), (int(ex) - 1 + (sign < 0), 30)}, (255, 150, 120))
        brow = c.mask(segment(ex - 4.5 * sign, 25.0, ex + 3.0 * sign, 28.0, 2.0))
        c.fill(brow, (24, 24, 26))

    # Nose slits.
    c.fill({(27, 37), (31, 37), (27, 38), (31, 38)}, GREY_OUTLINE)

    # A grim mouth with two fangs.
    mouth = c.mask(polygon([(20.0, 42.0), (38.0, 42.0), (36.0, 45.5),
                            (22.0, 45.5)]))
    c.fill_outlined(mouth, (90, 10, 16), (28, 4, 6))
    for fx in (23, 34):
        c.fill({(fx, 43), (fx + 1, 43), (fx, 44)}, (250, 250, 236))
    return c


def draw_fallen_enemy():
    c = draw_enemy()
    for x0, y0, x1, y1 in ((5.0, 5.0, 53.0, 51.0), (53.0, 5.0, 5.0, 51.0)):
        bar = c.mask(segment(x0, y0, x1, y1, 7.0))
        c.fill_outlined(bar, (220, 0, 0), (96, 0, 0))
    # A lighter streak down the middle of each bar so the cross reads as solid.
    for x0, y0, x1, y1 in ((7.0, 6.0, 51.0, 48.0), (51.0, 6.0, 7.0, 48.0)):
        c.fill(c.mask(segment(x0, y0, x1, y1, 1.2)), (255, 90, 80))
    return c


# ------------------------------------------------------------- the icon ---

def draw_icon():
    c = Canvas(32, 32, TRANSPARENT)

    background = c.mask(rounded_rectangle(0, 0, 32, 32, 5.0))
    c.fill_outlined(background, lit(16, 16, 16, 16, (40, 168, 40), GAME_GREEN,
                                    (0, 104, 0)), (0, 56, 0))

    # Sword pointing to the upper right: blade, guard, grip, pommel.
    blade = c.mask(polygon([(11.0, 19.0), (24.5, 5.5), (27.0, 5.0), (26.5, 7.5),
                            (13.0, 21.0)]))
    c.fill_outlined(blade, (210, 214, 222), (44, 48, 60))
    c.fill(c.mask(segment(13.0, 18.5, 25.0, 6.5, 0.9)), (255, 255, 255))
    guard = c.mask(segment(7.5, 17.0, 15.0, 24.5, 3.0))
    c.fill_outlined(guard, (236, 190, 40), (100, 70, 0))
    grip = c.mask(segment(6.0, 26.0, 10.5, 21.5, 2.6))
    c.fill_outlined(grip, (128, 76, 32), (52, 28, 8))
    pommel = c.mask(ellipse(5.5, 26.5, 2.2, 2.2))
    c.fill_outlined(pommel, (236, 190, 40), (100, 70, 0))
    return c


# ------------------------------------------------------ the action icons ---

STEEL_LIGHT = (240, 244, 250)
STEEL = (186, 192, 204)
STEEL_SHADOW = (122, 128, 142)
STEEL_OUTLINE = (36, 40, 52)
GOLD = (236, 190, 40)
GOLD_OUTLINE = (100, 70, 0)
WOOD = (128, 76, 32)
WOOD_OUTLINE = (52, 28, 8)
LEATHER_LIGHT = (196, 130, 66)
LEATHER = (154, 94, 42)
LEATHER_SHADOW = (108, 62, 24)
LEATHER_OUTLINE = (48, 24, 6)


def inset(pixels):
    """The shape without its edge: one pixel thinner all round."""
    return pixels - edge(pixels)


def draw_sword(c, mirror):
    """A sword with its hilt at the lower left and its point at the upper
    right; mirrored, it leans the other way."""
    def place(x, y):
        return (32.0 - x, y) if mirror else (x, y)

    def stroke(x0, y0, x1, y1, width):
        return segment(*place(x0, y0), *place(x1, y1), width)

    blade = c.mask(polygon([place(x, y) for x, y in
                            ((9.5, 19.0), (25.5, 3.0), (29.0, 2.5), (28.5, 6.0),
                             (12.5, 22.0))]))
    c.fill_outlined(blade, STEEL, STEEL_OUTLINE)
    c.fill(c.mask(stroke(11.5, 19.0, 26.5, 4.5, 0.9)), STEEL_LIGHT)
    grip = c.mask(stroke(10.5, 21.0, 5.0, 26.5, 3.0))
    c.fill_outlined(grip, WOOD, WOOD_OUTLINE)
    guard = c.mask(stroke(8.0, 17.5, 14.0, 23.5, 3.8))
    c.fill_outlined(guard, GOLD, GOLD_OUTLINE)
    pommel = c.mask(ellipse(*place(4.0, 28.0), 2.6, 2.6))
    c.fill_outlined(pommel, GOLD, GOLD_OUTLINE)


def draw_swords():
    c = Canvas(32, 32, GAME_GREEN)
    draw_sword(c, mirror=True)
    draw_sword(c, mirror=False)
    return c


def draw_shield():
    c = Canvas(32, 32, GAME_GREEN)

    def heater(x, y):
        # Straight sides that curve in to a point at the bottom.
        return y >= 2.0 and all(((x - cx) / 24.0) ** 2 + ((y - 2.0) / 32.0) ** 2 <= 1.0
                                for cx in (4.0, 28.0))

    shield = c.mask(heater)
    c.fill_outlined(shield, lit(16, 12, 12, 14, STEEL_LIGHT, STEEL, STEEL_SHADOW),
                    STEEL_OUTLINE)
    field = inset(inset(shield))
    c.fill_outlined(field, lit(16, 12, 10, 12, (80, 120, 236), (34, 68, 196),
                               (20, 40, 128)), STEEL_OUTLINE)
    # A chevron rather than a cross: the shop heals with red crosses.
    chevron = c.mask(lambda x, y: abs(y - (20.0 - 0.8 * abs(x - 16.0))) <= 2.4)
    c.fill_outlined(chevron & inset(field), GOLD, GOLD_OUTLINE)
    return c


def draw_backpack():
    c = Canvas(32, 32, GAME_GREEN)
    handle = c.mask(lambda x, y: ellipse(16, 7, 5.5, 5)(x, y)
                    and not ellipse(16, 7, 3, 2.8)(x, y) and y < 9)
    c.fill_outlined(handle, LEATHER_SHADOW, LEATHER_OUTLINE)
    # Shoulder straps showing past the sides: a backpack, not a box.
    shoulder_strap = [(6.0, 10.0), (2.0, 13.0), (2.5, 24.0), (6.0, 26.0)]
    for points in (shoulder_strap, mirrored(shoulder_strap, 16.0)):
        c.fill_outlined(c.mask(polygon(points)), LEATHER_SHADOW, LEATHER_OUTLINE)
    bag = rounded_rectangle(5, 7, 27, 30, 6)
    c.fill_outlined(c.mask(bag), lit(16, 18, 11, 12, LEATHER, LEATHER_SHADOW,
                                     LEATHER_SHADOW), LEATHER_OUTLINE)
    # The flap over the top, a strap down its middle and a buckle.
    flap = c.mask(lambda x, y: bag(x, y)
                  and y < 15 + 3 * (1 - ((x - 16) / 11) ** 2))
    c.fill_outlined(flap, lit(16, 11, 11, 6, LEATHER_LIGHT, LEATHER, LEATHER_SHADOW),
                    LEATHER_OUTLINE)
    strap = c.mask(rectangle(14, 8, 18, 19))
    c.fill_outlined(strap, LEATHER_SHADOW, LEATHER_OUTLINE)
    buckle = c.mask(rectangle(12.5, 15.5, 19.5, 20.5))
    c.fill_outlined(buckle, GOLD, GOLD_OUTLINE)
    c.fill(c.mask(rectangle(14.5, 17.5, 17.5, 18.5)), LEATHER_SHADOW)
    pocket = c.mask(rounded_rectangle(9, 22, 23, 29, 3))
    c.fill_outlined(pocket, LEATHER, LEATHER_OUTLINE)
    return c


def draw_flask():
    c = Canvas(32, 32, GAME_GREEN)
    glass = (196, 226, 240)
    glass_outline = (20, 40, 70)
    neck = c.mask(rectangle(12.5, 5, 19.5, 14))
    c.fill_outlined(neck, glass, glass_outline)
    bulb = c.mask(ellipse(16, 21, 11, 10))
    c.fill_outlined(bulb, glass, glass_outline)
    # Violet, not red: a red potion would read as healing rather than magic.
    potion = inset(bulb) & c.mask(lambda x, y: y > 17)
    c.fill(potion, lit(16, 22, 10, 8, (210, 120, 255), (150, 50, 220), (90, 20, 150)))
    c.fill(c.mask(ellipse(16, 17.5, 8.5, 1.2)) & potion, (230, 170, 255))
    c.fill({(12, 24), (19, 21), (15, 27)}, (240, 210, 255))  # bubbles
    shine = c.mask(segment(9.0, 18.0, 11.0, 14.5, 1.4))
    c.fill(shine, (255, 255, 255))
    cork = c.mask(rectangle(11.5, 1, 20.5, 6))
    c.fill_outlined(cork, lit(16, 3, 5, 3, (206, 150, 92), (168, 110, 58),
                              (120, 72, 30)), WOOD_OUTLINE)
    return c


# --------------------------------------------------------------- writers ---

def bmp_bytes(canvas):
    """24-bit uncompressed BMP, BITMAPINFOHEADER, bottom-up rows padded to 4."""
    row_size = (canvas.width * 3 + 3) & ~3
    padding = b"\0" * (row_size - canvas.width * 3)
    rows = []
    for row in reversed(canvas.pixels):
        rows.append(b"".join(bytes((b, g, r)) for r, g, b, _ in row) + padding)
    image = b"".join(rows)
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height,
                              1, 24, 0, len(image), 2835, 2835, 0, 0)
    return file_header + info_header + image


def png_bytes(canvas):
    """8-bit RGBA PNG, no filtering."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row)
                   for row in canvas.pixels)
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outputs = (
        ("LIITTOLAINEN.bmp", bmp_bytes, draw_ally),
        ("VIHOLLINEN.bmp", bmp_bytes, draw_enemy),
        ("KUOLLUTVIH.bmp", bmp_bytes, draw_fallen_enemy),
        ("icon.png", png_bytes, draw_icon),
        ("MIEKKA.bmp", bmp_bytes, draw_swords),
        ("KILPI.bmp", bmp_bytes, draw_shield),
        ("REPPU.bmp", bmp_bytes, draw_backpack),
        ("PULLO.bmp", bmp_bytes, draw_flask),
    )
    for name, encode, draw in outputs:
        with open(os.path.join(here, name), "wb") as f:
            f.write(encode(draw()))


if __name__ == "__main__":
    main()
