/*
 * Fills a bird's look from ready values or from JSON, where missing colours become an empty list
 * rather than none and a missing egg type becomes 1.
 */
#include "data/BirdProperties.h"

#include <utility>

namespace nestvale {

using namespace Util;

BirdProperties::BirdProperties(std::optional<std::vector<std::string>> colors, int eggType)
    : colors(std::move(colors)), eggType(eggType) {}

BirdProperties::BirdProperties(const Json& properties)
    : colors(OptTexts(properties, "colours").value_or(std::vector<std::string>())),
      eggType(OptInt(properties, "egg_type", 1)) {}

}  // namespace nestvale
