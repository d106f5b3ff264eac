"""The glyph atlas of the window's text labels (pointer coordinates, date).

Renders every printable ASCII character of DejaVu Sans and DejaVu Sans
Oblique at 11 pixels with SDL_ttf (called through ctypes: FreeType with
SDL_ttf's own hinting, exactly as the labels were drawn before) and writes

    assets/fonts/labels_regular.png, assets/fonts/labels_oblique.png
        each glyph's coverage as it renders alone, side by side, grey
        (R = G = B = coverage), 24-bit RGB
    assets/fonts/labels.txt
        per style and character: code, x in the strip, width, height,
        left and right ink extent and advance (SDL_ttf's glyph metrics)

The program lays a text out as SDL_ttf does for these fonts (no kerning is
applied at this size): pens at the sum of the advances, the text's box from
the leftmost ink (or 0) to the rightmost ink or pen end, glyph coverages
combined with bitwise OR. `--check` renders a fixed set of texts both ways
and fails on the first pixel that differs.

Run from the repository root (needs libsdl2-ttf-2.0-0, no PIL):

    python3 tools/skin/label_atlas.py          # write the atlas
    python3 tools/skin/label_atlas.py --check  # compare with SDL_ttf
"""

import ctypes as C
import os
import random
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
FONT_DIR = os.path.join(ROOT, "assets", "fonts")  # the fonts it reads
# Where the atlas goes: assets/fonts, or the same place in another tree
# (tools/regenerate.py --check).
OUT_DIR = os.path.join(os.environ.get("QV_ASSETS_OUT") or os.path.join(ROOT, "assets"), "fonts")
PIXELS = 11
STYLES = (("regular", "DejaVuSans.ttf"), ("oblique", "DejaVuSans-Oblique.ttf"))
CHARS = [chr(c) for c in range(32, 127)]


class _Color(C.Structure):
    _fields_ = [("r", C.c_uint8), ("g", C.c_uint8), ("b", C.c_uint8), ("a", C.c_uint8)]


class _Surface(C.Structure):
    _fields_ = [("flags", C.c_uint32), ("format", C.c_void_p), ("w", C.c_int),
                ("h", C.c_int), ("pitch", C.c_int), ("pixels", C.c_void_p)]


class Ttf:
    """The few SDL_ttf calls the atlas needs."""

    ARGB8888 = 0x16362004

    def __init__(self):
        self.sdl = C.CDLL("libSDL2-2.0.so.0")
        self.ttf = C.CDLL("libSDL2_ttf-2.0.so.0")
        t = self.ttf
        t.TTF_OpenFont.restype = C.c_void_p
        t.TTF_OpenFont.argtypes = [C.c_char_p, C.c_int]
        t.TTF_RenderUTF8_Blended.restype = C.POINTER(_Surface)
        t.TTF_RenderUTF8_Blended.argtypes = [C.c_void_p, C.c_char_p, _Color]
        t.TTF_GlyphMetrics32.argtypes = [C.c_void_p, C.c_uint32] + [C.POINTER(C.c_int)] * 5
        self.sdl.SDL_ConvertSurfaceFormat.restype = C.POINTER(_Surface)
        self.sdl.SDL_ConvertSurfaceFormat.argtypes = [C.POINTER(_Surface), C.c_uint32,
                                                      C.c_uint32]
        self.sdl.SDL_FreeSurface.argtypes = [C.POINTER(_Surface)]
        if t.TTF_Init() != 0:
            raise SystemExit("label_atlas: SDL_ttf does not start")

    def open(self, path):
        font = self.ttf.TTF_OpenFont(path.encode(), PIXELS)
        if not font:
            raise SystemExit(f"label_atlas: cannot open {path}")
        return font

    def render(self, font, text):
        """Coverage rows of `text` as SDL_ttf renders it (blended)."""
        made = self.ttf.TTF_RenderUTF8_Blended(font, text.encode(), _Color(255, 255, 255, 255))
        if not made:
            return None
        argb = self.sdl.SDL_ConvertSurfaceFormat(made, self.ARGB8888, 0)
        self.sdl.SDL_FreeSurface(made)
        s = argb.contents
        buf = (C.c_uint8 * (s.pitch * s.h)).from_address(s.pixels)
        rows = [[buf[y * s.pitch + 4 * x + 3] for x in range(s.w)] for y in range(s.h)]
        self.sdl.SDL_FreeSurface(argb)
        return rows

    def metrics(self, font, ch):
        """minx, maxx, miny, maxy, advance."""
        v = [C.c_int() for _ in range(5)]
        self.ttf.TTF_GlyphMetrics32(font, ord(ch), *[C.byref(x) for x in v])
        return [x.value for x in v]


