"""Checks that a capture of a window of any size shows a 640 x 480 frame as the game places it:
the largest whole multiple that fits, centred on black, each frame pixel a solid square. The
FPS readout's corner is left out, scaled like the rest. compare_scaled.py CAPTURE.png FRAME.png
Prints the scale and the first differing pixel; exits 0 only when none differs."""
import sys

from compare_images import ReadoutBottom, ReadoutRight
from png_image import read_png

def placement(width: int, height: int, frame) -> tuple:
    scale = min(width // frame.width, height // frame.height)
    if scale < 1:
        raise SystemExit(f"a {width}x{height} window is smaller than the frame: not handled here")
    return scale, (width - frame.width * scale) // 2, (height - frame.height * scale) // 2


def expected_rows(frame, width: int, height: int) -> tuple:
    """The rows the window should show, as RGB bytes, and the scale."""
    scale, left, top = placement(width, height, frame)
    stride = frame.width * 3
    margin = bytes(left * 3)
    black_row = bytes(width * 3)
    widened = []
    for frame_y in range(frame.height):
        row = frame.rgb[frame_y * stride : (frame_y + 1) * stride]
        middle = b"".join(row[at : at + 3] * scale for at in range(0, stride, 3))
        widened.append(margin + middle + bytes(width * 3 - len(margin) - len(middle)))
    rows = [black_row] * height
    for y in range(top, top + frame.height * scale):
        rows[y] = widened[(y - top) // scale]
    return scale, left, top, rows


def differences(capture, frame) -> tuple:
    scale, left, top, rows = expected_rows(frame, capture.width, capture.height)
    stride = capture.width * 3
    found = []
    for y, expected_row in enumerate(rows):
        got_row = capture.rgb[y * stride : (y + 1) * stride]
        if got_row == expected_row:
            continue
        for x in range(capture.width):
            in_readout = left <= x < left + ReadoutRight * scale and top <= y < top + (
                ReadoutBottom * scale)
            expected = tuple(expected_row[x * 3 : x * 3 + 3])
            if not in_readout and capture.pixel(x, y) != expected:
                found.append((x, y, expected))
    return scale, found


def main() -> int:
    capture, frame = read_png(sys.argv[1]), read_png(sys.argv[2])
    scale, found = differences(capture, frame)
    if not found:
        print(f"the frame at {scale}x, centred, identical outside the FPS readout")
        return 0
    x, y, expected = found[0]
    print(f"{len(found)} pixels differ at {scale}x; the first at ({x}, {y}): "
          f"{capture.pixel(x, y)} against {expected}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
