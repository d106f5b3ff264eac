#!/usr/bin/python3
"""Regenerate every file derived from the key rows (tools/skin/layout.py).

    /usr/bin/python3 tools/regenerate.py          rewrites them all
    /usr/bin/python3 tools/regenerate.py --check  fails, naming each stale file

What it makes, in order:
- the sources: the key catalogue (calc/key_catalogue.*), the computation
  table, the shell's geometry, panel and default binding tables, the
  keyboard's vocabulary (shell/platform/key_input.h: named keys, commands)
  with its SDL and browser maps, the page's key buttons with their spoken
  names, and the binding lists between the marker lines of README.md and
  packaging/quorvel.1 (tools/skin/catalogue.py);
- the golden corpus's script list, tests/golden/scripts.tsv
  (tools/golden/golden.py); its recorded results need the runner:
  golden.py record --keys build/quorvel-keys;
- the artwork under assets/, packaging/icons/ and packaging/web/
  (tools/skin/generate.py);
  the spoken cues only where espeak-ng and sox are installed;
- the label glyph atlas (tools/skin/label_atlas.py), where SDL2_ttf loads.

--check draws the artwork into a scratch tree and compares it file by file,
so it leaves the checkout as it was. Needs /usr/bin/python3 with PIL.
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIN = os.path.join(ROOT, "tools", "skin")
sys.path.insert(0, SKIN)
sys.path.insert(0, os.path.join(ROOT, "tools", "golden"))

import catalogue  # noqa: E402
import golden  # noqa: E402


def sources(check):
    """The generated sources; the stale ones in check mode."""
    catalogue.check_names()
    stale = []
    for rel, make in catalogue.OUTPUTS.items():
        path = os.path.join(ROOT, rel)
        text = make()
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(rel)
        else:
            with open(path, "w", newline="\n", encoding="utf-8") as f:
                f.write(text)
    return stale


def script_list(check):
    text = "".join(name + "\t" + " ".join(tokens) + "\n" for name, tokens in golden.generate())
    rel = os.path.relpath(golden.SCRIPTS, ROOT)
    if check:
        with open(golden.SCRIPTS, encoding="utf-8") as f:
            return [] if f.read() == text else [rel]
    golden.write_scripts()
    return []


def have_cue_tools():
    return all(shutil.which(tool) for tool in ("espeak-ng", "sox"))


def have_sdl_ttf():
    import ctypes.util
    return ctypes.util.find_library("SDL2_ttf") is not None


def run(script, args, out_root):
    env = dict(os.environ)
    if out_root:
        env["QV_ASSETS_OUT"] = os.path.join(out_root, "assets")
    subprocess.run([sys.executable, os.path.join(SKIN, script)] + args, check=True, env=env,
                   cwd=ROOT, stdout=subprocess.DEVNULL)


def compare_tree(scratch, rel):
    """Files under scratch/rel that differ from the checkout's, or are missing."""
    stale = []
    top = os.path.join(scratch, rel)
    for folder, _, files in os.walk(top):
        for name in sorted(files):
            made = os.path.join(folder, name)
            kept = os.path.join(ROOT, os.path.relpath(made, scratch))
            if not os.path.exists(kept) or not filecmp.cmp(made, kept, shallow=False):
                stale.append(os.path.relpath(kept, ROOT))
    return stale


def artwork(check):
    cues = have_cue_tools()
    atlas = have_sdl_ttf()
    scratch = tempfile.mkdtemp(prefix="qv-regenerate-") if check else None
    try:
        run("generate.py", [] if cues else ["--no-cues"], scratch)
        if atlas:
            run("label_atlas.py", [], scratch)
        stale = []
        if check:
            stale = compare_tree(scratch, "assets") + compare_tree(scratch, "packaging")
    finally:
        if scratch:
            shutil.rmtree(scratch)
    skipped = ([] if cues else ["spoken cues (espeak-ng and sox not installed)"]) + (
        [] if atlas else ["label glyph atlas (SDL2_ttf not installed)"])
    return stale, skipped


def main(argv):
    check = "--check" in argv
    stale = sources(check) + script_list(check)
    art_stale, skipped = artwork(check)
    stale += art_stale
    for what in skipped:
        print("regenerate: skipped the %s" % what)
    if stale:
        print("out of date with the key rows (run tools/regenerate.py):\n  " + "\n  ".join(stale))
        return 1
    print("regenerate: every generated file %s" % ("is up to date" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
