#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace nestvale {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first. Usable on any thread.
struct Image {
    static constexpr int BYTES_PER_PIXEL = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image Filled(int width, int height, Color color);
    /// Reads the bytes of a PNG or JPEG file; throws for anything else.
    static Image Decode(std::string_view bytes);

    /// `row` counts from the top. Throws outside the image.
    Color GetPixel(int column, int row) const;
    /// At that size, which is no larger than the image's own: each pixel is the average of what it covers. That is
    /// right for premultiplied colours, which do not let the colour of clear pixels into the edges. Throws for a size
    /// that is empty or larger.
    Image Reduced(int newWidth, int newHeight) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace nestvale
