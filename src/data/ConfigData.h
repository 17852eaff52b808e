#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "util/Json.h"

namespace nestvale {

/// The server's tuning of the game, read once per start as part of the profile.
struct ConfigData {
    /// Keyed by roulette id, then by breed category.
    template <typename Value>
    using ByRouletteAndCategory = std::map<int, std::map<int, Value>>;

    static constexpr int DEFAULT_GOAL_LIMIT = 5;

    ConfigData() = default;
    /// The first missing or malformed key ends the reading: it is reported, the player sees the failure alert, and the
    /// later keys keep their initial values.
    explicit ConfigData(const Json& config);

    /// The first cage that the player does not own and has the level for, or null.
    const CagesConfig* getLowestPriceCage() const;

    /// Entry n is the experience at which level n ends.
    std::vector<int> leveling;
    /// In the server's order; no two have the same name.
    std::vector<SupportedLanguageData> supportedLanguages;
    bool showLanguageOptions = false;

    // Rewards for looking after a cage, the player's own or a friend's.
    int chestMoney = 0;
    int chestExp = 0;
    int chestFeather = 0;
    int friendChestMoney = 0;
    int friendChestExp = 0;
    int happyMoney = 0;
    int happyExp = 0;
    int happyMoneyFriend = 0;
    int happyExpFriend = 0;
    float feederMoney = 0;
    int feederExp = 0;
    float feederMoneyFriend = 0;
    int feederExpFriend = 0;
    int cleanCageMoney = 0;
    int cleanCageExp = 0;
    int cleanFriendCageMoney = 0;
    int cleanFriendCageExp = 0;
    int oysterClaimFeather = 0;
    int oysterProduceTime = 0;  ///< seconds

    // Birds. The species lists hold ids.
    std::map<int, std::string> specie;
    std::vector<std::string> wolkingBirdSpecie;
    std::vector<std::string> swimmingBirdSpecie;
    std::vector<std::string> maleFemaleBirdSpecie;
    float happySpeed = 0;     ///< hours in which a bird loses 100 points
    float hungerSpeed = 0;    ///< likewise
    int freeSpeedupTime = 0;  ///< minutes

    // Breeding
    int breedHappyMin = 0;
    int maxTypeCount = 0;
    std::vector<ElixirData> elixirsList;
    ByRouletteAndCategory<BreedProbability> breedProbabilitiesByType;
    ByRouletteAndCategory<std::vector<int>> breedSpinPricesByType;
    ByRouletteAndCategory<std::vector<int>> respinExpandPercentsByType;
    std::map<std::string, std::int64_t> specialBreedDurationsDictionary;  ///< seconds, by species
    int specialRouletteId = 0;
    std::string SpecialRouletteName;

    // Cages, shop and inventory
    std::vector<CagesConfig> cagesConfig;
    int showEditCageLevel = 0;
    std::map<int, InventoryTypeData> inventoryList;
    int shopItemsVersion = 0;
    int whishlistFeatureEnabled = 0;
    int wishlistItemsLimit = 0;
    std::int64_t wishFeatureTime = 0;  ///< the end of the wish period on the server's clock
    int wispUnlockFeather = 0;
    int itemUnlockFeather = 0;
    int themeUnlockFeather = 0;

    // Goals
    bool showGoals = false;
    int goalLimit = DEFAULT_GOAL_LIMIT;
    int goalVersion = 0;
    int goalSkipFeather = 0;
    int achievementVersion = 0;

    // Gifts and friends
    bool enableGifts = false;
    bool enableEaster = false;
    std::optional<std::vector<int>> easterBirds;
    std::optional<std::vector<int>> easterItems;
    std::optional<std::vector<int>> giftCoins;
    std::optional<std::vector<int>> giftFeathers;
    std::array<int, 4> giftsProbability{};  ///< the weights of those four kinds
    int easterGiftDelayForFriend = 1;       ///< minutes
    std::int64_t removeFriendDelay = 0;     ///< seconds
    int removeFriendLimit = 0;

    // Clubs
    int createClanCoins = 0;
    int pullingSeconds = 3;
    int maxMembersInClan = 0;
    float clubExpCoefficient = 0;
    bool canShowClubExp = false;

    // Ads and notifications
    bool showAds = false;
    bool showAdPackage = false;
    int videoAdsLimit = 0;
    int videoAdsLimitDelayMin = 0;
    int adRewardFeathers = 0;
    bool sendNotifications = true;
    int minPeriodToSetNotification = 0;

    // The forced update
    int updateVersion = 0;
    std::string updateDialogText;
    std::string updateDialogUrl;
};

}  // namespace nestvale
