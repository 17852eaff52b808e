/*
 * Indexes the drawings below a folder by file name without extension, and renders one to a PNG in
 * a temporary folder each time it is asked for.
 */
#include "SourceSprites.h"

#include <cstdlib>
#include <stdexcept>

#include "common/Svg.h"
#include "engine/ui/SpriteArt.h"

namespace tools {

SourceSprites::SourceSprites(const std::filesystem::path& drawingFolder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(drawingFolder)) {
        const std::filesystem::path& file = entry.path();
        // Subfolders share one set of names; of two drawings with the same name, the one met first
        // is kept.
        if (file.extension() == ".svg") drawings.emplace(file.stem(), file);
    }
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-layout-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

SourceSprites::~SourceSprites() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path SourceSprites::Render(const std::string& name) const {
    const std::filesystem::path file = folder / (name + ".png");
    if (const auto drawing = drawings.find(name); drawing != drawings.end()) {
        Svg(drawing->second).Render(nestvale::ui::SpriteArt::PIXELS_PER_UNIT).Save(file);
    }
    return file;
}

}  // namespace tools
