"""Window geometry: every hotspot, the display lines and the fixed regions."""

import os

from common import ASSETS

# ---- The key catalogue ------------------------------------------------------
# The one source of every key of the window. tools/skin/catalogue.py generates
# from it the key list of the calculator core (calc/key_catalogue.*) and the
# geometry of the shell (shell/key_geometry_table.cpp); the artwork reads the
# same rows through HOTSPOTS and hotspots.tsv.
#
# Families: name, who handles their keys, the family's first control.
FAMILIES = [
    ("Keypad", "calc", "PaintBox1"),
    ("Enter", "calc", "enterkey"),
    ("Arithmetic", "calc", "mathdiv"),
    ("StackMove", "calc", "rollup"),
    ("Exchange", "calc", "stk_t"),
    ("StackLabel", "calc", "t_lbl"),
    ("Constant", "calc", "k_pi"),
    ("Sign", "calc", "math_neg"),
    ("Circular", "calc", "sine"),
    ("Hyperbolic", "calc", "sinh"),
    ("IntegerPart", "calc", "math_int"),
    ("LogExp", "calc", "logexp"),
    ("PowerRoot", "calc", "pow_rt"),
    ("Factorial", "calc", "fibgam"),
    ("Polar", "calc", "rectpol"),
    ("AngleConversion", "calc", "dtor"),
    ("AngleMode", "calc", "angle"),
    ("Register", "calc", "r00"),
    ("Store", "calc", "stor"),
    ("Recall", "calc", "recal"),
    ("Random", "calc", "rndm"),
    ("Journal", "shell", "jrnl"),
    ("Diagnostics", "shell", "diagnolbl"),
    ("FixedPoint", "shell", "fixpt"),
    ("Cursor", "shell", "crsrlbl"),
    ("Colour", "calc", "fcolr1"),
    ("Speaker", "shell", "spkr"),
    ("Minimise", "shell", "minim"),
    ("Close", "shell", "closelbl"),
]

# Help screens by meaning: identifier and resource (without "RC_").
HELP_SCREENS = [
    ("Keypad", "keypadh"), ("StackMoves", "stkoph"), ("Exchange", "xchgh"),
    ("Colours", "colh"), ("Constants", "consth"), ("Sign", "signh"),
    ("Percent", "percenth"), ("Circular", "trigh"), ("Hyperbolic", "hyph"),
    ("Integer", "inth"), ("Fraction", "frach"), ("Reciprocal", "reciph"),
    ("CeilingFloor", "ceilfh"), ("LogExp", "logexph"), ("PowerRoot", "pwrth"),
    ("FactorialGamma", "factgh"), ("RisingFactorial", "rfacth"),
    ("FallingFactorial", "ffacth"), ("Fibonacci", "fibh"), ("Polar", "rpconvh"),
    ("AngleConversion", "convh"), ("AngleMode", "amodeh"), ("Registers", "regh"),
    ("Random", "randh"), ("Journal", "jrnlh"), ("Diagnostics", "diagh"),
    ("FixedPoint", "fixh"), ("Cursor", "crsrh"),
]

# Faces: ("cell", strip, index) is the 60 x 24 cell `index` at stride 64 of
# RC_<strip>hi (pressed) and RC_<strip>md (released); ("strip", lit, unlit,
# stride, w, h, index) a cell of two strips; ("half", image, w, h) the
# released left and pressed right half of one image; ("mode", image, w, h)
# the cell of the angle mode; None: no face.
def _cell(strip, index):
    return ("cell", strip, index)


def _strip(lit, unlit, stride, w, h):
    return lambda index: ("strip", lit, unlit, stride, w, h, index)


