// Every path on which the player gets something and pays for it, or gives something up and is paid, killed with
// SIGKILL between the requests that carry its two halves: before one is applied, once it is applied but its answer
// never read, and after the answers. After the next start, the server must hold both halves or neither, and nothing
// twice: the next life does the same again wherever the game offers it again.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <unistd.h>

#include "backend/LocalServer.h"
#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/OfferData.h"
#include "data/PreferenceManager.h"
#include "data/RewardData.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "item/ProducerItem.h"
#include "rules/ActionEffect.h"
#include "rules/BreedManager.h"
#include "rules/GoalManager.h"
#include "rules/SpecialOfferManager.h"
#include "screens/breeding/BreedLabItem.h"
#include "server/Outbox.h"
#include "shell/GameScene.h"
#include "shell/dialog/LayoutManager.h"
#include "support/ExpectedErrors.h"
#include "support/game/ChildProcess.h"
#include "support/game/ClubSteps.h"
#include "support/game/GameDriver.h"
#include "support/game/KilledLife.h"

namespace nestvale::test {
namespace {

using backend::Id;
using namespace std::chrono_literals;

constexpr const char* FOLDER_VARIABLE = "NESTVALE_KILLED_PAYMENT";
constexpr const char* LIFE_VARIABLE = "NESTVALE_KILLED_PAYMENT_LIFE";
constexpr const char* PLAYER_VARIABLE = "NESTVALE_KILLED_PAYMENT_PLAYER";
constexpr const char* SALT = "killed payment salt";
constexpr const char* OK = "Alert Dialog/Ok";
/// Where clubs are open, and "Hidden Treasure" is among the current goals.
constexpr int LEVEL = 5;
constexpr Id BUDGIE = 11, GIFT_BIRD = 12, SEED_BOWL = 321, PRODUCER = 361, GIFT_BOX = 419, MACAW = 41;
constexpr Id MOONLIT_GARDEN = 3;
constexpr Id MAPLE = 1;             // a computer neighbour, in the club that anyone may join
constexpr float FEEDER_FOOD = 150;  // what a seed bowl holds
constexpr Id HIDDEN_TREASURE = 5;   // a goal of emptying the chest once
const std::string HIDDEN_TREASURE_ROW = fmt::format("Goal {}", HIDDEN_TREASURE);
constexpr const char* CHEST = "ItemObjectChest";
/// The bird that is sold or tickled.
constexpr const char* PIP = "Pip";
/// A friend, whose gift box waits for a gift.
constexpr const char* ROBIN = "Robin";

/// Coins, feathers and experience: a balance, or what a step changes.
struct Amounts {
    std::int64_t coins = 0, feathers = 0, experience = 0;

    Amounts operator+(const Amounts& other) const {
        return {coins + other.coins, feathers + other.feathers, experience + other.experience};
    }
};

Json ToJson(const Amounts& amounts) {
    return {{"coins", amounts.coins}, {"feathers", amounts.feathers}, {"experience", amounts.experience}};
}

Amounts FromJson(const Json& json) {
    return {json.at("coins").get<std::int64_t>(), json.at("feathers").get<std::int64_t>(),
            json.at("experience").get<std::int64_t>()};
}

Amounts BalancesOf(const backend::Player& player) {
    return {player.coins, player.feathers, player.experience};
}

Amounts Purse() {
    const UserData& user = DataManager::User();
    return {user.coin, user.feather, user.experience};
}

Amounts EffectOf(ActionManager::Actions action, const ActionObject& object = {}) {
    const ActionEffect effect = ActionEffect::Of(action, object);
    return {effect.coins, effect.feathers, effect.exp};
}

// The steps of the paths, in the child.

Ref<GameObject> BirdNamed(const std::string& name) {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->name == name) return bird->getGameObject();
    }
    return nullptr;
}

Ref<GameObject> Producer() {
    return GameObject::Find("ItemObject" + std::to_string(PRODUCER));
}

std::shared_ptr<GoalData> CurrentGoal(Id id) {
    for (const auto& goal : GoalManager::getInstance().GetCurrentGoals(false)) {
        if (goal->Id == id && goal->Status != GoalData::STATUS_CLAIMED) return goal;
    }
    return nullptr;
}

