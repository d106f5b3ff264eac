#!/usr/bin/python3
"""Checks the manual pages against the programs' --help: every option,
keyboard key and QUORVEL_ variable named in one is named in the other, and
every key name quorvel-keys --help gives appears in quorvel-keys(1) and the
other way round. Every key's keyboard bindings, as quorvel-keys --list-keys
gives them, appear as "name (binding binding)" in quorvel --help, in
quorvel(1) and in README.md's keyboard table, and those name no others.

    check_manpages.py QUORVEL QUORVEL_KEYS   (the two built programs)
"""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

OPTION = re.compile(r"(?<![\w<>-])--?[a-z][a-z-]*")
KEYBOARD = re.compile(r"\b(?:Ctrl|Alt|Shift)(?:\+(?:Shift\b|[A-Z0-9]\w*))+|\b(?:Enter|Backspace|Escape)\b")
VARIABLE = re.compile(r"\bQUORVEL_[A-Z_]+")


def roff_text(path):
    """The page's words with roff escapes resolved and macros dropped:
    (all text, text set in bold)."""
    plain, bold = [], []
    for line in path.read_text().splitlines():
        line = line.replace(r"\-", "-").replace(r"\(aq", "'").replace(r"\ ", " ")
        line = re.sub(r"\\\(\w\w", " ", line)
        macro = re.match(r"\.(\w+)\s*(.*)", line)
        if macro:
            name, rest = macro.groups()
            if name in ("TH", "SH"):
                continue
            words = [w.strip('"') for w in re.findall(r'"[^"]*"|\S+', rest)]
            plain.extend(words)
            # .B: all bold; .BR, .BI: every other word, from the first.
            if name == "B":
                bold.extend(words)
            elif name in ("BR", "BI"):
                bold.extend(words[0::2])
            continue
        bold += re.findall(r"\\fB(.*?)\\f[RP]", line)
        plain.append(re.sub(r"\\f[BIRP]", "", line))
    return " ".join(plain), bold


def help_text(program):
    return subprocess.run([program, "--help"], capture_output=True, text=True,
                          check=True).stdout


def key_names(keys_program):
    """Every name a key answers to (readable name, other name, control name),
    from --list-keys, but the one-character ones (digits, signs), which prose
    uses as well. Its columns: name(s), control, family, action."""
    rows = subprocess.run([keys_program, "--list-keys"], capture_output=True, text=True,
                          check=True).stdout.splitlines()
    header = rows[0]
    family_at = header.index("family")
    names = set()
    for row in rows[1:]:
        names.update(n.lower() for n in row[:family_at].split())
    return {n for n in names if len(n) > 1 and re.search(r"[a-z]", n)}


def key_bindings(keys_program):
    """{"name (binding binding)"} of every bound key, from --list-keys's
    keyboard column (bindings separated by |, "-" for none)."""
    rows = subprocess.run([keys_program, "--list-keys"], capture_output=True, text=True,
                          check=True).stdout.splitlines()
    header = rows[0]
    keyboard_at, action_at = header.index("keyboard"), header.index("action")
    items = set()
    for row in rows[1:]:
        strokes = row[keyboard_at:action_at].strip()
        if strokes != "-":
            items.add("%s (%s)" % (row.split()[0], strokes.replace("|", " ")))
    return items


ITEM = re.compile(r"(?:^[ \t]*|[:,]\s+)(\S+ \((?:[^ ()]+(?: [^ ()]+)*)\))(?!:)", re.MULTILINE)


def binding_items(text):
    """The "name (bindings)" items a text lists: at the start of a line, or
    after a heading's colon or a comma."""
    return set(ITEM.findall(text))


def words(text):
    return {w.strip(".;:'").lower() for w in re.split(r"[\s,()]+", text) if w}


def compare(what, help_set, man_set, page, failures):
    for name in sorted(help_set - man_set):
        failures.append(f"{page}: {what} {name!r} is in --help but not in the page")
    for name in sorted(man_set - help_set):
        failures.append(f"{page}: {what} {name!r} is in the page but not in --help")


def main(argv):
    quorvel, quorvel_keys = argv[1], argv[2]
    failures = []
    for program, page in ((quorvel, "quorvel.1"), (quorvel_keys, "quorvel-keys.1")):
        text = help_text(program)
        man, bold = roff_text(ROOT / "packaging" / page)
        for what, pattern in (("option", OPTION), ("keyboard key", KEYBOARD),
                              ("variable", VARIABLE)):
            compare(what, set(pattern.findall(text)), set(pattern.findall(man)), page, failures)

    # quorvel-keys: the key names its --help gives are in its page, and the
    # names the page sets in bold are in --help.
    names = key_names(quorvel_keys)
    text = help_text(quorvel_keys)
    man, bold = roff_text(ROOT / "packaging" / "quorvel-keys.1")
    for name in sorted((words(text) & names) - words(man)):
        failures.append(f"quorvel-keys.1: key name {name!r} is in --help but not in the page")
    for name in sorted((words(" ".join(bold)) & names) - words(text)):
        failures.append(f"quorvel-keys.1: key name {name!r} is in the page but not in --help")

    # Every binding, the same in --list-keys, quorvel --help, quorvel(1) and
    # the README (the commands are in the last three only).
    listed = key_bindings(quorvel_keys)
    man = (ROOT / "packaging" / "quorvel.1").read_text().replace(r"\-", "-").replace(r"\e", "\\")
    man = man[man.index("keyboard bindings: generated"):man.index("end of the generated")]
    readme = (ROOT / "README.md").read_text().replace("`", "")
    table = readme[readme.index("<!-- keyboard bindings"):readme.index("<!-- end of the generated")]
    sources = {"quorvel --help": help_text(quorvel), "quorvel.1": man,
               "README.md": "\n".join(row.split("|")[2] for row in table.splitlines()
                                      if row.startswith("| ") and not row.startswith("| Family"))}
    shown = {where: binding_items(text) for where, text in sources.items()}
    for where, items in shown.items():
        for item in sorted(listed - items):
            failures.append(f"{where}: the binding {item!r} of --list-keys is missing")
    commands = shown["quorvel --help"] - listed
    for where, items in shown.items():
        for item in sorted(items - listed - commands):
            failures.append(f"{where}: {item!r} is no binding of --list-keys or --help")
        for item in sorted(commands - items):
            failures.append(f"{where}: the command binding {item!r} of --help is missing")

    for line in failures:
        print(line)
    print("manual pages: %s" % ("%d mismatches" % len(failures) if failures else "match --help"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
