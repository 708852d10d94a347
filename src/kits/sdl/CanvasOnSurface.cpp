// The canvas on the window's surface: a plain copy at its own size, a pixel loop for whole
// multiples, and SDL's scaling blit for everything else.
#include "kits/sdl/CanvasOnSurface.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/Canvas.h"
#include "platform/CanvasPlacement.h"

namespace {

constexpr int CanvasPitchBytes = Canvas::Width * static_cast<int>(sizeof(Color));
// The canvas's own layout: 0x00RRGGBB in 32 bits.
constexpr Uint32 CanvasFormat = SDL_PIXELFORMAT_XRGB8888;

// The surround is blacked once per surface, not every frame: in a large window it is most of
// the pixels, and the canvas never draws there.
const SDL_Surface* blackedSurface = nullptr;
int blackedWidth = 0;
int blackedHeight = 0;

void BlackSurroundOnce(SDL_Surface& surface, const CanvasPlacement& placement) {
    if (&surface == blackedSurface && surface.w == blackedWidth && surface.h == blackedHeight) {
        return;
    }
    const bool coversAll = placement.x == 0 && placement.y == 0 && placement.width == surface.w &&
                           placement.height == surface.h;
    if (!coversAll) SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
    blackedSurface = &surface;
    blackedWidth = surface.w;
    blackedHeight = surface.h;
}

std::uint8_t* PixelAt(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(y) * surface.pitch +
           static_cast<std::ptrdiff_t>(x) * surface.format->BytesPerPixel;
}

// Any pixel format SDL knows; at the canvas's format this is a copy of each row.
bool CopyUnscaled(SDL_Surface& surface, const CanvasPlacement& placement) {
    return SDL_ConvertPixels(Canvas::Width, Canvas::Height, CanvasFormat, TheCanvas().Pixels(),
                             CanvasPitchBytes, surface.format->format,
                             PixelAt(surface, placement.x, placement.y), surface.pitch) == 0;
}

// Each canvas row is widened once, then the widened row is copied for the rows below it.
void CopyWholeMultiple(SDL_Surface& surface, const CanvasPlacement& placement) {
    const int scale = placement.scale;
    const Color* source = TheCanvas().Pixels();
    for (int row = 0; row < Canvas::Height; ++row, source += Canvas::Width) {
        std::uint8_t* const first = PixelAt(surface, placement.x, placement.y + row * scale);
        auto* out = reinterpret_cast<Uint32*>(first);
        for (int column = 0; column < Canvas::Width; ++column) {
            for (int copy = 0; copy < scale; ++copy) *out++ = source[column];
        }
        for (int copy = 1; copy < scale; ++copy) {
            std::memcpy(first + copy * surface.pitch, first,
                        static_cast<std::size_t>(placement.width) * sizeof(Uint32));
        }
    }
}

bool BlitScaled(SDL_Surface& surface, const CanvasPlacement& placement) {
    // SDL only reads through this pointer: the canvas is the blit's source.
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(TheCanvas().Pixels()), Canvas::Width,
                                           Canvas::Height, 32, CanvasPitchBytes, CanvasFormat);
    if (canvas == nullptr) return false;
    SDL_Rect target{placement.x, placement.y, placement.width, placement.height};
    const bool copied = SDL_BlitScaled(canvas, nullptr, &surface, &target) == 0;
    SDL_FreeSurface(canvas);
    return copied;
}

bool CopyLocked(SDL_Surface& surface, const CanvasPlacement& placement) {
    if (SDL_LockSurface(&surface) != 0) return false;
    bool copied = true;
    if (placement.scale == 1) {
        copied = CopyUnscaled(surface, placement);
    } else {
        CopyWholeMultiple(surface, placement);
    }
    SDL_UnlockSurface(&surface);
    return copied;
}

}  // namespace

bool DrawCanvasOn(SDL_Surface& surface) {
    const CanvasPlacement placement = PlaceCanvas(surface.w, surface.h);
    // A minimised or sliver-thin window has no room for the canvas; there is nothing to show.
    if (placement.width <= 0 || placement.height <= 0) return true;
    BlackSurroundOnce(surface, placement);
    const bool ownLoop =
        placement.scale == 1 || (placement.scale > 1 && surface.format->format == CanvasFormat);
    return ownLoop ? CopyLocked(surface, placement) : BlitScaled(surface, placement);
}

void ForgetSurfaceSurround() { blackedSurface = nullptr; }