void FoundAClub(GameDriver& game) {
    game.Tap("Club Button");
    CreateClub(game, "Killjoys");
}

/// Up to the tap on Claim of the goal's completion dialog, or of its row if the goal was completed earlier.
void CompleteTheGoal(GameDriver& game) {
    if (CurrentGoal(HIDDEN_TREASURE)->Status == GoalData::STATUS_COMPLETED) {
        game.Tap("Goal Button");
        return;
    }
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_EMPTY_CHEST);
    game.WaitFor("Reward Dialog/Claim");
}

void ClaimTheGoal(GameDriver& game) {
    game.Tap(game.IsVisible("Reward Dialog/Claim") ? "Reward Dialog/Claim" : HIDDEN_TREASURE_ROW + "/Claim");
}

void OpenTheGoals(GameDriver& game) {
    game.Tap("Goal Button");
    game.Tap(HIDDEN_TREASURE_ROW + "/Skip");
}

/// Wins the special band with the pair's first spin, and waits for its notice.
void WinTheSpecialBand(GameDriver& game) {
    for (auto& [key, categories] : DataManager::User().configData.breedProbabilitiesByType) {
        for (auto& [category, odds] : categories) odds.specialProb = 100;
    }
    game.Tap("Breed Button");
    for (const auto& row : game.Find(LayoutManager::BREED_LAB_DIALOG)->GetComponentsInChildren<BreedLabItem>()) {
        if (row->birdData->name == "Kiwi" || row->birdData->name == "Skye") game.Tap({row, "Picture"});
    }
    game.Tap("Start");
    game.Tap("Hub");
    game.WaitUntil([&] { return game.IsOpen(LayoutManager::SPECIAL_ROULETTE_DIALOG); });
}

/// Picks the first pair in the lab and spins it to an egg that takes colours from both parents, which the club shares.
void SpinForAColouredEgg(GameDriver& game) {
    for (auto& [key, categories] : DataManager::User().configData.breedProbabilitiesByType) {
        for (auto& [category, odds] : categories) odds.specialProb = odds.eggParentProb = 0;
    }
    game.Tap("Breed Button");
    for (const auto& row : game.Find(LayoutManager::BREED_LAB_DIALOG)->GetComponentsInChildren<BreedLabItem>()) {
        if (row->birdData->name == "Kiwi" || row->birdData->name == "Skye") game.Tap({row, "Picture"});
    }
    game.Tap("Start");
    game.Tap("Hub");
    game.WaitUntil([&] { return game.IsVisible("Finish") && game.Find<ui::Button>("Finish")->IsEnabled(); });
}

/// What the lab's kept breeding says was paid, which the next start returns while no egg is drawn.
Amounts PaidForTheWheel() {
    const Json record = Outbox::Get().Note(DataManager::User().id, "breeding").value();
    return {record.at("coins").get<int>(), record.at("feathers").get<int>(), 0};
}

Amounts OfferPrice(GameDriver&) {
    const RewardData& reward = *SpecialOfferManager::GetInstance().currOfferData->rewardData;
    return EffectOf(ActionManager::ACTION_BUY_OFFER, Util::ParseInt(reward.DiscountPrice)) +
           EffectOf(ActionManager::ACTION_GET_PURCHASED_OFFER_COIN) +
           EffectOf(ActionManager::ACTION_GET_PURCHASED_OFFER_FEATHER);
}

void OfferTheGiftForSale(GameDriver& game) {
    game.Tap(GameScene::instance->GetGiftBoxItem());
    game.Tap("Gift Row/Claim");
}

bool HoldsAGift() {
    const auto& lists = DataManager::User().giftsList;
    return std::ranges::any_of(lists, [](const auto& list) { return !list.second.empty(); });
}

void OpenPipsSale(GameDriver& game) {
    game.Tap("Bird Tool");
    game.Tap(BirdNamed(PIP));
    game.Tap("Bird Dialog/Sell");
}

void Tickle(GameDriver& game) {
    const std::int64_t coins = DataManager::User().coin;
    for (int tries = 0; tries < 40 && DataManager::User().coin == coins; ++tries) game.Hold(BirdNamed(PIP), 0.5f);
}

