#pragma once

#include <iosfwd>
#include <set>
#include <string>

#include "animation/texturePacker/AtlasRegion.h"

namespace nestvale::texturePacker {

class TextureAtlasData;

/// The frames of a sprite-sheet pack, each with a sprite cut from its page.
class TextureAtlas {
public:
    TextureAtlas() = default;
    /// The pages lie beside the file. Throws when it cannot be opened.
    explicit TextureAtlas(const std::string& internalPackFile);
    TextureAtlas(std::istream& packText, const std::string& imagesFolder, bool flip = false);
    explicit TextureAtlas(const TextureAtlasData& data);

    std::set<TexturePtr> textures;

    /// Copies, which their holder may flip; by rising index, those without one last.
    AtlasRegions findRegions(const std::string& name) const;
    /// Both are null when there is no such frame.
    AtlasRegionPtr findRegion(const std::string& name) const;
    AtlasRegionPtr findRegion(const std::string& name, int index) const;
    const AtlasRegions& getRegions() const { return regions; }

    AtlasRegionPtr addRegion(const std::string& name, const TexturePtr& texture, int x, int y, int width, int height);
    AtlasRegionPtr addRegion(const std::string& name, const TextureRegion& region);

private:
    AtlasRegions regions;
};

}  // namespace nestvale::texturePacker
