"""The 800 x 600 calculator face, composed from the same strips the keys draw."""

from PIL import Image, ImageDraw

from common import (BEZEL, BODY_BOTTOM, BODY_TOP, CAPTION, CAPTION_DIM, GLASS, PLATE,
                    RIM_DARK, RIM_LIGHT, draw_text, font, mix, save_skin)
import layout

BEZEL_BOX = (6, 128, 797, 297)       # flat plate: selectors, display, side keys
GLASS_BOX = (73, 162, 722, 281)       # recessed display glass (x1, y1 exclusive)
STATUS_PLATE = (20, 576, 370, 599)    # flat plate under the bottom status keys
ANGLE_BOX = (686, 149, 718, 169)

CONVERSION_LABELS = ["D\u2192R", "R\u2192D", "D\u2192G", "G\u2192D", "R\u2192G"]
GTOR_LABEL = "G\u2192R"

# Captions printed above key groups: (x, y, text).
CAPTIONS = [
    (124, 300, "CIRCULAR"), (330, 300, "HYPERBOLIC"), (540, 299, "STACK"),
    (14, 300, "MEMORY"), (540, 345, "CONSTANTS"),
    (124, 429, "FACTORIAL \u00b7 GAMMA"), (332, 429, "INTEGER \u00b7 FRACTION"),
    (124, 500, "LOGARITHM \u00b7 EXPONENTIAL"), (396, 500, "POWER \u00b7 ROOT"),
    (540, 445, "ENTRY"), (734, 445, "ARITHMETIC"),
    (200, 137, "LINE COLOUR"), (648, 153, "ANGLE"),
]


# The legends' ink starts on this row. Help screens and alerts are drawn from
# (90, 284) or (92, 286) down, over the legends left of x 456: a legend that
# began higher would leave its top rows showing above a panel.
LEGEND_TOP = 286
LEGEND_BOTTOM = 295     # exclusive; the bezel's lit edge is row 296


def draw_legend(d, x, w, text):
    """A legend centred across (x, x + w), its ink in rows LEGEND_TOP .. LEGEND_BOTTOM."""
    f = font("condbold", 10)
    x0, y0, x1, y1 = f.getbbox(text)
    assert y1 - y0 <= LEGEND_BOTTOM - LEGEND_TOP, text
    left = x + (w - f.getlength(text)) / 2.0
    d.text((round(left), LEGEND_TOP - y0), text, font=f, fill=CAPTION)