/// Visits Robin and taps the gift box; a box that waits between gifts opens no dialog.
void OpenRobinsGiftBox(GameDriver& game) {
    game.Tap("Friends Button");
    game.Tap({RowWith(game, "Friend Row", ROBIN), "Action"});
    game.WaitUntil([&] { return game.CanTap("Shop Button") && GameScene::instance->GetGiftBoxItem(); });
    game.Tap(GameScene::instance->GetGiftBoxItem());
}

// The paths. Each approach leaves the balances as they were, and each act is what the player does at the moment of
// paying or being paid.

struct Path {
    const char* name;
    /// The requests that carry its halves, in the order in which they are sent.
    std::vector<const char*> commands;
    /// On the server, before the first life; the player is ready at LEVEL with coins, feathers and Pip.
    void (*prepare)(backend::LocalServer&, Id me);
    void (*approach)(GameDriver&);
    /// What the act costs or pays, as the game will show it.
    Amounts (*price)(GameDriver&);
    void (*act)(GameDriver&);
    /// In the next life: plays the approach and the act again if the game offers them again, and says whether.
    bool (*again)(GameDriver&);
    /// How often the server holds what was paid for, or given up: 0 or 1, and more when given twice.
    int (*goods)(backend::LocalServer&, const backend::Player& before, const backend::Player& after);
    /// What the next start returns when the good is not there: what the approach paid for it.
    Amounts (*refund)() = nullptr;
    /// What the player's club earns with each good.
    std::int64_t (*clubShare)() = nullptr;
};

void NoPreparation(backend::LocalServer&, Id) {}

void NoApproach(GameDriver&) {}

