"""Window geometry: every hotspot, the display lines and the fixed regions."""

import os

from common import ASSETS

# name, family (its first control), tag, x, y, w, h
HOTSPOTS = [
    ('PaintBox10', 'PaintBox1', 0, 604, 542, 60, 24),
    ('PaintBox1', 'PaintBox1', 1, 540, 458, 60, 24),
    ('PaintBox2', 'PaintBox1', 2, 604, 458, 60, 24),
    ('PaintBox3', 'PaintBox1', 3, 668, 458, 60, 24),
    ('PaintBox4', 'PaintBox1', 4, 540, 486, 60, 24),
    ('PaintBox5', 'PaintBox1', 5, 604, 486, 60, 24),
    ('PaintBox6', 'PaintBox1', 6, 668, 486, 60, 24),
    ('PaintBox7', 'PaintBox1', 7, 540, 514, 60, 24),
    ('PaintBox8', 'PaintBox1', 8, 604, 516, 60, 24),
    ('keypad', 'PaintBox1', 9, 668, 514, 60, 24),
    ('PaintBox11', 'PaintBox1', 10, 540, 542, 60, 24),
    ('PaintBox12', 'PaintBox1', 11, 668, 542, 60, 24),
    ('PaintBox13', 'PaintBox1', 12, 540, 572, 60, 24),
    ('PaintBox14', 'PaintBox1', 13, 670, 572, 60, 24),
    ('enterkey', 'enterkey', 0, 604, 570, 60, 24),
    ('mathdiv', 'mathdiv', 0, 734, 458, 60, 24),
    ('mathmul', 'mathdiv', 1, 732, 486, 60, 24),
    ('mathsub', 'mathdiv', 2, 734, 514, 60, 24),
    ('mathadd', 'mathdiv', 3, 732, 542, 60, 24),
    ('clr', 'mathdiv', 4, 734, 572, 60, 24),
    ('k_pi', 'k_pi', 0, 540, 358, 60, 24),
    ('k_e', 'k_pi', 1, 604, 358, 60, 24),
    ('k_phi', 'k_pi', 2, 668, 358, 60, 24),
    ('k_eulg', 'k_pi', 3, 732, 358, 60, 24),
    ('math_neg', 'math_neg', 0, 538, 416, 60, 24),
    ('math_chs', 'math_neg', 1, 604, 414, 60, 24),
    ('math_abs', 'math_neg', 2, 668, 414, 60, 24),
    ('math_percent', 'math_neg', 3, 732, 414, 60, 24),
    ('rollup', 'rollup', 0, 540, 312, 60, 24),
    ('rolldn', 'rollup', 1, 602, 312, 60, 24),
    ('dup', 'rollup', 2, 666, 312, 60, 24),
    ('drop', 'rollup', 3, 730, 312, 60, 24),
    ('sine', 'sine', 0, 124, 314, 60, 24),
    ('cosine', 'sine', 1, 188, 314, 60, 24),
    ('tang', 'sine', 2, 252, 314, 60, 24),
    ('csc', 'sine', 3, 124, 342, 60, 24),
    ('sec', 'sine', 4, 188, 342, 60, 24),
    ('cot', 'sine', 5, 252, 342, 60, 24),
    ('asin', 'sine', 6, 124, 370, 60, 24),
    ('acos', 'sine', 7, 188, 370, 60, 24),
    ('atan', 'sine', 8, 252, 370, 60, 24),
    ('acsc', 'sine', 9, 124, 398, 60, 24),
    ('asec', 'sine', 10, 188, 398, 60, 24),
    ('acot', 'sine', 11, 252, 398, 60, 24),
    ('sinh', 'sinh', 0, 330, 314, 60, 24),
    ('cosh', 'sinh', 1, 396, 314, 60, 24),
    ('tanh', 'sinh', 2, 460, 314, 60, 24),
    ('csch', 'sinh', 3, 332, 342, 60, 24),
    ('sech', 'sinh', 4, 396, 342, 60, 24),
    ('coth', 'sinh', 5, 460, 342, 60, 24),
    ('asinh', 'sinh', 6, 332, 370, 60, 24),
    ('acosh', 'sinh', 7, 396, 370, 60, 24),
    ('atanh', 'sinh', 8, 460, 370, 60, 24),
    ('acsch', 'sinh', 9, 332, 398, 60, 24),
    ('asech', 'sinh', 10, 396, 398, 60, 24),
    ('acoth', 'sinh', 11, 460, 398, 60, 24),
    ('bang_op', 'fibgam', 0, 124, 442, 60, 24),
    ('risefact', 'fibgam', 1, 188, 442, 60, 24),
    ('fallfact', 'fibgam', 2, 252, 442, 60, 24),
    ('gamma', 'fibgam', 3, 124, 470, 60, 24),
    ('lngamma', 'fibgam', 4, 188, 470, 60, 24),
    ('fibgam', 'fibgam', 5, 252, 470, 60, 24),
    ('math_int', 'math_int', 0, 332, 442, 60, 24),
    ('fracpm', 'math_int', 1, 396, 442, 60, 24),
    ('fracp', 'math_int', 2, 460, 442, 60, 24),
    ('x_inv', 'math_int', 3, 332, 470, 60, 24),
    ('ceil', 'math_int', 4, 396, 470, 60, 24),
    ('e', 'math_int', 5, 460, 470, 60, 24),
    ('log2', 'logexp', 0, 124, 541, 60, 24),
    ('loge', 'logexp', 1, 188, 541, 60, 24),
    ('log10', 'logexp', 2, 252, 541, 60, 24),
    ('logy', 'logexp', 3, 316, 541, 60, 24),
    ('logexp', 'logexp', 4, 124, 513, 60, 24),
    ('e2x', 'logexp', 5, 188, 513, 60, 24),
    ('ten2x', 'logexp', 6, 252, 513, 60, 24),
    ('y2x', 'logexp', 7, 316, 513, 60, 24),
    ('pow_rt', 'pow_rt', 0, 396, 514, 60, 24),
    ('cubex', 'pow_rt', 1, 396, 542, 60, 24),
    ('x2y', 'pow_rt', 2, 396, 570, 60, 24),
    ('sqrt_x', 'pow_rt', 3, 460, 514, 60, 24),
    ('crtx', 'pow_rt', 4, 460, 542, 60, 24),
    ('ythrt_x', 'pow_rt', 5, 460, 570, 60, 24),
    ('rectpol', 'rectpol', 0, 538, 388, 60, 24),
    ('p2r', 'rectpol', 1, 604, 386, 60, 24),
    ('hyp', 'rectpol', 2, 668, 386, 60, 24),
    ('theta', 'rectpol', 3, 732, 386, 60, 24),
    ('stk_t', 'stk_t', 0, 734, 173, 60, 25),
    ('stk_z', 'stk_t', 1, 734, 201, 60, 26),
    ('stk_y', 'stk_t', 2, 734, 229, 60, 26),
    ('clr_stk', 'stk_t', 3, 734, 257, 60, 26),
    ('t_lbl', 't_lbl', 0, 36, 167, 32, 30),
    ('z_lbl', 't_lbl', 1, 36, 197, 32, 30),
    ('y_lbl', 't_lbl', 2, 36, 222, 32, 30),
    ('x_lbl', 't_lbl', 3, 36, 251, 32, 30),
    ('dtor', 'dtor', 0, 90, 278, 80, 14),
    ('rtod', 'dtor', 1, 186, 278, 80, 14),
    ('dtog', 'dtor', 2, 285, 278, 90, 14),
    ('gtod', 'dtor', 3, 382, 278, 90, 14),
    ('rtog', 'dtor', 4, 500, 278, 90, 14),
    ('fcolr1', 'fcolr1', 0, 280, 135, 32, 12),
    ('fcolr2', 'fcolr1', 1, 314, 135, 32, 12),
    ('fcolr3', 'fcolr1', 2, 348, 135, 32, 12),
    ('fcolr4', 'fcolr1', 3, 382, 135, 32, 12),
    ('fcolr5', 'fcolr1', 4, 416, 135, 32, 12),
    ('fcolr6', 'fcolr1', 5, 450, 135, 32, 12),
    ('fcolr7', 'fcolr1', 6, 484, 135, 32, 12),
    ('r00', 'r00', 0, 12, 345, 44, 24),
    ('r01', 'r00', 1, 60, 345, 44, 24),
    ('r02', 'r00', 2, 12, 374, 44, 24),
    ('r03', 'r00', 3, 60, 374, 44, 24),
    ('r04', 'r00', 4, 12, 403, 44, 24),
    ('r05', 'r00', 5, 60, 403, 44, 24),
    ('r06', 'r00', 6, 12, 434, 44, 24),
    ('r07', 'r00', 7, 60, 434, 44, 24),
    ('r08', 'r00', 8, 12, 463, 44, 24),
    ('r09', 'r00', 9, 60, 463, 44, 24),
    ('r10', 'r00', 10, 12, 492, 44, 24),
    ('r11', 'r00', 11, 60, 492, 44, 24),
    ('r12', 'r00', 12, 12, 521, 44, 24),
    ('r13', 'r00', 13, 60, 521, 44, 24),
    ('r14', 'r00', 14, 12, 550, 44, 24),
    ('r15', 'r00', 15, 60, 550, 44, 24),
    ('stor', 'stor', 0, 15, 313, 33, 20),
    ('recal', 'recal', 0, 65, 313, 38, 20),
    ('jrnl', 'jrnl', 0, 28, 578, 47, 18),
    ('diagnolbl', 'diagnolbl', 0, 93, 578, 56, 18),
    ('fixpt', 'fixpt', 0, 174, 578, 56, 18),
    ('crsrlbl', 'crsrlbl', 0, 246, 578, 41, 18),
    ('rndm', 'rndm', 0, 304, 578, 58, 18),
    ('angle', 'angle', 0, 686, 149, 32, 20),
    ('spkr', 'spkr', 0, 680, 4, 42, 42),
    ('minim', 'minim', 0, 734, 5, 25, 29),
    ('closelbl', 'closelbl', 0, 766, 2, 32, 42),
]

