"""Gives the fully transparent pixels round a picture's visible ones the colour of their nearest
visible pixels.

A renderer that samples a scaled picture smoothly mixes each edge pixel with its transparent
neighbours, colour and alpha separately; transparent pixels left black (as an SVG renderer writes
them) then darken every soft edge into a thin grey outline. Filled with the colour beside them they
mix in the edge's own colour instead. Only fully transparent pixels change: alpha and every
visible pixel stay as they are, so the picture looks the same wherever it is drawn unscaled.

    python3 bleed.py IN.png OUT.png

IN is an 8-bit RGBA PNG; OUT is written unfiltered and uncompressed enough to be quick, for a
lossless optimiser to pack.
"""

import struct
import subprocess
import sys
import zlib

# Smooth sampling without mipmaps mixes a point with its nearest texels only, so two rings round
# the visible pixels cover every scale; pixels further out stay transparent black, which packs
# far smaller than colour filled to the picture's edges.
RINGS = 2


def png_size(data):
    width, height = struct.unpack(">II", data[16:24])
    return width, height


def read_rgba(path):
    """Width, height and straight RGBA bytes of a PNG (decoded by ImageMagick, which keeps the
    colour of transparent pixels)."""
    with open(path, "rb") as source:
        width, height = png_size(source.read(24))
    pixels = subprocess.run(
        ["convert", "png:" + path, "-depth", "8", "rgba:-"], check=True, capture_output=True
    ).stdout
    if len(pixels) != width * height * 4:
        raise ValueError("%s: decoded %d bytes for %d x %d" % (path, len(pixels), width, height))
    return width, height, bytearray(pixels)


def write_rgba(path, width, height, pixels):
    stride = width * 4
    raw = b"".join(b"\0" + bytes(pixels[y * stride : (y + 1) * stride]) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    data = (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(raw, 1))
        + chunk(b"IEND", b"")
    )
    with open(path, "wb") as out:
        out.write(data)


def bleed(width, height, pixels):
    """Fills the fully transparent pixels of straight RGBA `pixels` within RINGS of a visible one
    in place, ring by ring outwards: each takes the mean colour of its already coloured
    neighbours (eight round it), visible ones weighted by their alpha. A picture with no visible
    pixel is left as it is."""
    alpha = pixels[3::4]
    if alpha.find(0) < 0 or alpha.count(0) == len(alpha):
        return
    # The grid padded by a border that never counts: index p = (y + 1) * row + x + 1.
    row = width + 2
    coloured = bytearray(row * (height + 2))  # 1 coloured, 0 still to fill, 2 border
    for p in range(row):
        coloured[p] = coloured[(height + 1) * row + p] = 2
    for y in range(height):
        coloured[(y + 1) * row] = coloured[(y + 1) * row + row - 1] = 2
        start = y * width
        line = bytes(1 if a else 0 for a in alpha[start : start + width])
        coloured[(y + 1) * row + 1 : (y + 1) * row + 1 + width] = line
    around = (-row - 1, -row, -row + 1, -1, 1, row - 1, row, row + 1)

    def pixel(p):
        return ((p // row - 1) * width + p % row - 1) * 4

    weight = bytearray(alpha)  # a filled pixel counts as fully opaque for the next ring

    ring = []
    for p in range(row, row * (height + 1)):
        if coloured[p] == 0:
            for step in around:
                if coloured[p + step] == 1:
                    ring.append(p)
                    break
    for _ in range(RINGS):
        if not ring:
            break
        fills = []
        for p in ring:
            r = g = b = total = 0
            for step in around:
                q = p + step
                if coloured[q] == 1:
                    at = pixel(q)
                    w = weight[at >> 2]
                    r += pixels[at] * w
                    g += pixels[at + 1] * w
                    b += pixels[at + 2] * w
                    total += w
            half = total >> 1
            fills.append(((r + half) // total, (g + half) // total, (b + half) // total))
        following = []
        for p, (r, g, b) in zip(ring, fills):
            at = pixel(p)
            pixels[at], pixels[at + 1], pixels[at + 2] = r, g, b
            weight[at >> 2] = 255
            coloured[p] = 1
        for p in ring:
            for step in around:
                q = p + step
                if coloured[q] == 0:
                    coloured[q] = 3  # queued
                    following.append(q)
        for q in following:
            coloured[q] = 0
        ring = following


def main(argv):
    source, target = argv
    width, height, pixels = read_rgba(source)
    bleed(width, height, pixels)
    write_rgba(target, width, height, pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