const Path PATHS[] = {
    {"ClubFounded",
     {"add_clan", "sync_cage"},
     &NoPreparation,
     &NoApproach,
     [](GameDriver&) { return EffectOf(ActionManager::ACTION_CREATE_CLAN); },
     &FoundAClub,
     [](GameDriver& game) {
         if (DataManager::User().clanData) return false;
         FoundAClub(game);
         return true;
     },
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) { return after.clubId ? 1 : 0; }},

    {"GoalClaimed",
     {"sync_cage", "sync"},
     &NoPreparation,
     &CompleteTheGoal,
     [](GameDriver&) { return EffectOf(ActionManager::ACTION_CLAIM_GOAL, CurrentGoal(HIDDEN_TREASURE)); },
     &ClaimTheGoal,
     [](GameDriver& game) {
         if (!CurrentGoal(HIDDEN_TREASURE)) return false;
         CompleteTheGoal(game);
         ClaimTheGoal(game);
         return true;
     },
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) {
         return static_cast<int>(after.claimedGoals.count(HIDDEN_TREASURE));
     }},

    {"GoalSkipped",
     {"sync_cage", "sync"},
     &NoPreparation,
     &OpenTheGoals,
     [](GameDriver&) { return EffectOf(ActionManager::ACTION_SKIP_GOAL, DataManager::Config().goalSkipFeather); },
     [](GameDriver& game) { game.Tap(OK); },
     [](GameDriver& game) {
         if (!CurrentGoal(HIDDEN_TREASURE)) return false;
         OpenTheGoals(game);
         game.Tap(OK);
         return true;
     },
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) {
         return static_cast<int>(after.claimedGoals.count(HIDDEN_TREASURE));
     }},

    // Its price is the wheel's, paid in the approach; the band is what that wheel gave.
    {"SpecialBandWon",
     {"activate_special_breed"},
     &NoPreparation,
     &WinTheSpecialBand,
     [](GameDriver&) { return Amounts{}; },
     [](GameDriver& game) { game.PressBack(); },
     nullptr,
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) {
         return after.specialBreedSpecies != 0 ? 1 : 0;
     },
     [] { return PaidForTheWheel(); }},

    {"OfferBought",
     {"sync_cage", "set_offer_end_date", "buy_theme", "buy_parrot"},
     &NoPreparation,
     [](GameDriver& game) { game.Tap("Special Offer Button"); },
     &OfferPrice,
     [](GameDriver& game) { game.Tap("Prices/Buy"); },
     [](GameDriver& game) {
         if (!SpecialOfferManager::GetInstance().OfferExists()) return false;
         game.Tap("Special Offer Button");
         game.Tap("Prices/Buy");
         return true;
     },
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) {
         const int taken = after.offers.at(0).taken ? 1 : 0;
         const auto macaws = std::ranges::count(after.birds, MACAW, &backend::Bird::kind);
         const auto themes = static_cast<int>(after.themes.count(MOONLIT_GARDEN));
         EXPECT_TRUE(macaws == taken && themes == taken)
             << "a part of the offer: taken " << taken << ", macaws " << macaws << ", the theme " << themes;
         return taken + static_cast<int>(std::max<std::int64_t>(macaws - 1, 0));
     }},

    {"PearlClaimed",
     {"claim_pearl", "sync_cage"},
     [](backend::LocalServer& server, Id me) {
         server.AddItem(me, PRODUCER);
         server.EditPlayer(me, [](backend::Player& player) {
             player.items.back().producesAt = 1;
             player.items.back().position = "dir:1,x:480,y:90,onOff:false,flip:1,zoom:0";
         });
     },
     &NoApproach,
     [](GameDriver&) { return EffectOf(ActionManager::ACTION_CLAIM_PEARL, Producer()); },
     [](GameDriver& game) { game.Tap(Producer()); },
     [](GameDriver& game) {
         game.Wait(1);
         if (!Producer()->GetComponent<ProducerItem>()->IsOpen) return false;
         game.Tap(Producer());
         return true;
     },
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) {
         const auto producer = std::ranges::find(after.items, PRODUCER, &backend::Item::kind);
         return producer->producesAt > 1 ? 1 : 0;
     }},

    // The request carries the coins, the experience and the feather, which the server pays.
    {"ChestOpened",
     {"set_open_chest", "sync_cage"},
     &NoPreparation,
     &NoApproach,
     [](GameDriver&) { return EffectOf(ActionManager::ACTION_CHEST, GameObject::Find(CHEST)); },
     [](GameDriver& game) { game.Tap(CHEST); },
     [](GameDriver& game) {
         if (DataManager::User().cageData->isChestEmpty) return false;
         game.Tap(CHEST);
         return true;
     },
     [](backend::LocalServer&, const backend::Player& before, const backend::Player& after) {
         return static_cast<int>(after.chestsFullAt.count(before.id));
     }},

    // A bird for which neither the cages nor the inventory have room is sold.
    {"GiftSold",
     {"sell_gift", "sync_cage"},
     [](backend::LocalServer& server, Id me) {
         server.EditPlayer(me, [](backend::Player& player) {
             std::erase_if(player.items, [](const backend::Item& item) { return item.kind == GIFT_BOX; });
         });
         server.AddItem(me, GIFT_BOX);
         for (int more = 0; more < 30; ++more) server.AddBird(me, BUDGIE, backend::Gender::Male);
         for (int more = 0; more < 12; ++more) {
             server.AddBird(me, BUDGIE, backend::Gender::Male, backend::Stage::Adult, backend::Place::Inventory);
         }
         server.EditPlayer(me, [](backend::Player& player) { player.gifts.clear(); });
         server.AddGift(me, "bird", GIFT_BIRD);
     },
     &OfferTheGiftForSale,
     [](GameDriver& game) {
         const std::string caption = game.Text("Gift Claim Dialog/Sell");  // "Sell 105"
         return EffectOf(ActionManager::ACTION_ADD_COIN, Util::ParseInt(caption.substr(caption.find(' ') + 1)));
     },
     [](GameDriver& game) { game.Tap("Gift Claim Dialog/Sell"); },
     [](GameDriver& game) {
         if (!HoldsAGift()) return false;
         OfferTheGiftForSale(game);
         game.Tap("Gift Claim Dialog/Sell");
         return true;
     },
     [](backend::LocalServer&, const backend::Player& before, const backend::Player& after) {
         return static_cast<int>(before.gifts.size() - after.gifts.size());
     }},

    {"BirdSold",
     {"sell_parrot", "sync_cage"},
     &NoPreparation,
     &OpenPipsSale,
     [](GameDriver&) {
         const Ref<GameObject> pip = BirdNamed(PIP);
         return EffectOf(ActionManager::ACTION_SELL_BIRD, pip->GetComponent<BirdController>()->birdData);
     },
     [](GameDriver& game) { game.Tap(OK); },
     [](GameDriver& game) {
         if (!BirdNamed(PIP)) return false;
         OpenPipsSale(game);
         game.Tap(OK);
         return true;
     },
     [](backend::LocalServer&, const backend::Player&, const backend::Player& after) {
         return std::ranges::count(after.birds, std::string(PIP), &backend::Bird::name) == 0 ? 1 : 0;
     }},

    // Nothing sends the refill at once: the player then looks away, which syncs.
    {"FeederFilled",
     {"sync_cage"},
     [](backend::LocalServer& server, Id me) {
         server.EditPlayer(me, [](backend::Player& player) {
             std::erase_if(player.items, [](const backend::Item& item) { return item.kind == SEED_BOWL; });
         });
         server.AddItem(me, SEED_BOWL);
         server.EditPlayer(me, [](backend::Player& player) {
             player.birds.clear();  // nobody eats
             player.items.back().food = 0;
             player.items.back().position = "dir:1,x:330,y:80,onOff:false,flip:1,zoom:0";
         });
     },
     &NoApproach,
     [](GameDriver&) {
         // Of a refill of an empty bowl: a price for each unit of food, and all the experience.
         const ConfigData& config = DataManager::Config();
         return Amounts{-static_cast<std::int64_t>(std::ceil(config.feederMoney * FEEDER_FOOD)), 0, config.feederExp};
     },
     [](GameDriver& game) { game.Tap("ItemObject" + std::to_string(SEED_BOWL)); },
     nullptr,
     [](backend::LocalServer&, const backend::Player& before, const backend::Player& after) {
         const auto food = [](const backend::Player& player) {
             return std::ranges::find(player.items, SEED_BOWL, &backend::Item::kind)->food;
         };
         return food(after) > food(before) ? 1 : 0;
     }},

    {"BirdTickled",
     {"sync_cage"},
     [](backend::LocalServer& server, Id me) {
         server.EditPlayer(me, [](backend::Player& player) {
             std::ranges::find(player.birds, std::string(PIP), &backend::Bird::name)->happiness = 0;
         });
     },
     &NoApproach,
     [](GameDriver&) { return EffectOf(ActionManager::ACTION_LOVE, BirdNamed(PIP)); },
     &Tickle,
     nullptr,
     [](backend::LocalServer&, const backend::Player& before, const backend::Player& after) {
         const auto happiness = [](const backend::Player& player) {
             return std::ranges::find(player.birds, std::string(PIP), &backend::Bird::name)->happiness;
         };
         return happiness(after) > happiness(before) ? 1 : 0;
     }},

    // The wheel is paid in the approach; the club earns its share of the egg that it gives, once the egg is laid.
    {"ClubExperienceEarned",
     {"breeding_new", "add_clan_exp"},
     [](backend::LocalServer& server, Id me) {
         const Id club = server.ReadPlayer(MAPLE).clubId;
         server.EditPlayer(me, [&](backend::Player& player) { player.clubId = club; });
         server.EditClub(club, [&](backend::Club& record) { record.members.push_back({me}); });
     },
     &SpinForAColouredEgg,
     [](GameDriver&) { return Amounts{}; },
     [](GameDriver& game) { game.Tap("Finish"); },
     nullptr,
     [](backend::LocalServer&, const backend::Player& before, const backend::Player& after) {
         return static_cast<int>(after.birds.size() - before.birds.size());
     },
     [] { return PaidForTheWheel(); },
     [] { return std::int64_t{BreedManager::GetInstanse().clubExp}; }},

    // Free, but only once in a while for each friend.
    {"GiftPutForAFriend",
     {"add_gift_for_friend"},
     [](backend::LocalServer& server, Id me) {
         const Id robin = server.CreatePlayer();
         server.SetLevel(robin, LEVEL);
         server.EditPlayer(robin, [](backend::Player& player) {
             player.name = ROBIN;
             std::erase_if(player.items, [](const backend::Item& item) { return item.kind == GIFT_BOX; });
             player.gifts.clear();
         });
         server.AddItem(robin, GIFT_BOX);
         server.EditPlayer(me, [&](backend::Player& player) { player.friends.insert(robin); });
     },
     &OpenRobinsGiftBox,
     [](GameDriver&) { return Amounts{}; },
     [](GameDriver& game) { game.Tap("Gifts List Dialog/Put"); },
     [](GameDriver& game) {
         OpenRobinsGiftBox(game);
         if (!game.IsOpen(LayoutManager::GIFTS_LIST_DIALOG)) return false;
         game.Tap("Gifts List Dialog/Put");
         return true;
     },
     [](backend::LocalServer& server, const backend::Player& before, const backend::Player&) {
         const Id robin = *before.friends.rbegin();
         return static_cast<int>(
             std::ranges::count(server.ReadPlayer(robin).gifts, before.id, &backend::Gift::senderId));
     }},
};

