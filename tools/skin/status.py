"""Status keys, register bank, colour swatches, angle mode, window keys."""

from PIL import Image, ImageDraw

from common import (CAPTION, GLASS, LINE_COLOURS, PLATE, WELL, draw_label, mix,
                    save_skin)

AMBER_LIT = (255, 176, 60)
GREEN_LIT = (92, 230, 120)
AQUA = LINE_COLOURS[2][1]


def engraved(text, w, h, pressed, visible_w=None, size=8, lit=AMBER_LIT):
    """A small label key on the status plate; lit when pressed."""
    vw = visible_w or w
    img = Image.new("RGB", (w, h), PLATE)
    d = ImageDraw.Draw(img)
    if pressed:
        body = mix(lit, (0, 0, 0), 0.12)
        d.rounded_rectangle((0, 0, vw - 1, h - 1), radius=3, fill=body,
                            outline=mix(lit, (0, 0, 0), 0.5))
        d.line((3, 1, vw - 4, 1), fill=mix(lit, (255, 255, 255), 0.45))
        colour = (28, 20, 8)
    else:
        d.rounded_rectangle((0, 0, vw - 1, h - 1), radius=3, fill=(34, 36, 41),
                            outline=(14, 15, 17))
        d.line((3, h - 2, vw - 4, h - 2), fill=(44, 47, 53))
        colour = CAPTION
    draw_label(d, (0, 0, vw, h - 1), text, colour, "condbold", size)
    return img


# One label size for every engraved key: the longest labels (JOURNAL in 47 px,
# CURSOR in 41 px) need 8 px to keep clear of their rims.
def two_state(text, half, h, visible_w=None, size=8, lit=AMBER_LIT):
    img = Image.new("RGB", (2 * half, h), PLATE)
    img.paste(engraved(text, half, h, False, visible_w, size, lit), (0, 0))
    img.paste(engraved(text, half, h, True, visible_w, size, lit), (half, 0))
    return img


def register_strip(pressed):
    img = Image.new("RGB", (704, 24), WELL)
    for n in range(16):
        face = Image.new("RGB", (44, 24), WELL)
        d = ImageDraw.Draw(face)
        if pressed:
            body, text = mix(AQUA, (0, 0, 0), 0.15), (6, 30, 30)
        else:
            body, text = (38, 52, 54), mix(AQUA, (255, 255, 255), 0.15)
        d.rounded_rectangle((0, 0, 43, 23), radius=4, fill=mix(body, (0, 0, 0), 0.45))
        d.rounded_rectangle((1, 1, 42, 22), radius=3, fill=body)
        d.line((4, 1, 39, 1), fill=mix(body, (255, 255, 255), 0.2 if pressed else 0.1))
        d.line((3, 22, 40, 22), fill=mix(body, (0, 0, 0), 0.22))
        draw_label(d, (0, 0, 44, 23), "R%02d" % n, text, "bold", 11)
        img.paste(face, (44 * n, 0))
    return img


def swatches(level):
    """Seven 32 x 12 colour chips; level 0..1 is how brightly they glow."""
    img = Image.new("RGB", (224, 12), WELL)
    d = ImageDraw.Draw(img)
    for k, (_, colour) in enumerate(LINE_COLOURS):
        x = 32 * k
        d.rectangle((x, 0, x + 31, 11), fill=(10, 11, 13))
        body = mix((20, 22, 26), colour, level)
        d.rectangle((x + 2, 2, x + 29, 9), fill=body)
        d.line((x + 2, 2, x + 29, 2), fill=mix(body, (255, 255, 255), 0.25 * level))
    return img


def angle_faces(underlay):
    """RAD, DEG and GRAD in a small lit window; rows 14..19 carry the display
    glass they overlap, copied from the background underlay (32 x 20)."""
    img = Image.new("RGB", (96, 20), GLASS)
    for k, text in enumerate(["RAD", "DEG", "GRAD"]):
        face = underlay.copy()
        d = ImageDraw.Draw(face)
        d.rounded_rectangle((0, 0, 31, 13), radius=3, fill=(12, 14, 16), outline=(70, 74, 82))
        draw_label(d, (0, 0, 32, 13), text, AMBER_LIT, "condbold", 9)
        img.paste(face, (32 * k, 0))
    return img


