/*
 * Holds pictures as rows of pixels and finds, cuts, combines and encodes them. Crop is a Blit with
 * a negative shift, so all clipping happens in Blit. Save encodes a copy with adjusted edges, and
 * the picture in memory stays as it was.
 */
#include "common/Image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "common/Files.h"
#include "common/Glib.h"

namespace tools {

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Rect Image::VisibleBounds() const {
    // Left and top start past the far edge and right and bottom before the near one, so the first
    // visible pixel sets all four. A right still at -1 means that there was none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::Crop(Rect area) const {
    Image part(area.width, area.height);
    // Parts of the area outside this picture stay transparent, as nothing is copied there.
    part.Blit(*this, -area.x, -area.y);
    return part;
}

void Image::Blit(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    // A source 10 wide at x = -3 on a picture 5 wide gives left 0 and count 5, read from source
    // column 3.
    const int count = std::min(x + source.width, width) - left;
    // Without overlap the addresses below would lie outside the rows.
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.At(left - x, row - y), count, &At(left, row));
    }
}

void Image::Save(const std::filesystem::path& file) const {
    WriteFile(file, WithBledEdges().Encode(file.extension() == ".jpg"));
}

// Texture filtering mixes in the colour of invisible neighbours: left black, they would draw a dark fringe.
Image Image::WithBledEdges() const {
    Image bled = *this;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            // Starts with alpha 0, so only a visible neighbour can replace it. A pixel without one
            // becomes transparent black.
            Pixel strongest;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
                    if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
                }
            }
            // Written to the copy while the loop reads the original, so colour spreads by one
            // pixel and no further.
            bled.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
    return bled;
}

std::string Image::Encode(bool asJpeg) const {
    // The buffer borrows the pixels without copying or freeing them, and relies on Pixel being
    // four bytes in the order r, g, b, a with no gaps between rows.
    const GlibObject<GdkPixbuf> buffer(
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels.data()), GDK_COLORSPACE_RGB, TRUE, 8, width,
                                 height, width * static_cast<int>(sizeof(Pixel)), nullptr, nullptr));
    gchar* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (asJpeg) {
        gdk_pixbuf_save_to_buffer(buffer.get(), &bytes, &size, "jpeg", &error, "quality", "92", nullptr);
    } else {
        gdk_pixbuf_save_to_buffer(buffer.get(), &bytes, &size, "png", &error, "compression", "3", nullptr);
    }
    ThrowIfFailed(error, "encoding a picture");
    const GlibMemory owner(bytes);
    // Copies by size, since encoded bytes may contain zeros; the owner then frees GLib's memory.
    return {bytes, size};
}

}  // namespace tools
