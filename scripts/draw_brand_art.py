#!/usr/bin/python3
"""Draws the logo and mark of every brand into assets/brands/, and the program's icon into
assets/icons/ (our own artwork).

The mark is a red rounded square with a white check mark in a white ring; the logo is a
small mark followed by the app title as a word mark ("Tovi" in ink, the rest in brand red)
on a transparent ground, for the white chip and the white app bar. The icon is the mark, as
PNGs for the hicolor theme's sizes and as SVG drawn from the same figures. Everything is drawn four
times larger and scaled down, which smooths the edges. Needs Debian's python3-pil; uses the
packaged Bricolage Grotesque Bold. Run from anywhere: scripts/draw_brand_art.py
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "brands"
ICONS = ROOT / "assets" / "icons"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
# Each image at the size the program shows it and at the screen densities above that (Qt Quick
# picks "name@2x.png" and so on by itself): a frame decodes no more pixels than it shows.
MARK_SIDE = 128
MARK_DENSITIES = (1, 2)
LOGO_HEIGHT = 32
LOGO_DENSITIES = (1, 2, 3, 4)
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

# The mark's figures as fractions of its side.
CORNER = 0.24
RING_INSET = 0.25
RING_WIDTH = 0.065
CHECK = [(0.375, 0.51), (0.465, 0.60), (0.635, 0.42)]
CHECK_WIDTH = 0.075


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
    ImageDraw.Draw(shape).rounded_rectangle((0, 0, big - 1, big - 1), radius=round(big * CORNER), fill=255)
    mark = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    mark.paste(diagonal_gradient(big), (0, 0), shape)

    draw = ImageDraw.Draw(mark)
    ring = big * RING_INSET
    width = round(big * RING_WIDTH)
    draw.ellipse((ring, ring, big - ring, big - ring), outline=WHITE, width=width)
    points = [(x * big, y * big) for x, y in CHECK]
    draw.line(points, fill=WHITE, width=round(big * CHECK_WIDTH), joint="curve")
    for x, y in points[::2]:
        r = big * CHECK_WIDTH / 2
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


def hex_colour(rgb):
    return "#" + "".join(f"{c:02X}" for c in rgb)


def mark_svg(side=256):
    """The mark as SVG: the same rounded square, gradient, ring and check mark."""
    ring_radius = side * (0.5 - RING_INSET - RING_WIDTH / 2)
    points = " ".join(f"{x * side:g},{y * side:g}" for x, y in CHECK)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">
  <defs>
    <linearGradient id="ground" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{hex_colour(BRIGHT_RED)}"/>
      <stop offset="1" stop-color="{hex_colour(DARK_RED)}"/>
    </linearGradient>
  </defs>
  <rect width="{side}" height="{side}" rx="{side * CORNER:g}" fill="url(#ground)"/>
  <circle cx="{side / 2:g}" cy="{side / 2:g}" r="{ring_radius:g}" fill="none" stroke="#FFFFFF" stroke-width="{side * RING_WIDTH:g}"/>
  <polyline points="{points}" fill="none" stroke="#FFFFFF" stroke-width="{side * CHECK_WIDTH:g}" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""


def draw_icons():
    ICONS.mkdir(parents=True, exist_ok=True)
    for size in ICON_SIZES:
        draw_mark(size).save(ICONS / f"app_icon_{size}.png", optimize=True)
    (ICONS / "app_icon.svg").write_text(mark_svg())


def density_name(stem, density):
    return f"{stem}.png" if density == 1 else f"{stem}@{density}x.png"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for key, title in BRANDS.items():
        for density in MARK_DENSITIES:
            draw_mark(MARK_SIDE * density).save(OUT / density_name(f"{key}_mark", density), optimize=True)
        for density in LOGO_DENSITIES:
            draw_logo(title, LOGO_HEIGHT * density).save(OUT / density_name(f"{key}_logo", density), optimize=True)
    draw_icons()


if __name__ == "__main__":
    main()
