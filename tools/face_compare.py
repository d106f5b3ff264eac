#!/usr/bin/env python3
"""Compares a screenshot's window area with the picture quorvel-keys --png
draws, the animated logo and the date and pointer labels masked.

  face_compare.py whole SHOT REF X Y SCALE
      SCALE a whole number: every canvas pixel must be a SCALE x SCALE
      block of one colour equal to the reference's pixel. Prints nothing
      when equal, else how many pixels differ.
  face_compare.py centres SHOT REF X Y SCALE TABLE
      any SCALE (1.5): the mean colour of a 7 x 7 canvas-pixel box at every
      key's centre (the hotspots of TABLE, shell/key_geometry_table.cpp),
      screenshot against reference; prints the largest channel difference
      (of 255), the key where it is, and how many keys were compared.

(X, Y) is the window's top-left corner in the compositor's logical
coordinates; the screenshot's pixels are SCALE times as many.
"""
import re
import sys

from PIL import Image, ImageChops

MASKS = [(72, 8, 172, 88), (86, 86, 721, 113)]  # logo; date and pointer labels


def window(shot, x, y, s):
    img = Image.open(shot).convert('RGB')
    left, top = round(x * s), round(y * s)
    return img.crop((left, top, left + round(800 * s), top + round(600 * s)))


def blank(img, k):
    for x0, y0, x1, y1 in MASKS:
        img.paste((0, 0, 0), (x0 * k, y0 * k, x1 * k, y1 * k))
    return img


def nonzero(a, b):
    r, g, bl = ImageChops.difference(a, b).split()
    most = ImageChops.lighter(ImageChops.lighter(r, g), bl)
    return most.size[0] * most.size[1] - most.histogram()[0]


def whole(shot, ref, x, y, s):
    win = blank(window(shot, x, y, s), s)
    small = win.resize((800, 600), Image.NEAREST)
    blocks = nonzero(win, small.resize(win.size, Image.NEAREST))
    differ = nonzero(small, blank(Image.open(ref).convert('RGB'), 1))
    if blocks or differ:
        return f'{differ} pixels differ, {blocks} not whole'
    return ''


def mean(img):
    px = list(img.getdata())
    return [sum(p[i] for p in px) / len(px) for i in range(3)]


def centres(shot, ref, x, y, s, table):
    win = window(shot, x, y, s)
    r = Image.open(ref).convert('RGB')
    worst, where = 0.0, '-'
    keys = re.findall(r'\{KeyId::(\w+), (\d+), (\d+), (\d+), (\d+)\}', open(table).read())
    for name, kx, ky, kw, kh in keys:
        cx, cy = int(kx) + int(kw) // 2, int(ky) + int(kh) // 2
        box = (cx - 3, cy - 3, cx + 4, cy + 4)
        a = mean(r.crop(box))
        b = mean(win.crop(tuple(round(v * s) for v in box)))
        d = max(abs(p - q) for p, q in zip(a, b))
        if d > worst:
            worst, where = d, name
    return f'{worst:.1f} {where} {len(keys)}'


if __name__ == '__main__':
    what, shot, ref, x, y, scale = sys.argv[1:7]
    if what == 'whole':
        print(whole(shot, ref, int(x), int(y), int(scale)))
    else:
        print(centres(shot, ref, int(x), int(y), float(scale), sys.argv[7]))
