#include "engine/TextureMask.h"

namespace nestvale {
namespace {

/// An eighth of full cover: a soft shadow counts, the last faint pixels of a blur do not.
constexpr std::uint8_t SEEN_FROM_ALPHA = 32;

int CellsFor(int pixels) {
    return (pixels + TextureMask::CELL_PIXELS - 1) / TextureMask::CELL_PIXELS;
}

}  // namespace

TextureMask::TextureMask(const Image& image)
    : width(image.width),
      height(image.height),
      columns(CellsFor(image.width)),
      seen(std::size_t(columns) * CellsFor(image.height)) {
    const std::uint8_t* alpha = image.pixels.data() + 3;
    for (int row = 0; row < height; ++row) {
        const std::size_t cellRow = std::size_t(row / CELL_PIXELS) * columns;
        for (int column = 0; column < width; ++column, alpha += Image::BYTES_PER_PIXEL) {
            if (*alpha >= SEEN_FROM_ALPHA) seen[cellRow + column / CELL_PIXELS] = true;
        }
    }
}

bool TextureMask::IsSeenAt(Vec2 pixel) const {
    // Written so that NaN is outside too.
    if (!(pixel.x >= 0 && pixel.x < float(width) && pixel.y >= 0 && pixel.y < float(height))) return false;
    const int rowFromTop = height - 1 - int(pixel.y);
    return seen[std::size_t(rowFromTop / CELL_PIXELS) * columns + int(pixel.x) / CELL_PIXELS];
}

}  // namespace nestvale
