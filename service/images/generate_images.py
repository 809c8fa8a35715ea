#!/usr/bin/python3
"""Draws the sample images of the stand-in service (needs python3-pil and fonts-dejavu-core).

The PNGs are committed; run this only to change them: /usr/bin/python3 generate_images.py
"""
import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def font(size):
    return ImageFont.truetype(FONT, size)


def gradient(size, top, bottom, angle=0.0):
    """A linear gradient between two colours, tilted by angle (radians)."""
    width, height = size
    small = Image.new("RGB", (64, 36))
    pixels = small.load()
    dx, dy = math.sin(angle), math.cos(angle)
    for y in range(36):
        for x in range(64):
            t = ((x / 63 - 0.5) * dx + (y / 35 - 0.5) * dy) + 0.5
            t = min(1.0, max(0.0, t))
            pixels[x, y] = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
    return small.resize((width, height), Image.BICUBIC)


def soft_circles(image, circles, blur):
    layer = Image.new("RGBA", image.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    for (cx, cy, r, colour) in circles:
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)
    layer = layer.filter(ImageFilter.GaussianBlur(blur))
    return Image.alpha_composite(image.convert("RGBA"), layer)


def save(image, name):
    image.convert("RGB").save(os.path.join(HERE, name), optimize=True)


def hero(name, top, bottom, accents, word):
    image = gradient((1600, 900), top, bottom, angle=0.5)
    image = soft_circles(image, accents, 60)
    draw = ImageDraw.Draw(image)
    draw.text((1520, 820), word, font=font(44), fill=(255, 255, 255, 70), anchor="rs")
    save(image, name)


def tile(name, size, top, bottom, letters, shape):
    image = gradient((size, size), top, bottom, angle=0.8).convert("RGBA")
    draw = ImageDraw.Draw(image)
    shape(draw, size)
    draw.text((size / 2, size / 2), letters, font=font(int(size * 0.34)), fill="white", anchor="mm")
    save(image, name)


def ring(draw, size):
    m = size * 0.16
    draw.ellipse((m, m, size - m, size - m), outline=(255, 255, 255, 90), width=max(3, size // 40))


def square(draw, size):
    m = size * 0.2
    draw.rounded_rectangle((m, m, size - m, size - m), radius=size // 10, fill=(255, 255, 255, 40))


def diamond(draw, size):
    c, r = size / 2, size * 0.36
    draw.polygon([(c, c - r), (c + r, c), (c, c + r), (c - r, c)], fill=(255, 255, 255, 45))


def sign_canvas():
    image = gradient((480, 360), (236, 240, 246), (214, 222, 234), angle=0.3).convert("RGBA")
    return image, ImageDraw.Draw(image)


def blue_disc(draw):
    draw.ellipse((120, 60, 360, 300), fill=(255, 255, 255))
    draw.ellipse((128, 68, 352, 292), fill=(16, 82, 170))


def bicycle_sign():
    image, draw = sign_canvas()
    blue_disc(draw)
    white = (255, 255, 255)
    draw.ellipse((160, 180, 220, 240), outline=white, width=8)
    draw.ellipse((260, 180, 320, 240), outline=white, width=8)
    draw.line([(190, 210), (225, 150), (275, 150), (290, 210)], fill=white, width=8)
    draw.line([(225, 150), (240, 210), (275, 150)], fill=white, width=8)
    draw.line([(215, 135), (240, 135)], fill=white, width=8)
    draw.line([(275, 150), (268, 128), (290, 128)], fill=white, width=8)
    save(image, "q_bord_fiets.png")


def arrow_sign():
    image, draw = sign_canvas()
    blue_disc(draw)
    white = (255, 255, 255)
    draw.rectangle((222, 150, 258, 255), fill=white)
    draw.polygon([(240, 95), (290, 160), (190, 160)], fill=white)
    save(image, "q_bord_blauw_pijl.png")


def closed_sign():
    image, draw = sign_canvas()
    draw.ellipse((120, 60, 360, 300), fill=(200, 30, 36))
    draw.ellipse((152, 92, 328, 268), fill=(255, 255, 255))
    save(image, "q_bord_rood_rand.png")


def warning_sign():
    image, draw = sign_canvas()
    draw.polygon([(240, 55), (375, 300), (105, 300)], fill=(200, 30, 36))
    draw.polygon([(240, 105), (335, 275), (145, 275)], fill=(255, 255, 255))
    draw.text((240, 212), "!", font=font(96), fill=(20, 20, 24), anchor="mm")
    save(image, "q_bord_driehoek.png")


def pie():
    image = gradient((480, 360), (250, 250, 252), (232, 236, 244), angle=0.3).convert("RGBA")
    draw = ImageDraw.Draw(image)
    box = (110, 50, 370, 310)
    for part in range(8):
        fill = (215, 20, 28) if part < 3 else (255, 255, 255)
        draw.pieslice(box, -90 + part * 45, -45 + part * 45, fill=fill, outline=(60, 64, 80), width=4)
    save(image, "q_taart_drie_achtste.png")


# Product images (256 px) and main-subject images (160 px): name, size, gradient, letters, shape.
TILES = [
    ("product_basis.png", 256, (215, 20, 28), (130, 10, 40), "Ba", ring),
    ("product_examen.png", 256, (40, 60, 150), (20, 20, 70), "Ex", square),
    ("product_taal.png", 256, (26, 138, 92), (10, 70, 60), "Ta", diamond),
    ("product_calmira.png", 256, (20, 120, 140), (20, 50, 90), "Ca", ring),
    ("product_demo.png", 256, (120, 124, 140), (60, 62, 80), "De", square),
    ("main_spelling.png", 160, (231, 90, 60), (160, 30, 50), "Aa", ring),
    ("main_rekenen.png", 160, (60, 110, 210), (30, 50, 130), "+×", square),
    ("main_aardrijkskunde.png", 160, (40, 150, 120), (20, 80, 90), "NL", diamond),
    ("main_ehbo.png", 160, (200, 40, 50), (120, 20, 40), "+", ring),
    ("main_verkeer.png", 160, (240, 170, 40), (190, 90, 20), "P", square),
    ("main_natuur.png", 160, (110, 170, 70), (40, 100, 50), "Na", diamond),
    ("main_voorbeeld.png", 160, (140, 140, 160), (70, 70, 95), "?", ring),
]


def main():
    hero("hero_tovibrisko.png", (120, 14, 22), (38, 30, 72),
         [(300, 220, 260, (255, 120, 110, 110)), (1250, 650, 340, (120, 90, 220, 90)),
          (900, 160, 180, (255, 200, 150, 70))], "ToviBrisko")
    hero("hero_tovicalmira.png", (14, 70, 90), (22, 34, 60),
         [(1300, 240, 280, (90, 200, 190, 100)), (350, 700, 320, (60, 120, 220, 90)),
          (800, 450, 160, (240, 240, 200, 60))], "ToviCalmira")
    for name, size, top, bottom, letters, shape in TILES:
        tile(name, size, top, bottom, letters, shape)
    bicycle_sign()
    arrow_sign()
    closed_sign()
    warning_sign()
    pie()


if __name__ == "__main__":
    main()
