#!/usr/bin/python3
"""Time per key of a key script: quorvel-keys beside the page's #keys= hook.

Usage: bench/script_keys_bench.py [--keys BUILD/shell/quorvel-keys]
           [--page build-web/quorvel.html] [--also-page OLD.html] [--runs 5]
           [--serve] [--count 5000]

Time per key is (a COUNT-key script - an empty script) / COUNT on each side,
measured in one run so that process start, page load and compilation drop
out: quorvel-keys by its whole process's wall time, the page by the time
from navigation to its done marker in headless Chromium (tools/web/
page_hooks.mjs; --serve opens it from 127.0.0.1 instead of file://) and,
where the page reports it, by its own data-script-ms (the script's run
from reading its tokens to its last frame). Each figure is the least of
RUNS runs. --also-page measures a second page (an older build) the same way.
Aim: the page at most 5 times the native runner's time per key. On a busy
machine the load-to-done figure carries the noise of two page loads; the
in-page figure does not.
"""
import argparse
import json
import os
import subprocess
import sys
import time
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Ten keys a cycle, each token one key press, values kept in range.
CYCLE = ["1", "2", "enter", "3", "*", "sqrt", "sin", "+", "cos", "x<>y"]
AIM = 5.0


def script(count):
    return (CYCLE * (count // len(CYCLE) + 1))[:count]


def native_ms(keys, tokens):
    started = time.perf_counter()
    subprocess.run([keys, "--seed", "1", "--", *tokens], check=True, cwd="/tmp",
                   stdout=subprocess.DEVNULL)
    return (time.perf_counter() - started) * 1000


def page_runs(page, scripts, serve):
    """[(navigation-to-done ms, data-script-ms or None)] for each script."""
    fragments = ["keys=" + "%20".join(urllib.parse.quote(t, safe="") for t in tokens) +
                 "&seed=1" for tokens in scripts]
    cmd = ["node", os.path.join(ROOT, "tools", "web", "page_hooks.mjs"), "--jobs", "1",
           "--deadline", "120"] + (["--serve"] if serve else []) + [page]
    p = subprocess.run(cmd, input=json.dumps(fragments), capture_output=True, text=True)
    if p.returncode != 0:
        sys.exit("script_keys_bench: page_hooks.mjs failed:\n" + p.stderr)
    out = []
    for result in json.loads(p.stdout):
        if not result["done"] or result["data"].get("exit") != "0":
            sys.exit("script_keys_bench: the page did not finish: %s" % result["errors"])
        inner = result["data"].get("scriptMs")
        out.append((float(result["ms"]), float(inner) if inner else None))
    return out


def per_key(full, empty, count):
    return (full - empty) / count * 1000  # microseconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--keys", default=os.path.join(ROOT, "build", "shell", "quorvel-keys"))
    parser.add_argument("--page", default=os.path.join(ROOT, "build-web", "quorvel.html"))
    parser.add_argument("--also-page")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--count", type=int, default=5000)
    parser.add_argument("--serve", action="store_true")
    args = parser.parse_args()
    full = script(args.count)

    native_full, native_empty = [], []
    for _ in range(args.runs):
        native_empty.append(native_ms(args.keys, []))
        native_full.append(native_ms(args.keys, full))
    native = per_key(min(native_full), min(native_empty), args.count)
    print("quorvel-keys: empty %.1f ms, %d keys %.1f ms: %.2f us a key" %
          (min(native_empty), args.count, min(native_full), native))

    verdicts = []
    for label, page in [("page", args.page), ("other page", args.also_page)]:
        if not page:
            continue
        runs = page_runs(page, [[], full] * args.runs, args.serve)
        empty, loaded = runs[0::2], runs[1::2]
        by_load = per_key(min(r[0] for r in loaded), min(r[0] for r in empty), args.count)
        line = "%s (%s): load to done: empty %.0f ms, %d keys %.0f ms: %.2f us a key, %.1fx" % (
            label, os.path.relpath(page), min(r[0] for r in empty), args.count,
            min(r[0] for r in loaded), by_load, by_load / native)
        inner = None
        if all(r[1] is not None for r in runs):
            inner = per_key(min(r[1] for r in loaded), min(r[1] for r in empty), args.count)
            line += "; in-page run: empty %.1f ms, %d keys %.1f ms: %.2f us a key, %.1fx" % (
                min(r[1] for r in empty), args.count, min(r[1] for r in loaded), inner,
                inner / native)
        print(line)
        if page == args.page:
            verdicts = [("load to done", by_load)] + ([("in-page run", inner)] if inner else [])
    failed = False
    for what, figure in verdicts:
        print("aim: the page at most %.0fx the native time per key, by %s: %s" %
              (AIM, what, "missed" if figure / native > AIM else "met"))
        failed = failed or figure / native > AIM
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