# Each key: control name, readable name, identifier, family, tag, hotspot
# (x, y, w, h), face, help screen, keyboard key, what it does. The order is
# the window's: where hotspots overlap, the later key lies on top.
KEYS = [
    ("PaintBox10", "0", "Digit0", "Keypad", 0, (604, 542, 60, 24), _cell("numk", 0), "Keypad", "Digit0", "types 0"),
    ("PaintBox1", "1", "Digit1", "Keypad", 1, (540, 458, 60, 24), _cell("numk", 1), "Keypad", "Digit1", "types 1"),
    ("PaintBox2", "2", "Digit2", "Keypad", 2, (604, 458, 60, 24), _cell("numk", 2), "Keypad", "Digit2", "types 2"),
    ("PaintBox3", "3", "Digit3", "Keypad", 3, (668, 458, 60, 24), _cell("numk", 3), "Keypad", "Digit3", "types 3"),
    ("PaintBox4", "4", "Digit4", "Keypad", 4, (540, 486, 60, 24), _cell("numk", 4), "Keypad", "Digit4", "types 4"),
    ("PaintBox5", "5", "Digit5", "Keypad", 5, (604, 486, 60, 24), _cell("numk", 5), "Keypad", "Digit5", "types 5"),
    ("PaintBox6", "6", "Digit6", "Keypad", 6, (668, 486, 60, 24), _cell("numk", 6), "Keypad", "Digit6", "types 6"),
    ("PaintBox7", "7", "Digit7", "Keypad", 7, (540, 514, 60, 24), _cell("numk", 7), "Keypad", "Digit7", "types 7"),
    ("PaintBox8", "8", "Digit8", "Keypad", 8, (604, 516, 60, 24), _cell("numk", 8), "Keypad", "Digit8", "types 8"),
    ("keypad", "9", "Digit9", "Keypad", 9, (668, 514, 60, 24), _cell("numk", 9), "Keypad", "Digit9", "types 9"),
    ("PaintBox11", "eex", "Exponent", "Keypad", 10, (540, 542, 60, 24), _cell("numk", 10), "Keypad", "Exponent", "starts the exponent"),
    ("PaintBox12", "point", "Point", "Keypad", 11, (668, 542, 60, 24), _cell("numk", 11), "Keypad", "Point", "types the decimal point"),
    ("PaintBox13", "chs", "EntrySign", "Keypad", 12, (540, 572, 60, 24), _cell("editk", 0), "Keypad", "Sign", "changes the sign of the mantissa or exponent typed"),
    ("PaintBox14", "bksp", "Backspace", "Keypad", 13, (670, 572, 60, 24), _cell("editk", 1), "Keypad", "Backspace", "takes back the last character typed"),
    ("enterkey", "enter", "Enter", "Enter", 0, (604, 570, 60, 24), _cell("editk", 2), None, "Enter", "ends the entry, or duplicates X"),
    ("mathdiv", "/", "Divide", "Arithmetic", 0, (734, 458, 60, 24), _cell("math", 0), None, "Divide", "Y / X"),
    ("mathmul", "*", "Multiply", "Arithmetic", 1, (732, 486, 60, 24), _cell("math", 1), None, "Multiply", "Y * X"),
    ("mathsub", "-", "Subtract", "Arithmetic", 2, (734, 514, 60, 24), _cell("math", 2), None, "Subtract", "Y - X"),
    ("mathadd", "+", "Add", "Arithmetic", 3, (732, 542, 60, 24), _cell("math", 3), None, "Add", "Y + X"),
    ("clr", "clr", "Clear", "Arithmetic", 4, (734, 572, 60, 24), _cell("math", 4), None, "Clear", "drops the stack and leaves 0 in X"),
    ("k_pi", "pi", "Pi", "Constant", 0, (540, 358, 60, 24), _cell("konst", 0), "Constants", None, "pushes pi"),
    ("k_e", "const-e", "ConstE", "Constant", 1, (604, 358, 60, 24), _cell("konst", 1), "Constants", None, "pushes e"),
    ("k_phi", "phi", "Phi", "Constant", 2, (668, 358, 60, 24), _cell("konst", 2), "Constants", None, "pushes the golden ratio"),
    ("k_eulg", "const-gamma", "EulerGamma", "Constant", 3, (732, 358, 60, 24), _cell("konst", 3), "Constants", None, "pushes Euler's gamma"),
    ("math_neg", "-abs", "NegAbs", "Sign", 0, (538, 416, 60, 24), _cell("negch", 0), "Sign", None, "-|X|"),
    ("math_chs", "+/-", "PlusMinus", "Sign", 1, (604, 414, 60, 24), _cell("negch", 1), "Sign", None, "-X"),
    ("math_abs", "abs", "Abs", "Sign", 2, (668, 414, 60, 24), _cell("negch", 2), "Sign", None, "|X|"),
    ("math_percent", "%", "Percent", "Sign", 3, (732, 414, 60, 24), _cell("negch", 3), "Percent", None, "X percent of Y"),
    ("rollup", "rollup", "RollUp", "StackMove", 0, (540, 312, 60, 24), _cell("stkop", 0), "StackMoves", None, "rolls the stack up: X := T"),
    ("rolldn", "rolldown", "RollDown", "StackMove", 1, (602, 312, 60, 24), _cell("stkop", 1), "StackMoves", None, "rolls the stack down: X := Y"),
    ("dup", "dup", "Dup", "StackMove", 2, (666, 312, 60, 24), _cell("stkop", 2), "StackMoves", None, "duplicates X"),
    ("drop", "drop", "Drop", "StackMove", 3, (730, 312, 60, 24), _cell("stkop", 3), "StackMoves", None, "drops X"),
    ("sine", "sin", "Sin", "Circular", 0, (124, 314, 60, 24), _cell("trig", 0), "Circular", None, "sine of X"),
    ("cosine", "cos", "Cos", "Circular", 1, (188, 314, 60, 24), _cell("trig", 1), "Circular", None, "cosine of X"),
    ("tang", "tan", "Tan", "Circular", 2, (252, 314, 60, 24), _cell("trig", 2), "Circular", None, "tangent of X"),
    ("csc", "csc", "Csc", "Circular", 3, (124, 342, 60, 24), _cell("trig", 3), "Circular", None, "cosecant of X"),
    ("sec", "sec", "Sec", "Circular", 4, (188, 342, 60, 24), _cell("trig", 4), "Circular", None, "secant of X"),
    ("cot", "cot", "Cot", "Circular", 5, (252, 342, 60, 24), _cell("trig", 5), "Circular", None, "cotangent of X"),
    ("asin", "asin", "Asin", "Circular", 6, (124, 370, 60, 24), _cell("atrig", 0), "Circular", None, "arc sine of X"),
    ("acos", "acos", "Acos", "Circular", 7, (188, 370, 60, 24), _cell("atrig", 1), "Circular", None, "arc cosine of X"),
    ("atan", "atan", "Atan", "Circular", 8, (252, 370, 60, 24), _cell("atrig", 2), "Circular", None, "arc tangent of X"),
    ("acsc", "acsc", "Acsc", "Circular", 9, (124, 398, 60, 24), _cell("atrig", 3), "Circular", None, "arc cosecant of X"),
    ("asec", "asec", "Asec", "Circular", 10, (188, 398, 60, 24), _cell("atrig", 4), "Circular", None, "arc secant of X"),
    ("acot", "acot", "Acot", "Circular", 11, (252, 398, 60, 24), _cell("atrig", 5), "Circular", None, "arc cotangent of X"),
    ("sinh", "sinh", "Sinh", "Hyperbolic", 0, (330, 314, 60, 24), _cell("hyp", 0), "Hyperbolic", None, "hyperbolic sine of X"),
    ("cosh", "cosh", "Cosh", "Hyperbolic", 1, (396, 314, 60, 24), _cell("hyp", 1), "Hyperbolic", None, "hyperbolic cosine of X"),
    ("tanh", "tanh", "Tanh", "Hyperbolic", 2, (460, 314, 60, 24), _cell("hyp", 2), "Hyperbolic", None, "hyperbolic tangent of X"),
    ("csch", "csch", "Csch", "Hyperbolic", 3, (332, 342, 60, 24), _cell("hyp", 3), "Hyperbolic", None, "hyperbolic cosecant of X"),
    ("sech", "sech", "Sech", "Hyperbolic", 4, (396, 342, 60, 24), _cell("hyp", 4), "Hyperbolic", None, "hyperbolic secant of X"),
    ("coth", "coth", "Coth", "Hyperbolic", 5, (460, 342, 60, 24), _cell("hyp", 5), "Hyperbolic", None, "hyperbolic cotangent of X"),
    ("asinh", "asinh", "Asinh", "Hyperbolic", 6, (332, 370, 60, 24), _cell("ahyp", 0), "Hyperbolic", None, "inverse hyperbolic sine of X"),
    ("acosh", "acosh", "Acosh", "Hyperbolic", 7, (396, 370, 60, 24), _cell("ahyp", 1), "Hyperbolic", None, "inverse hyperbolic cosine of X"),
    ("atanh", "atanh", "Atanh", "Hyperbolic", 8, (460, 370, 60, 24), _cell("ahyp", 2), "Hyperbolic", None, "inverse hyperbolic tangent of X"),
    ("acsch", "acsch", "Acsch", "Hyperbolic", 9, (332, 398, 60, 24), _cell("ahyp", 3), "Hyperbolic", None, "inverse hyperbolic cosecant of X"),
    ("asech", "asech", "Asech", "Hyperbolic", 10, (396, 398, 60, 24), _cell("ahyp", 4), "Hyperbolic", None, "inverse hyperbolic secant of X"),
    ("acoth", "acoth", "Acoth", "Hyperbolic", 11, (460, 398, 60, 24), _cell("ahyp", 5), "Hyperbolic", None, "inverse hyperbolic cotangent of X"),
    ("bang_op", "n!", "Factorial", "Factorial", 0, (124, 442, 60, 24), _cell("fibgm", 0), "FactorialGamma", None, "X!"),
    ("risefact", "risefact", "RisingFactorial", "Factorial", 1, (188, 442, 60, 24), _cell("fibgm", 1), "RisingFactorial", None, "X (X+1) ... with Y factors"),
    ("fallfact", "fallfact", "FallingFactorial", "Factorial", 2, (252, 442, 60, 24), _cell("fibgm", 2), "FallingFactorial", None, "X (X-1) ... with Y factors"),
    ("gamma", "gamma", "Gamma", "Factorial", 3, (124, 470, 60, 24), _cell("fibgm", 3), "FactorialGamma", None, "Gamma of X"),
    ("lngamma", "lngamma", "LnGamma", "Factorial", 4, (188, 470, 60, 24), _cell("fibgm", 4), "Fibonacci", None, "ln Gamma of X"),
    ("fibgam", "fib", "Fibonacci", "Factorial", 5, (252, 470, 60, 24), _cell("fibgm", 5), "Fibonacci", None, "the Fibonacci function of X"),
    ("math_int", "int", "Int", "IntegerPart", 0, (332, 442, 60, 24), _cell("ifrac", 0), "Integer", None, "integer part of X"),
    ("fracpm", "frac", "SignedFrac", "IntegerPart", 1, (396, 442, 60, 24), _cell("ifrac", 1), "Fraction", None, "signed fraction of X"),
    ("fracp", "+frac", "Frac", "IntegerPart", 2, (460, 442, 60, 24), _cell("ifrac", 2), "Fraction", None, "fraction of X in [0, 1)"),
    ("x_inv", "1/x", "Reciprocal", "IntegerPart", 3, (332, 470, 60, 24), _cell("ifrac", 3), "Reciprocal", None, "1 / X"),
    ("ceil", "ceil", "Ceil", "IntegerPart", 4, (396, 470, 60, 24), _cell("ifrac", 4), "CeilingFloor", None, "smallest integer >= X"),
    ("e", "floor", "Floor", "IntegerPart", 5, (460, 470, 60, 24), _cell("ifrac", 5), "CeilingFloor", None, "largest integer <= X"),
    ("log2", "log2", "Log2", "LogExp", 0, (124, 541, 60, 24), _cell("logexp", 0), "LogExp", None, "log to base 2 of X"),
    ("loge", "ln", "Ln", "LogExp", 1, (188, 541, 60, 24), _cell("logexp", 1), "LogExp", None, "natural log of X"),
    ("log10", "log10", "Log10", "LogExp", 2, (252, 541, 60, 24), _cell("logexp", 2), "LogExp", None, "log to base 10 of X"),
    ("logy", "logy", "LogY", "LogExp", 3, (316, 541, 60, 24), _cell("logexp", 3), "LogExp", None, "log of X to base Y"),
    ("logexp", "2^x", "Pow2", "LogExp", 4, (124, 513, 60, 24), _cell("logexp", 4), "LogExp", None, "2 to the power X"),
    ("e2x", "e^x", "Exp", "LogExp", 5, (188, 513, 60, 24), _cell("logexp", 5), "LogExp", None, "e to the power X"),
    ("ten2x", "10^x", "Pow10", "LogExp", 6, (252, 513, 60, 24), _cell("logexp", 6), "LogExp", None, "10 to the power X"),
    ("y2x", "y^x", "YPowX", "LogExp", 7, (316, 513, 60, 24), _cell("logexp", 7), "LogExp", None, "Y to the power X"),
    ("pow_rt", "x^2", "Square", "PowerRoot", 0, (396, 514, 60, 24), _cell("pwrrt", 0), "PowerRoot", None, "X squared"),
    ("cubex", "x^3", "Cube", "PowerRoot", 1, (396, 542, 60, 24), _cell("pwrrt", 1), "PowerRoot", None, "X cubed"),
    ("x2y", "x^y", "XPowY", "PowerRoot", 2, (396, 570, 60, 24), _cell("pwrrt", 2), "PowerRoot", None, "X to the power Y"),
    ("sqrt_x", "sqrt", "Sqrt", "PowerRoot", 3, (460, 514, 60, 24), _cell("pwrrt", 3), "PowerRoot", None, "square root of X"),
    ("crtx", "cbrt", "Cbrt", "PowerRoot", 4, (460, 542, 60, 24), _cell("pwrrt", 4), "PowerRoot", None, "cube root of X"),
    ("ythrt_x", "yroot", "YRoot", "PowerRoot", 5, (460, 570, 60, 24), _cell("pwrrt", 5), "PowerRoot", None, "Y-th root of X"),
    ("rectpol", "to-polar", "ToPolar", "Polar", 0, (538, 388, 60, 24), _cell("r2p", 0), "Polar", None, "x, y in X, Y to r, theta"),
    ("p2r", "to-rect", "ToRect", "Polar", 1, (604, 386, 60, 24), _cell("r2p", 1), "Polar", None, "r, theta in X, Y to x, y"),
    ("hyp", "r", "Radius", "Polar", 2, (668, 386, 60, 24), _cell("r2p", 2), "Polar", None, "r of x, y in X, Y"),
    ("theta", "theta", "Theta", "Polar", 3, (732, 386, 60, 24), _cell("r2p", 3), "Polar", None, "theta of x, y in X, Y"),
    ("stk_t", "t<>x", "ExchangeT", "Exchange", 0, (734, 173, 60, 25), _strip("stkwh", "stkbl", 64, 60, 26)(0), "Exchange", None, "exchanges T and X"),
    ("stk_z", "z<>x", "ExchangeZ", "Exchange", 1, (734, 201, 60, 26), _strip("stkwh", "stkbl", 64, 60, 26)(1), "Exchange", None, "exchanges Z and X"),
    ("stk_y", "x<>y", "ExchangeY", "Exchange", 2, (734, 229, 60, 26), _strip("stkwh", "stkbl", 64, 60, 26)(2), "Exchange", None, "exchanges Y and X"),
    ("clr_stk", "clrstk", "ClearStack", "Exchange", 3, (734, 257, 60, 26), _strip("stkwh", "stkbl", 64, 60, 26)(3), "Exchange", None, "clears the four levels"),
    ("t_lbl", "label-t", "LabelT", "StackLabel", 0, (36, 167, 32, 30), _strip("stklblwh", "stklblbk", 32, 32, 30)(0), "Colours", None, "draws T in the selected colour"),
    ("z_lbl", "label-z", "LabelZ", "StackLabel", 1, (36, 197, 32, 30), _strip("stklblwh", "stklblbk", 32, 32, 30)(1), "Colours", None, "draws Z in the selected colour"),
    ("y_lbl", "label-y", "LabelY", "StackLabel", 2, (36, 222, 32, 30), _strip("stklblwh", "stklblbk", 32, 32, 30)(2), "Colours", None, "draws Y in the selected colour"),
    ("x_lbl", "label-x", "LabelX", "StackLabel", 3, (36, 251, 32, 30), _strip("stklblwh", "stklblbk", 32, 32, 30)(3), "Colours", None, "draws X in the selected colour"),
    ("dtor", "deg-rad", "DegToRad", "AngleConversion", 0, (90, 278, 80, 14), None, "AngleConversion", None, "degrees to radians"),
    ("rtod", "rad-deg", "RadToDeg", "AngleConversion", 1, (186, 278, 80, 14), None, "AngleConversion", None, "radians to degrees"),
    ("dtog", "deg-grad", "DegToGrad", "AngleConversion", 2, (285, 278, 90, 14), None, "AngleConversion", None, "degrees to grads"),
    ("gtod", "grad-deg", "GradToDeg", "AngleConversion", 3, (382, 278, 90, 14), None, "AngleConversion", None, "grads to degrees"),
    ("rtog", "rad-grad", "RadToGrad", "AngleConversion", 4, (500, 278, 90, 14), None, "AngleConversion", None, "radians to grads"),
] + [
    ("fcolr%d" % (n + 1), "colour%d" % (n + 1), "Colour%d" % (n + 1), "Colour", n, (280 + 34 * n, 135, 32, 12),
     _strip("fcolhi", "fcollo", 32, 32, 12)(n), "Colours", None, "selects line colour %d" % (n + 1))
    for n in range(7)
] + [
    ("r%02d" % n, "r%02d" % n, "R%02d" % n, "Register", n,
     (12 + 48 * (n % 2), (345, 374, 403, 434, 463, 492, 521, 550)[n // 2], 44, 24),
     _strip("reghi", "reglo", 44, 44, 24)(n), None, None, "stores into or recalls from register %d" % n)
    for n in range(16)
] + [
    ("stor", "sto", "Store", "Store", 0, (15, 313, 33, 20), ("half", "storlbl", 33, 20), "Registers", None, "arms or disarms STORE"),
    ("recal", "rcl", "Recall", "Recall", 0, (65, 313, 38, 20), ("half", "recallbl", 38, 20), "Registers", None, "arms or disarms RECALL"),
    ("jrnl", "journal", "Journal", "Journal", 0, (28, 578, 47, 18), ("half", "jrnllbl", 47, 18), "Journal", None, "writes the stack and registers to the journal"),
    ("diagnolbl", "diagnose", "Diagnose", "Diagnostics", 0, (93, 578, 56, 18), ("half", "diaglbl", 65, 18), "Diagnostics", None, "runs the display test"),
    ("fixpt", "fixed", "FixedPoint", "FixedPoint", 0, (174, 578, 56, 18), ("half", "fix", 56, 18), "FixedPoint", None, "shows X in fixed point while held"),
    ("crsrlbl", "cursor", "Cursor", "Cursor", 0, (246, 578, 41, 18), ("half", "cursorlbl", 41, 18), "Cursor", None, "switches the pointer"),
    ("rndm", "random", "Random", "Random", 0, (304, 578, 58, 18), ("half", "rand", 58, 18), "Random", None, "pushes a random fraction"),
    ("angle", "angle", "AngleMode", "AngleMode", 0, (686, 149, 32, 20), ("mode", "ang_mode", 32, 20), "AngleMode", None, "steps the angle mode RAD, DEG, GRAD"),
    ("spkr", "speaker", "Speaker", "Speaker", 0, (680, 4, 42, 42), None, None, None, "mutes or unmutes the spoken cues"),
    ("minim", "minimise", "Minimise", "Minimise", 0, (734, 5, 25, 29), ("half", "minico", 25, 29), None, None, "minimises the window"),
    ("closelbl", "close", "Close", "Close", 0, (766, 2, 32, 42), ("half", "offlbl", 32, 42), None, None, "closes the window"),
]

# Second readable names some keys answer to.
ALIASES = {"/": "div", "*": "mul", "-": "sub", "+": "add"}

_FIRST_CONTROL = {f[0]: f[2] for f in FAMILIES}

# name, family (its first control), tag, x, y, w, h
HOTSPOTS = [(k[0], _FIRST_CONTROL[k[3]], k[4]) + k[5] for k in KEYS]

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
