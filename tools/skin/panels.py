"""Help and alert screens: a light card with a coloured title bar."""

from PIL import Image, ImageDraw

from common import font, mix, save_skin, _runs
import help_text
import layout
import keys

CARD = (242, 240, 234)
INK = (30, 32, 36)
NOTE_INK = (74, 78, 86)
BORDER = (20, 21, 24)
ALERT_RED = (188, 52, 34)
NOTICE_BAR = (46, 92, 150)

TITLE_COLOURS = {
    "digit": keys.DIGIT[0], "konst": keys.VIOLET[0], "negch": keys.SLATE[0],
    "stkop": keys.GREY_BLUE[0], "trig": keys.TEAL[0], "hyp": keys.BLUE[0],
    "fibgm": keys.ROSE[0], "ifrac": keys.BROWN[0], "logexp": keys.GREEN[0],
    "pwrrt": keys.OLIVE[0], "r2p": keys.CYAN[0], "xchg": keys.XBLUE,
    "reg": (30, 112, 110), "status": (70, 74, 84),
}

BODY_SIZE = 11
LINE_H = 14
MARGIN = 12
TITLE_H = 22


def wrap(text, width, kind="sans", size=BODY_SIZE):
    f = font(kind, size)
    lines, cur = [], ""
    for word in text.split(" "):
        trial = word if not cur else cur + " " + word
        if f.getlength(trial) <= width:
            cur = trial
        else:
            assert cur, "word wider than the panel: " + word
            lines.append(cur)
            cur = word
    if cur:
        lines.append(cur)
    return lines


def draw_markup_left(d, x, top, text, colour, kind="bold", size=BODY_SIZE):
    """Left-aligned label with ^{} and _{} runs; top is the line's top."""
    big = font(kind, size)
    small = font(kind, max(7, int(round(size * 0.75))))
    a_big, _ = big.getmetrics()
    base = top + a_big
    width = 0.0
    for role, s in _runs(text):
        f = big if role == "n" else small
        a, _ = f.getmetrics()
        yb = base - (4 if role == "sup" else -3 if role == "sub" else 0)
        d.text((round(x + width), round(yb - a)), s, font=f, fill=colour)
        width += f.getlength(s)
    return width


def markup_width(text, kind="bold", size=BODY_SIZE):
    big = font(kind, size)
    small = font(kind, max(7, int(round(size * 0.75))))
    return sum((big if r == "n" else small).getlength(s) for r, s in _runs(text))


def card(size, title, bar):
    w, h = size
    img = Image.new("RGB", size, CARD)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=BORDER)
    d.rectangle((1, 1, w - 2, TITLE_H), fill=bar)
    d.line((1, TITLE_H + 1, w - 2, TITLE_H + 1), fill=mix(bar, (0, 0, 0), 0.4))
    d.line((2, 2, w - 3, 2), fill=mix(bar, (255, 255, 255), 0.25))
    tf = font("bold", 12)
    d.text((MARGIN, 5), title, font=tf, fill=(255, 255, 255))
    # Inner bevel of the card.
    d.line((1, h - 2, w - 2, h - 2), fill=(206, 203, 196))
    d.line((w - 2, TITLE_H + 2, w - 2, h - 2), fill=(206, 203, 196))
    return img, d


def _layout_help(items, w, key_w, size, line_h):
    """Lay out the items at one text size: [(x, y, text, kind, colour)], end y."""
    text_w = w - 2 * MARGIN
    # The key column is as wide as its widest label, at least key_w.
    key_w = max([key_w] + [int(markup_width(k, size=size)) + 1 for k, _ in items if k])
    out = []
    y = TITLE_H + 9
    for key, desc in items:
        if key:
            out.append((MARGIN, y, key, "key", INK))
            lines = wrap(desc, text_w - key_w - 8, "sans", size)
            x, colour, kind = MARGIN + key_w + 8, INK, "sans"
        else:
            lines = wrap(desc, text_w, "oblique", size)
            x, colour, kind = MARGIN, NOTE_INK, "oblique"
        for line in lines:
            out.append((x, y, line, kind, colour))
            y += line_h
        y += 4
    return out, y - 4


