"""Key-face strips: one 60 x 24 face per Tag at a 64-pixel stride."""

from PIL import Image, ImageDraw

from common import BEZEL, WELL, draw_label, lum, mix, save_skin
import layout

# Family colours: (released body, pressed body).
DIGIT = ((60, 63, 70), (124, 130, 142))
SLATE = ((58, 72, 92), (112, 136, 170))
AMBER = ((146, 92, 18), (240, 166, 52))
VIOLET = ((88, 62, 138), (164, 126, 226))
TEAL = ((18, 104, 108), (44, 190, 190))
TEAL_LIGHT = ((44, 132, 132), (98, 222, 214))
BLUE = ((32, 74, 146), (72, 140, 236))
BLUE_LIGHT = ((60, 102, 172), (120, 174, 246))
GREEN = ((38, 106, 56), (84, 192, 104))
OLIVE = ((98, 104, 34), (182, 192, 72))
ROSE = ((142, 56, 86), (232, 112, 152))
BROWN = ((112, 76, 48), (202, 142, 92))
GREY_BLUE = ((66, 80, 100), (128, 148, 178))
CYAN = ((18, 112, 142), (52, 200, 236))
XBLUE = (40, 88, 178)          # exchange and stack-label keys, both states

# Each cell strip's (released, pressed) colours; its captions come from the
# layout's rows (layout.strip_cells()).
STRIP_COLOURS = {
    "numk": DIGIT, "editk": SLATE, "math": AMBER, "konst": VIOLET, "negch": SLATE,
    "stkop": GREY_BLUE, "trig": TEAL, "atrig": TEAL_LIGHT, "hyp": BLUE, "ahyp": BLUE_LIGHT,
    "fibgm": ROSE, "ifrac": BROWN, "logexp": GREEN, "pwrrt": OLIVE, "r2p": CYAN,
}

# name, captions, (released, pressed) colours
FACE_STRIPS = [(name, labels, STRIP_COLOURS[name])
               for name, labels in layout.strip_cells().items()]

# Strip widths (faces x 64), as the layout's rows size them.
STRIP_WIDTHS = {name[3:-2]: w for name, w, h in layout.face_images() if name.endswith("md")}


# Caps. Some hotspots sit a few pixels off their row or column, and a face is
# always drawn exactly at its hotspot. So every face is the background it
# covers with a smaller cap on it, and each cap is placed where its row's and
# its column's caps are: the majority position, two pixels in from the face
# edges, moved inwards where an outlying face leaves less room.
CAP_INSET = 2
CAP_W, CAP_H = 56, 20          # on a 60 x 24 face
LINE_CAP_H = 16                # exchange and stack-label keys, centred on their line
LABEL_CAP_W = 28               # stack-label keys, 32 wide
CLUSTER = 3                    # hotspots this close share a row or a column


_KEYS = layout.by_control()
# The strips of the exchange and stack-label keys, by their lit image.
_LINE_STRIPS = {"stkwh": "stkx", "stklblwh": "stklbl"}


def strip_face(hotspot):
    """(strip name, face index) a hotspot draws, or None for keys whose faces
    are not drawn here."""
    face = _KEYS[hotspot[0]].face
    if face is None:
        return None
    if face[0] == "cell":
        return face[1], face[2]
    if face[0] == "strip" and face[1] in _LINE_STRIPS:
        return _LINE_STRIPS[face[1]], face[6]
    return None


def line_labels(strip):
    """The captions of the exchange ("stkx") or stack-label ("stklbl") keys."""
    rows = [k for k in layout.KEYS if k.face and k.face[0] == "strip"
            and _LINE_STRIPS.get(k.face[1]) == strip]
    return [k.label for k in sorted(rows, key=lambda k: k.face[6])]


def _clusters(keys, coord):
    """Group hotspots whose coordinate lies within CLUSTER of a group's first."""
    groups = []
    for h in sorted(keys, key=coord):
        if groups and coord(h) - coord(groups[-1][0]) <= CLUSTER:
            groups[-1].append(h)
        else:
            groups.append([h])
    return groups


def _shared_start(starts, face, cap):
    """Where the caps of one row or column start: the majority face start plus
    the inset (ties go to the later start), kept inside every face."""
    counts = {}
    for v in starts:
        counts[v] = counts.get(v, 0) + 1
    majority = max(counts, key=lambda v: (counts[v], v))
    lo, hi = max(starts), min(starts) + face - cap
    assert lo <= hi, "caps of %d px do not fit faces at %s" % (cap, sorted(set(starts)))
    return min(max(majority + CAP_INSET, lo), hi)


