// One player on two devices. Each amount that the player reports counts once per thing on the server, whichever device
// reports it first; the device that comes second, still showing the thing as it was, gets and pays nothing for it.

#include <fmt/format.h>

#include "backend/Records.h"
#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "shell/GameScene.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using backend::Id;

constexpr Id OWL = 61, PRODUCER = 361;
constexpr backend::Seconds HOUR = 3600;
constexpr const char* EGG = "Speckle";
constexpr const char* TICKLE_TIME = "Goal 4";  // a goal that nobody reaches here, and so is skipped

struct Amounts {
    std::int64_t coins = 0, feathers = 0, experience = 0;

    bool operator==(const Amounts&) const = default;
    Amounts operator-(const Amounts& other) const {
        return {coins - other.coins, feathers - other.feathers, experience - other.experience};
    }
    friend void PrintTo(const Amounts& amounts, std::ostream* out) {
        *out << amounts.coins << " coins, " << amounts.feathers << " feathers, " << amounts.experience << " experience";
    }
};

// The acts, which both devices play.

/// It completes the goal "Hidden Treasure", whose dialog comes a little later.
void OpenTheChest(GameDriver& game) {
    game.Tap("ItemObjectChest");
}

void ClaimHiddenTreasure(GameDriver& game) {
    game.WaitFor("Reward Dialog/Claim");
    game.Tap("Reward Dialog/Claim");
}

void SkipTickleTime(GameDriver& game) {
    game.Tap("Goal Button");
    game.Tap(fmt::format("{}/Skip", TICKLE_TIME));
    game.Tap("Alert Dialog/Ok");
    game.PressBack();
}

/// As SkipTickleTime, but leaves the list of goals open: the alert of a failed answer may come before the back key.
void OnlySkipTickleTime(GameDriver& game) {
    game.Tap("Goal Button");
    game.Tap(fmt::format("{}/Skip", TICKLE_TIME));
    game.Tap("Alert Dialog/Ok");
}

void CollectTheFeather(GameDriver& game) {
    game.Tap("ItemObject" + std::to_string(PRODUCER));
}

void HatchTheEgg(GameDriver& game) {
    for (const Ref<BirdController>& bird : DataManager::GetInstanse().birdObjects) {
        if (bird->birdData->name != EGG) continue;
        game.Tap(bird->getGameObject());
        game.Tap("Egg Dialog/Speed Up");
        return;
    }
    throw std::runtime_error("The aviary shows no egg");
}

class TwoDevices : public Journey {
protected:
    Amounts ServerBalances() {
        const backend::Player player = ServerPlayer();
        return {player.coins, player.feathers, player.experience};
    }

    /// With an egg that hatches in an hour and a half, and a ready pearl.
    void StartWithAnEggAndAPearl() {
        StartAsPlayer(5, [&](Id me) {
            const Id egg = server.AddBird(me, OWL, backend::Gender::Male, backend::Stage::Egg);
            server.AddItem(me, PRODUCER);
            server.EditPlayer(me, [&](backend::Player& player) {
                backend::Bird& bird = player.birds.back();
                bird.name = EGG;
                bird.hatchesAt = bird.caredAt + HOUR * 3 / 2;
                bird.adultAt = bird.hatchesAt + HOUR;
                player.items.back().producesAt = 1;
                player.items.back().position = "dir:1,x:480,y:90,onOff:false,flip:1,zoom:0";
                ASSERT_EQ(bird.id, egg);
            });
        });
    }
};

TEST_F(TwoDevices, EachReportedThingPaysOrCostsOnceWhicheverDeviceReportsItFirst) {
    StartWithAnEggAndAPearl();
    // Started after this one, and so showing all as it stands now, as does this one until the end.
    SecondPlayer other(*this, PlayerId());
    const ConfigData& config = DataManager::Config();

    const struct {
        const char* name;
        SecondPlayer::Step act;
        Amounts once;
        const std::string& told;
    } paths[] = {
        {"chest",
         &OpenTheChest,
         {config.chestMoney, config.chestFeather, config.chestExp},
         StringsConstants::chestEmptiedElsewhere},
        {"goal-claim", &ClaimHiddenTreasure, {40, 0, 10}, StringsConstants::goalSettledElsewhere},
        {"goal-skip", &SkipTickleTime, {0, -config.goalSkipFeather, 0}, StringsConstants::goalSettledElsewhere},
        {"pearl", &CollectTheFeather, {0, config.oysterClaimFeather, 0}, StringsConstants::pearlClaimedElsewhere},
        {"speed-up", &HatchTheEgg, {0, -2, 0}, StringsConstants::speedUpSettledElsewhere},
    };
    for (const auto& [name, act, once, told] : paths) {
        SCOPED_TRACE(name);
        const Amounts before = ServerBalances();
        other.Do(act);
        other.Do([](GameDriver& game) { game.MinimizeFor(5s); });  // which syncs
        EXPECT_EQ(ServerBalances() - before, once) << "paid or charged on the device that came first";

        act(*this);
        EXPECT_TRUE(Shows(told));
        Screenshot(fmt::format("two-devices/{}", name));
        MinimizeFor(5s);
        EXPECT_EQ(ServerBalances() - before, once) << "paid or charged again on the device that came second";
    }
    EXPECT_EQ(DataManager::User().coin, ServerPlayer().coins);
    EXPECT_EQ(DataManager::User().feather, ServerPlayer().feathers);
}

