"""Wording of the help and alert screens.

Each help screen: (resource, title, family colour name, key-column width,
items). An item is ("key label", "what it does") or ("", "a note paragraph").
Operand order is always written as Y op X: Y is the number entered first."""

HELP = [
    ("RC_keypadh", "NUMBER ENTRY", "digit", 44, [
        ("0\u20139  .", "Digits and point; the first key lifts the stack."),
        ("E", "Exponent, up to four digits (alone it gives 1E)."),
        ("\u00b1", "Sign of the number, or of the exponent after E."),
        ("\u2190", "Delete the last character typed."),
        ("", "Up to 57 digits. ENTER or any operation key ends the entry."),
        ("", "Keyboard: 0\u20139 . E, N for \u00b1, Backspace, Enter, + - * /, "
             "Esc for CLR; Ctrl+C copies X, Ctrl+V pastes a number."),
    ]),
    ("RC_consth", "CONSTANTS", "konst", 30, [
        ("\u03c0", "3.14159\u2026  circumference over diameter"),
        ("e", "2.71828\u2026  base of the natural logarithm"),
        ("\u03c6", "1.61803\u2026  the golden ratio (1 + \u221a5) / 2"),
        ("\u03b3", "0.57721\u2026  Euler\u2019s constant"),
        ("", "Each key lifts the stack and puts the constant, to 58 digits, in X. "
             "A number being typed is completed and moves to Y."),
    ]),
    ("RC_percenth", "PERCENT", "negch", 30, [
        ("%", "Y \u00d7 X / 100: X percent of Y. Y is used up and the stack "
              "drops: Z moves to Y, T to Z."),
        ("", "Example: 200 ENTER 15 % gives 30."),
        ("", "50 ENTER 8 % gives 4, which is 8 percent of 50."),
    ]),
    ("RC_signh", "SIGN KEYS", "negch", 40, [
        ("\u2212|x|", "Make X negative: X := \u2212|X|. A second press keeps it "
                      "negative."),
        ("+/\u2212", "Change the sign of X: X := \u2212X. Zero stays +0."),
        ("|x|", "Absolute value: X := |X|."),
        ("", "These keys act on X alone; the stack does not move."),
        ("", "While a number is being typed, the \u00b1 key of the keypad changes "
             "the sign of the typed number or of its exponent."),
    ]),
    ("RC_stkoph", "STACK MOVES", "stkop", 44, [
        ("R\u2191", "Roll up: T moves to X, X to Y, Y to Z and Z to T."),
        ("R\u2193", "Roll down: Y moves to X, Z to Y, T to Z and X to T."),
        ("DUP", "Copy X into Y; Y moves to Z and Z to T. The old T is lost."),
        ("DROP", "Discard X: Y moves to X, Z to Y and T to Z; T keeps its value."),
        ("", "Example with X, Y, Z, T = 1, 2, 3, 4: R\u2191 gives 4, 1, 2, 3 "
             "and DROP gives 2, 3, 4, 4."),
    ]),
    ("RC_trigh", "CIRCULAR FUNCTIONS", "trig", 100, [
        ("sin  cos  tan", "of X, in the angle mode shown (RAD, DEG, GRAD)."),
        ("csc  sec  cot", "1 / sin X, 1 / cos X, 1 / tan X."),
        ("sin^{\u22121}  cos^{\u22121}", "need \u22121 \u2264 X \u2264 1; "
                                         "the angle comes out in the mode."),
        ("tan^{\u22121}", "any X."),
        ("csc^{\u22121}  sec^{\u22121}", "need |X| \u2265 1."),
        ("cot^{\u22121}", "needs X \u2260 0."),
        ("", "The result replaces X. Outside the domain the OUT OF DOMAIN alert "
             "shows while the key is held, and X is unchanged."),
    ]),
    ("RC_hyph", "HYPERBOLIC FUNCTIONS", "hyp", 100, [
        ("sinh  cosh  tanh", "of X; the angle mode does not apply."),
        ("csch  sech  coth", "1 / sinh X, 1 / cosh X, 1 / tanh X."),
        ("sinh^{\u22121} \u2026 coth^{\u22121}", "the inverse functions of X."),
        ("", "Domains: cosh\u207b\u00b9 X \u2265 1; tanh\u207b\u00b9 |X| < 1; "
             "sech\u207b\u00b9 0 < X \u2264 1; coth\u207b\u00b9 |X| > 1; "
             "csch\u207b\u00b9 X \u2260 0."),
        ("", "There is no alert: outside its domain a key leaves an invalid "
             "result in X. The result replaces X."),
    ]),
    ("RC_factgh", "FACTORIAL AND GAMMA", "fibgm", 40, [
        ("x!", "Factorial of X, a non-negative integer: 0! = 1, 5! = 120; exact "
               "up to 53!."),
        ("\u0393(x)", "The gamma function of X: \u0393(n) = (n \u2212 1)!, "
                      "\u0393(0.5) = \u221a\u03c0."),
        ("", "x! of a non-integer shows NOT AN INTEGER. \u0393 has poles at "
             "0, \u22121, \u22122, \u2026: OUT OF DOMAIN. X is unchanged after an alert."),
        ("", "Results beyond 9.99\u2026E+9999 show that largest value."),
    ]),
    ("RC_rfacth", "RISING FACTORIAL", "fibgm", 40, [
        ("x\u2191^{y}", "X (X + 1) (X + 2) \u2026 (X + Y \u2212 1): base X, "
                        "Y factors. Y is used up; the stack drops."),
        ("", "Example: 3 ENTER 5 gives 5 \u00d7 6 \u00d7 7 = 210."),
        ("", "Y = 0 gives 1. For non-integers: \u0393(X + Y) / \u0393(X)."),
        ("", "OUT OF DOMAIN when X + Y is an integer \u2264 0 (a pole "
             "of\u00a0\u0393), unless X and Y are both integers with X \u2264 0. "
             "The stack is then unchanged."),
    ]),
    ("RC_ffacth", "FALLING FACTORIAL", "fibgm", 40, [
        ("x\u2193^{y}", "X (X \u2212 1) \u2026 (X \u2212 Y + 1): base X, Y factors. "
                        "Y is used up; the stack drops."),
        ("", "Example: 3 ENTER 5 gives 5 \u00d7 4 \u00d7 3 = 60."),
        ("", "Y = 0 gives 1. For non-integers: \u0393(X + 1) / \u0393(X \u2212 Y + 1)."),
        ("", "OUT OF DOMAIN for a negative integer X with a non-integer Y, and "
             "for negative integers X \u2265 Y (a pole of\u00a0\u0393). The stack is "
             "then unchanged."),
    ]),
    ("RC_fibh", "LOG GAMMA AND FIBONACCI", "fibgm", 40, [
        ("ln\u0393", "Natural logarithm of \u0393(X). OUT OF DOMAIN at the poles "
                     "0, \u22121, \u22122, \u2026 and below 30 where \u0393(X) is "
                     "negative."),
        ("Fib", "The Fibonacci number F(X): F(0) = 0, F(1) = 1, F(10)\u00a0=\u00a055, "
                "exact for integers X \u2265 0."),
        ("", "For other X, Fib uses the real formula "
             "(\u03c6\u02e3 \u2212 cos(\u03c0X) \u03c6\u207b\u02e3) / \u221a5: "
             "a notice shows for 2 seconds, then the result replaces X."),
    ]),
    ("RC_inth", "INTEGER PART", "ifrac", 44, [
        ("INT", "The integer part of X, cut toward zero."),
        ("", "Examples: INT 2.75 gives 2; INT \u22122.25 gives \u22122."),
        ("", "The result replaces X; the stack does not move. "
             "\u2308x\u2309 and \u230ax\u230b round up and down instead."),
    ]),
    ("RC_frach", "FRACTIONAL PARTS", "ifrac", 50, [
        ("\u00b1FRAC", "Signed fractional part: X \u2212 INT X, with the sign of X."),
        ("+FRAC", "Fractional part from 0 up to 1: X \u2212 \u230aX\u230b."),
        ("", "Examples with X = \u22122.25: \u00b1FRAC gives \u22120.25, +FRAC "
             "gives 0.75."),
        ("", "With X\u00a0=\u00a03.5 both give 0.5."),
        ("", "The result replaces X; the stack does not move."),
    ]),
    ("RC_reciph", "RECIPROCAL", "ifrac", 40, [
        ("1/x", "X := 1 / X. The stack does not move."),
        ("", "Example: 1/x of 8 gives 0.125."),
        ("", "X = 0 shows the DIVISION BY ZERO alert while the key is held; "
             "X stays 0."),
    ]),
    ("RC_ceilfh", "CEILING AND FLOOR", "ifrac", 40, [
        ("\u2308x\u2309", "Ceiling: the smallest integer \u2265 X."),
        ("\u230ax\u230b", "Floor: the largest integer \u2264 X."),
        ("", "Examples: \u2308\u22122.25\u2309 = \u22122, \u230a\u22122.25\u230b = \u22123; "
             "\u23082.25\u2309 = 3, \u230a2.25\u230b\u00a0=\u00a02."),
        ("", "The result replaces X; the stack does not move."),
    ]),
    ("RC_logexph", "LOGARITHMS AND POWERS", "logexp", 86, [
        ("log_{2}  ln  log_{10}", "logarithm of X to base 2, e, 10."),
        ("log_{y}", "log of X to base Y; drops. 2 ENTER 8 gives 3."),
        ("2^{x}  e^{x}  10^{x}", "2, e or 10 raised to X."),
        ("y^{x}", "Y raised to X; drops. 2 ENTER 10 gives 1024."),
        ("", "y\u02e3 with Y < 0 and 0 < X < 1 shows OUT OF DOMAIN. "
             "A logarithm of X \u2264 0 gives an invalid result."),
    ]),
    ("RC_pwrth", "POWERS AND ROOTS", "pwrrt", 50, [
        ("x^{2}  x^{3}", "Square and cube of X."),
        ("x^{y}", "X raised to Y; drops. 2 ENTER 10 gives 100."),
        ("\u221ax", "Square root. X < 0 shows OUT OF DOMAIN."),
        ("\u221bx", "Cube root of any X: \u221b(\u221227) = \u22123."),
        ("^{y}\u221ax", "Y-th root of X; drops. 2 ENTER 9 gives 3. "
                        "Y = 0: DIVISION BY ZERO; X < 0 needs an odd integer Y, "
                        "else OUT OF DOMAIN."),
    ]),
    ("RC_rpconvh", "RECTANGULAR AND POLAR", "r2p", 40, [
        ("", "Rectangular: x in X, y in Y.  Polar: radius r in X, angle \u03b8 in Y, "
             "in the angle mode."),
        ("R\u2192P", "X := \u221a(x\u00b2 + y\u00b2); Y := \u03b8, the angle of "
                     "(x, y), from 0 up to one full turn."),
        ("P\u2192R", "X := r cos \u03b8; Y := r sin \u03b8."),
        ("r", "X := \u221a(X\u00b2 + Y\u00b2); the stack drops."),
        ("\u03b8", "X := the angle of (X, Y); the stack drops."),
        ("", "Example in DEG: 1 ENTER 1 R\u2192P gives X = 1.41421\u2026, "
             "Y = 45."),
    ]),
    ("RC_xchgh", "EXCHANGE KEYS", "xchg", 56, [
        ("T\u2194X", "Exchange X and T."),
        ("Z\u2194X", "Exchange X and Z."),
        ("Y\u2194X", "Exchange X and Y."),
        ("CLR STK", "Clear X, Y, Z and T to zero, in orange."),
        ("", "While an exchange key is held the two lines show in white. "
             "Each value keeps its colour."),
    ]),
    ("RC_colh", "LINE COLOURS", "xchg", 56, [
        ("swatches", "Choose one of seven colours: orange, blue, aqua, tan, "
                     "green, white, red."),
        ("T: Z: Y: X:", "Paint that stack line in the chosen colour."),
        ("", "A colour stays with its value as it moves through the stack and "
             "the registers. CLR STK and the display test bring back orange."),
    ]),
    ("RC_convh", "ANGLE CONVERSIONS", "status", 40, [
        ("D\u2192R", "degrees to radians: X \u00d7 \u03c0 / 180"),
        ("R\u2192D", "radians to degrees: X \u00d7 180 / \u03c0"),
        ("D\u2192G", "degrees to grads: 90 gives 100"),
        ("G\u2192D", "grads to degrees: 100 gives 90"),
        ("R\u2192G", "radians to grads: X \u00d7 200 / \u03c0"),
        ("", "Press a legend under the display: X is converted in place, "
             "whatever the angle mode. G\u2192R is printed for reference only."),
    ]),
    ("RC_regh", "MEMORY REGISTERS", "reg", 56, [
        ("STORE", "Arm store: each register R00\u2013R15 pressed receives X."),
        ("RECALL", "Arm recall: each register pressed lifts the stack and puts "
                   "its value in X."),
        ("", "The lit mode stays on; press it again to switch it off. "
             "Hold a register with the right button to see its value."),
    ]),
    ("RC_jrnlh", "JOURNAL", "status", 56, [
        ("JOURNAL", "Add a snapshot of T, Z, Y, X and every register used "
                    "to the session\u2019s journal file."),
        ("", "The first press of a session creates tovmNNNN.jrnl in the working "
             "directory, numbered one above the highest there."),
        ("", "When the working directory cannot be written, the journal goes to "
             "~/.local/state/quorvel/ ($XDG_STATE_HOME/quorvel/ if set) and a "
             "notice says so. The stack is not changed."),
    ]),
    ("RC_diagh", "DISPLAY TEST", "status", 62, [
        ("DIAGNOSE", "Flash stored constants on random lines in random colours, "
                     "then clear X, Y, Z and T to zero in orange."),
        ("", "The test takes about 11 seconds, ending with a spoken cue; the "
             "calculator does not respond meanwhile."),
        ("", "Registers and the angle mode are kept."),
    ]),
    ("RC_crsrh", "POINTER", "status", 56, [
        ("CURSOR", "Switch the mouse pointer between the animated arrow and "
                   "the plain blue arrow."),
        ("", "Each press switches again. Nothing else changes."),
    ]),
    ("RC_fixh", "FIXED-POINT VIEW", "status", 60, [
        ("FIXED PT", "While held, show X in fixed point with 38 decimals, in "
                     "white. On release the normal X line returns."),
        ("", "Example: \u03c0 shows +3.14159265358979323846264338327950288420 "
             "(rounded at the 39th decimal)."),
        ("", "Works for exponents from \u221227 to +20; outside that range only "
             "the key lights."),
        ("", "During typing it shows the value X had before the entry. "
             "Nothing is stored: there is no fixed-point mode."),
    ]),
    ("RC_randh", "RANDOM NUMBER", "status", 56, [
        ("RANDOM", "Lift the stack and put a random number from 0 up to 1, "
                   "with 56 digits, in X."),
        ("", "The digits come from five draws of the generator, seeded from "
             "the clock at start-up."),
        ("", "A number being typed is completed first and moves to\u00a0Y."),
        ("", "Four presses fill X, Y, Z and T with four different numbers. "
             "Not for security purposes."),
    ]),
    ("RC_amodeh", "ANGLE MODE", "status", 96, [
        ("RAD  DEG  GRAD", "Each press steps radians \u2192 degrees \u2192 "
                           "grads \u2192 radians."),
        ("", "Used by the circular keys (angles in for sin \u2026 cot, out of "
             "the inverses) and by R\u2192P, P\u2192R and \u03b8."),
        ("", "The hyperbolic keys and the angle conversions ignore it. "
             "Every run starts in RAD."),
    ]),
]

