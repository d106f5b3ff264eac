#!/usr/bin/python3
"""The golden corpus in a real browser: every script of tests/golden/scripts.tsv
run by build-web/quorvel.html in headless Chromium, its printed text and its
picture's hash compared with tests/golden/expected.txt.

    golden_browser.py [--page build-web/quorvel.html] [--chunk 70] [--jobs 2]
                      [--expected tests/golden/expected.txt]

The scripts go to the page in batches through its #batch= hook, one page
load per batch opened from disk (file://) and read back with --dump-dom;
the page hashes its canvas as the corpus does. A few scripts also go
through the single-script #keys= hook, and the PNG it writes is decoded and
hashed here, so the picture the page hands out is checked as well.
"""

import argparse
import base64
import concurrent.futures
import html
import io
import os
import re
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


def chromium(url, budget_ms, timeout):
    """The page's DOM after it ran, from a fresh headless Chromium."""
    with tempfile.TemporaryDirectory(prefix="qv-chromium-") as profile:
        cmd = ["chromium", "--headless", "--no-sandbox", "--disable-gpu",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--no-first-run", "--user-data-dir=" + profile,
               "--virtual-time-budget=%d" % budget_ms, "--dump-dom", url]
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
        return p.stdout


def element_text(dom, ident):
    m = re.search(r'<pre id="%s"[^>]*>(.*?)</pre>' % re.escape(ident), dom, re.S)
    return html.unescape(m.group(1)) if m else None


def page_url(page, fragment):
    return "file://" + urllib.parse.quote(os.path.abspath(page)) + "#" + fragment


def run_batch(page, scripts):
    lines = "\n".join(name + "\t" + " ".join(tokens) for name, tokens in scripts)
    fragment = "batch=" + urllib.parse.quote(lines, safe="") + "&seed=" + golden.SEED
    dom = chromium(page_url(page, fragment), 600000, 600)
    if 'data-quorvel="done"' not in dom:
        return None
    return element_text(dom, "quorvel-keys-output")


def run_png(page, name, tokens):
    """The single-script hook: its printed text and the hash of its PNG."""
    fragment = ("keys=" + "%20".join(urllib.parse.quote(t, safe="") for t in tokens) +
                "&seed=" + golden.SEED)
    dom = chromium(page_url(page, fragment), 60000, 120)
    printed = element_text(dom, "quorvel-keys-output")
    url = element_text(dom, "quorvel-png") or ""
    if printed is None or not url.startswith("data:image/png;base64,"):
        return None, None
    from PIL import Image

    png = base64.b64decode(url.split(",", 1)[1])
    image = Image.open(io.BytesIO(png))
    if image.size != (800, 600):
        return printed, "size %dx%d" % image.size
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        f.write(png)
        f.flush()
        return printed, golden.pixel_hash(f.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", default=os.path.join(ROOT, "build-web", "quorvel.html"))
    parser.add_argument("--chunk", type=int, default=70)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--expected", default=golden.EXPECTED)
    args = parser.parse_args()
    started = time.monotonic()
    scripts = golden.read_scripts()
    with open(args.expected) as f:
        expected = golden.parse_expected(f.read())

    chunks = [scripts[i:i + args.chunk] for i in range(0, len(scripts), args.chunk)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        outputs = list(pool.map(lambda c: run_batch(args.page, c), chunks))
    got = {}
    failures = 0
    for chunk, text in zip(chunks, outputs):
        if text is None:
            failures += len(chunk)
            print("--- the batch from %s to %s did not finish" % (chunk[0][0], chunk[-1][0]))
            continue
        got.update(golden.parse_expected(text))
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

    by_name = dict(scripts)
    png_failures = 0
    for name in PNG_SCRIPTS:
        printed, digest = run_png(args.page, name, by_name[name])
        want = expected[name]
        want_printed = [line for line in want[1:] if not line.startswith("pixels: ")]
        if printed is None or printed.splitlines() != want_printed or \
                "pixels: %s" % digest != want[-1]:
            png_failures += 1
            print("--- %s: the #keys= hook's text or PNG differs (%s)" % (name, digest))
    print("%d of %d PNG pictures identical" % (len(PNG_SCRIPTS) - png_failures, len(PNG_SCRIPTS)))
    print("browser corpus: %.0f s" % (time.monotonic() - started))
    passed = len(scripts) - failures + len(PNG_SCRIPTS) - png_failures
    print("%d passed, %d failed" % (passed, failures + png_failures))
    return 1 if failures or png_failures else 0


if __name__ == "__main__":
    sys.exit(main())
