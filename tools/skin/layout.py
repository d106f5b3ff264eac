"""Window geometry: every hotspot, the display lines and the fixed regions."""

import os
from dataclasses import dataclass

from common import ASSETS

# ---- The key catalogue ------------------------------------------------------
# The one source of every key of the window. tools/skin/catalogue.py generates
# from it the key list of the calculator core (calc/key_catalogue.*) and the
# geometry of the shell (shell/key_geometry_table.cpp); the artwork reads the
# same rows through HOTSPOTS and hotspots.tsv.
#
# Families: keys of one family share their press and release handling and
# are told apart by their tag. `handler` says who handles the keys ("calc",
# the calculator core, or "shell"); `first` is the family's first control;
# `entry_end` when a press ends a pending entry (Never, BeforeButton: every
# button before the button is looked at, LeftOnly: the operating buttons,
# after the right-button test); `alert_at_release` whether a refusal is
# shown at the release (else while the key is held); `face_after_compute`
# whether the pressed face waits for the computation (and stays off when it
# is refused); `redraws_x_after_help` whether taking the help down shows X.
@dataclass(frozen=True)
class Family:
    name: str
    handler: str
    first: str
    entry_end: str
    alert_at_release: bool = False
    face_after_compute: bool = False
    redraws_x_after_help: bool = False


FAMILIES = [
    Family("Keypad", "calc", "PaintBox1", "Never"),
    Family("Enter", "calc", "enterkey", "BeforeButton"),
    Family("Arithmetic", "calc", "mathdiv", "BeforeButton", alert_at_release=True,
           face_after_compute=True),
    Family("StackMove", "calc", "rollup", "BeforeButton"),
    Family("Exchange", "calc", "stk_t", "BeforeButton"),
    Family("StackLabel", "calc", "t_lbl", "Never"),
    Family("Constant", "calc", "k_pi", "LeftOnly"),
    Family("Sign", "calc", "math_neg", "BeforeButton"),
    Family("Circular", "calc", "sine", "BeforeButton", redraws_x_after_help=True),
    Family("Hyperbolic", "calc", "sinh", "BeforeButton", redraws_x_after_help=True),
    Family("IntegerPart", "calc", "math_int", "BeforeButton", face_after_compute=True),
    Family("LogExp", "calc", "logexp", "BeforeButton"),
    Family("PowerRoot", "calc", "pow_rt", "BeforeButton"),
    Family("Factorial", "calc", "fibgam", "LeftOnly"),
    Family("Polar", "calc", "rectpol", "BeforeButton"),
    Family("AngleConversion", "calc", "dtor", "BeforeButton"),
    Family("AngleMode", "calc", "angle", "Never"),
    Family("Register", "calc", "r00", "BeforeButton"),
    Family("Store", "calc", "stor", "Never"),
    Family("Recall", "calc", "recal", "Never"),
    Family("Random", "calc", "rndm", "BeforeButton"),
    Family("Journal", "shell", "jrnl", "Never"),
    Family("Diagnostics", "shell", "diagnolbl", "Never"),
    Family("FixedPoint", "shell", "fixpt", "Never"),
    Family("Cursor", "shell", "crsrlbl", "Never"),
    Family("Colour", "calc", "fcolr1", "Never"),
    Family("Speaker", "shell", "spkr", "Never"),
    Family("Minimise", "shell", "minim", "Never"),
    Family("Close", "shell", "closelbl", "Never"),
]
FAMILY = {f.name: f for f in FAMILIES}

# Help screens by meaning: identifier, resource (without "RC_") and size.
# These are shared by a family's keys; a key with a screen of its own
# declares it in its row instead (help=(identifier, resource, size)), and
# HELP_SCREENS, below the rows, lists both.
SHARED_HELP_SCREENS = [
    ("Keypad", "keypadh", (360, 180)), ("StackMoves", "stkoph", (364, 224)),
    ("Exchange", "xchgh", (364, 200)), ("Colours", "colh", (364, 204)),
    ("Constants", "consth", (364, 200)), ("Sign", "signh", (364, 224)),
    ("Percent", "percenth", (360, 180)), ("Circular", "trigh", (364, 224)),
    ("Hyperbolic", "hyph", (364, 224)), ("Integer", "inth", (364, 180)),
    ("Fraction", "frach", (364, 246)), ("Reciprocal", "reciph", (364, 200)),
    ("CeilingFloor", "ceilfh", (364, 224)), ("LogExp", "logexph", (364, 198)),
    ("PowerRoot", "pwrth", (364, 224)), ("FactorialGamma", "factgh", (364, 224)),
    ("RisingFactorial", "rfacth", (364, 200)), ("FallingFactorial", "ffacth", (364, 200)),
    ("Fibonacci", "fibh", (364, 224)), ("Polar", "rpconvh", (364, 246)),
    ("AngleConversion", "convh", (364, 224)), ("AngleMode", "amodeh", (364, 180)),
    ("Registers", "regh", (360, 180)), ("Random", "randh", (364, 237)),
    ("Journal", "jrnlh", (360, 180)), ("Diagnostics", "diagh", (364, 180)),
    ("FixedPoint", "fixh", (364, 256)), ("Cursor", "crsrh", (364, 200)),
]

# The calculator core's alerts by meaning (the core names them, the shell
# draws them): identifier, resource and size.
ALERT_PANELS = [
    ("DivideByZero", "divze", (364, 180)), ("Domain", "domain", (364, 202)),
    ("NonInteger", "nonint", (364, 248)),
    ("FibonacciNonInteger", "fibint", (364, 224)),  # a notice: the real formula was used
]

# The shell's own alerts and notices: resource and size.
SHELL_PANELS = [("jrnlerr", (364, 200)), ("notnum", (364, 200)), ("jrnlnote", (364, 200))]


def panel_sizes():
    """{"RC_<resource>": (w, h)} of every help, alert and notice panel."""
    out = {}
    for entry in HELP_SCREENS + ALERT_PANELS:
        out["RC_" + entry[1]] = entry[2]
    for name, size in SHELL_PANELS:
        out["RC_" + name] = size
    return out