// The moments of a kill.

enum class When {
    /// The request has reached the server, which has not applied it.
    Before,
    /// The server has applied it, and its answer is never read.
    Held,
    /// After the act and its answers.
    Answered,
};

struct Kill {
    const Path* path;
    When when;
    const char* command = "";
};

std::string NameOf(const Kill& kill) {
    switch (kill.when) {
        case When::Before: return fmt::format("{}_Before_{}", kill.path->name, kill.command);
        case When::Held: return fmt::format("{}_Held_{}", kill.path->name, kill.command);
        case When::Answered: return fmt::format("{}_Answered", kill.path->name);
    }
    return "";
}

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << NameOf(kill);
}

std::vector<Kill> AllKills() {
    std::vector<Kill> kills;
    for (const Path& path : PATHS) {
        for (const char* command : path.commands) {
            kills.push_back({&path, When::Before, command});
            kills.push_back({&path, When::Held, command});
        }
        kills.push_back({&path, When::Answered});
    }
    return kills;
}

// The child.

/// Ends the process as the kill's command reaches the server or leaves it, once armed.
void InstallKill(backend::LocalServer& server, const Kill& kill, const std::shared_ptr<std::atomic<bool>>& armed) {
    const auto strike = [=, command = std::string(kill.command)](When when) {
        return [=](backend::Exchange& exchange) {
            if (kill.when == when && exchange.command == command && *armed) raise(SIGKILL);
        };
    };
    server.BeforeExchange(strike(When::Before));
    server.AfterExchange(strike(When::Held));
}

