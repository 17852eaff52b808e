/*
 * Keeps a rectangle as two corners in fractions of the texture, and converts to and from pixels
 * through the texture's size. Flipping swaps the corners' coordinates, so u may be greater than u2
 * and v greater than v2. The setters change only the coordinates and, when given another region,
 * the texture; the pixel rectangle overloads leave the sprite alone.
 */
#include "animation/texturePacker/TextureRegion.h"

#include <cmath>
#include <stdexcept>

namespace nestvale {
namespace {

int ToPixels(float fraction, float length) {
    // A product such as 99.99999 has to give pixel 100, where a plain cast would give 99.
    return static_cast<int>(std::lround(fraction * length));
}

void Shift(float& from, float& to, float amount) {
    const float length = to - from;
    // Taking off the whole part keeps the start from 0 up to 1: 0.75 moved by 0.5 becomes 0.25,
    // and 0.25 moved by -0.5 becomes 0.75. The end follows at the old distance and may pass 1.
    from += amount - std::floor(from + amount);
    to = from + length;
}

}  // namespace

TextureRegion::TextureRegion(TexturePtr texture, int x, int y, int width, int height) : texture(std::move(texture)) {
    setRegion(x, y, width, height);
}

TextureRegion::TextureRegion(TexturePtr texture, float u, float v, float u2, float v2)
    : texture(std::move(texture)), u(u), v(v), u2(u2), v2(v2) {}

Vec2 TextureRegion::GetTextureSize() const {
    if (!texture) throw std::logic_error("The region has no texture");
    return texture->GetSize();
}

void TextureRegion::setRegion(int x, int y, int width, int height) {
    // The corner goes first, because the width and height are added to u and v.
    setRegionX(x);
    setRegionY(y);
    setRegionWidth(width);
    setRegionHeight(height);
}

void TextureRegion::setRegion(float newU, float newV, float newU2, float newV2) {
    u = newU;
    v = newV;
    u2 = newU2;
    v2 = newV2;
}

void TextureRegion::setRegion(const TextureRegion& other, int x, int y, int width, int height) {
    texture = other.texture;
    setRegion(other.getRegionX() + x, other.getRegionY() + y, width, height);
}

int TextureRegion::getRegionX() const {
    return ToPixels(u, GetTextureSize().x);
}

int TextureRegion::getRegionY() const {
    return ToPixels(v, GetTextureSize().y);
}

int TextureRegion::getRegionWidth() const {
    // The absolute value keeps the width positive for a flipped region.
    return ToPixels(std::abs(u2 - u), GetTextureSize().x);
}

int TextureRegion::getRegionHeight() const {
    return ToPixels(std::abs(v2 - v), GetTextureSize().y);
}

void TextureRegion::setRegionX(int x) {
    // Moves this edge alone; u2 stays, so the width changes until setRegionWidth is called.
    u = static_cast<float>(x) / GetTextureSize().x;
}

void TextureRegion::setRegionY(int y) {
    v = static_cast<float>(y) / GetTextureSize().y;
}

void TextureRegion::setRegionWidth(int width) {
    u2 = u + static_cast<float>(width) / GetTextureSize().x;
}

void TextureRegion::setRegionHeight(int height) {
    v2 = v + static_cast<float>(height) / GetTextureSize().y;
}

void TextureRegion::flip(bool x, bool y) {
    if (x) std::swap(u, u2);
    if (y) std::swap(v, v2);
}

void TextureRegion::scroll(float xAmount, float yAmount) {
    // Shifting by zero is not harmless: a flipped region that starts at 1 would wrap to 0.
    if (xAmount != 0) Shift(u, u2, xAmount);
    if (yAmount != 0) Shift(v, v2, yAmount);
}

TextureRegion::Tiles TextureRegion::split(int tileWidth, int tileHeight) const {
    // With a size of zero the loops below would never advance.
    if (tileWidth <= 0 || tileHeight <= 0) throw std::invalid_argument("A tile needs a size");
    Tiles tiles;
    // A height of 100 with tiles of 32 gives rows at 0, 32 and 64; the last 4 pixels are left out.
    for (int y = 0; y + tileHeight <= getRegionHeight(); y += tileHeight) {
        auto& row = tiles.emplace_back();
        for (int x = 0; x + tileWidth <= getRegionWidth(); x += tileWidth) {
            row.emplace_back().setRegion(*this, x, y, tileWidth, tileHeight);
        }
    }
    return tiles;
}

TextureRegion::Tiles TextureRegion::split(TexturePtr texture, int tileWidth, int tileHeight) {
    // The temporary region spans the whole texture, from 0 to 1 both ways.
    return TextureRegion(std::move(texture)).split(tileWidth, tileHeight);
}

}  // namespace nestvale
