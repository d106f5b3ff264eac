"""Segmented digit fonts (16 cells of 10 x 28) and the whole-line images."""

from PIL import Image

from common import GHOST, GLASS, LINE_COLOURS, mix, save_skin

GLYPH_ORDER = "0123456789E+-. "
CELL_W, CELL_H = 10, 28
ZERO_LINE = "+0." + "0" * 55 + "E+0000"   # the 64 glyphs of a zero NumberText

# Segments as pixel runs: (x, y0, y1) columns or (y, x0, x1) rows, inclusive.
# The outer row or column of each segment is one pixel longer than the inner
# one, which gives the bevelled ends; the glyph spans x 1..8, y 3..24.
SEGMENTS = {
    "a": [("row", 3, 2, 7), ("row", 4, 3, 6)],
    "d": [("row", 24, 2, 7), ("row", 23, 3, 6)],
    "g": [("row", 13, 3, 6), ("row", 14, 3, 6)],
    "f": [("col", 1, 4, 12), ("col", 2, 5, 12)],
    "b": [("col", 8, 4, 12), ("col", 7, 5, 12)],
    "e": [("col", 1, 15, 23), ("col", 2, 15, 22)],
    "c": [("col", 8, 15, 23), ("col", 7, 15, 22)],
}
# Half-lit tips that point the middle bar.
G_TIPS = [(2, 13), (2, 14), (7, 13), (7, 14)]

DIGIT_SEGMENTS = {
    "0": "abcdef", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
    "E": "adefg",
}


# The one is not the b and c segments: standing at the right edge of its
# cell it left a wide dark gap before it ("3. 14 159"). It is a centred stem
# with a short nose at its top, the width of a segment.
ONE = ([(5, y) for y in range(3, 25)] + [(4, y) for y in range(4, 24)] +
       [(3, 5), (3, 6), (2, 6), (2, 7)])


def _paint_segment(cell, seg, value):
    for kind, a, b0, b1 in SEGMENTS[seg]:
        for t in range(b0, b1 + 1):
            xy = (t, a) if kind == "row" else (a, t)
            cell[xy] = max(cell.get(xy, 0.0), value)


def glyph_intensity(ch):
    """Map (x, y) -> lit intensity 0..1 for one character."""
    cell = {}
    if ch in DIGIT_SEGMENTS:
        for seg in DIGIT_SEGMENTS[ch]:
            _paint_segment(cell, seg, 1.0)
        if "g" in DIGIT_SEGMENTS[ch]:
            for xy in G_TIPS:
                cell[xy] = max(cell.get(xy, 0.0), 0.45)
    elif ch == "1":
        for xy in ONE:
            cell[xy] = 1.0
    elif ch == "+":
        for y in (13, 14):
            for x in range(2, 8):
                cell[(x, y)] = 1.0
        for y in range(9, 19):
            for x in (4, 5):
                cell[(x, y)] = 1.0
    elif ch == "-":
        for y in (13, 14):
            for x in range(2, 8):
                cell[(x, y)] = 1.0
    elif ch == ".":
        for x in (4, 5):
            for y in (23, 24):
                cell[(x, y)] = 1.0
    return cell


def ghost_mask():
    cell = {}
    for seg in "abcdefg":
        _paint_segment(cell, seg, 1.0)
    return cell


def render_cell(ch, colour):
    img = Image.new("RGB", (CELL_W, CELL_H), GLASS)
    px = img.load()
    for xy in ghost_mask():
        px[xy] = GHOST
    for xy, v in glyph_intensity(ch).items():
        base = px[xy]
        px[xy] = mix(base, colour, v)
    return img


def font_strip(colour):
    strip = Image.new("RGB", (CELL_W * 16, CELL_H), GLASS)
    for i, ch in enumerate(GLYPH_ORDER):
        strip.paste(render_cell(ch, colour), (i * CELL_W, 0))
    # Cell 15 is never used: leave it as a blank cell.
    strip.paste(render_cell(" ", colour), (15 * CELL_W, 0))
    return strip


def line_from_text(strip, text):
    """Draw 64 glyphs into a 640 x 28 line, as the line renderer does."""
    assert len(text) == 64
    line = Image.new("RGB", (640, CELL_H), GLASS)
    for g, ch in enumerate(text):
        i = GLYPH_ORDER.index(ch)
        cell = strip.crop((i * CELL_W, 0, i * CELL_W + CELL_W, CELL_H))
        line.paste(cell, (g * CELL_W, 0))
    return line


def build():
    """Write the seven fonts and the four line images; return the fonts by prefix."""
    fonts = {}
    for prefix, colour in LINE_COLOURS:
        strip = font_strip(colour)
        fonts[prefix] = strip
        save_skin(strip, "RC_%snums" % prefix, (160, 28))
    for name, prefix in (("RC_bcdorz", "or"), ("RC_bcdwhz", "wh"), ("RC_bcdaqz", "aq")):
        save_skin(line_from_text(fonts[prefix], ZERO_LINE), name, (640, 28))
    save_skin(line_from_text(fonts["wh"], " " * 64), "RC_bcdblnk", (640, 28))
    return fonts
