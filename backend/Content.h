#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "backend/Json.h"
#include "backend/Records.h"

namespace backend {

/// Where the game's API and files are, below the server's base address.
inline const std::string GAME_PATH = "/apps/nestvale/";

/// The content folder: every number and catalogue entry of the game, read once. Most of it is kept in the form in
/// which it is sent. A look-up of an unknown id is a Refusal.
class Content {
public:
    Content(const std::filesystem::path& folder, const std::string& baseAddress);

    Json Catalogue() const;
    const Json& BirdKind(Id id) const;
    const Json& FirstBirdOfSpecies(Id species) const;
    const Json& ItemKind(Id id) const;
    const Json& Theme(Id id) const;
    const Json& Elixir(Id id) const;
    const Json& OfferKind(Id id) const;
    const Json& Ad(Id id) const;
    /// A goal's reward: its "Coin", "Feather" and "Exp", each 0 when absent.
    Json GoalReward(Id id) const;

    /// A number of the configuration that the client gets too.
    std::int64_t Setting(const char* key) const;
    /// A number that only the server needs.
    std::int64_t Rule(const char* key) const;

    int LevelAt(std::int64_t experience) const;
    int ClubLevelAt(std::int64_t experience) const;
    std::int64_t ExperienceAt(int level) const;

    /// The texts of a language, by its name or its short name; those of the first language for any other.
    Json Texts(const std::string& language) const;

    const std::filesystem::path folder;
    const std::filesystem::path filesFolder;
    const std::string filesAddress;
    Json config;
    Json goals;
    Json offers;
    Json news;
    Json ads;
    Json clubLevels;
    Json world;

private:
    Json birds;
    Json items;
    Json themes;
};

}  // namespace backend
