"""Logo clip, pointers and window icon."""

import math
import os

from PIL import Image, ImageDraw

from common import ASSETS, LINE_COLOURS, font, mix, save_png

SS = 4                     # supersampling factor for smooth shapes
ORANGE = LINE_COLOURS[0][1]
AQUA = LINE_COLOURS[2][1]
LOGO_FRAMES = 16
TILE = (30, 33, 38)        # the icon's tile


def _down(img, size):
    return img.resize(size, Image.LANCZOS)


def _q_mark(d, cx, cy, r, colour, width):
    """A bold ring with a diagonal tail: the letter Q as a mark."""
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=colour, width=width)
    t0 = (cx + r * 0.30, cy + r * 0.30)
    t1 = (cx + r * 1.05, cy + r * 1.05)
    d.line((t0, t1), fill=colour, width=width)


def logo_frame(i):
    w, h = 100 * SS, 80 * SS
    bg = (20, 22, 26)
    img = Image.new("RGB", (w, h), bg)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2 * SS, 2 * SS, w - 2 * SS - 1, h - 2 * SS - 1), radius=10 * SS,
                        fill=(12, 14, 17), outline=(58, 62, 70), width=SS)
    cx, cy = 50 * SS, 40 * SS
    phase = i / LOGO_FRAMES
    # Twelve orbiting dots, a bright head followed by a fading tail.
    ring = 30 * SS
    for k in range(12):
        a = 2 * math.pi * (k / 12.0 + phase)
        age = (k / 12.0)
        c = mix((30, 34, 40), AQUA, age ** 2.2)
        r = (1.4 + 1.4 * age ** 2) * SS
        x, y = cx + ring * math.cos(a), cy + ring * math.sin(a)
        d.ellipse((x - r, y - r, x + r, y + r), fill=c)
    # The Q pulses gently in brightness.
    pulse = 0.5 + 0.5 * math.cos(2 * math.pi * phase)
    qc = mix(mix(ORANGE, (0, 0, 0), 0.25), mix(ORANGE, (255, 255, 255), 0.2), pulse)
    _q_mark(d, cx - 2 * SS, cy - 2 * SS, 15 * SS, qc, 5 * SS)
    return _down(img, (100, 80))


def logo_strip():
    frames = [logo_frame(i) for i in range(LOGO_FRAMES)]
    strip = Image.new("RGB", (100 * LOGO_FRAMES, 80))
    for i, f in enumerate(frames):
        strip.paste(f, (100 * i, 0))
    return strip, frames[0]


ARROW = [(0, 0), (0, 22), (5, 17), (9, 26), (13, 24), (9, 16), (16, 16)]


def arrow(fill, outline=(0, 0, 0), glow=None):
    """A 32 x 32 RGBA arrow pointer with its tip at pixel (0, 0)."""
    img = Image.new("RGBA", (32 * SS, 32 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = [(x * SS + SS // 2, y * SS + SS // 2) for x, y in ARROW]
    if glow:
        colour, alpha = glow
        g = [(x * SS + SS // 2 + 2 * SS, y * SS + SS // 2 + 2 * SS) for x, y in ARROW]
        d.polygon(g, fill=colour + (alpha,))
    d.polygon(pts, fill=outline + (255,))
    inner = [(x * SS + SS // 2, y * SS + SS // 2) for x, y in
             [(1.2, 2.8), (1.2, 19.3), (5.3, 15.2), (9.5, 24.6), (11.7, 23.6), (7.6, 14.6),
              (13.3, 14.6)]]
    d.polygon(inner, fill=fill + (255,))
    out = _down(img, (32, 32))
    # Keep the hot spot crisp and visible.
    px = out.load()
    px[0, 0] = outline + (255,)
    return out


def cursor_strip(frames=8):
    strip = Image.new("RGBA", (32 * frames, 32), (0, 0, 0, 0))
    for i in range(frames):
        t = 0.5 - 0.5 * math.cos(2 * math.pi * i / frames)
        fill = mix(ORANGE, (255, 236, 200), t)
        frame = arrow(fill, glow=(ORANGE, int(40 + 90 * t)))
        strip.paste(frame, (32 * i, 0))
    return strip


def icon(size=64):
    """The Q mark on a dark rounded tile, drawn on a 64-unit grid at any size."""
    def px(v):
        return round(v * size * SS / 64)
    s = px(64)
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((px(2), px(2), s - px(2) - 1, s - px(2) - 1), radius=px(12),
                        fill=TILE + (255,), outline=(88, 94, 104, 255), width=px(2))
    d.rounded_rectangle((px(9), px(9), s - px(9) - 1, s - px(9) - 1), radius=px(6),
                        fill=(8, 10, 12, 255))
    _q_mark(d, px(30), px(30), px(15), ORANGE + (255,), px(6))
    return _down(img, (size, size))


# The desktop icon in the hicolor theme's sizes (the 64-pixel one is the
# window's own, qv_icon), kept beside the package files: they are installed,
# not embedded.
PACKAGE_ICON_SIZES = (48, 128, 256)
PACKAGE_ICONS = os.path.join(os.path.dirname(ASSETS), "packaging", "icons")


def package_icons():
    os.makedirs(PACKAGE_ICONS, exist_ok=True)
    for size in PACKAGE_ICON_SIZES:
        icon(size).save(os.path.join(PACKAGE_ICONS, "quorvel-%d.png" % size),
                        format="PNG", optimize=False, compress_level=9)


# The web app's icons, named in the page's manifest: the icon at 192 and 512
# pixels, and a maskable one for launchers that crop icons to their own
# shape (a circle, a squircle): the tile's colour reaches every edge and the
# icon sits at 80 % in the middle, so the mark stays inside the central
# circle of 40 % radius that every mask keeps.
WEB_ICON_SIZES = (192, 512)
WEB_ICONS = os.path.join(os.path.dirname(ASSETS), "packaging", "web")
def maskable_icon(size):
    img = Image.new("RGBA", (size, size), TILE + (255,))
    inner = round(size * 0.8)
    img.alpha_composite(icon(inner), ((size - inner) // 2, (size - inner) // 2))
    return img


def web_icons():
    os.makedirs(WEB_ICONS, exist_ok=True)
    images = [("quorvel-%d.png" % size, icon(size)) for size in WEB_ICON_SIZES]
    images.append(("quorvel-maskable-512.png", maskable_icon(512)))
    for name, img in images:
        img.save(os.path.join(WEB_ICONS, name), format="PNG", optimize=False, compress_level=9)


def build():
    strip, first = logo_strip()
    save_png(strip, "skin/rc_qvlogo.png")
    save_png(cursor_strip(), "pointers/rc_qvcursor.png", mode="RGBA")
    save_png(arrow((96, 156, 255)), "pointers/rc_qvcurblue.png", mode="RGBA")
    save_png(icon(), "skin/qv_icon.png", mode="RGBA")
    package_icons()
    web_icons()
    return first
