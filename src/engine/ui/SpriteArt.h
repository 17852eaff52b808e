#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Color.h"
#include "engine/Texture.h"
#include "engine/ui/Geometry.h"

namespace nestvale {
class DrawList;
}

namespace nestvale::ui {

/// The drawing behind a sprite name. Its file is read when it is first drawn, and decoded with the other new pictures
/// of that frame.
class SpriteArt {
public:
    static constexpr float PIXELS_PER_UNIT = 3;

    /// Null when the file is missing or no PNG.
    static std::shared_ptr<SpriteArt> Open(const std::filesystem::path& file);

    /// In widget units.
    Vec2 size{0, 0};
    /// The edges that keep their size when it is stretched.
    Insets border;
    /// The outline that suits text written on it.
    std::optional<Color> textOutline;
    /// How far inside its edges every pixel is opaque, in widget units of the drawing at its own size; none when some
    /// inner pixel is not. What lies behind that part is not drawn.
    std::optional<float> opaqueInside;
    /// Its look on a pressed button, if it has one.
    std::shared_ptr<const SpriteArt> pressed;

    /// What it takes to read and decode its file elsewhere, ahead of its first drawing.
    struct Source {
        std::filesystem::path file;
        int width = 0;
        int height = 0;
    };

    bool IsSliced() const { return border.Total() != Vec2(0, 0); }
    bool IsLoaded() const { return texture != nullptr; }
    void Draw(DrawList& list, const Rect& target, Color color) const;

    Source GetSource() const { return {file, int(pixels.x), int(pixels.y)}; }
    /// Reads and decodes on any thread, and readies the pixels for the graphics card. Null when the file cannot be read
    /// or has changed its size: drawing the sprite then says why.
    static TexturePtr Decode(const Source& source) noexcept;
    /// Draws with a texture that Decode has made, unless it already has one.
    void Adopt(TexturePtr decoded) const;

private:
    float GetBorderScale(Vec2 target) const;
    /// Where its opaque inside lands when it is drawn over `target`.
    Rect GetOpaqueRect(const Rect& target) const;

    std::filesystem::path file;
    Vec2 pixels{0, 0};
    mutable TexturePtr texture;
};

using SpriteArtPtr = std::shared_ptr<const SpriteArt>;

/// The largest rectangle of the proportions of `shape` in the middle of `room`.
Rect FitInside(Vec2 shape, const Rect& room);

}  // namespace nestvale::ui
