#!/usr/bin/python3
"""The golden corpus in a real browser: every script of tests/golden/scripts.tsv
run by build-web/quorvel.html in headless Chromium, its printed text and its
picture's hash compared with tests/golden/expected.txt.

    golden_browser.py [--page build-web/quorvel.html] [--chunk 70] [--jobs 2]
                      [--expected tests/golden/expected.txt] [--pictures-only]
                      [--deadline 300] [--serve] [--browser chromium]

The scripts go to the page in batches through its #batch= hook, one page
load per batch opened from disk (file://; --serve: from 127.0.0.1) in one
headless Chromium (--browser: or Firefox ESR, or WebKitGTK) driven by
tools/web/page_hooks.mjs (puppeteer-core; selenium-webdriver for WebKit), each
read once the page's done marker is up (or failed at the deadline); the
page hashes its canvas as the corpus does. A few scripts also go through the single-script #keys= hook,
and the PNG it writes is decoded and hashed here, so the picture the page
hands out is checked as well (--pictures-only: just these).
"""

import argparse
import base64
import io
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "golden"))
import golden  # noqa: E402  (the corpus's scripts, seed and hashing)

# Scripts whose PNG is also decoded here: a help screen, an alert, the
# display test, colours, the register pop-up.
PNG_SCRIPTS = ["right-sine", "alert-divide-held", "diagnose", "colour3-x_lbl",
               "register-popup", "chain"]


def run_pages(args, fragments):
    """What the page wrote for each address fragment (see page_hooks.mjs)."""
    page, jobs, deadline = args.page, args.jobs, args.deadline
    cmd = ["node", os.path.join(HERE, "page_hooks.mjs"), "--jobs", str(jobs),
           "--deadline", str(deadline), "--browser", args.browser] + \
        (["--serve"] if args.serve else []) + [page]
    p = subprocess.run(cmd, input=json.dumps(fragments), capture_output=True, text=True,
                       timeout=deadline * (len(fragments) + 1) + 120)
    if p.returncode != 0:
        sys.stderr.write(p.stderr)
        raise SystemExit("golden_browser: page_hooks.mjs failed (%d)" % p.returncode)
    return json.loads(p.stdout)


def why_not(result):
    return "; ".join(result["errors"]) or "no done marker"


def batch_fragment(scripts):
    lines = "\n".join(name + "\t" + " ".join(tokens) for name, tokens in scripts)
    return "batch=" + urllib.parse.quote(lines, safe="") + "&seed=" + golden.SEED


def keys_fragment(tokens):
    return ("keys=" + "%20".join(urllib.parse.quote(t, safe="") for t in tokens) +
            "&seed=" + golden.SEED)


def png_hash(result):
    """The printed text of a #keys= page and the corpus hash of its PNG."""
    url = result["png"] or ""
    if not result["done"] or result["output"] is None or \
            not url.startswith("data:image/png;base64,"):
        return None, None
    from PIL import Image

    png = base64.b64decode(url.split(",", 1)[1])
    image = Image.open(io.BytesIO(png))
    if image.size != (800, 600):
        return result["output"], "size %dx%d" % image.size
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        f.write(png)
        f.flush()
        return result["output"], golden.pixel_hash(f.name)


def check_batches(args, scripts, expected):
    """Compares every script's text and hash; returns the number that differ."""
    chunks = [scripts[i:i + args.chunk] for i in range(0, len(scripts), args.chunk)]
    results = run_pages(args, [batch_fragment(c) for c in chunks])
    got = {}
    failures = 0
    for chunk, result in zip(chunks, results):
        if not result["done"] or result["output"] is None:
            failures += len(chunk)
            print("--- the batch from %s to %s did not finish: %s" %
                  (chunk[0][0], chunk[-1][0], why_not(result)))
            continue
        got.update(golden.parse_expected(result["output"]))
    for name, _ in scripts:
        want = expected.get(name)
        lines = got.get(name)
        if lines is None or want == lines:
            continue
        failures += 1
        if failures <= 20:
            print("--- %s differs" % name)
            for w, g in zip(want or [], lines):
                if w != g:
                    print("  want: %s\n  got:  %s" % (w, g))
            if want is None or len(want) != len(lines):
                print("  want %s lines, got %d" % (None if want is None else len(want),
                                                   len(lines)))
    print("%d of %d scripts identical in the browser" % (len(scripts) - failures, len(scripts)))
    return failures


def check_pictures(args, scripts, expected):
    """The #keys= hook's text and PNG; returns the number that differ."""
    by_name = dict(scripts)
    results = run_pages(args, [keys_fragment(by_name[n]) for n in PNG_SCRIPTS])
    failures = 0
    for name, result in zip(PNG_SCRIPTS, results):
        printed, digest = png_hash(result)
        want = expected[name]
        want_printed = [line for line in want[1:] if not line.startswith("pixels: ")]
        if printed is None or printed.splitlines() != want_printed or \
                "pixels: %s" % digest != want[-1]:
            failures += 1
            print("--- %s: the #keys= hook's text or PNG differs (%s)" %
                  (name, digest if printed is not None else why_not(result)))
    print("%d of %d PNG pictures identical" % (len(PNG_SCRIPTS) - failures, len(PNG_SCRIPTS)))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", default=os.path.join(ROOT, "build-web", "quorvel.html"))
    parser.add_argument("--chunk", type=int, default=70)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--expected", default=golden.EXPECTED)
    parser.add_argument("--deadline", type=float, default=300,
                        help="seconds a page may take to put up its done marker")
    parser.add_argument("--pictures-only", action="store_true",
                        help="only the #keys= hook's PNG pictures")
    parser.add_argument("--serve", action="store_true",
                        help="open the page from 127.0.0.1 instead of file://")
    parser.add_argument("--browser", default="chromium", choices=["chromium", "firefox", "webkit"],
                        help="the engine (tools/web/browsers.mjs)")
    args = parser.parse_args()
    started = time.monotonic()
    scripts = golden.read_scripts()
    with open(args.expected) as f:
        expected = golden.parse_expected(f.read())

    failures = 0 if args.pictures_only else check_batches(args, scripts, expected)
    png_failures = check_pictures(args, scripts, expected)
    print("browser corpus: %.0f s" % (time.monotonic() - started))
    checked = (0 if args.pictures_only else len(scripts)) + len(PNG_SCRIPTS)
    passed = checked - failures - png_failures
    print("%d passed, %d failed" % (passed, failures + png_failures))
    return 1 if failures or png_failures else 0


if __name__ == "__main__":
    sys.exit(main())
