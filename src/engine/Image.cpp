#include "engine/Image.h"

#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/Sdl.h"

namespace nestvale {
namespace {

/// SDL_image readies its codecs on first use, but not in a way that is safe on several threads. SDL shares the
/// description of a pixel format between all surfaces of that format, and frees it with the last: it guards them with a
/// lock that the thread sanitizer cannot see. Those of the decoded pictures are therefore made here, once, and kept, so
/// that none is made or freed while pictures are decoded side by side.
void PrepareCodecs() {
    [[maybe_unused]] static const bool prepared = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24,
                                    SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_XBGR8888}) {
            SDL_AllocFormat(format);  // never freed
        }
        return true;
    }();
}

}  // namespace

Image Image::Filled(int width, int height, Color color) {
    Image image{width, height, {}};
    for (int pixel = 0; pixel < width * height; ++pixel) {
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            image.pixels.push_back(std::uint8_t(std::lround(channel * 255)));
        }
    }
    return image;
}

Image Image::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xff\xd8")) throw std::runtime_error("Not a PNG or JPEG picture");

    PrepareCodecs();
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return sdl::ToImage(*sdl::Own(IMG_LoadTyped_RW(stream, true, isPng ? "PNG" : "JPG"), "Damaged picture"));
}

Color Image::GetPixel(int column, int row) const {
    if (column < 0 || column >= width || row < 0 || row >= height) throw std::out_of_range("No such pixel");
    const std::uint8_t* const pixel = &pixels.at((std::size_t(row) * width + column) * BYTES_PER_PIXEL);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SavePng(const std::filesystem::path& file) const {
    PrepareCodecs();
    if (IMG_SavePNG(sdl::ViewAsSurface(*this).get(), file.c_str()) != 0) sdl::Fail("Cannot write " + file.string());
}

}  // namespace nestvale
