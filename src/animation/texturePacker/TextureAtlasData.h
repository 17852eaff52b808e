#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace nestvale::texturePacker {

enum class Wrap { Clamp, Repeat };

/// One picture of a sprite sheet.
struct Page {
    TexturePtr textureFile;
    Wrap uWrap = Wrap::Clamp;
    Wrap vWrap = Wrap::Clamp;
};

/// One frame as the text gives it.
struct Region {
    std::shared_ptr<const Page> page;
    int index = 0;
    std::string name;
    /// In world units.
    Vec2 offset{0, 0};
    Vec2 originalWH{0, 0};
    bool rotate = false;
    /// In pixels, from the page's top left.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool flip = false;
};

/// What a "pack" text says. Its pages must be among the downloaded pictures. A fault is logged and ends the reading,
/// and the frames before it stay.
class TextureAtlasData {
public:
    TextureAtlasData(std::istream& packText, const std::string& imagesFolder, bool flip);

    const std::vector<std::shared_ptr<const Page>>& getPages() const { return pages; }
    /// Those without an index first, then from the highest index down.
    const std::vector<Region>& getRegions() const { return regions; }

private:
    void Read(std::istream& packText, const std::string& imagesFolder, bool flip);

    std::vector<std::shared_ptr<const Page>> pages;
    std::vector<Region> regions;
};

}  // namespace nestvale::texturePacker
