/*
 * Adds to a texture region the place of a trimmed frame within its original picture, converting
 * the packed size from pixels to world units.
 */
#include "animation/texturePacker/AtlasRegion.h"

#include "util/Global.h"

namespace nestvale::texturePacker {

AtlasRegion::AtlasRegion(TexturePtr texture, int x, int y, int width, int height)
    : TextureRegion(std::move(texture), x, y, width, height), packedWH(Vec2(width, height) / Global::pixelsToUnits) {}

std::shared_ptr<AtlasRegion> AtlasRegion::Whole(const TexturePtr& texture) {
    const Sprite whole = Sprite::Whole(texture);
    auto region = std::make_shared<AtlasRegion>(texture, 0, 0, texture->GetWidth(), texture->GetHeight());
    region->sprite = whole;
    return region;
}

void AtlasRegion::flip(bool x, bool y) {
    TextureRegion::flip(x, y);
    // With an original width of 10, an offset of 2 and a packed width of 5, the mirrored offset is
    // 3; flipping again gives back 2.
    const Vec2 mirrored = originalWH - offset - packedWH;
    if (x) offset.x = mirrored.x;
    if (y) offset.y = mirrored.y;
}

}  // namespace nestvale::texturePacker
