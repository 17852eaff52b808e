#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Image.h"

namespace tools {

/// The look of one bird of the shop.
struct CatalogueBird {
    std::filesystem::path rigFolder;
    std::vector<Pixel> colours;
};

/// The birds of "birds.json" in the content folder, by id.
std::map<std::string, CatalogueBird> ReadCatalogue(const std::filesystem::path& content);

}  // namespace tools
