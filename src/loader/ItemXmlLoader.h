#pragma once

#include <string>

namespace nestvale {

class ItemsData;

/// Reads the one description of all item kinds: their standing points and key frames.
namespace ItemXmlLoader {

/// Throws when the file cannot be read. A malformed item is reported and ends the reading; those before it stay.
void LoadXml(const std::string& path, ItemsData& itemsData);

}  // namespace ItemXmlLoader
}  // namespace nestvale
