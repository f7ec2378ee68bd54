"""PNG files for tests/newcomer.sh, with the standard library alone.

png.py twins FOLDER  writes each picture below at 8 and 16 bits, interlaced or not
png.py same A B      fails unless two 8-bit RGB files hold the same pixels
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Each pass of the interlacing: first column, first row, column step, row step.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write(path, pixels, depth, colour_type, interlaced, chunks):
    height, width = len(pixels), len(pixels[0])
    scanlines = bytearray()
    for x0, y0, dx, dy in ADAM7 if interlaced else [(0, 0, 1, 1)]:
        for y in range(y0, height, dy):
            samples = [s for pixel in pixels[y][x0::dx] for s in pixel]
            if samples:
                scanlines += b"\0" + struct.pack(f">{len(samples)}{'H' if depth == 16 else 'B'}", *samples)
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlaced)
    with open(path, "wb") as file:
        file.write(SIGNATURE + chunk(b"IHDR", header) + chunks + chunk(b"IDAT", zlib.compress(scanlines))
                   + chunk(b"IEND", b""))


def twins(folder):
    # 13 x 11, so that the interlacing leaves passes part empty; no sample is a multiple of 257.
    colours = [[(x * 5003 + y * 31 + 77, y * 5897 + x * 13 + 129, 65000 - x * 2711 - y * 3001) for x in range(13)]
               for y in range(11)]
    pictures = {
        "untagged": (2, colours, b""),
        "linear": (6, [[(*c, (x * 6553 + y * 1500) % 65536) for x, c in enumerate(row)] for y, row in enumerate(colours)],
                   chunk(b"gAMA", struct.pack(">I", 100000))),
    }
    for name, (colour_type, pixels, chunks) in pictures.items():
        reduced = [[tuple((s * 255 + 32767) // 65535 for s in pixel) for pixel in row] for row in pixels]
        for depth, samples in ((8, reduced), (16, pixels)):
            for interlaced in (0, 1):
                path = f"{folder}/{name}-{depth}{'-interlaced' * interlaced}.png"
                write(path, samples, depth, colour_type, interlaced, chunks)


def pixels(path):
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(SIGNATURE):
        sys.exit(f"{path} is no PNG file")
    position, compressed = len(SIGNATURE), b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            width, height, *form = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    if form != [8, 2, 0, 0, 0]:
        sys.exit(f"{path} is not 8-bit RGB without interlacing")
    scanlines, stride = zlib.decompress(compressed), 3 * width
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1) + 1
        row, method = bytearray(scanlines[start : start + stride]), scanlines[start - 1]
        if method == 1:
            for i in range(3, stride):
                row[i] = (row[i] + row[i - 3]) & 255
        elif method == 2:
            row = bytearray((r + a) & 255 for r, a in zip(row, above))
        elif method == 3:
            for i in range(stride):
                row[i] = (row[i] + ((row[i - 3] if i >= 3 else 0) + above[i]) // 2) & 255
        elif method == 4:
            for i in range(stride):
                left, up, corner = (row[i - 3], above[i], above[i - 3]) if i >= 3 else (0, above[i], 0)
                guess = left + up - corner
                distances = abs(guess - left), abs(guess - up), abs(guess - corner)
                row[i] = (row[i] + (left, up, corner)[distances.index(min(distances))]) & 255
        rows.append(row)
        above = row
    return width, height, b"".join(rows)


if sys.argv[1:2] == ["twins"] and len(sys.argv) == 3:
    twins(sys.argv[2])
elif sys.argv[1:2] == ["same"] and len(sys.argv) == 4:
    sys.exit(pixels(sys.argv[2]) != pixels(sys.argv[3]))
else:
    sys.exit(__doc__)