[[noreturn]] void PlayLife(const std::filesystem::path& folder, const Kill& kill, Id me, bool isFirst, int channel) {
    const ExpectedErrors modalMessages("=error=");
    ClockedLife lived(folder, SALT);
    backend::LocalServer& server = lived.server;
    const auto armed = std::make_shared<std::atomic<bool>>(false);
    if (isFirst) InstallKill(server, kill, armed);
    GameDriver game(lived.clock, lived.GameDeployment());
    game.UseDataFolder(folder);
    const Path& path = *kill.path;
    try {
        if (isFirst) {
            game.RememberPlayer(me);
            PreferenceManager::getInstance().SavePreferenceData();
        }
        game.Launch();
        AnswerTheStart(game);
        if (isFirst) {
            path.approach(game);
            GameScene::instance->callSyncCage();  // so that the server's balances are those on the screen
            game.Settle();
            const Amounts shown = Purse();
            Json line{{"before", ToJson(BalancesOf(server.ReadPlayer(me)))}};
            if (path.refund) line["refund"] = ToJson(path.refund());
            if (path.clubShare) line["club"] = path.clubShare();
            line["price"] = ToJson(path.price(game));
            SendLine(channel, line);
            *armed = true;
            path.act(game);
            game.Settle();
            const Amounts change{Purse().coins - shown.coins, Purse().feathers - shown.feathers,
                                 Purse().experience - shown.experience};
            SendLine(channel, {{"shown", ToJson(change)}, {"failed", testing::Test::HasFailure()}});
            if (kill.when == When::Answered) raise(SIGKILL);
            game.MinimizeFor(5s);  // the player looks away, which syncs
            SendLine(channel, {{"failed", true}, {"why", fmt::format("{} was not sent", kill.command)}, {"end", true}});
        } else {
            game.Settle();
            const bool again = path.again && path.again(game);
            game.Settle();
            game.Close();
            SendLine(channel, {{"again", again}, {"failed", testing::Test::HasFailure()}, {"end", true}});
        }
    } catch (const std::exception& failure) {
        SendLine(channel, {{"failed", true}, {"why", failure.what()}, {"end", true}});
    }
    for (;;) pause();  // until the end comes
}

