/*
 * Fills the configuration from one JSON object in a single ordered pass and picks the next cage to
 * offer. The constructor hands itself to a helper that writes straight into the record, group by
 * group, so whatever was stored before an exception stays. That exception ends in the constructor
 * as a log entry, a report through the HTTP client and an alert. Readers named Get make a key
 * mandatory, while those named Opt supply a default. Species and roulette names come from the text
 * service, which therefore has to be available before a configuration is built.
 */
#include "data/ConfigData.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "engine/Log.h"
#include "server/HttpClientManager.h"
#include "util/Text.h"
#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

namespace {

constexpr std::size_t MAX_ROULETTE_STAFF = 12;
constexpr std::int64_t HOUR_SECONDS = 3600;

// Throws on a repeated id instead of replacing the first value, because emplace leaves an existing
// entry alone and reports it. Only the value is moved, since the message still needs the key.
template <typename Map>
void AddNew(Map& map, typename Map::key_type key, typename Map::mapped_type value) {
    if (!map.emplace(key, std::move(value)).second) {
        throw std::invalid_argument(fmt::format("the configuration lists the id {} twice", key));
    }
}

/// Reads the keys in a fixed order, which decides what a broken configuration still holds. Keys that the game has no
/// use for are checked in their place all the same.
class ConfigReader {
public:
    ConfigReader(const Json& json, ConfigData& config) : json(json), config(config) {}

    // Two kinds of default meet here. A key that is absent gets the default of its reader, while a
    // key that was never reached after a failure keeps the initial value of the record. For
    // "pulling_seconds" these are 1 and 3, so changing one does not change the other.
    void Read() {
        config.leveling = AsInts(GetList(json, "leveling"));
        ReadLanguages();
        config.sendNotifications = OptFlag(json, "send_notifications");
        ReadRewards();
        ReadLimits();
        ReadBirds();
        ReadCages();
        ReadGiftsAndInventory();
        ReadGoalsAndVideos();
        ReadSocial();
        ReadUpdate();
        ReadUnlockPrices();
        CheckPromotions();
        config.minPeriodToSetNotification = OptInt(json, "min_period_toset_notification", 1);
        ReadBreedingLab();
    }

private:
    using Keys = std::initializer_list<std::string_view>;

    // The values are dropped; the calls matter only because a missing or malformed key throws and
    // so ends the pass at this point.
    void RequireInts(Keys keys) const {
        for (const std::string_view key : keys) GetInt(json, key);
    }

    // Unlike `RequireInts`, this lets an absent key pass and fails only on a malformed value.
    void CheckInts(Keys keys) const {
        for (const std::string_view key : keys) OptInt(json, key, 0);
    }

    void CheckTexts(Keys keys) const {
        for (const std::string_view key : keys) OptString(json, key);
    }

    void ReadLanguages() {
        for (const Json& entry : GetList(json, "supported_languages")) {
            const SupportedLanguageData added(entry);
            // The languages sit in a vector to keep the server's order, which a map would lose, so
            // duplicates are searched for here. The count comes before the insertion, or each
            // language would find itself.
            if (std::ranges::count(config.supportedLanguages, added.language, &SupportedLanguageData::language) > 0) {
                throw std::invalid_argument("the configuration lists " + added.language + " twice");
            }
            config.supportedLanguages.push_back(added);
        }
        config.showLanguageOptions = OptBool(json, "show_language_options", false);
    }

    void ReadRewards() {
        config.chestMoney = GetInt(json, "chest_money");
        config.chestExp = GetInt(json, "chest_exp");
        config.chestFeather = GetInt(json, "chest_feather");
        config.friendChestMoney = GetInt(json, "friend_chest_money");
        config.friendChestExp = GetInt(json, "friend_chest_exp");
        config.happyMoney = GetInt(json, "happy_money");
        config.happyExp = GetInt(json, "happy_exp");
        config.happyMoneyFriend = GetInt(json, "friend_happy_money");
        config.happyExpFriend = GetInt(json, "friend_happy_exp");
        config.breedHappyMin = GetInt(json, "breed_happy_min");
        RequireInts({"hunger_money", "hunger_exp"});
        config.feederMoney = GetFloat(json, "feeder_money");
        config.feederExp = GetInt(json, "feeder_fill_exp");
        config.feederMoneyFriend = GetFloat(json, "friend_feeder_money");
        config.feederExpFriend = GetInt(json, "friend_feeder_fill_exp");
        config.cleanCageMoney = GetInt(json, "clean_cage_money");
        config.cleanCageExp = GetInt(json, "clean_cage_exp");
        // No separate keys are read for a friend's cage: cleaning it pays the same as cleaning the
        // player's own. Both values must already be set at this point.
        config.cleanFriendCageMoney = config.cleanCageMoney;
        config.cleanFriendCageExp = config.cleanCageExp;
        RequireInts({"breeding_exp"});
    }

