"""Compares two PNGs pixel for pixel outside the FPS readout's corner: compare_images.py A.png B.png
Prints the first differing pixel and how many differ; exits 0 only when none does."""
import sys

from png_image import read_png

# The readout shows measured time, so no two runs need agree there.
ReadoutRight, ReadoutBottom = 160, 24


def differences(first, second) -> list:
    stride = first.width * 3
    # Whole rows first: a capture that matches takes no per-pixel work.
    rows = [
        y
        for y in range(first.height)
        if first.rgb[y * stride : (y + 1) * stride] != second.rgb[y * stride : (y + 1) * stride]
    ]
    return [
        (x, y)
        for y in rows
        for x in range(first.width)
        if not (x < ReadoutRight and y < ReadoutBottom) and first.pixel(x, y) != second.pixel(x, y)
    ]


def main() -> int:
    first, second = read_png(sys.argv[1]), read_png(sys.argv[2])
    if (first.width, first.height) != (second.width, second.height):
        print(f"sizes differ: {first.width}x{first.height} and {second.width}x{second.height}")
        return 1
    found = differences(first, second)
    if not found:
        print("identical outside the FPS readout")
        return 0
    x, y = found[0]
    print(
        f"{len(found)} pixels differ; the first at ({x}, {y}): "
        f"{first.pixel(x, y)} against {second.pixel(x, y)}"
    )
    return 1


if __name__ == "__main__":
    sys.exit(main())
