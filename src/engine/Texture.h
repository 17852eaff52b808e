#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/TextureMask.h"

namespace nestvale {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with, shared by all who show it. It can be made and dropped on any thread and needs no window: its
/// pixels move to the graphics card when it is first drawn. A picture from a file or from bytes keeps only those, in
/// place of the far larger pixels, and decodes them again when it needs its pixels anew (drawn larger, or in another
/// window).
class Texture {
public:
    /// How it is sampled when it is drawn smaller than it is.
    enum class Shrinking { Smooth, Plain };

    /// What a texture keeps to decode its picture again: the bytes of a PNG or JPEG file, or the name of the file.
    struct Source {
        std::string bytes;
        std::filesystem::path file;

        bool IsEmpty() const { return bytes.empty() && file.empty(); }
    };

    /// PNG or JPEG, whatever the file is called. Both throw when the picture cannot be read. The file is to stay.
    static TexturePtr FromFile(const std::filesystem::path& file);
    static TexturePtr FromBytes(std::string bytes);
    /// Keeps the image.
    static TexturePtr FromImage(Image image, Shrinking shrinking = Shrinking::Smooth);
    /// A PNG or JPEG file of that size, decoded only when it is first drawn: together with the other new pictures of
    /// that frame, on several threads. A file that cannot be read, or has another size, is logged and not drawn.
    static TexturePtr Deferred(std::string bytes, int width, int height);
    /// One white pixel, for plain shapes.
    static const TexturePtr& White();

    /// Without a source, the image is kept.
    Texture(Image image, Source source, Shrinking shrinking);
    Texture(Source source, int width, int height);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    Vec2 GetSize() const { return Vec2(width, height); }
    /// Null until the picture has been decoded: a deferred texture has it once it has been drawn.
    const TextureMask* GetMask() const { return mask.get(); }

private:
    friend class Canvas;
    struct Upload;

    /// Not for two threads at once, but for two textures on two threads. Throws when the picture cannot be read.
    Image TakePixels() const;

    /// What the picture was readied as for the graphics card, ahead of the first drawing: the kept image, if any, is
    /// premultiplied then.
    struct Readied {
        bool isOpaque = false;
        Image least;  ///< premultiplied too, as reduced for the smallest size it is drawn at; empty if not reduced
    };

    int width;
    int height;
    Shrinking shrinking;
    Source source;
    mutable Image image;                     ///< kept without a source; else only until it is first drawn
    mutable std::optional<Readied> readied;  ///< from then until it is first drawn
    mutable std::unique_ptr<const TextureMask> mask;
    mutable std::shared_ptr<Upload> upload;
};

}  // namespace nestvale
