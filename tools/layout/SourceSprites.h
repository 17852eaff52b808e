#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tools {

/// Renders the SVG sprites of the source tree as they are asked for, into a folder that goes with this object.
class SourceSprites {
public:
    explicit SourceSprites(const std::filesystem::path& drawingFolder);
    ~SourceSprites();
    SourceSprites(const SourceSprites&) = delete;
    SourceSprites& operator=(const SourceSprites&) = delete;

    /// The PNG of a sprite; for an unknown name, a file that does not exist.
    std::filesystem::path Render(const std::string& name) const;

private:
    std::map<std::string, std::filesystem::path> drawings;
    std::filesystem::path folder;
};

}  // namespace tools
