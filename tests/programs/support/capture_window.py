"""Saves what an X window shows in its client area as an RGB PNG, 640 x 480 unless a size is
given: capture_window.py WINDOW OUT.png [WIDTH HEIGHT]"""
import sys

from Xlib import X, display

from png_image import Image, write_png

CanvasWidth, CanvasHeight = 640, 480


def channel_shift(mask: int) -> int:
    return (mask & -mask).bit_length() - 1


def capture(connection, window_id: int, width: int, height: int) -> Image:
    window = connection.create_resource_object("window", window_id)
    geometry = window.get_geometry()
    if (geometry.width, geometry.height) != (width, height):
        raise SystemExit(f"capture_window: the window is {geometry.width}x{geometry.height}, "
                         f"not {width}x{height}")
    raw = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
    screen = connection.screen()
    visuals = (v for depth in screen.allowed_depths for v in depth.visuals)
    visual = next(v for v in visuals if v.visual_id == screen.root_visual)
    formats = connection.display.info.pixmap_formats
    pixel_bytes = next(f.bits_per_pixel for f in formats if f.depth == raw.depth) // 8
    if pixel_bytes != 4:
        raise SystemExit(f"capture_window: {pixel_bytes * 8}-bit pixels are not handled, only 32")
    masks = (visual.red_mask, visual.green_mask, visual.blue_mask)
    order = "little" if connection.display.info.image_byte_order == X.LSBFirst else "big"
    rgb = bytearray(width * height * 3)
    for channel, mask in enumerate(masks):
        # Where in each 4-byte pixel this channel's byte lies.
        shift = channel_shift(mask)
        if mask >> shift != 0xFF or shift % 8 != 0:
            raise SystemExit(f"capture_window: channel mask {mask:#x} is not one whole byte")
        at = shift // 8 if order == "little" else 3 - shift // 8
        rgb[channel::3] = raw.data[at::4]
    return Image(width, height, bytes(rgb))


def main() -> None:
    connection = display.Display()
    width, height = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) > 4 else (
        CanvasWidth, CanvasHeight)
    write_png(sys.argv[2], capture(connection, int(sys.argv[1], 0), width, height))


if __name__ == "__main__":
    main()