def build_style(ttf, font):
    """{char: (minx, maxx, advance, rows)} for every character."""
    glyphs = {}
    for ch in CHARS:
        minx, maxx, _, _, advance = ttf.metrics(font, ch)
        glyphs[ch] = (minx, maxx, advance, ttf.render(font, ch))
    return glyphs


def compose(glyphs, text):
    """The text's coverage rows laid out as the program does."""
    pens, pen = [], 0
    for ch in text:
        pens.append(pen)
        pen += glyphs[ch][2]
    left = min([0] + [p + glyphs[ch][0] for p, ch in zip(pens, text)])
    right = max([pen] + [p + glyphs[ch][1] for p, ch in zip(pens, text)])
    height = max(len(glyphs[ch][3]) for ch in text)
    out = [[0] * (right - left) for _ in range(height)]
    for p, ch in zip(pens, text):
        minx, _, _, rows = glyphs[ch]
        x0 = p - left - max(0, -minx)  # a glyph's own image starts at min(0, minx)
        for y, row in enumerate(rows):
            for x, a in enumerate(row):
                if a and 0 <= x0 + x < len(out[y]):
                    out[y][x0 + x] |= a
    return out


def png_bytes(rows):
    """A deterministic 24-bit grey-as-RGB PNG of coverage rows."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for a in row for v in (a, a, a)) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write(ttf):
    table = ["# style code x width height minx maxx advance (see tools/skin/label_atlas.py)"]
    for style, file in STYLES:
        glyphs = build_style(ttf, ttf.open(os.path.join(FONT_DIR, file)))
        height = max(len(g[3]) for g in glyphs.values())
        strip = [[] for _ in range(height)]
        for ch in CHARS:
            minx, maxx, advance, rows = glyphs[ch]
            width = len(rows[0])
            table.append(f"{style} {ord(ch)} {len(strip[0])} {width} {len(rows)} "
                         f"{minx} {maxx} {advance}")
            for y in range(height):
                strip[y].extend(rows[y] if y < len(rows) else [0] * width)
        os.makedirs(OUT_DIR, exist_ok=True)
        with open(os.path.join(OUT_DIR, f"labels_{style}.png"), "wb") as f:
            f.write(png_bytes(strip))
    with open(os.path.join(OUT_DIR, "labels.txt"), "w") as f:
        f.write("\n".join(table) + "\n")


def check(ttf):
    rng = random.Random(22)
    texts = ["New Label", "Label2", "Label3", "X: 0", "Y: 599", "X: 799",
             "EarthDate: 12/16/26", "EarthDate: 12/16/26, Time: 20:31:05",
             "EarthDate: 16.12.2026, Time: 08:05:59 PM", "AV To Wa LT Tj fi ffl _|"]
    texts += ["".join(rng.choice(CHARS) for _ in range(rng.randint(1, 40))) for _ in range(400)]
    for style, file in STYLES:
        font = ttf.open(os.path.join(FONT_DIR, file))
        glyphs = build_style(ttf, font)
        for text in texts:
            if compose(glyphs, text) != ttf.render(font, text):
                raise SystemExit(f"label_atlas: {style} {text!r} differs from SDL_ttf")
    print(f"label_atlas: {len(texts)} texts in each style match SDL_ttf pixel for pixel")


if __name__ == "__main__":
    (check if "--check" in sys.argv[1:] else write)(Ttf())