def help_screen(name, size, title, colour, key_w, items):
    img, d = card(size, title, TITLE_COLOURS[colour])
    w, h = size
    # 12 px text where it fits with room to spare, 11 px otherwise.
    for px, line_h in ((12, 15), (11, 14)):
        placed, end = _layout_help(items, w, key_w, px, line_h)
        if end <= h - 14:
            break
    assert end <= h - 8, "%s overflows: text ends at %d of %d" % (name, end, h)
    for x, y, text, kind, colour in placed:
        if kind == "key":
            draw_markup_left(d, x, y, text, colour, size=px)
        else:
            d.text((x, y), text, font=font(kind, px), fill=colour)
    return img


def warning_sign(d, x, y, s):
    d.polygon([(x + s / 2, y), (x + s, y + s * 0.88), (x, y + s * 0.88)], fill=ALERT_RED)
    d.polygon([(x + s / 2, y + 5), (x + s - 5, y + s * 0.88 - 3), (x + 5, y + s * 0.88 - 3)],
              fill=(255, 236, 200))
    d.rectangle((x + s / 2 - 1.5, y + s * 0.32, x + s / 2 + 1.5, y + s * 0.62), fill=INK)
    d.rectangle((x + s / 2 - 1.5, y + s * 0.68, x + s / 2 + 1.5, y + s * 0.74), fill=INK)


def info_sign(d, x, y, s):
    """A round "i" in the notice bar's colour."""
    d.ellipse((x, y, x + s - 1, y + s - 1), fill=NOTICE_BAR)
    d.ellipse((x + 3, y + 3, x + s - 4, y + s - 4), fill=(236, 240, 246))
    cx = x + s / 2
    d.rectangle((cx - 2, y + s * 0.22, cx + 1, y + s * 0.30), fill=NOTICE_BAR)
    d.rectangle((cx - 2, y + s * 0.40, cx + 1, y + s * 0.76), fill=NOTICE_BAR)


def alert_screen(name, size, title, cause, remedy, note, bar=ALERT_RED, sign=warning_sign):
    img, d = card(size, title, bar)
    w, h = size
    x = MARGIN + 48
    text_w = w - x - MARGIN
    blocks = []
    for text, kind, size_px, colour, lh in ((cause, "bold", 12, INK, 16),
                                            (remedy, "sans", 12, INK, 16),
                                            (note, "oblique", 11, NOTE_INK, 14)):
        blocks.append((wrap(text, text_w, kind, size_px), kind, size_px, colour, lh))
    text_h = sum(len(b[0]) * b[4] for b in blocks) + 8 * (len(blocks) - 1)
    room = h - TITLE_H - 2
    assert text_h <= room - 20, "%s overflows" % name
    # Centre the message in the body, never closer than 12 px to the title.
    y = TITLE_H + 2 + max(12, (room - text_h) // 2)
    sign(d, MARGIN, y, 36)
    for lines, kind, size_px, colour, lh in blocks:
        for line in lines:
            d.text((x, y), line, font=font(kind, size_px), fill=colour)
            y += lh
        y += 8
    return img


def build():
    sizes = layout.panel_sizes()
    for name, title, colour, key_w, items in help_text.HELP:
        size = sizes[name]
        save_skin(help_screen(name, size, title, colour, key_w, items), name, size)
    for name, title, cause, remedy, note in help_text.ALERTS:
        size = sizes[name]
        save_skin(alert_screen(name, size, title, cause, remedy, note), name, size)
    for name, title, cause, remedy, note in help_text.NOTICES:
        size = sizes[name]
        save_skin(alert_screen(name, size, title, cause, remedy, note, NOTICE_BAR, info_sign),
                  name, size)
    written = [h[0] for h in help_text.HELP + help_text.ALERTS + help_text.NOTICES]
    assert sorted(written) == sorted(sizes), "panels without wording or without a size"
    return len(help_text.HELP), len(help_text.ALERTS) + len(help_text.NOTICES)
