"""Shared palette, fonts, deterministic saving and label drawing for the skin."""

import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Where the generators write: the repository's assets/, or another tree
# (tools/regenerate.py --check draws into a scratch one and compares).
ASSETS = os.environ.get("QV_ASSETS_OUT") or os.path.join(ROOT, "assets")
SKIN_DIR = os.path.join(ASSETS, "skin")

SYSTEM_FONTS = "/usr/share/fonts/truetype/dejavu"
FONT_FILES = {
    "sans": "DejaVuSans.ttf",
    "bold": "DejaVuSans-Bold.ttf",
    "oblique": "DejaVuSans-Oblique.ttf",
    "cond": "DejaVuSansCondensed.ttf",
    "condbold": "DejaVuSansCondensed-Bold.ttf",
}

# Body, display and text colours.
BODY_TOP = (54, 57, 63)
BODY_BOTTOM = (36, 38, 43)
RIM_LIGHT = (96, 100, 108)
RIM_DARK = (14, 15, 17)
BEZEL = (24, 26, 30)          # flat plate around the display and its side keys
GLASS = (7, 9, 11)            # display glass: the digit fonts' background
GHOST = (17, 20, 23)          # unlit segment ghost, the same in every font
WELL = (16, 17, 20)           # dark slot around every key face
PLATE = (28, 30, 34)          # flat plate of the bottom status strip
CAPTION = (150, 157, 168)
CAPTION_DIM = (108, 114, 124)

# Display-line colours in colour-index order.
LINE_COLOURS = [
    ("or", (255, 150, 36)),   # orange
    ("bl", (84, 156, 255)),   # blue
    ("aq", (64, 232, 222)),   # aqua
    ("tn", (222, 186, 132)),  # tan
    ("gr", (96, 236, 112)),   # green
    ("wh", (236, 240, 244)),  # white
    ("rd", (255, 76, 64)),    # red
]

_font_cache = {}


def font(kind, size):
    """A DejaVu face by kind ('sans', 'bold', 'oblique', 'cond', 'condbold')."""
    key = (kind, size)
    if key not in _font_cache:
        name = FONT_FILES[kind]
        local = os.path.join(ASSETS, "fonts", name)
        path = local if os.path.exists(local) else os.path.join(SYSTEM_FONTS, name)
        _font_cache[key] = ImageFont.truetype(path, size)
    return _font_cache[key]


def save_png(img, relpath, mode="RGB"):
    """Save without metadata so reruns give identical bytes."""
    path = os.path.join(ASSETS, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if img.mode != mode:
        img = img.convert(mode)
    img.save(path, format="PNG", optimize=False, compress_level=9)
    return path


def save_skin(img, name, size=None):
    """Save a bitmap resource under its lower-case name, checking its size."""
    if size is not None:
        assert img.size == size, (name, img.size, size)
    return save_png(img, os.path.join("skin", name.lower() + ".png"))


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a, t = 1 gives b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lum(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


# ---------------------------------------------------------------------------
# Labels with a small markup: "x^{2}" raises, "log_{10}" lowers a run of text.

def _runs(text):
    runs = []
    i = 0
    buf = ""
    while i < len(text):
        ch = text[i]
        if ch in "^_" and i + 1 < len(text) and text[i + 1] == "{":
            if buf:
                runs.append(("n", buf))
                buf = ""
            end = text.index("}", i)
            runs.append(("sup" if ch == "^" else "sub", text[i + 2:end]))
            i = end + 1
            continue
        buf += ch
        i += 1
    if buf:
        runs.append(("n", buf))
    return runs


def label_width(text, kind, size):
    small = font(kind, max(7, int(round(size * 0.72))))
    big = font(kind, size)
    w = 0
    for role, s in _runs(text):
        f = big if role == "n" else small
        w += f.getlength(s)
    return w


def draw_label(draw, box, text, colour, kind="bold", size=12, dy=0):
    """Centre a marked-up label in box = (x0, y0, x1, y1)."""
    big = font(kind, size)
    small = font(kind, max(7, int(round(size * 0.72))))
    w = label_width(text, kind, size)
    x0, y0, x1, y1 = box
    assert w <= x1 - x0 - 2, "label %r does not fit its %d px box" % (text, x1 - x0)
    x = x0 + (x1 - x0 - w) / 2.0
    asc, desc = big.getmetrics()
    # Centre on the cap height rather than the full ascent.
    cap = big.getbbox("H")
    cap_h = cap[3] - cap[1]
    base = y0 + (y1 - y0 + cap_h) / 2.0 + dy
    for role, s in _runs(text):
        f = big if role == "n" else small
        a, _ = f.getmetrics()
        if role == "n":
            yb = base
        elif role == "sup":
            yb = base - cap_h * 0.55
        else:
            yb = base + cap_h * 0.20
        draw.text((round(x), round(yb - a)), s, font=f, fill=colour)
        x += f.getlength(s)


def text_width(text, kind, size):
    return font(kind, size).getlength(text)


def draw_text(draw, xy, text, colour, kind="sans", size=11):
    """Draw text with its top of ascent at xy (rounded to whole pixels)."""
    draw.text((round(xy[0]), round(xy[1])), text, font=font(kind, size), fill=colour)


def rounded_key(img, box, fill, radius=4, outline=None, highlight=None, shade=None):
    """A rounded rectangle key with an optional top highlight and bottom shade."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    d.rounded_rectangle((x0, y0, x1 - 1, y1 - 1), radius=radius, fill=outline or fill)
    inset = 1 if outline else 0
    d.rounded_rectangle((x0 + inset, y0 + inset, x1 - 1 - inset, y1 - 1 - inset),
                        radius=max(1, radius - inset), fill=fill)
    if highlight:
        d.line((x0 + radius, y0 + inset, x1 - 1 - radius, y0 + inset), fill=highlight)
    if shade:
        d.line((x0 + radius, y1 - 1 - inset, x1 - 1 - radius, y1 - 1 - inset), fill=shade)
