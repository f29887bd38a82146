#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a window's picture as xwd wrote it and checks what a person would see there.

Usage:
  check_look.py focus FILE RRGGBB      the box painted in the colour RRGGBB shows text that
                                       reads on it; prints the box as LEFT TOP RIGHT BOTTOM
  check_look.py text FILE L T W H      the text in the rectangle reads on its face (the
                                       pixel of middle brightness: the face, shaded or not,
                                       covers most of a key)
  check_look.py clear FILE X           column X ends in the window's own face: whatever is
                                       drawn there (the tape and its scroll bar) ends above
                                       the window's bottom edge

Readable means a contrast of at least 4.5 to 1 between the face and the text's strongest
pixel, the ratio of relative luminances as accessibility guidelines measure it.
"""

import struct
import sys
from collections import Counter

READABLE = 4.5


def read_xwd(path):
    """The picture as (width, height, pixels), pixels a list of rows of (r, g, b)."""
    with open(path, "rb") as file:
        data = file.read()
    header_size = struct.unpack(">I", data[:4])[0]
    fields = struct.unpack(">25I", data[:100])
    (_, _, _, depth, width, height, _, byte_order, _, _, _, bits_per_pixel, bytes_per_line,
     _, red_mask, green_mask, blue_mask, _, _, colours) = fields[:20]
    if depth != 24 or bits_per_pixel != 32:
        sys.exit(f"unexpected picture: depth {depth}, {bits_per_pixel} bits a pixel")
    start = header_size + colours * 12
    order = "<" if byte_order == 0 else ">"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * 4]
        values = struct.unpack(f"{order}{width}I", line)
        rows.append([(channel(v, red_mask), channel(v, green_mask), channel(v, blue_mask))
                     for v in values])
    return width, height, rows


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    first, second = luminance(a), luminance(b)
    return (max(first, second) + 0.05) / (min(first, second) + 0.05)


def strongest(face, pixels):
    """The pixel that stands out most from face, and its contrast."""
    best = max(pixels, key=lambda p: contrast(face, p))
    return best, contrast(face, best)


def expect_readable(what, face, pixels):
    text, ratio = strongest(face, pixels)
    if ratio < READABLE:
        sys.exit(f"FAIL: {what}: text {text} on {face} has a contrast of {ratio:.2f}, "
                 f"under {READABLE}")
    print(f"{what}: text {text} on {face}, contrast {ratio:.1f}", file=sys.stderr)


def largest_patch(rows, colour):
    """The bounding box (left, top, right, bottom) of the largest patch of pixels in colour
    that touch one another: a box painted in it, not a stray pixel of an icon."""
    height, width = len(rows), len(rows[0])
    seen = set()
    best, best_size = None, 0
    for y in range(height):
        for x in range(width):
            if (x, y) in seen or rows[y][x] != colour:
                continue
            stack, size = [(x, y)], 0
            seen.add((x, y))
            left, top, right, bottom = x, y, x, y
            while stack:
                px, py = stack.pop()
                size += 1
                left, right = min(left, px), max(right, px)
                top, bottom = min(top, py), max(bottom, py)
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if (0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen
                            and rows[ny][nx] == colour):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if size > best_size:
                best, best_size = (left, top, right, bottom), size
    return best


def focus(path, hex_colour):
    colour = tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))
    _, _, rows = read_xwd(path)
    box = largest_patch(rows, colour)
    if box is None:
        sys.exit(f"FAIL: nothing is painted in {hex_colour}")
    left, top, right, bottom = box
    # The caret is drawn by inverting what is under it: it is no text.
    caret = tuple(255 - c for c in colour)
    inside = [rows[y][x] for y in range(top, bottom + 1) for x in range(left, right + 1)
              if rows[y][x] != caret]
    expect_readable(f"box in {hex_colour}", colour, inside)
    print(left, top, right, bottom)


def text(path, left, top, width, height):
    _, _, rows = read_xwd(path)
    inside = [rows[y][x] for y in range(top, top + height) for x in range(left, left + width)]
    face = sorted(inside, key=luminance)[len(inside) // 2]
    expect_readable(f"text at {left},{top}", face, inside)


def clear(path, column):
    width, height, rows = read_xwd(path)
    if column >= width:
        sys.exit(f"FAIL: column {column} is outside the {width} pixels of the window")
    # The window's own face at its bottom, beside anything the column shows.
    face = Counter(rows[height - 1]).most_common(1)[0][0]
    bottom = rows[height - 1][column]
    if bottom != face:
        sys.exit(f"FAIL: column {column} reaches the window's bottom edge with {bottom}, "
                 f"not the window's face {face}: what is drawn there is cut off")


def main(args):
    command = args[0] if args else ""
    if command == "focus" and len(args) == 3:
        focus(args[1], args[2])
    elif command == "text" and len(args) == 6:
        text(args[1], *map(int, args[2:]))
    elif command == "clear" and len(args) == 3:
        clear(args[1], int(args[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