    void ReadLimits() {
        config.maxTypeCount = GetInt(json, "max_type_count");
        config.showEditCageLevel = GetInt(json, "show_edit_cages_level");
        RequireInts({"enable_cross_breeding"});
        config.whishlistFeatureEnabled = GetInt(json, "wishlist_feature_enabled");
        config.freeSpeedupTime = GetInt(json, "free_speedup_minutes");
        config.wishlistItemsLimit = OptInt(json, "wishlist_items_count", 4);
        config.wishFeatureTime = OptLong(json, "wishlist_claim_time", 0);
        RequireInts({"buy_parrot_exp", "buy_item_exp"});
    }

    void ReadBirds() {
        for (const auto& [id, species] : GetObject(json, "specie").items()) {
            // Shown in sentences of the player's language, so the language's own name comes first.
            const std::string name = GetString(species, "name");
            // The names are keyed by the number and the durations by the text of the same id. The
            // name goes in first, so a missing duration ends the pass with a species that has a
            // name but no duration.
            AddNew(config.specie, ParseInt(id), Services::GetTexts()->FindOr(ContentText::SpeciesName, id, name));
            AddNew(config.specialBreedDurationsDictionary, id, GetLong(species, "special_breed_duration"));
        }
        for (const Json& elixir : GetList(json, "elixir")) config.elixirsList.emplace_back(elixir);
        config.wolkingBirdSpecie = AsTexts(GetList(json, "walk_birds_species"));
        config.swimmingBirdSpecie = AsTexts(GetList(json, "swimming_birds_species"));
        config.maleFemaleBirdSpecie = AsTexts(GetList(json, "male_female_birds_species"));
        config.happySpeed = GetFloat(json, "happy_speed");
        config.hungerSpeed = GetFloat(json, "hunger_speed");
        RequireInts({"invite_bonus"});
    }

    void ReadCages() {
        for (const Json& cage : GetList(json, "cages")) {
            // The size before the insertion is the position of the new cage, so the first gets 0,
            // the second 1 and so on.
            config.cagesConfig.emplace_back(cage, static_cast<int>(config.cagesConfig.size()));
        }
    }

    void ReadGiftsAndInventory() {
        const Json& gifts = GetObject(json, "easter_gifts");
        // For these four lists an absent key leaves the optional empty, which readers can tell
        // from a list that is present but has no entries.
        if (const Json* birds = OptList(gifts, "birds")) config.easterBirds = AsInts(*birds);
        if (const Json* items = OptList(gifts, "items")) config.easterItems = AsInts(*items);
        if (const Json* coins = OptList(gifts, "coin")) config.giftCoins = AsInts(*coins);
        if (const Json* feathers = OptList(gifts, "feather")) config.giftFeathers = AsInts(*feathers);
        // Only exactly 1 switches this on; the key itself is mandatory.
        config.enableEaster = GetInt(json, "enable_easter") == 1;
        // The result is dropped: the call is here to fail on a missing or malformed list.
        AsInts(GetList(json, "easter_chickens"));

        for (const Json& entry : GetList(json, "inventory_types")) {
            const InventoryTypeData type(entry);
            AddNew(config.inventoryList, type.id, type);
        }

        const Json& weights = GetObject(json, "gifts_probability");
        // The position carries the meaning: birds, items, coins, feathers. An absent weight
        // becomes 0, and nothing here requires a particular sum.
        config.giftsProbability = {OptInt(weights, "birds", 0), OptInt(weights, "items", 0), OptInt(weights, "coin", 0),
                                   OptInt(weights, "feather", 0)};
        // The list is checked but not stored: 12 entries pass, 13 throw.
        if (AsInts(GetList(json, "roulette_staff")).size() > MAX_ROULETTE_STAFF) {
            throw std::invalid_argument("\"roulette_staff\" is too long");
        }
        CheckInts({"allow_sharing"});
        config.shopItemsVersion = OptInt(json, "shop_items_version", 0);
    }

