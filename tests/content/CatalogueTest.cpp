#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace nestvale {
namespace {

using nlohmann::json;
using testing::IsSubsetOf;

json Read(const std::string& name) {
    return json::parse(std::ifstream(Resources::GetShareFolder() / "content" / (name + ".json")));
}

/// The numbers stored under `key`, at any depth of a content file.
std::set<int> NumbersOf(const std::string& file, const std::string& key) {
    std::set<int> numbers;
    const json leaves = Read(file).flatten();
    for (const auto& [path, value] : leaves.items()) {
        if (path.ends_with("/" + key)) numbers.insert(value.get<int>());
    }
    return numbers;
}

TEST(Catalogue, GoalsGiftsAndOffersNameGoodsThatExist) {
    const std::set<int> birds = NumbersOf("birds", "parrot_id");
    const std::set<int> items = NumbersOf("items", "item_id");
    const std::set<int> species = NumbersOf("birds", "specie");
    const std::map<int, std::set<int>> subjectsByGoalType = {{1, birds},    {2, items},    {4, items},   {6, species},
                                                             {10, species}, {29, species}, {30, species}};
    const json goals = Read("goals").at("records");
    EXPECT_EQ(NumbersOf("goals", "goal_id").size(), goals.size());
    for (const json& goal : goals) {
        const auto subjects = subjectsByGoalType.find(goal.at("goal_type"));
        if (subjects == subjectsByGoalType.end()) continue;
        EXPECT_TRUE(subjects->second.contains(goal.at("value"))) << goal;
    }

    const json gifts = Read("config").at("easter_gifts");
    EXPECT_THAT(gifts.at("birds").get<std::set<int>>(), IsSubsetOf(birds));
    EXPECT_THAT(gifts.at("items").get<std::set<int>>(), IsSubsetOf(items));

    const json offers = Read("offers").at("records");
    for (const json& offer : offers) {
        const int bird = std::stoi(offer.at("reward").at("creature_id").get<std::string>());
        const int theme = std::stoi(offer.at("reward").at("theme_id").get<std::string>());
        EXPECT_TRUE(bird == 0 || birds.contains(bird)) << offer;
        EXPECT_TRUE(theme == 0 || NumbersOf("themes", "item_id").contains(theme)) << offer;
    }
}

TEST(Catalogue, EveryBirdCanBeBredOnBothWheels) {
    const json config = Read("config");
    for (const int species : NumbersOf("birds", "specie")) {
        EXPECT_TRUE(config.at("specie").contains(std::to_string(species))) << species;
    }

    std::map<int, std::set<int>> categoriesByWheel;
    for (const json& table : config.at("breed_categories")) {
        categoriesByWheel[table.at("breed_roulette_id")].insert(table.at("id").get<int>());
        int total = 0;
        for (const int chance : table.at("egg_probability")) {
            EXPECT_EQ(chance % 5, 0) << table;
            total += chance;
        }
        EXPECT_EQ(total, 100) << table;
    }
    for (const int wheel : {1, 2}) {
        EXPECT_THAT(NumbersOf("birds", "breed_category"), IsSubsetOf(categoriesByWheel[wheel]));
    }
}

TEST(Catalogue, EveryLanguageNamesEverything) {
    struct Naming {
        std::string file, idKey, section, prefix;
    };
    const Naming namings[] = {
        {"birds", "parrot_id", "birds", "bird_title_"},
        {"birds", "specie", "birds", "specie_"},
        {"items", "item_id", "items", "item_name_"},
        {"themes", "item_id", "themes", "theme_name_"},
        {"goals", "goal_id", "goals", "goal_title_"},
        {"goals", "goal_id", "goals", "goal_description_"},
        {"club_levels", "clan_boost_id", "boosts", "boosts_name_"},
        {"offers", "offer_id", "special_offers", "special_offer_title_"},
        {"offers", "offer_id", "special_offers", "special_offer_description_"},
        {"config", "special_roulette_id", "birds", "roulette_name_"},
    };
    std::set<int> offersWithFeatures;
    const json offers = Read("offers").at("records");
    for (const json& offer : offers) {
        if (!offer.at("reward").value("feature", "").empty())
            offersWithFeatures.insert(offer.at("offer_id").get<int>());
    }
    const json languages = Read("config").at("supported_languages");
    for (const json& language : languages) {
        const json texts = Read("languages/" + language.at("short_name").get<std::string>());
        EXPECT_EQ(texts.at("language"), language.at("language"));
        for (const Naming& naming : namings) {
            for (const int id : NumbersOf(naming.file, naming.idKey)) {
                const std::string key = naming.prefix + std::to_string(id);
                EXPECT_NE(texts.at(naming.section).value(key, ""), "") << language << " lacks " << key;
            }
        }
        for (const int id : offersWithFeatures) {
            const std::string key = "special_offer_feature_" + std::to_string(id);
            EXPECT_NE(texts.at("special_offers").value(key, ""), "") << language << " lacks " << key;
        }
    }
}

TEST(Catalogue, TranslationsHaveTheSameKeys) {
    const json spanish = Read("languages/es").at("string_constants");
    const json russian = Read("languages/ru").at("string_constants");
    EXPECT_EQ(spanish.size(), russian.size());
    for (const auto& [key, text] : spanish.items()) EXPECT_TRUE(russian.contains(key)) << key;
}

}  // namespace
}  // namespace nestvale