# Faces: ("cell", strip, index) is the 60 x 24 cell `index` at stride 64 of
# RC_<strip>hi (pressed) and RC_<strip>md (released); ("strip", lit, unlit,
# stride, w, h, index) a cell of two strips; ("half", image, w, h) the
# released left and pressed right half of one image; ("mode", image, w, h)
# the cell of the angle mode; None: no face.
def _cell(strip, index):
    return ("cell", strip, index)


def _strip(lit, unlit, stride, w, h):
    return lambda index: ("strip", lit, unlit, stride, w, h, index)


# A keyboard binding: the keystrokes that press the key, each a typed
# character ("s", "%", "?": as the user's layout types it, so the same on
# every layout; a letter also by its key's place where the layout types no
# Latin letter) or a named key of KEY_NAMES with Ctrl and Shift ("F2",
# "Shift+F2", "Ctrl+D", "Ctrl+1": Ctrl chords take letters as characters
# too, digits by their key on the top row). `after_store`: the strokes choose
# the key only while STORE or RECALL is armed (the registers).
@dataclass(frozen=True)
class Binding:
    strokes: tuple
    after_store: bool = False


def bind(*strokes, after_store=False):
    return Binding(tuple(strokes), after_store)


# The named keys a binding may use: name, SDL key symbols, the browser's
# KeyboardEvent.key names and KeyboardEvent.code names (the keypad's keys
# are told by code there). Tab, the arrow keys and Space are left out on
# purpose: they move the focus in the page and never press a key.
KEY_NAMES = [("F%d" % n, ("SDLK_F%d" % n,), ("F%d" % n,), ()) for n in range(1, 13)] + [
    ("PageUp", ("SDLK_PAGEUP",), ("PageUp",), ()),
    ("PageDown", ("SDLK_PAGEDOWN",), ("PageDown",), ()),
    ("Insert", ("SDLK_INSERT",), ("Insert",), ()),
    ("Delete", ("SDLK_DELETE",), ("Delete",), ()),
    ("Home", ("SDLK_HOME",), ("Home",), ()),
    ("End", ("SDLK_END",), ("End",), ()),
    ("Return", ("SDLK_RETURN", "SDLK_RETURN2"), ("Enter",), ()),
    ("BackSpace", ("SDLK_BACKSPACE",), ("Backspace",), ()),
    ("Escape", ("SDLK_ESCAPE",), ("Escape",), ()),
] + [("KP_%d" % n, ("SDLK_KP_%d" % n,), (), ("Numpad%d" % n,)) for n in range(10)] + [
    ("KP_Decimal", ("SDLK_KP_PERIOD", "SDLK_KP_COMMA", "SDLK_KP_DECIMAL"), ("Decimal",),
     ("NumpadDecimal", "NumpadComma")),
    ("KP_Divide", ("SDLK_KP_DIVIDE",), (), ("NumpadDivide",)),
    ("KP_Multiply", ("SDLK_KP_MULTIPLY",), (), ("NumpadMultiply",)),
    ("KP_Subtract", ("SDLK_KP_MINUS",), (), ("NumpadSubtract",)),
    ("KP_Add", ("SDLK_KP_PLUS",), (), ("NumpadAdd",)),
    ("KP_Enter", ("SDLK_KP_ENTER",), (), ("NumpadEnter",)),
]

# Keystrokes a browser keeps for itself (a page never sees them, or cannot
# stop what they do): a binding to one of them does not reach the page.
BROWSER_KEPT = ["F5", "F11", "F12", "Ctrl+W", "Ctrl+T", "Ctrl+N", "Ctrl+F4", "Ctrl+Shift+T",
                "Ctrl+Shift+N", "Ctrl+Shift+W"]

# The keyboard's commands that are no key of the window: name, default
# strokes, what they do. Help, held, shows every key's binding on its face,
# and a key pressed meanwhile shows its help screen, as the right button.
KEYBOARD_COMMANDS = [
    ("copy", ("Ctrl+C",), "copies X"),
    ("paste", ("Ctrl+V",), "pastes a number into X"),
    ("undo", ("Ctrl+Z",), "undoes the last key that changed the calculator"),
    ("redo", ("Ctrl+Shift+Z", "Ctrl+Y"), "redoes it"),
    ("help", ("F1",), "held: every key shows its binding; a key pressed meanwhile shows its help"),
]


# Each key, one row: what it is, where it is and what it does.
#   control, name, ident  the control name, the readable name (quorvel-keys,
#                         the key scripts) and the identifier (KeyId)
#   family, tag           its family and its place in it
#   box, face             hotspot (x, y, w, h) and face (above)
#   help, keyboard        its help screen (a shared screen's identifier, or
#                         (identifier, resource, size) for a screen of its
#                         own) and its keyboard binding (Binding, below), or
#                         None
#   action                what it does, in words
#   label                 the caption its face shows, where the face is drawn
#                         from these rows (cells, the exchange and label strips)
#   computation           the computation it runs (calc/), or None
#   effect                how the stack moves around that computation: Unary
#                         (X := result), Drop (drop, then X := result), Lift
#                         (lift, then X := result), Pair (X := result, Y
#                         changed in place), or None
#   angle_mode            the computation reads or gives angles in the mode
#   char                  the character a keypad key types into the entry
#                         ("/" takes one back)
#   move                  the stack move of a stack key: RollUp, RollDown,
#                         Dup, Drop, Exchange (X with `level`), ClearStack
#   level                 the stack level (0 X .. 3 T) the key exchanges
#                         with X or recolours
#   circular              the circular function's number as the exact-unit
#                         routine counts them (sin 0, cos 1, tan 2, csc 3,
#                         sec 4, cot 5)
# The family's entry rule and alert style travel with each row (entry_end,
# alert_at_release). The order is the window's: where hotspots overlap, the
# later key lies on top.
@dataclass(frozen=True)
class Key:
    control: str
    name: str
    ident: str
    family: str
    tag: int
    box: tuple
    face: tuple = None
    help: str = None
    keyboard: str = None
    action: str = ""
    label: str = None
    computation: str = None
    effect: str = None
    angle_mode: bool = False
    char: str = None
    move: str = None
    level: int = None
    circular: int = None

    def __post_init__(self):
        # A screen declared in the row: keep it whole in own_help and let
        # `help` name it, as it names a shared screen.
        if isinstance(self.help, tuple):
            object.__setattr__(self, "own_help", self.help)
            object.__setattr__(self, "help", self.help[0])
        else:
            object.__setattr__(self, "own_help", None)

    @property
    def entry_end(self):
        return FAMILY[self.family].entry_end

    @property
    def alert_at_release(self):
        return FAMILY[self.family].alert_at_release

    @property
    def first(self):
        """The family's first control (the family's name in the artwork tools)."""
        return FAMILY[self.family].first

    @property
    def calculator(self):
        return FAMILY[self.family].handler == "calc"

    @property
    def spoken(self):
        """What a screen reader says for the key (SPOKEN, below the rows)."""
        return SPOKEN.get(self.name)


