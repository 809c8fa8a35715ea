#!/usr/bin/python3
"""Draws the logo and mark of every brand into assets/brands/ (our own artwork).

The mark is a red rounded square with a white check mark in a white ring; the logo is a
small mark followed by the app title as a word mark ("Tovi" in ink, the rest in brand red)
on a transparent ground, for the white chip and the white app bar. Everything is drawn four
times larger and scaled down, which smooths the edges. Needs Debian's python3-pil; uses the
packaged Bricolage Grotesque Bold. Run from anywhere: scripts/draw_brand_art.py
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "brands"
FONT = ROOT / "assets" / "fonts" / "BricolageGrotesque-Bold.ttf"

BRANDS = {
    "calmira": "ToviCalmira",
    "brisko": "ToviBrisko",
    "dorvane": "ToviDorvaniek",
    "elmoret": "ToviElmoret",
}

BRIGHT_RED = (0xED, 0x1C, 0x24)
DARK_RED = (0xB8, 0x11, 0x18)
BRAND_RED = (0xD7, 0x14, 0x1C)
INK = (0x15, 0x18, 0x29)
WHITE = (255, 255, 255, 255)
SCALE = 4


def diagonal_gradient(size):
    """A square from bright red (top left) to dark red (bottom right)."""
    small = Image.new("RGBA", (64, 64))
    for y in range(64):
        for x in range(64):
            t = (x + y) / 126
            small.putpixel((x, y), tuple(round(a + (b - a) * t) for a, b in zip(BRIGHT_RED, DARK_RED)) + (255,))
    return small.resize((size, size), Image.BILINEAR)


def draw_mark(size):
    """The square emblem at `size` pixels."""
    big = size * SCALE
    shape = Image.new("L", (big, big), 0)
    ImageDraw.Draw(shape).rounded_rectangle((0, 0, big - 1, big - 1), radius=round(big * 0.24), fill=255)
    mark = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    mark.paste(diagonal_gradient(big), (0, 0), shape)

    draw = ImageDraw.Draw(mark)
    ring = big * 0.25
    width = round(big * 0.065)
    draw.ellipse((ring, ring, big - ring, big - ring), outline=WHITE, width=width)
    check = [(0.375, 0.51), (0.465, 0.60), (0.635, 0.42)]
    points = [(x * big, y * big) for x, y in check]
    draw.line(points, fill=WHITE, width=round(big * 0.075), joint="curve")
    for x, y in points[::2]:
        r = big * 0.075 / 2
        draw.ellipse((x - r, y - r, x + r, y + r), fill=WHITE)
    return mark.resize((size, size), Image.LANCZOS)


def draw_logo(title, height):
    """The emblem and the word mark side by side, `height` pixels high."""
    big = height * SCALE
    font = ImageFont.truetype(str(FONT), round(big * 0.62))
    prefix, rest = title[:4], title[4:]
    gap = round(big * 0.22)
    prefix_width = font.getlength(prefix)
    text_width = prefix_width + font.getlength(rest)
    width = big + gap + round(text_width) + round(big * 0.04)

    logo = Image.new("RGBA", (width, big), (0, 0, 0, 0))
    emblem = draw_mark(height).resize((big, big), Image.LANCZOS)
    logo.paste(emblem, (0, 0), emblem)

    draw = ImageDraw.Draw(logo)
    baseline = big * 0.5
    draw.text((big + gap, baseline), prefix, font=font, fill=INK, anchor="lm")
    draw.text((big + gap + prefix_width, baseline), rest, font=font, fill=BRAND_RED, anchor="lm")
    return logo.resize((round(width / SCALE), height), Image.LANCZOS)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for key, title in BRANDS.items():
        draw_mark(256).save(OUT / f"{key}_mark.png", optimize=True)
        draw_logo(title, 128).save(OUT / f"{key}_logo.png", optimize=True)


if __name__ == "__main__":
    main()
