"""The drawn width of a line of lettering, measured by rendering it.

librsvg places text-anchor="middle" text wrongly under a non-uniform scale (the house
interstitial is drawn 1.25 times as tall as it is shown), so lettering there is anchored at its
start, half its measured width left of its centre. The measure renders the text alone with
rsvg-convert and reads how far its ink reaches; rendering is deterministic, so the figure is
the same on every run.
"""

import os
import struct
import subprocess
import tempfile
import zlib

_widths = {}


def _alpha_columns(png):
    """Indices of the columns holding any ink in an 8-bit RGBA PNG."""
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos : pos + 8])
        chunk = png[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour != 6:
                raise ValueError("expected 8-bit RGBA")
        elif kind == b"IDAT":
            idat += chunk
    raw, stride = zlib.decompress(idat), width * 4
    previous, columns, index = bytearray(stride), set(), 0
    for _ in range(height):
        kind, row = raw[index], bytearray(raw[index + 1 : index + 1 + stride])
        index += 1 + stride
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                a, b, c = abs(guess - left), abs(guess - up), abs(guess - corner)
                row[i] = (row[i] + (left if a <= b and a <= c else up if b <= c else corner)) & 255
        columns.update(i // 4 for i in range(3, stride, 4) if row[i])
        previous = row
    return columns


def ink_extent(text_element, size):
    """(left, right) of the ink of an SVG <text> element drawn at x = 0 (anchor start)."""
    if text_element in _widths:
        return _widths[text_element]
    pad = int(size * 2)
    width, height = int(size * len(text_element) // 3 + 4 * pad), int(size * 3)
    svg = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><g transform="translate(%d %d)">%s</g>'
        "</svg>" % (width, height, pad, int(size * 2), text_element)
    )
    with tempfile.TemporaryDirectory(prefix="velora-measure-") as work:
        source, target = os.path.join(work, "in.svg"), os.path.join(work, "out.png")
        with open(source, "w", encoding="utf-8") as out:
            out.write(svg)
        subprocess.run(["rsvg-convert", "-o", target, source], check=True, capture_output=True)
        with open(target, "rb") as result:
            columns = _alpha_columns(result.read())
    extent = (min(columns) - pad, max(columns) + 1 - pad) if columns else (0, 0)
    _widths[text_element] = extent
    return extent