    void ReadGoalsAndVideos() {
        // An absent key or a 0 keeps `DEFAULT_GOAL_LIMIT`, so the limit stays 5; another number
        // replaces it.
        if (const int limit = OptInt(json, "goal_limit", 0)) config.goalLimit = limit;
        config.goalVersion = OptInt(json, "goal_list_version", 0);
        config.showGoals = OptFlag(json, "show_goals");
        config.showAdPackage = OptFlag(json, "show_ad_package");
        config.videoAdsLimit = OptInt(json, "video_ads_limit", 10);
        config.videoAdsLimitDelayMin = OptInt(json, "video_ads_limit_delay", 1440);
        config.goalSkipFeather = OptInt(json, "goal_skip_feather", 10);
        config.adRewardFeathers = OptInt(json, "ad_reward_feathers", 0);
        // Keys are matched letter for letter, so the spelling has to be the one that the server
        // sends.
        config.achievementVersion = OptInt(json, "achievemen_list_version", 0);
        CheckInts({"show_achievemens", "collections_version", "show_collections", "show_roulette",
                   "roulette_free_spins", "roulette_spin_feather"});
    }

    void ReadSocial() {
        constexpr std::int64_t MOST_HOURS = INT64_MAX / HOUR_SECONDS;
        // The hours are clamped before they are multiplied, because signed overflow is undefined.
        // At most 2562047788015215 hours fit into 64 bits as seconds. An absent key gives 1 hour,
        // stored as 3600, and a value of 2 gives 7200.
        config.removeFriendDelay =
            std::clamp(OptLong(json, "remove_friend_delay", 1), -MOST_HOURS, MOST_HOURS) * HOUR_SECONDS;
        config.removeFriendLimit = OptInt(json, "remove_friend_limit", 4);
        CheckInts({"show_wisp_dialog", "show_promo"});
        CheckTexts({"wisp_url"});
        config.showAds = OptFlag(json, "show_ads");
        CheckInts({"tutorial_flag", "send_handled_errors", "wp_max_bird_count", "wp_max_bird_color_count",
                   "show_banner", "clear_local_cache"});
        config.enableGifts = OptFlag(json, "enable_gifts");
        config.easterGiftDelayForFriend = OptInt(json, "easter_gift_delay_for_friend", 1);
        CheckInts({"new_easter_gift_delay_for_friend"});
        config.createClanCoins = OptInt(json, "create_clan_coins", 1);
        config.pullingSeconds = OptInt(json, "pulling_seconds", 1);
        config.maxMembersInClan = OptInt(json, "max_members_in_clan", 1);
        // The one mandatory key among optional ones: without it the pass ends here, and the
        // update, the unlock prices and the breeding tables are not read.
        config.clubExpCoefficient = GetFloat(json, "club_exp_coefficient");
        config.canShowClubExp = OptFlag(json, "show_clubexp_view");
    }

    void ReadUpdate() {
        CheckInts({"items_data_version", "show_update_dialog"});
        config.updateVersion = OptInt(json, "update_version", 0);
        config.updateDialogText = OptString(json, "update_dialog_text", "");
        config.updateDialogUrl = OptString(json, "update_dialog_url", "");
    }

    // Each value kept here falls back to 0, so this group fails only on a malformed value, not on
    // an absent one.
    void ReadUnlockPrices() {
        CheckInts({"instant_grow_feather"});
        config.oysterClaimFeather = OptInt(json, "oyster_claim_feather", 0);
        config.oysterProduceTime = OptInt(json, "oyster_produce_time", 0);
        config.wispUnlockFeather = OptInt(json, "wisp_unlock_feather", 0);
        config.itemUnlockFeather = OptInt(json, "item_unlock_feather", 0);
        config.themeUnlockFeather = OptInt(json, "theme_unlock_feather", 0);
    }

