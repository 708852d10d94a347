"""Counts the pixels of a PNG that have exactly a given colour, in the whole image or in a
rectangle (right and bottom edges excluded), and prints one count per request, on one line:
count_colours.py IMAGE.png R,G,B[@LEFT,TOP,RIGHT,BOTTOM] ..."""
import sys

from png_image import read_png


def count(image, colour: tuple, left: int, top: int, right: int, bottom: int) -> int:
    total = 0
    for y in range(top, bottom):
        span = image.rgb[(y * image.width + left) * 3 : (y * image.width + right) * 3]
        total += sum(pixel == colour for pixel in zip(span[0::3], span[1::3], span[2::3]))
    return total


def main() -> None:
    image = read_png(sys.argv[1])
    counts = []
    for request in sys.argv[2:]:
        colour, _, area = request.partition("@")
        whole = [0, 0, image.width, image.height]
        rectangle = [int(value) for value in area.split(",")] if area else whole
        counts.append(count(image, tuple(int(value) for value in colour.split(",")), *rectangle))
    print(*counts)


if __name__ == "__main__":
    main()