def cap_boxes():
    """{hotspot name: (x, y, w, h)} of every key cap, in window coordinates."""
    hotspots = [h for h in layout.HOTSPOTS if strip_face(h)]
    wide = [h for h in hotspots if h[5] == 60]          # 60-wide faces share columns
    keypad = [h for h in wide if h[6] == 24]            # 60 x 24 faces share rows
    left, top = {}, {}
    for group in _clusters(wide, lambda h: h[3]):
        x = _shared_start([h[3] for h in group], 60, CAP_W)
        left.update((h[0], x) for h in group)
    for group in _clusters(keypad, lambda h: h[4]):
        y = _shared_start([h[4] for h in group], 24, CAP_H)
        top.update((h[0], y) for h in group)
    out = {}
    for name, family, tag, x, y, w, h in hotspots:
        if family in ("stk_t", "t_lbl"):
            # The row of a display line: its label key, the line, its exchange key.
            line_top = layout.LINE_POSITIONS[tag][1]
            cy = line_top + (layout.LINE_SIZE[1] - LINE_CAP_H) // 2
            cw = CAP_W if family == "stk_t" else LABEL_CAP_W
            cx = left[name] if family == "stk_t" else x + CAP_INSET
            out[name] = (cx, cy, cw, LINE_CAP_H)
        else:
            out[name] = (left[name], top[name], CAP_W, CAP_H)
        cx, cy, cw, ch = out[name]
        assert x <= cx and cx + cw <= x + w and y <= cy and cy + ch <= y + h, name
    return out


def label_colour(body):
    return (22, 22, 24) if lum(body) > 150 else (240, 242, 246)


# Labels sit one row below the cap's middle, halfway between its top
# highlight and its bottom shade.
LABEL_DROP = 1


def label_fits(text, size, cw, ch):
    """True when the label's ink keeps 4 columns from the cap's sides, 3 rows
    from its top and clear of its bottom rim."""
    probe = Image.new("L", (cw, ch), 0)
    try:
        draw_label(ImageDraw.Draw(probe), (0, 0, cw, ch - 1), text, 255, "bold", size,
                   dy=LABEL_DROP)
    except AssertionError:      # wider than the cap
        return False
    x0, y0, x1, y1 = probe.getbbox()
    return x0 >= 4 and x1 <= cw - 4 and y0 >= 3 and y1 <= ch - 1


def label_size(text, cw=CAP_W, ch=CAP_H, largest=13):
    """Largest size from `largest` down to 10 px whose label fits the cap."""
    if text == ".":
        return 20     # the point alone would be a speck at label size
    for size in range(largest, 9, -1):
        if label_fits(text, size, cw, ch):
            return size
    raise AssertionError("label %r does not fit a %d x %d cap" % (text, cw, ch))


def key_face(text, body, pressed, size=None, w=60, h=24, text_colour=None, cap=None,
             underlay=None):
    """One key face: the background it covers (underlay, else the dark well)
    with a rounded cap at cap = (x, y, w, h) in the face; a lit look when
    pressed."""
    face = underlay.copy() if underlay else Image.new("RGB", (w, h), WELL)
    assert face.size == (w, h)
    cx, cy, cw, ch = cap or (CAP_INSET, CAP_INSET, w - 2 * CAP_INSET, h - 2 * CAP_INSET)
    d = ImageDraw.Draw(face)
    x1, y1 = cx + cw - 1, cy + ch - 1
    rim = mix(body, (0, 0, 0), 0.45)
    d.rounded_rectangle((cx, cy, x1, y1), radius=4, fill=rim)
    d.rounded_rectangle((cx + 1, cy + 1, x1 - 1, y1 - 1), radius=3, fill=body)
    # A soft vertical shading: lighter top rows, a darker bottom row.
    top = mix(body, (255, 255, 255), 0.22 if pressed else 0.12)
    d.line((cx + 4, cy + 1, x1 - 4, cy + 1), fill=top)
    d.line((cx + 2, cy + 2, x1 - 2, cy + 2),
           fill=mix(body, (255, 255, 255), 0.10 if pressed else 0.05))
    d.line((cx + 3, y1 - 1, x1 - 3, y1 - 1), fill=mix(body, (0, 0, 0), 0.22))
    if pressed:
        # Lit: a faint inner glow ring.
        d.rounded_rectangle((cx + 1, cy + 1, x1 - 1, y1 - 1), radius=3,
                            outline=mix(body, (255, 255, 255), 0.35))
    colour = text_colour or label_colour(body)
    lift = -3 if text == "." else LABEL_DROP    # raise the big point towards mid-height
    draw_label(d, (cx, cy, cx + cw, y1), text, colour, "bold",
               size or label_size(text, cw, ch), dy=lift)
    return face


