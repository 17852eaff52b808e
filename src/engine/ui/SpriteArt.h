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
    /// Its look on a pressed button, if it has one.
    std::shared_ptr<const SpriteArt> pressed;

    bool IsSliced() const { return border.Total() != Vec2(0, 0); }
    bool IsLoaded() const { return texture != nullptr; }
    void Draw(DrawList& list, const Rect& target, Color color) const;

private:
    float GetBorderScale(Vec2 target) const;

    std::filesystem::path file;
    Vec2 pixels{0, 0};
    mutable TexturePtr texture;
};

using SpriteArtPtr = std::shared_ptr<const SpriteArt>;

/// The largest rectangle of the proportions of `shape` in the middle of `room`.
Rect FitInside(Vec2 shape, const Rect& room);

}  // namespace nestvale::ui
