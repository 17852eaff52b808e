/*
 * Loads the content folder into JSON documents, brings them into the form in which they are sent,
 * and answers look-ups in them. The constructor does all the reshaping, and a missing or malformed
 * file makes it throw, so no half-loaded Content exists. The look-ups then scan the loaded arrays
 * and return references into them, which last as long as the Content. Only the language texts are
 * read from disk on request.
 */
#include "backend/Content.h"

#include <fstream>

#include <fmt/format.h>
#include <zlib.h>

#include "backend/Refusal.h"

namespace backend {
namespace {

Json ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // A file that cannot be opened reads as empty text, which is no JSON either, so one check
    // covers both failures.
    Json document = Json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) throw std::runtime_error(fmt::format("{} is missing or not JSON", file.string()));
    return document;
}

// Walks the groups depth first, so records keep their order in the file. The defaults are passed
// by value: a nested group extends its own copy, and its siblings do not see the additions.
void Flatten(const Json& group, Json defaults, Json& records) {
    defaults.update(group.value("defaults", Json::object()));
    for (const Json& entry : group.at("records")) {
        if (entry.contains("records")) {
            Flatten(entry, defaults, records);
        } else {
            // The record's own keys win over the defaults. Defaults of a=1 and b=2, an inner
            // group's b=3 and a record's c=4 give a=1, b=3, c=4. An object is replaced as a whole,
            // not merged.
            records.emplace_back(defaults).update(entry);
        }
    }
}

/// The records of a file of nested groups, each with its groups' defaults filled in.
Json ReadRecords(const std::filesystem::path& file) {
    Json records = Json::array();
    Flatten(ReadFile(file), Json::object(), records);
    return records;
}

/// Some values travel as JSON inside a string.
void Stringify(Json& records, std::initializer_list<const char*> keys) {
    for (Json& record : records) {
        for (const char* key : keys) {
            // Must run once per key, because a second dump would wrap the text in another pair of
            // quotes.
            if (record.contains(key)) record.at(key) = record.at(key).dump();
        }
    }
}

void MakeAbsolute(Json& records, const char* key, const std::string& base) {
    for (Json& record : records) record.at(key) = base + AsText(record.at(key));
}

/// Changes whenever the document does, and is never the client's -1 for "none".
int VersionOf(const Json& document) {
    const std::string text = document.dump();
    // The shift leaves 31 bits, so the result fits an int and is not negative: a checksum of
    // 0xFFFFFFFF becomes 2147483647.
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()) >> 1);
}

const Json& Lookup(const Json& records, const char* key, Id id, const char* refusal) {
    for (const Json& record : records) {
        // The first match wins, so the order of the file decides between records that share a
        // value, as birds of one species do.
        if (record.at(key) == id) return record;
    }
    throw Refusal(refusal);
}

}  // namespace

Content::Content(const std::filesystem::path& folder, const std::string& baseAddress)
    : folder(folder),
      filesFolder(folder / "files"),
      filesAddress(baseAddress + GAME_PATH),
      config(ReadFile(folder / "config.json")),
      goals(ReadRecords(folder / "goals.json")),
      offers(ReadRecords(folder / "offers.json")),
      news(ReadRecords(folder / "news.json")),
      ads(ReadFile(folder / "ads.json")),
      clubLevels(ReadRecords(folder / "club_levels.json")),
      world(ReadFile(folder / "world.json")),
      birds(ReadRecords(folder / "birds.json")),
      items(ReadRecords(folder / "items.json")),
      themes(ReadRecords(folder / "themes.json")) {
    // An entry that already has a pack_id keeps it, since emplace does not overwrite.
    for (Json& item : items) item.emplace("pack_id", item.at("item_id"));
    Stringify(goals, {"reward", "params"});
    Stringify(config.at("breed_categories"), {"egg_probability", "spin_in_feathers", "respin_expand_percents"});
    MakeAbsolute(news, "image", filesAddress);
    for (const char* key : {"icon_url", "image_url"}) MakeAbsolute(ads.at("xpromotion"), key, filesAddress);

    // The versions come last because they must cover the documents as they are sent, after the
    // changes above.
    config["shop_items_version"] = VersionOf(Catalogue());
    config["goal_list_version"] = VersionOf(goals);
}

Json Content::Catalogue() const {
    // Themes are sent among the items but stored apart, so ItemKind refuses the id of a theme and
    // Theme that of an item.
    Json goods = items;
    goods.insert(goods.end(), themes.begin(), themes.end());
    return {{"parrots", birds}, {"items", std::move(goods)}};
}

const Json& Content::BirdKind(Id id) const {
    return Lookup(birds, "parrot_id", id, "no_parrot");
}

const Json& Content::FirstBirdOfSpecies(Id species) const {
    return Lookup(birds, "specie", species, "no_specie");
}

const Json& Content::ItemKind(Id id) const {
    return Lookup(items, "item_id", id, "no_item");
}

const Json& Content::Theme(Id id) const {
    return Lookup(themes, "item_id", id, "no_theme");
}

const Json& Content::Elixir(Id id) const {
    return Lookup(config.at("elixir"), "id", id, "no_elixir");
}

const Json& Content::OfferKind(Id id) const {
    return Lookup(offers, "offer_id", id, "no_offer");
}

const Json& Content::Ad(Id id) const {
    return Lookup(ads.at("xpromotion"), "ad_id", id, "no_ad");
}

Json Content::GoalReward(Id id) const {
    // Served as a text, as the client reads it.
    const Json& goal = Lookup(goals, "goal_id", id, "no_goal");
    // Undoes the Stringify of the constructor. A goal without a reward gives an empty object.
    return goal.contains("reward") ? Json::parse(AsText(goal.at("reward"))) : Json::object();
}

std::int64_t Content::Setting(const char* key) const {
    // An unknown key throws a JSON exception here and in Rule, not a Refusal, as the keys come
    // from the code.
    return config.at(key);
}

std::int64_t Content::Rule(const char* key) const {
    return world.at("rules").at(key);
}

int Content::LevelAt(std::int64_t experience) const {
    // The client looks up the end of the level, so the last entry can only be an end, never a level.
    const Json& ends = config.at("leveling");
    // With entries 0, 100, 250 and 500, an experience of 250 passes 100 and 250 and gives level 3,
    // and so does 9000, since 500 only ends level 3.
    std::size_t level = 1;
    while (level + 1 < ends.size() && experience >= ends.at(level)) ++level;
    return static_cast<int>(level);
}

int Content::ClubLevelAt(std::int64_t experience) const {
    int level = 1;
    // The last row that matches decides, so the rows must be in ascending order. Without a match
    // the level is 1.
    for (const Json& row : clubLevels) {
        if (experience > row.at("min_exp")) level = row.at("level");
    }
    return level;
}

std::int64_t Content::ExperienceAt(int level) const {
    // Levels count from 1 and entries from 0: with entries 0, 100 and 250, level 2 starts at 100.
    // Level 0 throws.
    return config.at("leveling").at(level - 1);
}

Json Content::Texts(const std::string& language) const {
    const Json& languages = config.at("supported_languages");
    const auto found = std::find_if(languages.begin(), languages.end(), [&language](const Json& entry) {
        return entry.at("language") == language || entry.at("short_name") == language;
    });
    const Json& entry = found == languages.end() ? languages.front() : *found;
    return ReadFile(folder / "languages" / (AsText(entry.at("short_name")) + ".json"));
}

}  // namespace backend