# Stack lines T, Z, Y, X: top-left corners of the 640 x 28 line images.
LINE_POSITIONS = [(77, 167), (77, 195), (77, 223), (77, 251)]
LINE_SIZE = (640, 28)
LOGO_BOX = (72, 8, 100, 80)
PANEL_ANCHOR = (90, 284)
# The sixth angle-conversion label (grad to rad) has no hotspot.
GTOR_LABEL_BOX = (600, 278, 90, 14)


def by_name():
    return {h[0]: h for h in HOTSPOTS}


def members(family):
    return [h for h in HOTSPOTS if h[1] == family]


def write_tsv():
    path = os.path.join(ASSETS, "layout", "hotspots.tsv")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write("name\tfamily\ttag\tx\ty\tw\th\n")
        for h in HOTSPOTS:
            f.write("\t".join(str(v) for v in h) + "\n")
    return path


def read_tsv():
    """Read the table back, so the background is composed from the file itself."""
    path = os.path.join(ASSETS, "layout", "hotspots.tsv")
    rows = []
    with open(path) as f:
        header = f.readline().rstrip("\n").split("\t")
        assert header == ["name", "family", "tag", "x", "y", "w", "h"]
        for line in f:
            c = line.rstrip("\n").split("\t")
            rows.append((c[0], c[1]) + tuple(int(v) for v in c[2:]))
    assert rows == HOTSPOTS
    return rows
