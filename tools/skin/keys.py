"""Key-face strips: one 60 x 24 face per Tag at a 64-pixel stride."""

from PIL import Image, ImageDraw

from common import BEZEL, WELL, draw_label, label_width, lum, mix, save_skin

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

# name, labels, (released, pressed) colours
FACE_STRIPS = [
    ("numk", ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "E", "."], DIGIT),
    ("editk", ["\u00b1", "\u2190", "ENTER"], SLATE),
    ("math", ["\u00f7", "\u00d7", "\u2212", "+", "CLR"], AMBER),
    ("konst", ["\u03c0", "e", "\u03c6", "\u03b3"], VIOLET),
    ("negch", ["\u2212|x|", "+/\u2212", "|x|", "%"], SLATE),
    ("stkop", ["R\u2191", "R\u2193", "DUP", "DROP", "CLR STK"], GREY_BLUE),
    ("trig", ["sin", "cos", "tan", "csc", "sec", "cot"], TEAL),
    ("atrig", ["sin^{\u22121}", "cos^{\u22121}", "tan^{\u22121}",
               "csc^{\u22121}", "sec^{\u22121}", "cot^{\u22121}"], TEAL_LIGHT),
    ("hyp", ["sinh", "cosh", "tanh", "csch", "sech", "coth"], BLUE),
    ("ahyp", ["sinh^{\u22121}", "cosh^{\u22121}", "tanh^{\u22121}",
              "csch^{\u22121}", "sech^{\u22121}", "coth^{\u22121}"], BLUE_LIGHT),
    ("fibgm", ["x!", "x\u2191^{y}", "x\u2193^{y}", "\u0393(x)", "ln\u0393", "Fib"], ROSE),
    ("ifrac", ["INT", "\u00b1FRAC", "+FRAC", "1/x", "\u2308x\u2309", "\u230ax\u230b"], BROWN),
    ("logexp", ["log_{2}", "ln", "log_{10}", "log_{y}", "2^{x}", "e^{x}", "10^{x}", "y^{x}"], GREEN),
    ("pwrrt", ["x^{2}", "x^{3}", "x^{y}", "\u221ax", "\u221bx", "^{y}\u221ax"], OLIVE),
    ("r2p", ["R\u2192P", "P\u2192R", "r", "\u03b8"], CYAN),
]

# Expected strip widths (faces x 64).
STRIP_WIDTHS = {"numk": 768, "editk": 192, "math": 320, "konst": 256, "negch": 256,
                "stkop": 320, "trig": 384, "atrig": 384, "hyp": 384, "ahyp": 384,
                "fibgm": 384, "ifrac": 384, "logexp": 512, "pwrrt": 384, "r2p": 256}


def label_colour(body):
    return (22, 22, 24) if lum(body) > 150 else (240, 242, 246)


def label_size(text):
    """Largest size from 13 down to 10 px that leaves a margin on a 60 px face."""
    if text == ".":
        return 20     # the point alone would be a speck at label size
    for size in (13, 12, 11, 10):
        if label_width(text, "bold", size) <= 50:
            return size
    return 10


def key_face(text, body, pressed, size=None, w=60, h=24, text_colour=None):
    """One key face: a rounded key in its dark slot, lit look when pressed."""
    face = Image.new("RGB", (w, h), WELL)
    d = ImageDraw.Draw(face)
    rim = mix(body, (0, 0, 0), 0.45)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=4, fill=rim)
    d.rounded_rectangle((1, 1, w - 2, h - 2), radius=3, fill=body)
    # A soft vertical shading: lighter top half, darker bottom rows.
    top = mix(body, (255, 255, 255), 0.22 if pressed else 0.12)
    d.line((4, 1, w - 5, 1), fill=top)
    d.line((2, 2, w - 3, 2), fill=mix(body, (255, 255, 255), 0.10 if pressed else 0.05))
    d.line((3, h - 2, w - 4, h - 2), fill=mix(body, (0, 0, 0), 0.22))
    if pressed:
        # Lit: a faint inner glow ring.
        d.rounded_rectangle((1, 1, w - 2, h - 2), radius=3,
                            outline=mix(body, (255, 255, 255), 0.35))
    colour = text_colour or label_colour(body)
    lift = -3 if text == "." else 0     # raise the big point towards mid-height
    draw_label(d, (0, 0, w, h - 1), text, colour, "bold", size or label_size(text), dy=lift)
    return face


def strip(labels, body, pressed, stride=64, w=60, h=24, width=None, **kw):
    total = width or stride * len(labels)
    img = Image.new("RGB", (total, h), WELL)
    for k, text in enumerate(labels):
        img.paste(key_face(text, body, pressed, w=w, h=h, **kw), (k * stride, 0))
    return img


def exchange_face(text, pressed, w=60, h=26):
    """Exchange keys: blue, black lettering released, white pressed."""
    body = mix(XBLUE, (255, 255, 255), 0.12) if pressed else XBLUE
    return key_face(text, body, pressed, size=11, w=w, h=h,
                    text_colour=(250, 250, 255) if pressed else (8, 12, 20))


def stack_label_face(text, pressed):
    """Stack label keys: 32 x 30 with flat 5-row margins, so overlapping
    neighbours agree pixel for pixel."""
    face = Image.new("RGB", (32, 30), BEZEL)
    body = mix(XBLUE, (255, 255, 255), 0.12) if pressed else XBLUE
    key = key_face(text, body, pressed, size=12, w=28, h=20,
                   text_colour=(250, 250, 255) if pressed else (8, 12, 20))
    face.paste(key, (2, 5))
    return face


def build():
    """Write every key strip; return {strip name: (released, pressed)} images."""
    out = {}
    for name, labels, (md, hi) in FACE_STRIPS:
        lo_img = strip(labels, md, False)
        hi_img = strip(labels, hi, True)
        assert lo_img.size == (STRIP_WIDTHS[name], 24), name
        save_skin(lo_img, "RC_%smd" % name)
        save_skin(hi_img, "RC_%shi" % name)
        out[name] = (lo_img, hi_img)
    xlabels = ["T\u2194X", "Z\u2194X", "Y\u2194X", "CLR STK"]
    for pressed, name in ((False, "RC_stkbl"), (True, "RC_stkwh")):
        img = Image.new("RGB", (256, 26), WELL)
        for k, t in enumerate(xlabels):
            img.paste(exchange_face(t, pressed), (k * 64, 0))
        save_skin(img, name, (256, 26))
        out.setdefault("stkx", [None, None])[1 if pressed else 0] = img
    for pressed, name in ((False, "RC_stklblbk"), (True, "RC_stklblwh")):
        img = Image.new("RGB", (128, 30), BEZEL)
        for k, t in enumerate(["T:", "Z:", "Y:", "X:"]):
            img.paste(stack_label_face(t, pressed), (k * 32, 0))
        save_skin(img, name, (128, 30))
        out.setdefault("stklbl", [None, None])[1 if pressed else 0] = img
    return out
