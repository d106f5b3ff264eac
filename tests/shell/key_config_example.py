#!/usr/bin/python3
"""Runs README.md's example of a quorvel.conf with key lines: writes the
lines the README shows, runs the quorvel-keys command it shows, and holds
what it prints (standard error and output) against the lines shown.

    key_config_example.py QUORVEL_KEYS
"""

import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent


def example():
    """(configuration lines, command, shown output lines) of the README."""
    lines = (ROOT / "README.md").read_text().splitlines()
    start = lines.index("    $ cat quorvel.conf")
    conf, command, shown = [], None, []
    for line in lines[start + 1:]:
        if not line.startswith("    "):
            break
        text = line[4:]
        if text.startswith("$ "):
            command = text[2:]
        elif command is None:
            conf.append(text)
        else:
            shown.append(text)
    return conf, command, shown


def main(argv):
    keys = argv[1]
    conf, command, shown = example()
    assert command and command.startswith("quorvel-keys "), command
    with tempfile.TemporaryDirectory() as work:
        Path(work, "quorvel.conf").write_text("\n".join(conf) + "\n")
        run = subprocess.run(shlex.quote(keys) + command[len("quorvel-keys"):], shell=True,
                             cwd=work, capture_output=True, text=True)
    printed = run.stderr.splitlines() + run.stdout.splitlines()
    if printed != shown:
        print("README's key configuration example printed\n  " + "\n  ".join(printed) +
              "\ninstead of\n  " + "\n  ".join(shown))
        return 1
    print("ok: %d lines of configuration, %d lines printed as shown" % (len(conf), len(shown)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
