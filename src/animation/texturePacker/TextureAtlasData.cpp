/*
 * Parses the text of a pack into pages and regions. A blank line ends a page, the next line with
 * text names a new one, and each further name belongs to a region of that page. The readers below
 * each consume a fixed number of lines from the same stream, so their calls must keep the order of
 * the text.
 */
#include "animation/texturePacker/TextureAtlasData.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <stdexcept>

#include "animation/texturePacker/AtlasRegion.h"
#include "engine/Guard.h"
#include "loader/DataLoader.h"
#include "util/Global.h"
#include "util/Text.h"

namespace nestvale::texturePacker {
namespace {

// Only the position of a line counts: the word before its colon is ignored.

std::string ReadValue(std::istream& text) {
    std::string line;
    std::getline(text, line);
    const auto colon = line.find(':');
    // At the end of the text the line is empty, so a pack that breaks off inside an entry throws
    // here too.
    if (colon == std::string::npos) throw std::runtime_error("Invalid line: " + line);
    return std::string(Util::Trim(line.substr(colon + 1)));
}

std::pair<std::string, std::string> ReadTuple(std::istream& text) {
    const std::string value = ReadValue(text);
    const auto comma = value.find(',');
    if (comma == std::string::npos) throw std::runtime_error("Invalid pair: " + value);
    // From "xy: 12, 34" come "12" and " 34", the second with its blank still in front.
    return {value.substr(0, comma), value.substr(comma + 1)};
}

glm::ivec2 ReadPixels(std::istream& text) {
    const auto [x, y] = ReadTuple(text);
    return {Util::ParseInt(x), Util::ParseInt(y)};
}

std::shared_ptr<const Page> ReadPage(std::istream& text, const std::string& path) {
    ReadValue(text);  // the pixel format
    ReadTuple(text);  // the filters
    const std::string repeat = ReadValue(text);
    // "x" repeats across and clamps down, "y" the reverse; a value other than these and "xy"
    // clamps both ways.
    const auto wrap = [&](const char* axis) { return repeat == axis || repeat == "xy" ? Wrap::Repeat : Wrap::Clamp; };

    TexturePtr picture = DataLoader::getInstance().FindTexture(Util::ReplaceAll(path, "\\", "/"));
    if (!picture) throw std::runtime_error("The page " + path + " has not been loaded");
    return std::make_shared<Page>(Page{std::move(picture), wrap("x"), wrap("y")});
}

void ReadRegion(std::istream& text, Region& region) {
    region.rotate = Util::ParseBool(ReadValue(text));
    // Corner and size look alike in the text, so only the order of these two calls tells them
    // apart.
    const glm::ivec2 corner = ReadPixels(text);
    const glm::ivec2 size = ReadPixels(text);
    region.left = corner.x;
    region.top = corner.y;
    region.width = size.x;
    region.height = size.y;
    region.originalWH = Vec2(ReadPixels(text)) / Global::pixelsToUnits;
    region.offset = Vec2(ReadPixels(text)) / Global::pixelsToUnits;
    region.index = Util::ParseInt(ReadValue(text));
}

}  // namespace

TextureAtlasData::TextureAtlasData(std::istream& packText, const std::string& imagesFolder, bool flip) {
    Guard("Reading the pack in " + imagesFolder, [&] { Read(packText, imagesFolder, flip); });
    std::ranges::stable_sort(regions, std::greater(), [](const Region& region) {
        // Taking a missing index for the highest number puts it first in the falling order: 0, -1,
        // 2 become -1, 2, 0. Being stable, the sort leaves equal indexes in the order of the text.
        return region.index == AtlasRegion::NO_INDEX ? std::numeric_limits<int>::max() : region.index;
    });
}

void TextureAtlasData::Read(std::istream& packText, const std::string& imagesFolder, bool flip) {
    std::shared_ptr<const Page> page;
    for (std::string line; std::getline(packText, line);) {
        // Files with Windows line ends would otherwise carry the '\r' into page paths and region
        // names.
        if (line.ends_with('\r')) line.pop_back();
        if (Util::Trim(line).empty()) {
            page = nullptr;
        } else if (!page) {
            page = pages.emplace_back(ReadPage(packText, imagesFolder + "/" + line));
        } else {
            Region region{.page = page, .name = line, .flip = flip};
            ReadRegion(packText, region);
            // Added only once all its lines are read, so a fault halfway leaves no partial region
            // behind.
            regions.push_back(std::move(region));
        }
    }
}

}  // namespace nestvale::texturePacker