    // Stores nothing and can only throw. The two probability lists and the "package_stuff" object
    // are mandatory. As the breeding lab is read later, a failure here leaves its tables empty and
    // `specialRouletteId` at 0.
    void CheckPromotions() const {
        CheckInts({"set_notification_alarm", "alarm_repeate_interval", "easter_claim_feather",
                   "show_newgame_playbutton", "show_petgame_playbutton", "show_newgame_animatedplaybutton",
                   "enable_halloween", "hallowen_candy_delay", "enable_christmas1", "christmas_toy_delay",
                   "show_gift_message_box", "enable_package_dialog"});
        CheckTexts({"new_items_tab_name", "newgame_playbutton_action", "newgame_title", "petgame_playbutton_action",
                    "petgame_title", "petgame_package", "newgame_animatedplaybutton_action",
                    "newgame_animatedplaybutton_pack", "newgame_animatedplaybutton_icon",
                    "newgame_animatedplaybutton_package"});
        AsInts(GetList(json, "halloween_candies_probabilites"));
        AsInts(GetList(json, "christmas_toys_probabilites"));
        OptStrictString(GetObject(json, "package_stuff"), "background");
    }

    void ReadBreedingLab() {
        // Without categories the three tables stay empty, but the special roulette below is still
        // read.
        if (const Json* categories = OptList(json, "breed_categories")) {
            for (const Json& category : *categories) ReadBreedCategory(category);
        }
        config.specialRouletteId = OptInt(json, "special_roulette_id", 2);
        // Needs the id from the statement above, since the translated name is looked up by it; the
        // server's name is the fallback.
        config.SpecialRouletteName =
            Services::GetTexts()->FindOr(ContentText::WheelName, std::to_string(config.specialRouletteId),
                                         OptString(json, "special_roulette_name", "Special Roulette"));
    }

    /// The three tables of a category come as texts that hold JSON.
    void ReadBreedCategory(const Json& category) {
        const BreedProbability chances(category);
        const int id = GetInt(category, "id");
        const int roulette = GetInt(category, "breed_roulette_id");
        // The index operator creates the inner map at a roulette's first category. Ids therefore
        // need to be unique only within one roulette: category 1 may occur under roulettes 1 and
        // 2, but twice under roulette 1 throws.
        AddNew(config.breedProbabilitiesByType[roulette], id, chances);
        const Json prices = ParseJson(GetString(category, "spin_in_feathers"));
        // The prices' text holds an object with the list under "f", as in {"f":[5,10]}, whereas
        // the percents' text is the bare list, as in [5,10]. The tables are filled in turn, so a
        // broken percents text leaves the category with chances and prices but no percents.
        AddNew(config.breedSpinPricesByType[roulette], id, AsInts(GetList(prices, "f")));
        const Json percents = ParseJson(GetString(category, "respin_expand_percents"));
        AddNew(config.respinExpandPercentsByType[roulette], id, AsInts(percents));
    }

    // Both are references: the reader is a temporary that lives for one statement in the
    // constructor and must not outlive either object.
    const Json& json;
    ConfigData& config;
};

}  // namespace

ConfigData::ConfigData(const Json& config) {
    try {
        // The fields already have their initial values when the body starts, so the reader can
        // fill the record in place.
        ConfigReader(config, *this).Read();
    } catch (const std::exception& failure) {
        Log::Error("The configuration cannot be read: {}", failure.what());
        HttpClientManager::SendLog(failure);
        Services::GetFailures()->ShowFailureAlert();
    }
}

const CagesConfig* ConfigData::getLowestPriceCage() const {
    const UserData& user = DataManager::User();
    // The number of owned cages serves as the position of the first one not owned, which relies on
    // cages being acquired in the configuration's order. Position 0 is never offered, even to a
    // player without cages.
    for (std::size_t position = std::max<std::size_t>(1, user.cages.size()); position < cagesConfig.size();
         ++position) {
        // The list's order decides; no prices are compared. With 3 owned cages, level 8 and
        // required levels 10 and 6 at positions 3 and 4, the result is position 4. The pointer
        // leads into `cagesConfig` and is valid only while that vector is unchanged.
        if (cagesConfig[position].level <= user.level) return &cagesConfig[position];
    }
    return nullptr;
}

}  // namespace nestvale