def speaker(on):
    img = Image.new("RGB", (42, 42), WELL)
    d = ImageDraw.Draw(img)
    body = (44, 48, 56)
    d.rounded_rectangle((0, 0, 41, 41), radius=7, fill=(20, 22, 26))
    d.rounded_rectangle((1, 1, 40, 40), radius=6, fill=body)
    d.line((6, 2, 35, 2), fill=mix(body, (255, 255, 255), 0.12))
    ink = (236, 238, 242) if on else (130, 134, 142)
    d.polygon([(9, 16), (15, 16), (22, 9), (22, 32), (15, 25), (9, 25)], fill=ink)
    if on:
        for r in (6, 11):
            d.arc((22 - r + 2, 20 - r, 22 + r + 2, 21 + r), start=-50, end=50,
                  fill=GREEN_LIT, width=2)
    else:
        red = (236, 80, 64)
        d.line((26, 15, 34, 25), fill=red, width=2)
        d.line((26, 25, 34, 15), fill=red, width=2)
    return img


def window_key_body(d, w, h, body, radius, highlight):
    """The body of a title-band key: a dark rim, the face, a top highlight."""
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=mix(body, (0, 0, 0), 0.5))
    d.rounded_rectangle((1, 1, w - 2, h - 2), radius=radius - 1, fill=body)
    d.line((4, 2, w - 5, 2), fill=mix(body, (255, 255, 255), highlight))


def close_key(pressed):
    w, h = 32, 42
    img = Image.new("RGB", (w, h), WELL)
    d = ImageDraw.Draw(img)
    body = (196, 56, 44) if pressed else (74, 34, 34)
    window_key_body(d, w, h, body, 5, 0.2)
    ink = (255, 246, 240) if pressed else (236, 120, 104)
    # A power symbol: an open ring with a bar through its gap.
    cx, cy, r = 16, 16, 8
    d.arc((cx - r, cy - r, cx + r, cy + r), start=-60, end=240, fill=ink, width=2)
    d.line((cx, cy - r - 2, cx, cy + 1), fill=ink, width=2)
    draw_label(d, (0, 28, w, 39), "OFF", ink, "condbold", 9)
    return img


def minimise_key(pressed):
    w, h = 25, 29
    img = Image.new("RGB", (w, h), WELL)
    d = ImageDraw.Draw(img)
    body = (104, 112, 126) if pressed else (50, 54, 62)
    window_key_body(d, w, h, body, 4, 0.15)
    ink = (255, 255, 255) if pressed else (200, 204, 212)
    d.rectangle((7, 18, 17, 19), fill=ink)
    return img


def pair(left, right):
    img = Image.new("RGB", (left.width + right.width, left.height), WELL)
    img.paste(left, (0, 0))
    img.paste(right, (left.width, 0))
    return img


def small_label(text):
    img = Image.new("RGB", (60, 18), PLATE)
    d = ImageDraw.Draw(img)
    draw_label(d, (0, 0, 60, 17), text, CAPTION, "condbold", 9)
    return img


def build(angle_underlay):
    """Write every status image; return them by resource name."""
    out = {
        "RC_storlbl": (two_state("STORE", 33, 20, lit=GREEN_LIT), (66, 20)),
        "RC_recallbl": (two_state("RECALL", 38, 20, lit=GREEN_LIT), (76, 20)),
        "RC_jrnllbl": (two_state("JOURNAL", 47, 18), (94, 18)),
        "RC_diaglbl": (two_state("DIAGNOSE", 65, 18, visible_w=56), (130, 18)),
        "RC_fix": (two_state("FIXED PT", 56, 18), (112, 18)),
        "RC_cursorlbl": (two_state("CURSOR", 41, 18), (82, 18)),
        "RC_rand": (two_state("RANDOM", 58, 18), (116, 18)),
        "RC_offlbl": (pair(close_key(False), close_key(True)), (64, 42)),
        "RC_minico": (pair(minimise_key(False), minimise_key(True)), (50, 29)),
        "RC_reglo": (register_strip(False), (704, 24)),
        "RC_reghi": (register_strip(True), (704, 24)),
        "RC_fcollo": (swatches(0.42), (224, 12)),
        "RC_fcolmd": (swatches(0.7), (224, 12)),
        "RC_fcolhi": (swatches(1.0), (224, 12)),
        "RC_ang_mode": (angle_faces(angle_underlay), (96, 20)),
        "RC_spkron": (speaker(True), (42, 42)),
        "RC_spkroff": (speaker(False), (42, 42)),
        "RC_speakrlbl": (small_label("SPEAKER"), (60, 18)),
        "RC_alertlbl": (small_label("ALERT"), (60, 18)),
    }
    for name, (img, size) in out.items():
        save_skin(img, name, size)
    return {name: img for name, (img, _) in out.items()}
