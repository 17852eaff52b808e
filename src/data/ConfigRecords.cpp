/*
 * Fills the small configuration records from JSON objects, almost entirely in initialiser lists. A
 * value that must be present is read with a Get function, and one that may be absent gets its
 * fallback there. Breed categories carry a second JSON text inside a string, which is parsed on
 * its own.
 */
#include "data/ConfigRecords.h"

#include <nlohmann/json.hpp>

namespace nestvale {

using namespace Util;

SupportedLanguageData::SupportedLanguageData(const Json& json)
    : language(GetString(json, "language")),
      shortName(OptString(json, "short_name", "")),
      icon(OptString(json, "icon", "")) {}

ElixirData::ElixirData(const Json& json)
    : id(GetInt(json, "id")),
      name(OptStrictString(json, "name").value_or("")),
      price(GetInt(json, "price")),
      description(OptStrictString(json, "description").value_or("")) {}

CagesConfig::CagesConfig(const Json& json, int index)
    : level(OptInt(json, "level", 0)), price(OptInt(json, "price", 0)), index(index) {
    // Goes through setType, which takes everything but "coin" for feathers: an entry without a
    // type costs feathers, although a default-constructed record costs coins.
    setType(OptString(json, "type", ""));
}

InventoryTypeData::InventoryTypeData(const Json& json)
    : id(OptInt(json, "id", 0)),
      maxBirds(OptInt(json, "birds_limit", 10)),
      maxItems(OptInt(json, "items_limit", 0)),
      expandPrice(OptInt(json, "expand_feather", 0)) {}

BreedProbability::BreedProbability(const Json& category) : name(GetString(category, "name")) {
    const Json chances = ParseJson(GetString(category, "egg_probability"));
    specialProb = OptFloat(chances, "special", 0);
    eggColoredProb1 = OptFloat(chances, "colored1", 0);
    eggColoredProb2 = OptFloat(chances, "colored2", 0);
    eggColoredProb3 = OptFloat(chances, "colored3", 0);
    // Only the parents' chance is required. From {"special":5,"parents":95} the three coloured
    // chances stay 0.
    eggParentProb = GetFloat(chances, "parents");
}

}  // namespace nestvale