class Placement:
    """Where each face of each strip goes on the window: its cap and the
    background under it."""

    def __init__(self, base):
        self.base = base
        self.caps = cap_boxes()
        self.owner = {}
        for h in layout.HOTSPOTS:
            face = strip_face(h)
            if face:
                self.owner[face] = h

    def face_args(self, strip_name, k, w, h):
        """key_face keywords for face k of a strip: cap and underlay, or
        nothing for a face no hotspot draws."""
        hotspot = self.owner.get((strip_name, k))
        if hotspot is None:
            return {}
        x, y = hotspot[3], hotspot[4]
        cx, cy, cw, ch = self.caps[hotspot[0]]
        return {"cap": (cx - x, cy - y, cw, ch),
                "underlay": self.base.crop((x, y, x + w, y + h))}


def strip(name, labels, body, pressed, placement, stride=64, w=60, h=24, **kw):
    img = Image.new("RGB", (stride * len(labels), h), WELL)
    for k, text in enumerate(labels):
        args = placement.face_args(name, k, w, h)
        img.paste(key_face(text, body, pressed, w=w, h=h, **args, **kw), (k * stride, 0))
    return img


def exchange_face(text, pressed, args):
    """Exchange keys: blue, black lettering released, white pressed."""
    body = mix(XBLUE, (255, 255, 255), 0.12) if pressed else XBLUE
    size = label_size(text, CAP_W, LINE_CAP_H, largest=11)   # CLR STK: 10
    return key_face(text, body, pressed, size=size, w=60, h=26,
                    text_colour=(250, 250, 255) if pressed else (8, 12, 20), **args)


def stack_label_face(text, pressed, args):
    """Stack label keys: the same blue and lettering as the exchange keys.
    Z:, Y: and X: overlap their neighbours' faces; the caps stay clear of the
    overlaps, where both faces show the same display bezel."""
    body = mix(XBLUE, (255, 255, 255), 0.12) if pressed else XBLUE
    size = label_size(text, LABEL_CAP_W, LINE_CAP_H, largest=12)
    return key_face(text, body, pressed, size=size, w=32, h=30,
                    text_colour=(250, 250, 255) if pressed else (8, 12, 20), **args)


def build(base=None):
    """Write every key strip; return {strip name: (released, pressed)} images.
    base is the window background without keys, which every face carries
    around its cap (by default drawn here)."""
    if base is None:
        import background
        base = background.base()
    placement = Placement(base)
    out = {}
    for name, labels, (md, hi) in FACE_STRIPS:
        lo_img = strip(name, labels, md, False, placement)
        hi_img = strip(name, labels, hi, True, placement)
        assert lo_img.size == (STRIP_WIDTHS[name], 24), name
        save_skin(lo_img, "RC_%smd" % name)
        save_skin(hi_img, "RC_%shi" % name)
        out[name] = (lo_img, hi_img)
    xlabels = line_labels("stkx")
    for pressed, name in ((False, "RC_stkbl"), (True, "RC_stkwh")):
        img = Image.new("RGB", (64 * len(xlabels), 26), WELL)
        for k, t in enumerate(xlabels):
            img.paste(exchange_face(t, pressed, placement.face_args("stkx", k, 60, 26)),
                      (k * 64, 0))
        save_skin(img, name, img.size)
        out.setdefault("stkx", [None, None])[1 if pressed else 0] = img
    for pressed, name in ((False, "RC_stklblbk"), (True, "RC_stklblwh")):
        img = Image.new("RGB", (32 * len(line_labels("stklbl")), 30), BEZEL)
        for k, t in enumerate(line_labels("stklbl")):
            img.paste(stack_label_face(t, pressed, placement.face_args("stklbl", k, 32, 30)),
                      (k * 32, 0))
        save_skin(img, name, img.size)
        out.setdefault("stklbl", [None, None])[1 if pressed else 0] = img
    return out