# Alerts: (resource, title, cause, remedy, footnote); every panel's size is
# the layout's (layout.panel_sizes())
ALERTS = [
    ("RC_divze", "DIVISION BY ZERO",
     "Division by zero: the divisor is 0.",
     "Enter a non-zero divisor and try again.",
     "Raised by \u00f7 and 1/x when X\u00a0=\u00a00, and by the Y-th root "
     "when Y\u00a0=\u00a00. The stack is unchanged."),
    ("RC_domain", "OUT OF DOMAIN",
     "The argument is outside the function\u2019s domain.",
     "Change X (or Y) to a value the function accepts; the key\u2019s help, on "
     "the right mouse button, lists its domain.",
     "The stack is unchanged."),
    ("RC_nonint", "NOT AN INTEGER",
     "The factorial x! needs a whole number in X.",
     "Enter a non-negative integer, or apply \u0393(x) to X\u00a0+\u00a01 "
     "for other values.",
     "Example: 2.5 gives this alert; \u0393 of 3.5 gives 3.32335\u2026, the "
     "value of 2.5! by the gamma function. The stack is unchanged."),
    ("RC_fibint", "FIBONACCI OF A REAL NUMBER",
     "X is not a whole number \u2265 0, so Fibonacci uses the formula for real "
     "arguments.",
     "Wait: the result replaces X in a moment. Use a whole number for an "
     "exact Fibonacci number.",
     "This is a notice, not an error."),
    ("RC_jrnlerr", "JOURNAL NOT WRITTEN",
     "The journal file could not be written: both the working directory and "
     "~/.local/state/quorvel/ were tried.",
     "Make room on the disk or start Quorvel from a directory you can write "
     "to, then press JOURNAL again.",
     "$XDG_STATE_HOME/quorvel/ replaces the second place when set. The stack "
     "and the registers are unchanged."),
    ("RC_notnum", "NO NUMBER TO PASTE",
     "The clipboard text holds no number.",
     "Copy a number such as \u22121.25E\u22123 and paste again.",
     "Nothing was changed."),
]

# Notices of our own, shown for a moment like the Fibonacci notice, on a calm
# title bar: (resource, title, what happened, what it means, footnote)
NOTICES = [
    ("RC_jrnlnote", "JOURNAL IN THE STATE FOLDER",
     "The working directory cannot be written, so this session\u2019s journal "
     "is kept in ~/.local/state/quorvel/.",
     "Every JOURNAL press of this session adds to that file. Start Quorvel "
     "from a directory you can write to for journals beside your work.",
     "$XDG_STATE_HOME/quorvel/ when that is set. This is a notice, not an "
     "error."),
]
