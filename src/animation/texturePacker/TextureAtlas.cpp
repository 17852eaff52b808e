/*
 * Turns the parsed text of a pack into named regions, each with a sprite cut from its page. The
 * constructors lead from a file or a stream to TextureAtlasData and then to addRegion, which fills
 * both the list of regions and the set of textures. Lookups walk that list in order, so the order
 * in which the data hands over its regions decides which of several namesakes is found first.
 */
#include "animation/texturePacker/TextureAtlas.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "animation/texturePacker/TextureAtlasData.h"
#include "engine/Files.h"
#include "util/Global.h"

namespace nestvale::texturePacker {
namespace {

TextureAtlasData ReadFile(const std::filesystem::path& file) {
    std::istringstream text(Files::Read(file));
    return {text, file.parent_path().string(), false};
}

/// The pack counts y from the top of the page, a sprite from its bottom.
Sprite Cut(const TexturePtr& page, Vec2 topLeft, Vec2 size) {
    // On a page 1024 high, a frame 50 high whose top is at 100 has its bottom edge at 1024 - 100 -
    // 50 = 874.
    return {.texture = page,
            .rect = {topLeft.x, page->GetSize().y - topLeft.y - size.y, size.x, size.y},
            .pixelsPerUnit = Global::pixelsToUnits};
}

}  // namespace

TextureAtlas::TextureAtlas(const std::string& internalPackFile) : TextureAtlas(ReadFile(internalPackFile)) {}

TextureAtlas::TextureAtlas(std::istream& packText, const std::string& imagesFolder, bool flip)
    : TextureAtlas(TextureAtlasData(packText, imagesFolder, flip)) {}

TextureAtlas::TextureAtlas(const TextureAtlasData& data) {
    for (const Region& read : data.getRegions()) {
        // addRegion takes the packed size for the original one, so the values from the text must
        // be set after it.
        AtlasRegion& region =
            *addRegion(read.name, read.page->textureFile, read.left, read.top, read.width, read.height);
        region.index = read.index;
        region.offset = read.offset;
        region.originalWH = read.originalWH;
        region.rotate = read.rotate;
        // Flipping comes last, since it mirrors the offset using the original size set above.
        region.flip(false, read.flip);
    }
}

AtlasRegions TextureAtlas::findRegions(const std::string& name) const {
    AtlasRegions found;
    for (const AtlasRegionPtr& region : regions) {
        if (region->name == name) found.push_back(std::make_shared<AtlasRegion>(*region));
    }
    std::ranges::stable_sort(found, {}, [](const AtlasRegionPtr& region) {
        // False sorts before true, so the flag keeps NO_INDEX, which is -1, from coming first:
        // indexes 2, -1, 0 become 0, 2, -1.
        return std::pair(region->index == AtlasRegion::NO_INDEX, region->index);
    });
    return found;
}

// Gives the atlas's own region and not a copy, so a flip by the caller shows in every later
// lookup.
AtlasRegionPtr TextureAtlas::findRegion(const std::string& name) const {
    const auto found = std::ranges::find(regions, name, &AtlasRegion::name);
    return found == regions.end() ? nullptr : *found;
}

AtlasRegionPtr TextureAtlas::findRegion(const std::string& name, int index) const {
    const auto found = std::ranges::find_if(
        regions, [&](const AtlasRegionPtr& region) { return region->name == name && region->index == index; });
    return found == regions.end() ? nullptr : *found;
}

AtlasRegionPtr TextureAtlas::addRegion(const std::string& name, const TexturePtr& texture, int x, int y, int width,
                                       int height) {
    auto region = std::make_shared<AtlasRegion>(texture, x, y, width, height);
    region->name = name;
    region->originalWH = region->packedWH;
    region->sprite = Cut(texture, Vec2(x, y), Vec2(width, height));
    // The set keeps a page once, however many frames are cut from it.
    textures.insert(texture);
    return regions.emplace_back(std::move(region));
}

AtlasRegionPtr TextureAtlas::addRegion(const std::string& name, const TextureRegion& region) {
    return addRegion(name, region.texture, region.getRegionX(), region.getRegionY(), region.getRegionWidth(),
                     region.getRegionHeight());
}

}  // namespace nestvale::texturePacker
