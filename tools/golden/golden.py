#!/usr/bin/python3
"""The golden corpus: key scripts run through quorvel-keys, each with its
printed output and a hash of its window picture.

    golden.py scripts                 writes tests/golden/scripts.tsv
    golden.py record --keys BINARY    runs every script, writes expected.txt
    golden.py check  --keys BINARY    runs every script, compares with expected.txt

The scripts press every key with every mouse button, hold faces, help screens,
alerts and the register pop-up, and run the status keys and the operations on
operands that succeed and operands that are refused. The runner is started
with a fixed seed in an empty directory of its own (the journal lands there).
The picture hash covers every decoded pixel except the date label, the only
thing on the window that follows the wall clock.
"""

import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GOLDEN = os.path.join(ROOT, "tests", "golden")
SCRIPTS = os.path.join(GOLDEN, "scripts.tsv")
EXPECTED = os.path.join(GOLDEN, "expected.txt")

SEED = "4242"
# The date label's box, blacked out before hashing.
DATE_LABEL_BOX = (400, 84, 680, 110)

sys.path.insert(0, os.path.join(ROOT, "tools", "skin"))
import layout  # noqa: E402  (the key rows)

# Control names of every hotspot, in the window's order.
KEYS = [k.control for k in layout.KEYS]

# Keys that take X (and Y) and compute: each also runs on harder operands.
# (The random key reads no operand: its scripts are the status keys'.)
COMPUTING = [k.control for k in layout.KEYS if k.computation and k.family != "Random"]

# Keys whose computation reads or gives angles in the angle mode.
ANGLE_KEYS = [k.control for k in layout.KEYS if k.angle_mode]

# Y and X for the computing keys: ordinary, refused by many, large and tiny,
# negative, integral, and a non-integer for the integer-only keys.
OPERANDS = [
    ("2", "0.5"),
    ("-8", "3"),
    ("0", "0"),
    ("1E30", "-2.5"),
    ("7", "-1"),
    ("3", "1.5E-20"),
]


