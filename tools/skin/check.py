"""Check the committed assets on disk, independently of how they were drawn:

    /usr/bin/python3 tools/skin/check.py

- every bitmap resource exists at its catalogue size, as 24-bit RGB;
- the zero lines equal the glyph-by-glyph rendering of the zero NumberText
  from the font files (text positions 58 and 59 skipped);
- the background shows each key's released face under its hotspot and the
  orange zero line at the four stack positions;
- the visible key caps line up: those of a row share their top edge and
  height, those of a column their left edge and width, whatever the hotspots'
  offsets; the exchange and stack-label caps of a display line are centred
  on it;
- the angle-conversion legends keep below row 286, so no part of them shows
  beside a help or alert screen drawn from (90, 284) or (92, 286);
- pointers, logo and icon have their frame geometry; cues are 8000 Hz mono
  8-bit PCM of the catalogue lengths.
"""

import os
import sys
import wave

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

sys.path.insert(0, HERE)
import layout  # noqa: E402  (the rows: which keys there are and their faces)

SIZES = {
    "RC_qvcalcbg": (800, 600),
    "RC_bcdorz": (640, 28), "RC_bcdwhz": (640, 28), "RC_bcdaqz": (640, 28),
    "RC_bcdblnk": (640, 28),
    "RC_fcolmd": (224, 12),
    "RC_spkron": (42, 42), "RC_spkroff": (42, 42),
    "RC_speakrlbl": (60, 18), "RC_alertlbl": (60, 18),
}
SIZES.update(layout.panel_sizes())  # the help, alert and notice panels
for p in ("or", "bl", "aq", "tn", "gr", "wh", "rd"):
    SIZES["RC_%snums" % p] = (160, 28)
for name, w, h in layout.face_images():
    SIZES[name] = (w, h)

CUE_LENGTHS = {"RC_plswait": 1.84, "RC_qv_ready": 1.83, "RC_qv_now_dis": 2.64,
               "RC_minim": 2.68, "RC_diagno": 4.12}

ZERO_TEXT = "+0." + "0" * 57 + "E+0000"
GLYPHS = "0123456789E+-. "


def skin(name):
    return Image.open(os.path.join(ASSETS, "skin", name.lower() + ".png"))


def render(font_img, text):
    """Draw a NumberText as the line renderer does: skip positions 58 and 59."""
    line = Image.new("RGB", (640, 28))
    g = 0
    for p, ch in enumerate(text):
        if p in (58, 59):
            continue
        i = GLYPHS.index(ch)
        line.paste(font_img.crop((10 * i, 0, 10 * i + 10, 28)), (10 * g, 0))
        g += 1
    assert g == 64
    return line


def cap_box(bg, x, y, w, h):
    """The bounding box of a key's cap in the background: the pixels of its
    hotspot that differ from the plain body or bezel colour of their row,
    which column 10 of the window shows."""
    xs, ys = [], []
    for yy in range(y, y + h):
        plain = bg.getpixel((10, yy))
        for xx in range(x, x + w):
            if bg.getpixel((xx, yy)) != plain:
                xs.append(xx)
                ys.append(yy)
    return (min(xs), min(ys), max(xs) + 1 - min(xs), max(ys) + 1 - min(ys)) if xs else None


def groups(rows, coord):
    """Hotspot rows grouped by a coordinate, members within 3 px of the first."""
    out = []
    for r in sorted(rows, key=coord):
        if out and coord(r) - coord(out[-1][0]) <= 3:
            out[-1].append(r)
        else:
            out.append([r])
    return out


def check_caps(bg, hotspots, errors):
    caps = {}
    for name, family, tag, x, y, w, h in hotspots:
        if family in ("angle", "spkr", "minim", "closelbl", "r00", "fcolr1", "stor", "recal",
                      "jrnl", "diagnolbl", "fixpt", "crsrlbl", "rndm", "dtor"):
            continue
        caps[name] = cap_box(bg, x, y, w, h)
        if caps[name] is None:
            errors.append("%s: no key cap in the background" % name)
    keys = [r for r in hotspots if r[0] in caps and caps[r[0]]]
    wide = [r for r in keys if r[5] == 60]
    for group in groups([r for r in wide if r[6] == 24], lambda r: r[4]):
        spans = {(caps[r[0]][1], caps[r[0]][3]) for r in group}
        if len(spans) != 1:
            errors.append("caps of the row at y %d: tops and heights %s" % (group[0][4], spans))
    for group in groups(wide, lambda r: r[3]):
        spans = {(caps[r[0]][0], caps[r[0]][2]) for r in group}
        if len(spans) != 1:
            errors.append("caps of the column at x %d: lefts and widths %s" % (group[0][3], spans))
    for line, top in enumerate((167, 195, 223, 251)):
        row = [caps[r[0]] for r in keys if r[1] in ("stk_t", "t_lbl") and r[2] == line]
        spans = {(c[1], c[3]) for c in row}
        if len(row) != 2 or len(spans) != 1 or 2 * row[0][1] + row[0][3] != 2 * top + 28:
            errors.append("caps of the display line at y %d: %s" % (top, row))