def base():
    """Everything but the keys and the stack lines."""
    img = Image.new("RGB", (800, 600))
    d = ImageDraw.Draw(img)
    for y in range(600):
        d.line((0, y, 799, y), fill=mix(BODY_TOP, BODY_BOTTOM, y / 599.0))
    # Bevelled rim of the whole body.
    d.rectangle((0, 0, 799, 599), outline=RIM_DARK)
    d.line((1, 1, 798, 1), fill=RIM_LIGHT)
    d.line((1, 1, 1, 598), fill=mix(RIM_LIGHT, BODY_TOP, 0.4))
    d.line((1, 598, 798, 598), fill=(24, 25, 28))
    d.line((798, 1, 798, 598), fill=(24, 25, 28))

    # Title band: logo, name and an engraved rule beneath.
    draw_text(d, (190, 14), "Quorvel", (236, 238, 242), "bold", 34)
    draw_text(d, (193, 58), "RPN SCIENTIFIC CALCULATOR  \u00b7  56-DIGIT DECIMAL",
              CAPTION, "condbold", 10)
    d.line((12, 121, 787, 121), fill=(26, 28, 32))
    d.line((12, 122, 787, 122), fill=(70, 74, 81))

    # Display bezel and its recessed glass with an inner shadow at the top.
    x0, y0, x1, y1 = BEZEL_BOX
    d.rounded_rectangle((x0, y0, x1 - 1, y1 - 1), radius=6, fill=BEZEL,
                        outline=(16, 17, 20))
    d.line((x0 + 6, y1 - 1, x1 - 7, y1 - 1), fill=(66, 70, 77))
    gx0, gy0, gx1, gy1 = GLASS_BOX
    d.rectangle((gx0 - 1, gy0 - 1, gx1, gy1), fill=(52, 56, 62))   # lit lower/right lip
    d.rectangle((gx0 - 1, gy0 - 1, gx1 - 1, gy1 - 1), fill=(0, 0, 0))
    d.rectangle((gx0, gy0, gx1 - 1, gy1 - 1), fill=GLASS)
    for i, c in enumerate([(1, 2, 3), (3, 4, 5), (5, 6, 8)]):
        d.line((gx0, gy0 + i, gx1 - 1, gy0 + i), fill=c)

    # Angle-conversion legends under the display (the keys have no faces).
    boxes = [h for h in layout.HOTSPOTS if h[1] == "dtor"]
    for (_, _, tag, x, y, w, h), text in zip(boxes, CONVERSION_LABELS):
        draw_legend(d, x, w, text)
    x, y, w, h = layout.GTOR_LABEL_BOX
    draw_legend(d, x, w, GTOR_LABEL)

    # Bottom plate under the status keys.
    sx0, sy0, sx1, sy1 = STATUS_PLATE
    d.rounded_rectangle((sx0, sy0, sx1 - 1, sy1 - 1), radius=4, fill=PLATE,
                        outline=(18, 19, 22))

    for x, y, text in CAPTIONS:
        draw_text(d, (x, y), text, CAPTION_DIM, "condbold", 9)
    return img


def angle_underlay(img):
    return img.crop(ANGLE_BOX)


# Resting faces: control name -> (image, box in that image), from the rows.
def _face_lookup(keys, status):
    images = dict(status)
    for name, (released, _) in keys.items():
        images["RC_%smd" % name] = released
    images["RC_stkbl"] = keys["stkx"][0]
    images["RC_stklblbk"] = keys["stklbl"][0]
    rows = layout.by_control()

    def lookup(control):
        face = layout.resting_face(rows[control])
        if face is None:
            return None       # the angle conversions: printed legends only
        name, box = face
        return images[name], box

    return lookup


def compose(img, keys, status, fonts, zero_line):
    """Lay every released face under its hotspot, then the four zero lines,
    and check that each hotspot shows exactly its face."""
    lookup = _face_lookup(keys, status)
    hotspots = layout.read_tsv()
    # Stack label keys overlap their neighbours by flat margins: draw in order.
    for name, family, tag, x, y, w, h in hotspots:
        face = lookup(name)
        if face is None:
            continue
        src, box = face
        img.paste(src.crop(box), (x, y))
    for (lx, ly) in layout.LINE_POSITIONS:
        img.paste(zero_line, (lx, ly))
    for name, family, tag, x, y, w, h in hotspots:
        face = lookup(name)
        if face is None:
            continue
        src, (bx0, by0, bx1, by1) = face
        cw, ch = min(w, bx1 - bx0), min(h, by1 - by0)
        want = src.crop((bx0, by0, bx0 + cw, by0 + ch))
        got = img.crop((x, y, x + cw, y + ch))
        assert want.tobytes() == got.tobytes(), "background differs under " + name
        assert cw == w and ch == h, "face smaller than hotspot " + name
    for (lx, ly) in layout.LINE_POSITIONS:
        got = img.crop((lx, ly, lx + 640, ly + 28))
        assert got.tobytes() == zero_line.tobytes(), "stack line differs"
    return img


def build(base_img, keys, status, fonts, zero_line, logo_frame):
    img = base_img.copy()
    x, y, w, h = layout.LOGO_BOX
    assert logo_frame.size == (w, h)
    img.paste(logo_frame, (x, y))
    img = compose(img, keys, status, fonts, zero_line)
    save_skin(img, "RC_qvcalcbg", (800, 600))
    return img
