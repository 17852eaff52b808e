#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

/// A rectangle of pixels, counted from the top left.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, transparent when new.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle around everything visible; one pixel when nothing is.
    Rect VisibleBounds() const;
    Image Crop(Rect area) const;
    Image Trimmed() const { return Crop(VisibleBounds()); }
    /// Copies `source` over this picture with its top left corner at (x, y), replacing what was there.
    void Blit(const Image& source, int x, int y);

    /// Writes a PNG or, for the extension ".jpg", a JPEG. Missing folders are made.
    void Save(const std::filesystem::path& file) const;
    std::string EncodePng() const { return Encode(false); }

    bool operator==(const Image&) const = default;

private:
    Image WithBledEdges() const;
    std::string Encode(bool asJpeg) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace tools