def check_legends(bg, errors):
    """Rows 282 .. 285 across the panels' width hold nothing but bezel."""
    plain = bg.getpixel((10, 283))
    for y in range(282, 286):
        for x in range(90, 456):
            if bg.getpixel((x, y)) != plain:
                errors.append("legend ink at (%d, %d), where a panel edge runs" % (x, y))
                return


def main():
    errors = []
    for name, size in SIZES.items():
        img = skin(name)
        if img.size != size or img.mode != "RGB":
            errors.append("%s: %s %s, want %s RGB" % (name, img.size, img.mode, size))

    for line, font in (("RC_bcdorz", "RC_ornums"), ("RC_bcdwhz", "RC_whnums"),
                       ("RC_bcdaqz", "RC_aqnums")):
        want = render(skin(font).convert("RGB"), ZERO_TEXT)
        if skin(line).convert("RGB").tobytes() != want.tobytes():
            errors.append("%s is not the zero text drawn with %s" % (line, font))
    blank = render(skin("RC_whnums").convert("RGB"), " " * 66)
    if skin("RC_bcdblnk").convert("RGB").tobytes() != blank.tobytes():
        errors.append("RC_bcdblnk is not 64 blank cells")

    bg = skin("RC_qvcalcbg").convert("RGB")
    zero = skin("RC_bcdorz").convert("RGB")
    for y in (167, 195, 223, 251):
        if bg.crop((77, y, 717, y + 28)).tobytes() != zero.tobytes():
            errors.append("background line at y %d is not the orange zero line" % y)
    rows = 0
    hotspots = []
    keys = layout.by_control()
    with open(os.path.join(ASSETS, "layout", "hotspots.tsv")) as f:
        assert f.readline() == "name\tfamily\ttag\tx\ty\tw\th\n"
        for line in f:
            name, family, tag, x, y, w, h = line.rstrip("\n").split("\t")
            tag, x, y, w, h = int(tag), int(x), int(y), int(w), int(h)
            hotspots.append((name, family, tag, x, y, w, h))
            rows += 1
            face = layout.resting_face(keys[name])
            if face is None:
                continue
            src, (bx, by, bx1, by1) = face
            if bx1 - bx < w or by1 - by < h:
                errors.append("%s: face smaller than its hotspot" % name)
                continue
            want = skin(src).convert("RGB").crop((bx, by, bx + w, by + h))
            if bg.crop((x, y, x + w, y + h)).tobytes() != want.tobytes():
                errors.append("background under %s differs from its released face" % name)
    if rows != len(layout.KEYS):
        errors.append("hotspots.tsv has %d rows, want %d" % (rows, len(layout.KEYS)))
    check_caps(bg, hotspots, errors)
    check_legends(bg, errors)

    logo = skin("RC_qvlogo")
    if logo.mode != "RGB" or logo.height != 80 or logo.width % 100 or not 12 <= logo.width // 100 <= 24:
        errors.append("logo strip geometry %s" % (logo.size,))
    cur = Image.open(os.path.join(ASSETS, "pointers", "rc_qvcursor.png"))
    if cur.mode != "RGBA" or cur.height != 32 or cur.width % 32 or not 6 <= cur.width // 32 <= 8:
        errors.append("animated pointer geometry %s %s" % (cur.size, cur.mode))
    blue = Image.open(os.path.join(ASSETS, "pointers", "rc_qvcurblue.png"))
    if blue.mode != "RGBA" or blue.size != (32, 32):
        errors.append("blue pointer geometry")
    for img, label in ((blue, "blue"), (cur, "animated")):
        if img.getpixel((0, 0))[3] != 255:
            errors.append("%s pointer tip at (0, 0) is transparent" % label)
    icon = skin("qv_icon")
    if icon.mode != "RGBA" or icon.size != (64, 64):
        errors.append("icon geometry")

    for name, seconds in CUE_LENGTHS.items():
        with wave.open(os.path.join(ASSETS, "cues", name.lower() + ".wav")) as w:
            fmt = (w.getframerate(), w.getnchannels(), w.getsampwidth())
            if fmt != (8000, 1, 1) or w.getnframes() != round(seconds * 8000):
                errors.append("%s: %s, %d frames" % (name, fmt, w.getnframes()))

    for e in errors:
        print("FAIL", e)
    print("%d resources, %d hotspots, 5 cues checked: %s" %
          (len(SIZES), rows, "ok" if not errors else "%d failures" % len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
