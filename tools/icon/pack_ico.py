#!/usr/bin/env python3
"""Packs PNG pictures into one Windows .ico file: pack_ico.py OUT.ico SQUARE.png...

Windows reads PNG entries in icons directly, so the pictures go in unchanged."""
import struct
import sys

ICON_TYPE = 1
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
DIRECTORY_ENTRY_BYTES = 16
HEADER_BYTES = 6


def png_size(data, path):
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        sys.exit(f"pack_ico.py: {path} is not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"pack_ico.py: {path} is {width} x {height}; icons are squares up to 256")
    return width


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: pack_ico.py OUT.ico SQUARE.png...")
    pictures = []
    for path in sys.argv[2:]:
        with open(path, "rb") as picture:
            data = picture.read()
        pictures.append((png_size(data, path), data))
    offset = HEADER_BYTES + DIRECTORY_ENTRY_BYTES * len(pictures)
    directory, bodies = b"", b""
    for size, data in pictures:
        side = size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    with open(sys.argv[1], "wb") as icon:
        icon.write(struct.pack("<HHH", 0, ICON_TYPE, len(pictures)) + directory + bodies)


if __name__ == "__main__":
    main()
