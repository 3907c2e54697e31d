#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the desktop window, read in screen pixels: the window shows the 640 x 350
screen in the largest centred 4:3 letterbox, so a screen rectangle maps to window pixels.

  shot_check.py map WIDTH HEIGHT X Y             window pixel at the centre of screen pixel X,Y
  shot_check.py share FILE COLOUR X1 Y1 X2 Y2    share (0-1) of the rectangle that is COLOUR
  shot_check.py ink FILE X1 Y1 X2 Y2             mean darkness (0 white - 1 black) of it
  shot_check.py sounding FILE OFFSET             exit status 0 when the speaker's file (16-bit
                                                 samples) holds a sound after byte OFFSET, or
                                                 anywhere in a file shorter than that: a sound
                                                 device that rested writes its file anew
COLOUR is white or black (each channel above 0xE0, or below 0x50), or RRGGBB in hex (each channel
within 0x20). Lines one screen pixel wide are mixed at their edges when scaled: their ink over a
small rectangle still counts them.
"""
import subprocess
import sys


def letterbox(width, height):
    w, h = width, width * 3 // 4
    if h > height:
        w, h = height * 4 // 3, height
    return (width - w) // 2, (height - h) // 2, w, h


def read_ppm(path):
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, then one whitespace byte
        while data[at : at + 1].isspace():
            at += 1
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit PPM")
    return int(fields[1]), int(fields[2]), data[at + 1 :]


def mean(path, measure, x1, y1, x2, y2):
    """The mean of measure(pixel) over the window pixels whose centres show the rectangle."""
    width, height, pixels = read_ppm(path)
    bx, by, bw, bh = letterbox(width, height)
    total = hits = 0
    for wy in range(height):
        sy = (wy + 0.5 - by) * 350 / bh
        if not y1 <= sy < y2 + 1:
            continue
        for wx in range(width):
            sx = (wx + 0.5 - bx) * 640 / bw
            if x1 <= sx < x2 + 1:
                at = 3 * (wy * width + wx)
                total += 1
                hits += measure(pixels[at : at + 3])
    if total == 0:
        sys.exit(f"{path}: no window pixel shows screen ({x1},{y1})-({x2},{y2})")
    return hits / total


def colour_test(name):
    if name == "white":
        return lambda p: min(p) > 0xE0
    if name == "black":
        return lambda p: max(p) < 0x50
    rgb = bytes.fromhex(name)
    return lambda p: all(abs(p[i] - rgb[i]) <= 0x20 for i in range(3))


def main(args):
    if len(args) == 5 and args[0] == "map":
        width, height, x, y = map(int, args[1:])
        bx, by, bw, bh = letterbox(width, height)
        print(int(bx + (x + 0.5) * bw / 640), int(by + (y + 0.5) * bh / 350))
    elif len(args) == 7 and args[0] == "share":
        print(f"{mean(args[1], colour_test(args[2]), *map(int, args[3:])):.3f}")
    elif len(args) == 6 and args[0] == "ink":
        darkness = lambda p: 1 - (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255
        print(f"{mean(args[1], darkness, *map(int, args[2:])):.3f}")
    elif len(args) == 3 and args[0] == "sounding":
        try:
            with open(args[1], "rb") as speaker:
                sound = speaker.read()
            offset = int(args[2]) // 2 * 2
            sys.exit(0 if sound[offset if len(sound) >= offset else 0:].strip(b"\0") else 1)
        except FileNotFoundError:
            sys.exit(1)  # no sound device opened yet
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
