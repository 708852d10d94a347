"""Reads and writes the 8-bit RGB PNGs the game's tools make, with the standard library only."""
import struct
import zlib

Signature = b"\x89PNG\r\n\x1a\n"
BytesPerPixelFor = {2: 3, 6: 4}  # colour type -> bytes per pixel: RGB, RGBA


class Image:
    """Pixels as one bytes object of width * height RGB triples, row by row."""

    def __init__(self, width: int, height: int, rgb: bytes):
        assert len(rgb) == width * height * 3
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x: int, y: int) -> tuple:
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at : at + 3])


def write_png(path: str, image: Image) -> None:
    stride = image.width * 3
    # Filter type 0 (none) in front of every row.
    raw = b"".join(b"\x00" + image.rgb[y * stride : (y + 1) * stride] for y in range(image.height))
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(Signature)
        for kind, data in ((b"IHDR", header), (b"IDAT", zlib.compress(raw)), (b"IEND", b"")):
            file.write(struct.pack(">I", len(data)) + kind + data)
            file.write(struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def read_png(path: str) -> Image:
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(Signature):
        raise ValueError(f"{path}: not a PNG file")
    chunks = _chunks(data[len(Signature) :])
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if depth != 8 or colour not in BytesPerPixelFor or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read here")
    pixel_bytes = BytesPerPixelFor[colour]
    rows = _unfilter(zlib.decompress(chunks[b"IDAT"]), width * pixel_bytes, height, pixel_bytes)
    pixels = b"".join(rows)
    if pixel_bytes == 3:
        return Image(width, height, pixels)
    rgb = bytearray(width * height * 3)
    for channel in range(3):
        rgb[channel::3] = pixels[channel::4]
    return Image(width, height, bytes(rgb))


def _chunks(data: bytes) -> dict:
    """The chunks by type; the image data chunks joined in their order."""
    chunks = {b"IDAT": b""}
    at = 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        chunks[kind] = chunks[kind] + body if kind == b"IDAT" else body
        at += 12 + length
    return chunks


def _unfilter(raw: bytes, stride: int, height: int, pixel_bytes: int) -> list:
    rows, previous = [], bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], raw[start + 1 : start + 1 + stride]
        # None and Up, the commonest filters, need no per-byte neighbours.
        if kind == 2:
            row = bytes((value + above) & 0xFF for value, above in zip(row, previous))
        elif kind != 0:
            row = _unfilter_row(bytearray(row), previous, kind, pixel_bytes)
        rows.append(row)
        previous = row
    return rows


def _unfilter_row(row: bytearray, previous: bytes, kind: int, pixel_bytes: int) -> bytes:
    for i in range(len(row)):
        left = row[i - pixel_bytes] if i >= pixel_bytes else 0
        up = previous[i]
        up_left = previous[i - pixel_bytes] if i >= pixel_bytes else 0
        row[i] = (row[i] + _predict(kind, left, up, up_left)) & 0xFF
    return bytes(row)


def _predict(kind: int, left: int, up: int, up_left: int) -> int:
    if kind == 0:
        return 0
    if kind == 1:
        return left
    if kind == 2:
        return up
    if kind == 3:
        return (left + up) // 2
    if kind == 4:
        return _paeth(left, up, up_left)
    raise ValueError(f"unknown PNG filter type {kind}")


def _paeth(left: int, up: int, up_left: int) -> int:
    estimate = left + up - up_left
    distance_left, distance_up = abs(estimate - left), abs(estimate - up)
    distance_up_left = abs(estimate - up_left)
    if distance_left <= distance_up and distance_left <= distance_up_left:
        return left
    return up if distance_up <= distance_up_left else up_left