KEYS = [
    Key('PaintBox10', '0', 'Digit0', 'Keypad', 0, (604, 542, 60, 24), _cell('numk', 0), 'Keypad', bind('0', 'KP_0'), 'types 0', label='0', char='0'),
    Key('PaintBox1', '1', 'Digit1', 'Keypad', 1, (540, 458, 60, 24), _cell('numk', 1), 'Keypad', bind('1', 'KP_1'), 'types 1', label='1', char='1'),
    Key('PaintBox2', '2', 'Digit2', 'Keypad', 2, (604, 458, 60, 24), _cell('numk', 2), 'Keypad', bind('2', 'KP_2'), 'types 2', label='2', char='2'),
    Key('PaintBox3', '3', 'Digit3', 'Keypad', 3, (668, 458, 60, 24), _cell('numk', 3), 'Keypad', bind('3', 'KP_3'), 'types 3', label='3', char='3'),
    Key('PaintBox4', '4', 'Digit4', 'Keypad', 4, (540, 486, 60, 24), _cell('numk', 4), 'Keypad', bind('4', 'KP_4'), 'types 4', label='4', char='4'),
    Key('PaintBox5', '5', 'Digit5', 'Keypad', 5, (604, 486, 60, 24), _cell('numk', 5), 'Keypad', bind('5', 'KP_5'), 'types 5', label='5', char='5'),
    Key('PaintBox6', '6', 'Digit6', 'Keypad', 6, (668, 486, 60, 24), _cell('numk', 6), 'Keypad', bind('6', 'KP_6'), 'types 6', label='6', char='6'),
    Key('PaintBox7', '7', 'Digit7', 'Keypad', 7, (540, 514, 60, 24), _cell('numk', 7), 'Keypad', bind('7', 'KP_7'), 'types 7', label='7', char='7'),
    Key('PaintBox8', '8', 'Digit8', 'Keypad', 8, (604, 516, 60, 24), _cell('numk', 8), 'Keypad', bind('8', 'KP_8'), 'types 8', label='8', char='8'),
    Key('keypad', '9', 'Digit9', 'Keypad', 9, (668, 514, 60, 24), _cell('numk', 9), 'Keypad', bind('9', 'KP_9'), 'types 9', label='9', char='9'),
    Key('PaintBox11', 'eex', 'Exponent', 'Keypad', 10, (540, 542, 60, 24), _cell('numk', 10), 'Keypad', bind('e', 'E'), 'starts the exponent', label='E', char='E'),
    Key('PaintBox12', 'point', 'Point', 'Keypad', 11, (668, 542, 60, 24), _cell('numk', 11), 'Keypad', bind('.', ',', 'KP_Decimal'), 'types the decimal point', label='.', char='.'),
    Key('PaintBox13', 'chs', 'EntrySign', 'Keypad', 12, (540, 572, 60, 24), _cell('editk', 0), 'Keypad', bind('n', 'N'), 'changes the sign of the mantissa or exponent typed', label='±', char='-'),
    Key('PaintBox14', 'bksp', 'Backspace', 'Keypad', 13, (670, 572, 60, 24), _cell('editk', 1), 'Keypad', bind('BackSpace'), 'takes back the last character typed', label='←', char='/'),
    Key('enterkey', 'enter', 'Enter', 'Enter', 0, (604, 570, 60, 24), _cell('editk', 2), None, bind('Return', 'KP_Enter'), 'ends the entry, or duplicates X', label='ENTER'),
    Key('mathdiv', '/', 'Divide', 'Arithmetic', 0, (734, 458, 60, 24), _cell('math', 0), None, bind('/', 'KP_Divide'), 'Y / X', label='÷', computation='divide', effect='Drop'),
    Key('mathmul', '*', 'Multiply', 'Arithmetic', 1, (732, 486, 60, 24), _cell('math', 1), None, bind('*', 'KP_Multiply'), 'Y * X', label='×', computation='multiply', effect='Drop'),
    Key('mathsub', '-', 'Subtract', 'Arithmetic', 2, (734, 514, 60, 24), _cell('math', 2), None, bind('-', 'KP_Subtract'), 'Y - X', label='−', computation='subtract', effect='Drop'),
    Key('mathadd', '+', 'Add', 'Arithmetic', 3, (732, 542, 60, 24), _cell('math', 3), None, bind('+', 'KP_Add'), 'Y + X', label='+', computation='add', effect='Drop'),
    Key('clr', 'clr', 'Clear', 'Arithmetic', 4, (734, 572, 60, 24), _cell('math', 4), None, bind('Escape'), 'drops the stack and leaves 0 in X', label='CLR', computation='clear', effect='Drop'),
    Key('k_pi', 'pi', 'Pi', 'Constant', 0, (540, 358, 60, 24), _cell('konst', 0), 'Constants', bind('p'), 'pushes pi', label='π', computation='pi', effect='Lift'),
    Key('k_e', 'const-e', 'ConstE', 'Constant', 1, (604, 358, 60, 24), _cell('konst', 1), 'Constants', bind('c'), 'pushes e', label='e', computation='const_e', effect='Lift'),
    Key('k_phi', 'phi', 'Phi', 'Constant', 2, (668, 358, 60, 24), _cell('konst', 2), 'Constants', bind('P'), 'pushes the golden ratio', label='φ', computation='phi', effect='Lift'),
    Key('k_eulg', 'const-gamma', 'EulerGamma', 'Constant', 3, (732, 358, 60, 24), _cell('konst', 3), 'Constants', bind('C'), "pushes Euler's gamma", label='γ', computation='euler_gamma', effect='Lift'),
    Key('math_neg', '-abs', 'NegAbs', 'Sign', 0, (538, 416, 60, 24), _cell('negch', 0), 'Sign', bind('A'), '-|X|', label='−|x|', computation='neg_abs', effect='Unary'),
    Key('math_chs', '+/-', 'PlusMinus', 'Sign', 1, (604, 414, 60, 24), _cell('negch', 1), 'Sign', bind('m'), '-X', label='+/−', computation='plus_minus', effect='Unary'),
    Key('math_abs', 'abs', 'Abs', 'Sign', 2, (668, 414, 60, 24), _cell('negch', 2), 'Sign', bind('a'), '|X|', label='|x|', computation='abs', effect='Unary'),
    Key('math_percent', '%', 'Percent', 'Sign', 3, (732, 414, 60, 24), _cell('negch', 3), 'Percent', bind('%'), 'X percent of Y', label='%', computation='percent', effect='Drop'),
    Key('rollup', 'rollup', 'RollUp', 'StackMove', 0, (540, 312, 60, 24), _cell('stkop', 0), 'StackMoves', bind('PageUp'), 'rolls the stack up: X := T', label='R↑', move='RollUp'),
    Key('rolldn', 'rolldown', 'RollDown', 'StackMove', 1, (602, 312, 60, 24), _cell('stkop', 1), 'StackMoves', bind('PageDown'), 'rolls the stack down: X := Y', label='R↓', move='RollDown'),
    Key('dup', 'dup', 'Dup', 'StackMove', 2, (666, 312, 60, 24), _cell('stkop', 2), 'StackMoves', bind('Insert'), 'duplicates X', label='DUP', move='Dup'),
    Key('drop', 'drop', 'Drop', 'StackMove', 3, (730, 312, 60, 24), _cell('stkop', 3), 'StackMoves', bind('Delete'), 'drops X', label='DROP', move='Drop'),
    Key('sine', 'sin', 'Sin', 'Circular', 0, (124, 314, 60, 24), _cell('trig', 0), 'Circular', bind('F2'), 'sine of X', label='sin', computation='sin', effect='Unary', angle_mode=True, circular=0),
    Key('cosine', 'cos', 'Cos', 'Circular', 1, (188, 314, 60, 24), _cell('trig', 1), 'Circular', bind('F3'), 'cosine of X', label='cos', computation='cos', effect='Unary', angle_mode=True, circular=1),
    Key('tang', 'tan', 'Tan', 'Circular', 2, (252, 314, 60, 24), _cell('trig', 2), 'Circular', bind('F4'), 'tangent of X', label='tan', computation='tan', effect='Unary', angle_mode=True, circular=2),
    Key('csc', 'csc', 'Csc', 'Circular', 3, (124, 342, 60, 24), _cell('trig', 3), 'Circular', bind('F6'), 'cosecant of X', label='csc', computation='csc', effect='Unary', angle_mode=True, circular=3),
    Key('sec', 'sec', 'Sec', 'Circular', 4, (188, 342, 60, 24), _cell('trig', 4), 'Circular', bind('F7'), 'secant of X', label='sec', computation='sec', effect='Unary', angle_mode=True, circular=4),
    Key('cot', 'cot', 'Cot', 'Circular', 5, (252, 342, 60, 24), _cell('trig', 5), 'Circular', bind('F8'), 'cotangent of X', label='cot', computation='cot', effect='Unary', angle_mode=True, circular=5),
    Key('asin', 'asin', 'Asin', 'Circular', 6, (124, 370, 60, 24), _cell('atrig', 0), 'Circular', bind('Shift+F2'), 'arc sine of X', label='sin^{−1}', computation='asin', effect='Unary', angle_mode=True),
    Key('acos', 'acos', 'Acos', 'Circular', 7, (188, 370, 60, 24), _cell('atrig', 1), 'Circular', bind('Shift+F3'), 'arc cosine of X', label='cos^{−1}', computation='acos', effect='Unary', angle_mode=True),
    Key('atan', 'atan', 'Atan', 'Circular', 8, (252, 370, 60, 24), _cell('atrig', 2), 'Circular', bind('Shift+F4'), 'arc tangent of X', label='tan^{−1}', computation='atan', effect='Unary', angle_mode=True),
    Key('acsc', 'acsc', 'Acsc', 'Circular', 9, (124, 398, 60, 24), _cell('atrig', 3), 'Circular', bind('Shift+F6'), 'arc cosecant of X', label='csc^{−1}', computation='acsc', effect='Unary', angle_mode=True),
    Key('asec', 'asec', 'Asec', 'Circular', 10, (188, 398, 60, 24), _cell('atrig', 4), 'Circular', bind('Shift+F7'), 'arc secant of X', label='sec^{−1}', computation='asec', effect='Unary', angle_mode=True),
    Key('acot', 'acot', 'Acot', 'Circular', 11, (252, 398, 60, 24), _cell('atrig', 5), 'Circular', bind('Shift+F8'), 'arc cotangent of X', label='cot^{−1}', computation='acot', effect='Unary', angle_mode=True),
    Key('sinh', 'sinh', 'Sinh', 'Hyperbolic', 0, (330, 314, 60, 24), _cell('hyp', 0), 'Hyperbolic', bind('Ctrl+F2'), 'hyperbolic sine of X', label='sinh', computation='sinh', effect='Unary'),
    Key('cosh', 'cosh', 'Cosh', 'Hyperbolic', 1, (396, 314, 60, 24), _cell('hyp', 1), 'Hyperbolic', bind('Ctrl+F3'), 'hyperbolic cosine of X', label='cosh', computation='cosh', effect='Unary'),
    Key('tanh', 'tanh', 'Tanh', 'Hyperbolic', 2, (460, 314, 60, 24), _cell('hyp', 2), 'Hyperbolic', bind('Ctrl+F4'), 'hyperbolic tangent of X', label='tanh', computation='tanh', effect='Unary'),
    Key('csch', 'csch', 'Csch', 'Hyperbolic', 3, (332, 342, 60, 24), _cell('hyp', 3), 'Hyperbolic', bind('Ctrl+F6'), 'hyperbolic cosecant of X', label='csch', computation='csch', effect='Unary'),
    Key('sech', 'sech', 'Sech', 'Hyperbolic', 4, (396, 342, 60, 24), _cell('hyp', 4), 'Hyperbolic', bind('Ctrl+F7'), 'hyperbolic secant of X', label='sech', computation='sech', effect='Unary'),
    Key('coth', 'coth', 'Coth', 'Hyperbolic', 5, (460, 342, 60, 24), _cell('hyp', 5), 'Hyperbolic', bind('Ctrl+F8'), 'hyperbolic cotangent of X', label='coth', computation='coth', effect='Unary'),
    Key('asinh', 'asinh', 'Asinh', 'Hyperbolic', 6, (332, 370, 60, 24), _cell('ahyp', 0), 'Hyperbolic', bind('Ctrl+Shift+F2'), 'inverse hyperbolic sine of X', label='sinh^{−1}', computation='asinh', effect='Unary'),
    Key('acosh', 'acosh', 'Acosh', 'Hyperbolic', 7, (396, 370, 60, 24), _cell('ahyp', 1), 'Hyperbolic', bind('Ctrl+Shift+F3'), 'inverse hyperbolic cosine of X', label='cosh^{−1}', computation='acosh', effect='Unary'),
    Key('atanh', 'atanh', 'Atanh', 'Hyperbolic', 8, (460, 370, 60, 24), _cell('ahyp', 2), 'Hyperbolic', bind('Ctrl+Shift+F4'), 'inverse hyperbolic tangent of X', label='tanh^{−1}', computation='atanh', effect='Unary'),
    Key('acsch', 'acsch', 'Acsch', 'Hyperbolic', 9, (332, 398, 60, 24), _cell('ahyp', 3), 'Hyperbolic', bind('Ctrl+Shift+F6'), 'inverse hyperbolic cosecant of X', label='csch^{−1}', computation='acsch', effect='Unary'),
    Key('asech', 'asech', 'Asech', 'Hyperbolic', 10, (396, 398, 60, 24), _cell('ahyp', 4), 'Hyperbolic', bind('Ctrl+Shift+F7'), 'inverse hyperbolic secant of X', label='sech^{−1}', computation='asech', effect='Unary'),
    Key('acoth', 'acoth', 'Acoth', 'Hyperbolic', 11, (460, 398, 60, 24), _cell('ahyp', 5), 'Hyperbolic', bind('Ctrl+Shift+F8'), 'inverse hyperbolic cotangent of X', label='coth^{−1}', computation='acoth', effect='Unary'),
    Key('bang_op', 'n!', 'Factorial', 'Factorial', 0, (124, 442, 60, 24), _cell('fibgm', 0), 'FactorialGamma', bind('!'), 'X!', label='x!', computation='factorial', effect='Unary'),
    Key('risefact', 'risefact', 'RisingFactorial', 'Factorial', 1, (188, 442, 60, 24), _cell('fibgm', 1), 'RisingFactorial', bind('>'), 'X (X+1) ... with Y factors', label='x↑^{y}', computation='rising_factorial', effect='Drop'),
    Key('fallfact', 'fallfact', 'FallingFactorial', 'Factorial', 2, (252, 442, 60, 24), _cell('fibgm', 2), 'FallingFactorial', bind('<'), 'X (X-1) ... with Y factors', label='x↓^{y}', computation='falling_factorial', effect='Drop'),
    Key('gamma', 'gamma', 'Gamma', 'Factorial', 3, (124, 470, 60, 24), _cell('fibgm', 3), 'FactorialGamma', bind('j'), 'Gamma of X', label='Γ(x)', computation='gamma', effect='Unary'),
    Key('lngamma', 'lngamma', 'LnGamma', 'Factorial', 4, (188, 470, 60, 24), _cell('fibgm', 4), 'Fibonacci', bind('J'), 'ln Gamma of X', label='lnΓ', computation='ln_gamma', effect='Unary'),
    Key('fibgam', 'fib', 'Fibonacci', 'Factorial', 5, (252, 470, 60, 24), _cell('fibgm', 5), 'Fibonacci', bind('k'), 'the Fibonacci function of X', label='Fib', computation='fibonacci', effect='Unary'),
    Key('math_int', 'int', 'Int', 'IntegerPart', 0, (332, 442, 60, 24), _cell('ifrac', 0), 'Integer', bind('i'), 'integer part of X', label='INT', computation='int', effect='Unary'),
    Key('fracpm', 'frac', 'SignedFrac', 'IntegerPart', 1, (396, 442, 60, 24), _cell('ifrac', 1), 'Fraction', bind('f'), 'signed fraction of X', label='±FRAC', computation='signed_frac', effect='Unary'),
    Key('fracp', '+frac', 'Frac', 'IntegerPart', 2, (460, 442, 60, 24), _cell('ifrac', 2), 'Fraction', bind('F'), 'fraction of X in [0, 1)', label='+FRAC', computation='frac', effect='Unary'),
    Key('x_inv', '1/x', 'Reciprocal', 'IntegerPart', 3, (332, 470, 60, 24), _cell('ifrac', 3), 'Reciprocal', bind('v'), '1 / X', label='1/x', computation='reciprocal', effect='Unary'),
    Key('ceil', 'ceil', 'Ceil', 'IntegerPart', 4, (396, 470, 60, 24), _cell('ifrac', 4), 'CeilingFloor', bind('Home'), 'smallest integer >= X', label='⌈x⌉', computation='ceil', effect='Unary'),
    Key('e', 'floor', 'Floor', 'IntegerPart', 5, (460, 470, 60, 24), _cell('ifrac', 5), 'CeilingFloor', bind('End'), 'largest integer <= X', label='⌊x⌋', computation='floor', effect='Unary'),
    Key('log2', 'log2', 'Log2', 'LogExp', 0, (124, 541, 60, 24), _cell('logexp', 0), 'LogExp', bind('b'), 'log to base 2 of X', label='log_{2}', computation='log2', effect='Unary'),
    Key('loge', 'ln', 'Ln', 'LogExp', 1, (188, 541, 60, 24), _cell('logexp', 1), 'LogExp', bind('l'), 'natural log of X', label='ln', computation='ln', effect='Unary'),
    Key('log10', 'log10', 'Log10', 'LogExp', 2, (252, 541, 60, 24), _cell('logexp', 2), 'LogExp', bind('g'), 'log to base 10 of X', label='log_{10}', computation='log10', effect='Unary'),
    Key('logy', 'logy', 'LogY', 'LogExp', 3, (316, 541, 60, 24), _cell('logexp', 3), 'LogExp', bind('o'), 'log of X to base Y', label='log_{y}', computation='log_y', effect='Drop'),
    Key('logexp', '2^x', 'Pow2', 'LogExp', 4, (124, 513, 60, 24), _cell('logexp', 4), 'LogExp', bind('B'), '2 to the power X', label='2^{x}', computation='pow2', effect='Unary'),
    Key('e2x', 'e^x', 'Exp', 'LogExp', 5, (188, 513, 60, 24), _cell('logexp', 5), 'LogExp', bind('L'), 'e to the power X', label='e^{x}', computation='exp', effect='Unary'),
    Key('ten2x', '10^x', 'Pow10', 'LogExp', 6, (252, 513, 60, 24), _cell('logexp', 6), 'LogExp', bind('G'), '10 to the power X', label='10^{x}', computation='pow10', effect='Unary'),
    Key('y2x', 'y^x', 'YPowX', 'LogExp', 7, (316, 513, 60, 24), _cell('logexp', 7), 'LogExp', bind('y'), 'Y to the power X', label='y^{x}', computation='y_pow_x', effect='Drop'),
    Key('pow_rt', 'x^2', 'Square', 'PowerRoot', 0, (396, 514, 60, 24), _cell('pwrrt', 0), 'PowerRoot', bind('Q'), 'X squared', label='x^{2}', computation='square', effect='Unary'),
    Key('cubex', 'x^3', 'Cube', 'PowerRoot', 1, (396, 542, 60, 24), _cell('pwrrt', 1), 'PowerRoot', bind('U'), 'X cubed', label='x^{3}', computation='cube', effect='Unary'),
    Key('x2y', 'x^y', 'XPowY', 'PowerRoot', 2, (396, 570, 60, 24), _cell('pwrrt', 2), 'PowerRoot', bind('W'), 'X to the power Y', label='x^{y}', computation='x_pow_y', effect='Drop'),
    Key('sqrt_x', 'sqrt', 'Sqrt', 'PowerRoot', 3, (460, 514, 60, 24), _cell('pwrrt', 3), 'PowerRoot', bind('q'), 'square root of X', label='√x', computation='sqrt', effect='Unary'),
    Key('crtx', 'cbrt', 'Cbrt', 'PowerRoot', 4, (460, 542, 60, 24), _cell('pwrrt', 4), 'PowerRoot', bind('u'), 'cube root of X', label='∛x', computation='cbrt', effect='Unary'),
    Key('ythrt_x', 'yroot', 'YRoot', 'PowerRoot', 5, (460, 570, 60, 24), _cell('pwrrt', 5), 'PowerRoot', bind('w'), 'Y-th root of X', label='^{y}√x', computation='y_root', effect='Drop'),
    Key('rectpol', 'to-polar', 'ToPolar', 'Polar', 0, (538, 388, 60, 24), _cell('r2p', 0), 'Polar', bind('O'), 'x, y in X, Y to r, theta', label='R→P', computation='to_polar', effect='Pair', angle_mode=True),
    Key('p2r', 'to-rect', 'ToRect', 'Polar', 1, (604, 386, 60, 24), _cell('r2p', 1), 'Polar', bind('R'), 'r, theta in X, Y to x, y', label='P→R', computation='to_rect', effect='Pair', angle_mode=True),
    Key('hyp', 'r', 'Radius', 'Polar', 2, (668, 386, 60, 24), _cell('r2p', 2), 'Polar', bind('h'), 'r of x, y in X, Y', label='r', computation='radius', effect='Drop'),
    Key('theta', 'theta', 'Theta', 'Polar', 3, (732, 386, 60, 24), _cell('r2p', 3), 'Polar', bind('H'), 'theta of x, y in X, Y', label='θ', computation='theta', effect='Drop', angle_mode=True),
    Key('stk_t', 't<>x', 'ExchangeT', 'Exchange', 0, (734, 173, 60, 25), _strip('stkwh', 'stkbl', 64, 60, 26)(0), 'Exchange', bind('t'), 'exchanges T and X', label='T↔X', move='Exchange', level=3),
    Key('stk_z', 'z<>x', 'ExchangeZ', 'Exchange', 1, (734, 201, 60, 26), _strip('stkwh', 'stkbl', 64, 60, 26)(1), 'Exchange', bind('z'), 'exchanges Z and X', label='Z↔X', move='Exchange', level=2),
    Key('stk_y', 'x<>y', 'ExchangeY', 'Exchange', 2, (734, 229, 60, 26), _strip('stkwh', 'stkbl', 64, 60, 26)(2), 'Exchange', bind('x'), 'exchanges Y and X', label='Y↔X', move='Exchange', level=1),
    Key('clr_stk', 'clrstk', 'ClearStack', 'Exchange', 3, (734, 257, 60, 26), _strip('stkwh', 'stkbl', 64, 60, 26)(3), 'Exchange', bind('Shift+Delete'), 'clears the four levels', label='CLR STK', move='ClearStack'),
    Key('t_lbl', 'label-t', 'LabelT', 'StackLabel', 0, (36, 167, 32, 30), _strip('stklblwh', 'stklblbk', 32, 32, 30)(0), 'Colours', bind('T'), 'draws T in the selected colour', label='T:', level=3),
    Key('z_lbl', 'label-z', 'LabelZ', 'StackLabel', 1, (36, 197, 32, 30), _strip('stklblwh', 'stklblbk', 32, 32, 30)(1), 'Colours', bind('Z'), 'draws Z in the selected colour', label='Z:', level=2),
    Key('y_lbl', 'label-y', 'LabelY', 'StackLabel', 2, (36, 222, 32, 30), _strip('stklblwh', 'stklblbk', 32, 32, 30)(2), 'Colours', bind('Y'), 'draws Y in the selected colour', label='Y:', level=1),
    Key('x_lbl', 'label-x', 'LabelX', 'StackLabel', 3, (36, 251, 32, 30), _strip('stklblwh', 'stklblbk', 32, 32, 30)(3), 'Colours', bind('X'), 'draws X in the selected colour', label='X:', level=0),
    Key('dtor', 'deg-rad', 'DegToRad', 'AngleConversion', 0, (90, 278, 80, 14), None, 'AngleConversion', bind('F9'), 'degrees to radians', computation='deg_to_rad', effect='Unary'),
    Key('rtod', 'rad-deg', 'RadToDeg', 'AngleConversion', 1, (186, 278, 80, 14), None, 'AngleConversion', bind('Shift+F9'), 'radians to degrees', computation='rad_to_deg', effect='Unary'),
    Key('dtog', 'deg-grad', 'DegToGrad', 'AngleConversion', 2, (285, 278, 90, 14), None, 'AngleConversion', bind('F10'), 'degrees to grads', computation='deg_to_grad', effect='Unary'),
    Key('gtod', 'grad-deg', 'GradToDeg', 'AngleConversion', 3, (382, 278, 90, 14), None, 'AngleConversion', bind('Shift+F10'), 'grads to degrees', computation='grad_to_deg', effect='Unary'),
    Key('rtog', 'rad-grad', 'RadToGrad', 'AngleConversion', 4, (500, 278, 90, 14), None, 'AngleConversion', bind('Ctrl+F9'), 'radians to grads', computation='rad_to_grad', effect='Unary'),
] + [
    Key("fcolr%d" % (n + 1), "colour%d" % (n + 1), "Colour%d" % (n + 1), "Colour", n,
        (280 + 34 * n, 135, 32, 12), _strip("fcolhi", "fcollo", 32, 32, 12)(n), "Colours", bind("Ctrl+%d" % (n + 1)),
        "selects line colour %d" % (n + 1))
    for n in range(7)
] + [
    Key("r%02d" % n, "r%02d" % n, "R%02d" % n, "Register", n,
        (12 + 48 * (n % 2), (345, 374, 403, 434, 463, 492, 521, 550)[n // 2], 44, 24),
        _strip("reghi", "reglo", 44, 44, 24)(n), None,
        bind("%x" % n, *(("KP_%d" % n,) if n < 10 else ()), after_store=True),
        "stores into or recalls from register %d" % n)
    for n in range(16)
] + [
    Key('stor', 'sto', 'Store', 'Store', 0, (15, 313, 33, 20), ('half', 'storlbl', 33, 20), 'Registers', bind('s'), 'arms or disarms STORE'),
    Key('recal', 'rcl', 'Recall', 'Recall', 0, (65, 313, 38, 20), ('half', 'recallbl', 38, 20), 'Registers', bind('r'), 'arms or disarms RECALL'),
    Key('jrnl', 'journal', 'Journal', 'Journal', 0, (28, 578, 47, 18), ('half', 'jrnllbl', 47, 18), 'Journal', bind('Ctrl+J'), 'writes the stack and registers to the journal'),
    Key('diagnolbl', 'diagnose', 'Diagnose', 'Diagnostics', 0, (93, 578, 56, 18), ('half', 'diaglbl', 65, 18), 'Diagnostics', bind('Ctrl+D'), 'runs the display test'),
    Key('fixpt', 'fixed', 'FixedPoint', 'FixedPoint', 0, (174, 578, 56, 18), ('half', 'fix', 56, 18), 'FixedPoint', bind('Ctrl+F'), 'shows X in fixed point while held'),
    Key('crsrlbl', 'cursor', 'Cursor', 'Cursor', 0, (246, 578, 41, 18), ('half', 'cursorlbl', 41, 18), 'Cursor', bind('Ctrl+P'), 'switches the pointer'),
    Key('rndm', 'random', 'Random', 'Random', 0, (304, 578, 58, 18), ('half', 'rand', 58, 18), 'Random', bind('?'), 'pushes a random fraction', computation='random', effect='Lift'),
    Key('angle', 'angle', 'AngleMode', 'AngleMode', 0, (686, 149, 32, 20), ('mode', 'ang_mode', 32, 20), 'AngleMode', bind('d'), 'steps the angle mode RAD, DEG, GRAD'),
    Key('spkr', 'speaker', 'Speaker', 'Speaker', 0, (680, 4, 42, 42), None, None, bind('Ctrl+S'), 'mutes or unmutes the spoken cues'),
    Key('minim', 'minimise', 'Minimise', 'Minimise', 0, (734, 5, 25, 29), ('half', 'minico', 25, 29), None, None, 'minimises the window'),
    Key('closelbl', 'close', 'Close', 'Close', 0, (766, 2, 32, 42), ('half', 'offlbl', 32, 42), None, None, 'closes the window'),
]

# Second readable names some keys answer to.
ALIASES = {"/": "div", "*": "mul", "-": "sub", "+": "add"}

# What a screen reader says for each key (by its readable name): the page's
# buttons over the canvas carry these as their accessible names.
SPOKEN = {
    "0": "0", "1": "1", "2": "2", "3": "3", "4": "4",
    "5": "5", "6": "6", "7": "7", "8": "8", "9": "9",
    "eex": "exponent", "point": "decimal point", "chs": "sign of the entry",
    "bksp": "backspace", "enter": "enter",
    "/": "divide", "*": "multiply", "-": "subtract", "+": "add", "clr": "clear",
    "pi": "pi", "const-e": "constant e", "phi": "golden ratio phi",
    "const-gamma": "Euler's gamma",
    "-abs": "minus absolute value", "+/-": "change sign", "abs": "absolute value",
    "%": "percent",
    "rollup": "roll up", "rolldown": "roll down", "dup": "duplicate", "drop": "drop",
    "sin": "sine", "cos": "cosine", "tan": "tangent",
    "csc": "cosecant", "sec": "secant", "cot": "cotangent",
    "asin": "arc sine", "acos": "arc cosine", "atan": "arc tangent",
    "acsc": "arc cosecant", "asec": "arc secant", "acot": "arc cotangent",
    "sinh": "hyperbolic sine", "cosh": "hyperbolic cosine", "tanh": "hyperbolic tangent",
    "csch": "hyperbolic cosecant", "sech": "hyperbolic secant",
    "coth": "hyperbolic cotangent",
    "asinh": "inverse hyperbolic sine", "acosh": "inverse hyperbolic cosine",
    "atanh": "inverse hyperbolic tangent", "acsch": "inverse hyperbolic cosecant",
    "asech": "inverse hyperbolic secant", "acoth": "inverse hyperbolic cotangent",
    "n!": "factorial", "risefact": "rising factorial", "fallfact": "falling factorial",
    "gamma": "gamma function", "lngamma": "log gamma", "fib": "Fibonacci",
    "int": "integer part", "frac": "signed fraction part", "+frac": "fraction part",
    "1/x": "reciprocal", "ceil": "ceiling", "floor": "floor",
    "log2": "log base 2", "ln": "natural log", "log10": "log base 10", "logy": "log base y",
    "2^x": "2 to the x", "e^x": "e to the x", "10^x": "10 to the x", "y^x": "y to the x",
    "x^2": "x squared", "x^3": "x cubed", "x^y": "x to the y",
    "sqrt": "square root", "cbrt": "cube root", "yroot": "y-th root of x",
    "to-polar": "rectangular to polar", "to-rect": "polar to rectangular",
    "r": "radius", "theta": "angle theta",
    "t<>x": "exchange x and t", "z<>x": "exchange x and z", "x<>y": "exchange x and y",
    "clrstk": "clear stack",
    "label-t": "recolour T", "label-z": "recolour Z", "label-y": "recolour Y",
    "label-x": "recolour X",
    "deg-rad": "degrees to radians", "rad-deg": "radians to degrees",
    "deg-grad": "degrees to grads", "grad-deg": "grads to degrees",
    "rad-grad": "radians to grads",
    **{"colour%d" % n: "line colour %d" % n for n in range(1, 8)},
    **{"r%02d" % n: "register %d" % n for n in range(16)},
    "sto": "store", "rcl": "recall", "journal": "journal", "diagnose": "display test",
    "fixed": "fixed point", "cursor": "pointer style", "random": "random number",
    "angle": "angle mode", "speaker": "speaker", "minimise": "minimise", "close": "close",
}

# name, family (its first control), tag, x, y, w, h
HOTSPOTS = [(k.control, k.first, k.tag) + k.box for k in KEYS]

# Every help screen: the shared ones, then those declared in rows.
HELP_SCREENS = SHARED_HELP_SCREENS + [k.own_help for k in KEYS if k.own_help]

# Faces a strip holds that no key shows, kept so the strip keeps its size.
SPARE_FACES = {("stkop", 4): "CLR STK"}
# The angle-mode image holds one cell per mode: RAD, DEG, GRAD.
ANGLE_MODES = 3


def strip_cells():
    """{strip: [caption of each 60 x 24 cell]} of the cell strips, in order
    of first use, from the rows' faces and captions."""
    cells = {}
    for k in KEYS:
        if k.face and k.face[0] == "cell":
            cells.setdefault(k.face[1], {})[k.face[2]] = k.label
    for (strip, index), label in SPARE_FACES.items():
        cells[strip][index] = label
    out = {}
    for strip, faces in cells.items():
        assert sorted(faces) == list(range(len(faces))), "gap in strip " + strip
        out[strip] = [faces[i] for i in range(len(faces))]
    return out


def face_images():
    """[(resource, width, height)] of every image a key face is cut from,
    in order of first use: its size follows from the rows that use it."""
    sizes = {}

    def grow(name, w, h):
        old = sizes.get(name, (0, h))
        sizes[name] = (max(old[0], w), h)

    for k in KEYS:
        f = k.face
        if f is None:
            continue
        if f[0] == "cell":
            for suffix in ("hi", "md"):
                grow("RC_%s%s" % (f[1], suffix), 64 * (f[2] + 1), 24)
        elif f[0] == "strip":
            _, lit, unlit, stride, w, h, index = f
            for name in (lit, unlit):
                grow("RC_" + name, stride * (index + 1), h)
        elif f[0] == "half":
            grow("RC_" + f[1], 2 * f[2], f[3])
        elif f[0] == "mode":
            grow("RC_" + f[1], ANGLE_MODES * f[2], f[3])
    for (strip, index) in SPARE_FACES:
        for suffix in ("hi", "md"):
            grow("RC_%s%s" % (strip, suffix), 64 * (index + 1), 24)
    return [(name, w, h) for name, (w, h) in sizes.items()]


def resting_face(key):
    """(resource, (x0, y0, x1, y1)) of the face the window shows under a key
    at rest, or None (the angle conversions are printed legends). Released
    faces rest, except the colour swatches, which rest bright, and the
    speaker, which rests on."""
    f = key.face
    if key.family == "Speaker":
        return "RC_spkron", (0, 0) + key.box[2:]
    if f is None:
        return None
    if f[0] == "cell":
        return "RC_%smd" % f[1], (64 * f[2], 0, 64 * f[2] + 60, 24)
    if f[0] == "strip":
        _, lit, unlit, stride, w, h, index = f
        name = lit if key.family == "Colour" else unlit
        return "RC_" + name, (stride * index, 0, stride * index + w, h)
    _, image, w, h = f
    return "RC_" + image, (0, 0, w, h)


# Stack lines T, Z, Y, X: top-left corners of the 640 x 28 line images.
LINE_POSITIONS = [(77, 167), (77, 195), (77, 223), (77, 251)]
LINE_SIZE = (640, 28)
LOGO_BOX = (72, 8, 100, 80)
PANEL_ANCHOR = (90, 284)
# The sixth angle-conversion label (grad to rad) has no hotspot.
GTOR_LABEL_BOX = (600, 278, 90, 14)


def by_control():
    return {k.control: k for k in KEYS}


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
