#pragma once

#include <string>

#include "util/Json.h"

namespace nestvale {

// The small records of the game configuration. Each constructor throws for a missing or malformed value.

/// A language that the player can choose.
struct SupportedLanguageData {
    explicit SupportedLanguageData(const Json& json);

    /// Its name, which is also what the settings store.
    std::string language;
    std::string shortName;
    /// The path of its flag on the file host.
    std::string icon;
};

/// An elixir of the breeding lab.
struct ElixirData {
    explicit ElixirData(const Json& json);

    int id;
    std::string name;
    /// In feathers.
    int price;
    std::string description;
};

/// What the cage at one position of the player's list costs.
struct CagesConfig {
    static constexpr int TYPE_COIN = 1;
    static constexpr int TYPE_FEATHER = 2;

    CagesConfig() = default;
    CagesConfig(const Json& json, int index);

    void setType(std::string_view type) { cageBuyType = type == "coin" ? TYPE_COIN : TYPE_FEATHER; }
    int getType() const { return cageBuyType; }

    /// The player level from which it can be bought.
    int level = 0;
    int cageBuyType = TYPE_COIN;
    int price = 0;
    int index = 0;
};

/// One size of the inventory.
struct InventoryTypeData {
    explicit InventoryTypeData(const Json& json);

    int id;
    int maxBirds;
    int maxItems;
    /// Feathers to enlarge it.
    int expandPrice;
};

/// The chances of the egg kinds for one breed category, in percent.
struct BreedProbability {
    BreedProbability() = default;
    explicit BreedProbability(const Json& category);

    std::string name;
    float specialProb = 0;
    float eggColoredProb1 = 0;
    float eggColoredProb2 = 0;
    float eggColoredProb3 = 0;
    float eggParentProb = 0;
};

}  // namespace nestvale
