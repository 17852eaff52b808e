#include "engine/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

/// The channels of one pixel, to be worked on at once.
using Channels = float __attribute__((vector_size(4 * sizeof(float))));
using PixelBytes = std::uint8_t __attribute__((vector_size(4)));
static_assert(sizeof(PixelBytes) == Image::BYTES_PER_PIXEL);

/// The old pixels that one new pixel covers along one side, each with the share of it that it covers.
struct Cover {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Cover> Covers(int from, int to) {
    const double step = double(from) / to;
    std::vector<Cover> covers(to);
    for (int at = 0; at < to; ++at) {
        const double start = at * step;
        const double end = std::min((at + 1) * step, double(from));
        Cover& cover = covers[at];
        cover.first = int(start);
        for (int old = cover.first; old < end; ++old) {
            cover.shares.push_back(float((std::min(end, old + 1.0) - std::max(start, double(old))) / step));
        }
    }
    return covers;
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

Image Image::Reduced(int newWidth, int newHeight) const {
    if (newWidth <= 0 || newHeight <= 0 || newWidth > width || newHeight > height)
        throw std::invalid_argument("A picture can only be reduced");
    if (newWidth == width && newHeight == height) return *this;

    const std::vector<Cover> columns = Covers(width, newWidth);
    const std::vector<Cover> rows = Covers(height, newHeight);
    Image reduced{newWidth, newHeight, std::vector<std::uint8_t>(std::size_t(newWidth) * newHeight * BYTES_PER_PIXEL)};
    // The four channels of a pixel are mixed side by side, each with the same sums in the same order as one by one.
    std::vector<Channels> mixedRow(static_cast<std::size_t>(width));
    std::uint8_t* out = reduced.pixels.data();
    for (const Cover& row : rows) {
        // The old rows first, into one, then the columns of that.
        std::ranges::fill(mixedRow, Channels{});
        for (std::size_t at = 0; at < row.shares.size(); ++at) {
            const std::uint8_t* old = &pixels[(row.first + at) * std::size_t(width) * BYTES_PER_PIXEL];
            const float share = row.shares[at];
            for (Channels& mixed : mixedRow) {
                PixelBytes bytes;
                std::memcpy(&bytes, old, sizeof bytes);
                mixed += __builtin_convertvector(bytes, Channels) * share;
                old += BYTES_PER_PIXEL;
            }
        }
        for (const Cover& column : columns) {
            Channels sum{0.5f, 0.5f, 0.5f, 0.5f};
            const Channels* old = &mixedRow[std::size_t(column.first)];
            for (const float share : column.shares) sum += *old++ * share;
            for (int channel = 0; channel < BYTES_PER_PIXEL; ++channel)
                *out++ = std::uint8_t(std::min(sum[channel], 255.0f));
        }
    }
    return reduced;
}

void Image::SavePng(const std::filesystem::path& file) const {
    PrepareCodecs();
    if (IMG_SavePNG(sdl::ViewAsSurface(*this).get(), file.c_str()) != 0) sdl::Fail("Cannot write " + file.string());
}

}  // namespace nestvale