def generate():
    scripts = []

    def add(name, tokens):
        scripts.append((name, tokens))

    for k in KEYS:
        # Middle click on a number being typed, then a left click, then the
        # key held down (the pressed face, a held alert); the middle click's
        # result stays in view higher up the stack.
        add("click-" + k, ["3", "enterkey", "1.5", "middle:" + k, "2", "enterkey", "0.5", k,
                           "down:" + k])
        # Help: clicked, then held (the register keys show their value).
        add("right-" + k, ["7", "right:" + k, "rdown:" + k])
    for k in COMPUTING:
        # Harder operands, each result kept in a register of its own.
        tokens = []
        for i, (y, x) in enumerate(OPERANDS):
            tokens += ["clr_stk", y, "enterkey", x, k, "stor", "r%02d" % i, "stor"]
        add("operands-" + k, tokens)
        # A refused operand held: the alert stays up.
        add("held-%s" % k, ["-8", "enterkey", "0", "down:" + k])
    # Each angle mode for the circular and polar keys.
    for k in ANGLE_KEYS:
        add("deg-" + k, ["angle", "1", "enterkey", "0.5", k])
        add("grad-" + k, ["angle", "angle", "30", "enterkey", "0.5", k])
    # Number entry.
    entries = {
        "digits": ["1234567890"],
        "point": [".5"],
        "exponent": ["6.02E23"],
        "negexp": ["-1.5E-17"],
        "bare-e": ["PaintBox11", "PaintBox11", "5"],
        "e-after-zero": ["PaintBox10", "PaintBox11", "3"],
        "point-after-e": ["2", "PaintBox11", "PaintBox12", "4"],
        "two-points": ["1", "PaintBox12", "2", "PaintBox12", "3"],
        "sign-twice": ["4", "PaintBox13", "PaintBox13"],
        "exp-sign": ["4", "PaintBox11", "PaintBox13", "2", "PaintBox13"],
        "backspace-all": ["12", "PaintBox14", "PaintBox14", "PaintBox14", "PaintBox14"],
        "backspace-e": ["12", "PaintBox11", "PaintBox14", "PaintBox14", "5"],
        "backspace-point": ["1", "PaintBox12", "PaintBox14", "5"],
        "backspace-idle": ["PaintBox14", "PaintBox14"],
        "long-mantissa": ["1" * 60],
        "long-exponent": ["1E99999"],
        "entry-pending": ["2", "enterkey", "3"],
        "enter-twice": ["5", "enterkey", "enterkey"],
        "enter-dup": ["5", "enterkey", "enterkey", "enterkey", "mathadd"],
        "neg-zero": ["0", "PaintBox13", "enterkey"],
        "zeros": ["000.000"],
    }
    for name, tokens in entries.items():
        add("entry-" + name, tokens)
    # Stack moves, exchanges and colours.
    base = ["1", "enterkey", "2", "enterkey", "3", "enterkey", "4"]
    for k in ["rollup", "rolldn", "dup", "drop", "stk_t", "stk_z", "stk_y", "clr_stk"]:
        add("stack-" + k, base + [k])
        add("stack-held-" + k, base + ["down:" + k])
    for c in range(1, 8):
        for lbl in ["t_lbl", "z_lbl", "y_lbl", "x_lbl"]:
            add("colour%d-%s" % (c, lbl), base + ["fcolr%d" % c, lbl])
    add("colour-travels", base + ["fcolr7", "x_lbl", "fcolr4", "t_lbl", "rollup", "dup",
                                  "stk_z", "drop"])
    add("colour-entry", ["fcolr5", "12", "x_lbl", "3"])
    add("colour-held", ["fcolr3", "down:fcolr6"])
    add("colour-help-entry", ["12", "right:fcolr2"])
    # Registers.
    add("store", ["stor", "5", "r03", "7", "r15"])
    add("store-held", ["stor", "5", "down:r03"])
    add("recall", ["stor", "5", "r03", "recal", "r03", "r03"])
    add("recall-held", ["stor", "5", "r03", "recal", "down:r03"])
    add("arm-toggle", ["stor", "stor", "recal", "stor", "down:recal"])
    add("register-popup", ["stor", "2.5", "fcolr6", "x_lbl", "r07", "rdown:r07"])
    add("register-popup-done", ["stor", "2.5", "r07", "right:r07"])
    add("register-recall-colour", ["fcolr2", "6", "x_lbl", "stor", "r01", "recal", "r01"])
    # Status keys.
    add("fixpt-pi", ["k_pi", "down:fixpt"])
    add("fixpt-big", ["1E30", "down:fixpt"])
    add("fixpt-small", ["1E-30", "down:fixpt"])
    add("fixpt-entry", ["-12.5", "down:fixpt"])
    add("fixpt-released", ["k_pi", "fixpt"])
    add("diagnose-held", ["1", "enterkey", "2", "down:diagnolbl"])
    add("diagnose", ["1", "enterkey", "2", "diagnolbl"])
    add("diagnose-registers", ["stor", "5", "r02", "diagnolbl", "recal", "r02"])
    add("cursor-twice", ["crsrlbl", "crsrlbl"])
    add("random-three", ["rndm", "rndm", "rndm"])
    add("random-entry", ["12", "rndm", "mathadd"])
    add("journal", ["stor", "5", "r04", "k_e", "jrnl"])
    add("journal-entry", ["12", "jrnl"])
    add("speaker-twice", ["spkr", "spkr"])
    add("speaker-then-close", ["spkr", "closelbl"])
    add("close-right", ["right:closelbl"])
    add("minimise-muted", ["spkr", "minim"])
    add("angle-cycle", ["angle", "angle", "angle", "angle", "down:angle"])
    # Alerts: held, released, and a help that ends a pending entry.
    add("alert-divide", ["1", "enterkey", "0", "mathdiv"])
    add("alert-divide-held", ["1", "enterkey", "0", "down:mathdiv"])
    add("alert-divide-entry", ["1", "enterkey", "0", "mathdiv", "5", "mathmul"])
    add("alert-reciprocal-held", ["0", "down:x_inv"])
    add("alert-sqrt-held", ["-4", "down:sqrt_x"])
    add("alert-factorial-held", ["2.5", "down:bang_op"])
    add("alert-then-help", ["-4", "down:sqrt_x", "up:sqrt_x", "right:sqrt_x"])
    add("fib-notice", ["2.5", "fibgam"])
    add("fib-notice-held", ["2.5", "down:fibgam"])
    add("fib-integer", ["30", "fibgam"])
    add("help-ends-entry", ["12", "right:sine"])
    add("help-keeps-entry", ["12", "right:k_pi"])
    add("help-held-entry", ["12", "rdown:sine"])
    add("help-trig-held-entry", ["12", "rdown:math_int"])
    add("help-angle-held", ["rdown:angle"])
    add("polar-round-trip", ["angle", "1", "enterkey", "1", "rectpol", "p2r"])
    add("percent", ["200", "enterkey", "15", "math_percent"])
    add("chain", ["2", "enterkey", "3", "mathadd", "4", "mathmul", "k_pi", "mathdiv", "sqrt_x",
                  "e2x", "loge", "sine", "asin"])
    add("factorials", ["3", "enterkey", "5", "risefact", "4", "enterkey", "6", "fallfact"])
    add("yroot", ["3", "enterkey", "-8", "ythrt_x"])
    add("big-power", ["10", "enterkey", "9999", "y2x", "mathmul"])
    add("case-insensitive", ["2", "ENTERKEY", "3", "MathAdd"])
    add("press-release-split", ["5", "down:sqrt_x", "up:sqrt_x", "down:enterkey", "up:enterkey"])
    # The help key held: every key shows its binding; a key pressed then
    # shows its help; letting go puts the faces back.
    add("keys-help-held", ["12", "stor", "kdown:F1"])
    add("keys-help-next-key", ["12", "kdown:F1", "kdown:F2"])
    add("keys-help-released", ["12", "stor", "kdown:F1", "key:F2", "kup:F1"])
    add("keys-help-key-outlasts", ["kdown:F1", "kdown:F2", "kup:F1"])
    return scripts