// The parent.

/// A player past the first run, with the first pair, Pip, and enough to pay for anything here.
Id PreparePlayer(const std::filesystem::path& folder, const Path& path) {
    backend::LocalServer server = OpenServer(folder);
    const Id me = server.CreatePlayer();
    server.SetLevel(me, LEVEL);
    server.AddItem(me, GIFT_BOX, backend::Place::Inventory);
    server.AddBird(me, BUDGIE, backend::Gender::Male);
    server.EditPlayer(me, [](backend::Player& player) {
        player.coins = 5000;
        player.feathers = 500;
        player.cages.front().dirtyAt = player.cages.front().dirtyAt + 24 * 3600;
        player.birds.back().name = PIP;
    });
    path.prepare(server, me);
    return me;
}

std::vector<Json> Live(const std::filesystem::path& folder, Id me, bool isFirst) {
    return LiveOnce({fmt::format("{}={}", FOLDER_VARIABLE, folder.string()),
                     fmt::format("{}={}", LIFE_VARIABLE, isFirst ? 1 : 2), fmt::format("{}={}", PLAYER_VARIABLE, me)},
                    [](const Json& line) { return line.value("end", false); });
}

class KilledPayment : public testing::TestWithParam<Kill> {};

TEST_P(KilledPayment, LeavesBothHalvesOrNeitherAndNothingTwice) {
    const Kill& kill = GetParam();
    const Path& path = *kill.path;
    if (const char* folder = std::getenv(FOLDER_VARIABLE)) {
        PlayLife(folder, kill, std::stoll(std::getenv(PLAYER_VARIABLE)), std::string(std::getenv(LIFE_VARIABLE)) == "1",
                 STDIN_FILENO);
    }
    const KilledGameFolder folder("nestvale-payment");
    const Id me = PreparePlayer(folder.GetPath(), path);
    const backend::Player before = OpenServer(folder.GetPath()).ReadPlayer(me);
    const std::int64_t clubBefore = before.clubId ? OpenServer(folder.GetPath()).ReadClub(before.clubId).experience : 0;

    Json said;
    for (const Json& line : Live(folder.GetPath(), me, true)) {
        EXPECT_FALSE(line.value("failed", false)) << line.value("why", "the game failed, as it has printed");
        said.update(line);
    }
    ASSERT_TRUE(said.contains("price")) << "the game died before the act";
    const Amounts balance = FromJson(said.at("before")), price = FromJson(said.at("price"));
    const Amounts refund = said.contains("refund") ? FromJson(said.at("refund")) : Amounts{};
    if (said.contains("shown")) {
        const Amounts shown = FromJson(said.at("shown"));
        EXPECT_EQ(ToJson(shown), ToJson(price)) << "the screen showed another price";
    }

    const std::vector<Json> next = Live(folder.GetPath(), me, false);
    ASSERT_FALSE(next.empty()) << "the next start said nothing";
    ASSERT_FALSE(next.back().value("failed", true)) << next.back().value("why", "the next start failed");

    backend::LocalServer server = OpenServer(folder.GetPath());
    const backend::Player after = server.ReadPlayer(me);
    const int goods = path.goods(server, before, after);
    if (goods > 1) {
        ADD_FAILURE() << "given twice";
    } else if (goods == 0 && path.again) {
        ADD_FAILURE() << "given up for nothing, as the next start did not offer it again";
    }
    if (said.contains("club")) {
        EXPECT_EQ(server.ReadClub(after.clubId).experience - clubBefore, goods * said.at("club").get<std::int64_t>())
            << "the club's experience did not come once with each good";
    }
    const Amounts expected = goods >= 1 ? balance + price : balance + refund;
    EXPECT_EQ(ToJson(BalancesOf(after)), ToJson(expected))
        << (goods >= 1 ? "the good is there, but not paid exactly once" : "the good is not there, but paid");
}

INSTANTIATE_TEST_SUITE_P(Paths, KilledPayment, testing::ValuesIn(AllKills()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace nestvale::test
