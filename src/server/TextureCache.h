#pragma once

#include <map>
#include <memory>
#include <string>

namespace nestvale {

class Texture;

/// Downloaded pictures by the path of their file. The entry of a picture that could not be fetched is null.
using TextureCache = std::map<std::string, std::shared_ptr<Texture>>;

}  // namespace nestvale