def write_scripts():
    os.makedirs(GOLDEN, exist_ok=True)
    with open(SCRIPTS, "w", newline="\n") as f:
        for name, tokens in generate():
            f.write(name + "\t" + " ".join(tokens) + "\n")
    return SCRIPTS


def read_scripts():
    with open(SCRIPTS) as f:
        return [(n, t.split()) for n, t in (line.rstrip("\n").split("\t") for line in f)]


def pixel_hash(png):
    from PIL import Image

    image = Image.open(png).convert("RGB")
    image.paste((0, 0, 0), DATE_LABEL_BOX)
    return hashlib.sha256(image.tobytes()).hexdigest()


def run_one(binary, tokens):
    with tempfile.TemporaryDirectory(prefix="qv-golden-") as work:
        png = os.path.join(work, "window.png")
        env = dict(os.environ, HOME=work, XDG_STATE_HOME=work, LC_ALL="C", TZ="UTC")
        p = subprocess.run([binary, "--seed", SEED, "--png", png, "--"] + tokens, cwd=work,
                           env=env, capture_output=True, text=True, timeout=60)
        lines = ["exit: %d" % p.returncode]
        lines += p.stdout.splitlines()
        lines += ["stderr: " + line for line in p.stderr.splitlines()]
        lines.append("pixels: " + (pixel_hash(png) if os.path.exists(png) else "none"))
        return lines


def run_all(binary, jobs):
    scripts = read_scripts()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda s: run_one(binary, s[1]), scripts))
    return [(name, lines) for (name, _), lines in zip(scripts, results)]


def format_results(results):
    out = []
    for name, lines in results:
        out.append("=== " + name)
        out += lines
    return "\n".join(out) + "\n"


def parse_expected(text):
    cases = {}
    name = None
    for line in text.splitlines():
        if line.startswith("=== "):
            name = line[4:]
            cases[name] = []
        else:
            cases[name].append(line)
    return cases


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("mode", choices=["scripts", "record", "check"])
    parser.add_argument("--keys", help="the quorvel-keys binary")
    parser.add_argument("--out", default=EXPECTED, help="record: where to write")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    if args.mode == "scripts":
        print(write_scripts())
        return 0
    if not args.keys:
        parser.error("--keys is required")
    results = run_all(os.path.abspath(args.keys), args.jobs)
    if args.mode == "record":
        with open(args.out, "w", newline="\n") as f:
            f.write(format_results(results))
        print("%d scripts recorded in %s" % (len(results), args.out))
        return 0
    with open(EXPECTED) as f:
        expected = parse_expected(f.read())
    failures = 0
    for name, lines in results:
        want = expected.get(name)
        if want != lines:
            failures += 1
            if failures <= 20:
                print("--- %s differs" % name)
                for w, g in zip(want or [], lines):
                    if w != g:
                        print("  want: %s\n  got:  %s" % (w, g))
                if want is None or len(want) != len(lines):
                    print("  want %s lines, got %d" % (None if want is None else len(want),
                                                       len(lines)))
    missing = set(expected) - {name for name, _ in results}
    for name in sorted(missing):
        print("--- %s recorded but not run" % name)
    print("%d of %d scripts identical" % (len(results) - failures, len(results)))
    return 1 if failures or missing else 0


if __name__ == "__main__":
    sys.exit(main())
