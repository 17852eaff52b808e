#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace nestvale {

/// A rectangle of a texture, kept as fractions of the texture's size counted from its top left, with the sprite that
/// draws it. Whatever works in pixels throws without a texture.
class TextureRegion {
public:
    /// Rows from the top, each from the left.
    using Tiles = std::vector<std::vector<TextureRegion>>;

    TextureRegion() = default;
    explicit TextureRegion(TexturePtr texture) : TextureRegion(std::move(texture), 0.f, 0.f, 1.f, 1.f) {}
    TextureRegion(TexturePtr texture, int x, int y, int width, int height);
    TextureRegion(TexturePtr texture, float u, float v, float u2, float v2);
    virtual ~TextureRegion() = default;

    TexturePtr texture;
    Sprite sprite;
    float u = 0;
    float v = 0;
    float u2 = 0;
    float v2 = 0;

    void setRegion(int x, int y, int width, int height);
    void setRegion(float newU, float newV, float newU2, float newV2);
    void setRegion(const TextureRegion& other) { *this = other; }
    /// The rectangle is counted from the other region's corner.
    void setRegion(const TextureRegion& other, int x, int y, int width, int height);

    int getRegionX() const;
    int getRegionY() const;
    int getRegionWidth() const;
    int getRegionHeight() const;
    void setRegionX(int x);
    void setRegionY(int y);
    void setRegionWidth(int width);
    void setRegionHeight(int height);

    virtual void flip(bool x, bool y);
    /// Shifts it by fractions of the texture, wrapping at the edge.
    void scroll(float xAmount, float yAmount);
    /// Leaves out what does not fill a tile.
    Tiles split(int tileWidth, int tileHeight) const;
    static Tiles split(TexturePtr texture, int tileWidth, int tileHeight);

private:
    Vec2 GetTextureSize() const;
};

}  // namespace nestvale
