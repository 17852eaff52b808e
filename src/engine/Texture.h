#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"

namespace nestvale {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with, shared by all who show it. It can be made and dropped on any thread and needs no window: its
/// pixels move to the graphics card when it is first drawn.
class Texture {
public:
    /// How it is sampled when it is drawn smaller than it is.
    enum class Shrinking { Smooth, Plain };

    /// PNG or JPEG, whatever the file is called. Both throw when the picture cannot be read.
    static TexturePtr FromFile(const std::filesystem::path& file);
    static TexturePtr FromBytes(std::string bytes);
    static TexturePtr FromImage(Image image, Shrinking shrinking = Shrinking::Smooth);
    /// A PNG or JPEG file of that size, decoded only when it is first drawn: together with the other new pictures of
    /// that frame, on several threads. A file that cannot be read, or has another size, is logged and not drawn.
    static TexturePtr Deferred(std::string bytes, int width, int height);
    /// One white pixel, for plain shapes.
    static const TexturePtr& White();

    Texture(Image image, std::string encoded, Shrinking shrinking);
    Texture(std::string encoded, int width, int height);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    Vec2 GetSize() const { return Vec2(width, height); }

private:
    friend class Canvas;
    struct Upload;

    /// Not for two threads at once, but for two textures on two threads. Throws when the file cannot be read.
    Image TakePixels() const;

    int width;
    int height;
    Shrinking shrinking;
    std::string encoded;  ///< the file, kept in place of the far larger pixels in case another window needs them
    mutable Image image;
    mutable std::shared_ptr<Upload> upload;
};

}  // namespace nestvale