// This device's report gets no answer, and goes again at its next start, after the other device has settled the thing:
// the start pays and charges nothing for it, and once the aviary is up says so in the words of a live answer.
TEST_F(TwoDevices, AReportSentAgainAtTheNextStartAfterTheOtherDeviceSettledItsThingSaysSo) {
    StartWithAnEggAndAPearl();
    SecondPlayer other(*this, PlayerId());
    const ConfigData& config = DataManager::Config();

    const struct {
        const char* name;
        const char* command;
        SecondPlayer::Step here, there;
        Amounts once;
        const std::string& told;
    } paths[] = {
        {"goal-skip",
         "sync",
         &OnlySkipTickleTime,
         &SkipTickleTime,
         {0, -config.goalSkipFeather, 0},
         StringsConstants::goalSettledElsewhere},
        {"pearl",
         "claim_pearl",
         &CollectTheFeather,
         &CollectTheFeather,
         {0, config.oysterClaimFeather, 0},
         StringsConstants::pearlClaimedElsewhere},
        {"speed-up", "sync_cage", &HatchTheEgg, &HatchTheEgg, {0, -2, 0}, StringsConstants::speedUpSettledElsewhere},
        // Last, since it completes a goal whose dialog would stand in the way.
        {"chest",
         "set_open_chest",
         &OpenTheChest,
         &OpenTheChest,
         {config.chestMoney, config.chestFeather, config.chestExp},
         StringsConstants::chestEmptiedElsewhere},
    };
    for (const auto& [name, command, here, there, once, told] : paths) {
        SCOPED_TRACE(name);
        const Amounts before = ServerBalances();
        {
            const ExpectedErrors lost;
            server.Answer(command, "", 500);
            here(*this);
            WaitUntil([&] { return Shows(StringsConstants::JSON_ERROR); });
            Settle();
            server.Behave(command);
        }
        EXPECT_EQ(ServerBalances(), before) << "the report without an answer was applied";
        other.Do(there);
        other.Do([](GameDriver& game) { game.MinimizeFor(5s); });  // which syncs
        EXPECT_EQ(ServerBalances() - before, once) << "paid or charged on the other device";

        Reopen();
        EXPECT_NO_THROW(WaitUntil([this, &text = told] { return Shows(text); })) << "the next start did not say so";
        Screenshot(fmt::format("two-devices/{}-at-the-next-start", name));
        if (IsOpen(LayoutManager::ALERT_DIALOG)) Tap("Alert Dialog/Ok");
        MinimizeFor(5s);
        EXPECT_EQ(ServerBalances() - before, once) << "paid or charged again at the next start";
    }
    EXPECT_EQ(DataManager::User().coin, ServerPlayer().coins);
    EXPECT_EQ(DataManager::User().feather, ServerPlayer().feathers);
}

// The refusal itself takes the chest's gains out of the purse, without waiting for the sync that it starts.
TEST_F(TwoDevices, AChestEmptiedElsewhereLeavesThePurseAsItWasFromTheRefusalOn) {
    StartAsPlayer(5);
    SecondPlayer other(*this, PlayerId());
    other.Do(&OpenTheChest);
    other.Do([](GameDriver& game) { game.MinimizeFor(5s); });
    const UserData& user = DataManager::User();
    const auto purse = [&] { return Amounts{user.coin, user.feather, user.experience}; };
    const Amounts before = purse();

    server.HoldAnswer("sync_cage");
    OpenTheChest(*this);
    WaitUntil([&] { return Shows(StringsConstants::chestEmptiedElsewhere); });
    EXPECT_EQ(purse(), before);
    EXPECT_EQ(Text(GameScene::instance->coinsLabel), std::to_string(before.coins));
    server.Behave("sync_cage");
    Settle();
    EXPECT_EQ(user.coin, ServerPlayer().coins);
}

TEST_F(TwoDevices, AReportSettledElsewhereTakesItsExperienceAwayAndRaisesNoLevel) {
    // The chest and "Hidden Treasure" pay 20 experience, one short of level 6 at 650.
    StartAsPlayer(5, [&](Id me) { server.EditPlayer(me, [](backend::Player& player) { player.experience = 629; }); });
    SecondPlayer other(*this, PlayerId());
    other.Do(&OpenTheChest);
    other.Do(&ClaimHiddenTreasure);
    other.Do([](GameDriver& game) { game.MinimizeFor(5s); });
    MinimizeFor(5s);  // which shows the server's 649

    OpenTheChest(*this);
    ClaimHiddenTreasure(*this);
    MinimizeFor(5s);
    ASSERT_EQ(ServerPlayer().experience, 649);
    EXPECT_EQ(DataManager::User().experience, 649);
    EXPECT_EQ(DataManager::User().level, 5);
    EXPECT_FALSE(IsOpen(LayoutManager::LEVEL_UP_DIALOG));
}

}  // namespace
}  // namespace nestvale::test
