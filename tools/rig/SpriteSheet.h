#pragma once

#include <filesystem>
#include <string>

#include "rig/Catalogue.h"

namespace tools {

/// Bakes a bird's moves into frames: the "pack" text and its page go to `packFolder`, its key frames to `description`.
void WriteSpriteSheet(const std::string& id, const CatalogueBird& bird, const std::filesystem::path& packFolder,
                      const std::filesystem::path& description);

}  // namespace tools
