"""Regenerate every skin asset under assets/: run with /usr/bin/python3.

    /usr/bin/python3 tools/skin/generate.py            everything
    /usr/bin/python3 tools/skin/generate.py --no-cues  skip the spoken cues
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True   # leave no caches beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import ASSETS, SYSTEM_FONTS  # noqa: E402
import background  # noqa: E402
import cues  # noqa: E402
import digits  # noqa: E402
import keys  # noqa: E402
import layout  # noqa: E402
import motion  # noqa: E402
import panels  # noqa: E402
import status  # noqa: E402

# The faces the window's labels are drawn in (the artwork's bold and
# condensed faces are drawn here, from the system's copies, not embedded).
FONT_COPIES = ["DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"]
FONT_LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"


def copy_fonts():
    out = os.path.join(ASSETS, "fonts")
    os.makedirs(out, exist_ok=True)
    for name in FONT_COPIES:
        shutil.copyfile(os.path.join(SYSTEM_FONTS, name), os.path.join(out, name))
    shutil.copyfile(FONT_LICENCE, os.path.join(out, "LICENSE.txt"))


def check_zero_line(fonts):
    """The zero line must equal the renderer's output for the zero NumberText,
    which skips text positions 58 and 59."""
    text = "+0." + "0" * 57 + "E+0000"
    assert len(text) == 66
    drawn = text[:58] + text[60:]
    assert drawn == digits.ZERO_LINE


def main(argv):
    copy_fonts()
    layout.write_tsv()
    fonts = digits.build()
    check_zero_line(fonts)
    zero = digits.line_from_text(fonts["or"], digits.ZERO_LINE)
    key_strips = keys.build()
    base = background.base()
    status_images = status.build(background.angle_underlay(base))
    logo_first = motion.build()
    background.build(base, key_strips, status_images, fonts, zero, logo_first)
    n_help, n_alert = panels.build()
    print("skin: %d help screens, %d alerts" % (n_help, n_alert))
    if "--no-cues" not in argv:
        print("cues: %d" % cues.build())


if __name__ == "__main__":
    main(sys.argv[1:])
