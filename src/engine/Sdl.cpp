/*
 * Wraps SDL objects in owning pointers, turns SDL's errors into exceptions and converts between
 * surfaces and Image.
 */
#include "engine/Sdl.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace nestvale::sdl {

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Image ToImage(SDL_Surface& surface) {
    // Any other format is converted first; the second call then finds RGBA32 and copies before the
    // temporary surface is freed.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        return ToImage(*Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "Cannot convert a picture"));
    }
    const std::size_t rowBytes = std::size_t(surface.w) * Image::BYTES_PER_PIXEL;
    Image image{surface.w, surface.h, {}};
    image.pixels.reserve(rowBytes * surface.h);
    for (std::size_t row = 0; row < std::size_t(surface.h); ++row) {
        // Rows lie pitch bytes apart, which may be more than their pixels take; copying row by row
        // leaves the padding out.
        const auto* const source = static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch;
        image.pixels.insert(image.pixels.end(), source, source + rowBytes);
    }
    return image;
}

Owned<SDL_Surface> ViewAsSurface(const Image& image) {
    // SDL takes a mutable pointer and copies nothing, so the image must outlive the surface and
    // keep its pixels in place.
    return Own(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * Image::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        "Cannot use a picture");
}

}  // namespace nestvale::sdl
