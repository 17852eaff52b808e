/*
 * Plays the game as a user would, tapping widgets by path, and then compares three views of the
 * result: what the screen shows, what the client's data holds and what the test server has stored.
 * A test seeds its player through StartWithoutBirds before the game is used, because the client
 * sees later edits on the server only after a Reopen. Amounts are checked against the seeded 5000
 * coins and the 25 feathers a player starts with. Lambdas and accessors look objects up again at
 * each use, since reopening the game, hatching or switching cages can replace them.
 */
#include <nlohmann/json.hpp>

#include "creature/BirdAI.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/ui/Widgets.h"
#include "item/ItemController.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BirdListItem.h"
#include "screens/shop/FlingerItem.h"
#include "screens/shop/ShopDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/Loading.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using backend::Gender;
using backend::Id;
using backend::Player;
using backend::Stage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Id BUDGIE = 11, LOVEBIRD = 21, MACAW = 41, OWL = 61, PEACOCK = 81, PERCH = 301, GIFT_BOX = 419;
constexpr backend::Seconds HOUR = 3600;
const std::string ALERT_OK = std::string(LayoutManager::ALERT_DIALOG) + "/Ok";
// Cancel is not always a refusal: on the question about moving a bird or perch it leads to the
// cage panel, and after an unreadable purchase it restarts the game.
const std::string ALERT_CANCEL = std::string(LayoutManager::ALERT_DIALOG) + "/Cancel";

template <typename Record>
Record& ById(std::vector<Record>& records, Id id) {
    // An id that is not in the list gives an index equal to the size, so at() throws instead of
    // handing out a reference past the end.
    return records.at(std::ranges::find(records, id, &Record::id) - records.begin());
}

class BirdScreens : public Journey {
protected:
    static GameScene& Scene() { return *GameScene::instance; }
    // Finds birds of the cage on show only. The result is empty once a bird is sold or moved to
    // another cage, and tests rely on that.
    static Ref<GameObject> Bird(Id id) { return Scene().getBirdById(std::to_string(id)); }
    // Needs a bird that is in the scene, as nothing here checks for an empty result. Copy values
    // such as the sale price out before an action that removes the bird.
    static BirdData& Data(Id id) { return *Bird(id)->GetComponent<BirdController>()->birdData; }
    static Ref<BirdListItem> Row(Id id) {
        return Scene().birdListDialog->FindRow(Bird(id)->GetComponent<BirdController>());
    }

    // Clears the birds first and runs prepare afterwards, so birds added by prepare survive. Ids
    // assigned inside prepare are ready for use when this returns.
    void StartWithoutBirds(int level, const std::function<void(Id)>& prepare = {}) {
        StartAsPlayer(level, [&](Id me) {
            server.EditPlayer(me, [](Player& player) {
                player.birds.clear();
                player.coins = 5000;
            });
            if (prepare) prepare(me);
        });
    }

    /// One whose next stage, or next breeding, is that far away.
    Id AddWaitingBird(Id me, Id kind, Gender gender, Stage stage, backend::Seconds wait) {
        const Id id = server.AddBird(me, kind, gender, stage);
        server.EditPlayer(me, [&](Player& player) {
            backend::Bird& bird = ById(player.birds, id);
            // Counted from the moment the bird was last cared for, so the wait is relative to the
            // server's own record of the bird and not to a clock read here.
            const backend::Moment end = bird.caredAt + wait;
            (stage == Stage::Egg ? bird.hatchesAt : stage == Stage::Teen ? bird.adultAt : bird.breedsAt) = end;
            // An egg needs both times in order: with a wait of 5400 it hatches 5400 seconds after
            // its care and grows up at 9000, which leaves an hour as a teen in between.
            if (stage == Stage::Egg) bird.adultAt = end + HOUR;
        });
        return id;
    }

    void OpenPopup(Id bird) {
        Tap("Bird Tool");
        Tap(Bird(bird));
    }

    void ChooseInShop(int card) {
        Tap("Shop Button");
        Tap("Shop Dialog/Menu/Birds");
        const auto& cards = Scene().ShopDialogScript->itemsPool;
        // The card number is matched against itemDataIndex, not the position in the pool, so the
        // order of the cards does not matter. A card with that number must exist.
        Tap({*std::ranges::find(cards, card, &FlingerItem::itemDataIndex), "Buy"});
    }

    void MovePerchTo(const std::string& cell) {
        Tap("Item Tool");
        Tap(Scene().getRandomStick(nullptr));
        Tap(std::string(LayoutManager::ITEM_PROPERTIES) + "/Move");
        // Turns down the first offer in order to reach the panel where a cage is picked.
        Tap(ALERT_CANCEL);
        Tap("Cages Switch Panel/" + cell);
    }

    // Expects the cage grid to be open already. Edit comes first because the Make First button is
    // reached through that mode.
    void MakeFirst(const std::string& cell) {
        Tap("Cages Dialog/Edit");
        Tap("Cages Dialog/" + cell + "/Make First");
        Tap(ALERT_OK);
    }

    void SwitchTo(const std::string& cell) {
        Tap("Cages Dialog/" + cell);
        Wait(1);
    }

    /// On the screen, and on the server once the game has been closed and opened again.
    void ExpectLastingBalances(int coins, int feathers) {
        // Both sides are brought to one pair of 64-bit integers, so the comparison does not depend
        // on how wide the client's fields are.
        const auto expected = std::pair<std::int64_t, std::int64_t>(coins, feathers);
        const auto shown = [] { return decltype(expected)(DataManager::User().coin, DataManager::User().feather); };
        EXPECT_EQ(shown(), expected);
        // Reopening drops what only the client believed: an amount changed on screen but not
        // stored would pass the first check and fail the second.
        Reopen();
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(std::pair(ServerPlayer().coins, ServerPlayer().feathers), expected);
    }
};

TEST_F(BirdScreens, ABirdIsBoughtGrownAndSoldAndEachAmountMovesOnce) {
    StartWithoutBirds(20);
    ChooseInShop(1);
    // The price is read from the dialog before buying, so the later sums hold whatever the
    // catalogue asks.
    const int price = std::stoi(Text("Bird Buy Dialog/Price"));
    Tap("Bird Buy Dialog/Female");
    Type("Bird Buy Dialog/Name", "Pip & Co");
    Tap("Bird Buy Dialog/Buy");

    ASSERT_THAT(ServerPlayer().birds, SizeIs(1));
    // A copy, because its id is still used after the sale has emptied the server's list.
    const backend::Bird bought = ServerPlayer().birds[0];
    EXPECT_EQ(bought.name, "Pip & Co");
    EXPECT_EQ(bought.gender, Gender::Female);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(Data(bought.id).age, BirdData::teenage);
    ExpectLastingBalances(5000 - price, 25);

    OpenPopup(bought.id);
    Tap("Bird Dialog/Sell");
    EXPECT_TRUE(Shows(StringsConstants::CANT_SELL_TEEN));
    // For a teen, this label is the cost in feathers of growing up at once, not what a sale would
    // bring.
    const int feathers = std::stoi(Text("Bird Dialog/Price"));
    Tap("Bird Dialog/Speed Up");
    EXPECT_FALSE(IsOpen(LayoutManager::BIRD_DIALOG));
    ExpectLastingBalances(5000 - price, 25 - feathers);

    // Read while the bird still exists; after the sale there is no object left to ask.
    const int proceeds = Data(bought.id).sellPriceCoins;
    OpenPopup(bought.id);
    EXPECT_FALSE(IsVisible("Bird Dialog/Countdown"));
    Tap("Bird Dialog/Sell");
    Tap(ALERT_OK);
    EXPECT_FALSE(Bird(bought.id));
    ExpectLastingBalances(5000 - price + proceeds, 25 - feathers);
    EXPECT_THAT(ServerPlayer().birds, IsEmpty());
}

// The turn passes on even when the dialog is cancelled, so nothing has to be bought to see it. A
// lone male overrides the turns: a female is offered twice in a row.
TEST_F(BirdScreens, TheSexesTakeTurnsUnlessALoneBirdNeedsAMate) {
    const auto offersMale = [this] {
        ChooseInShop(0);
        const bool isMale = Find<ui::Button>("Bird Buy Dialog/Male")->GetSprite() == "gender_male_down";
        Tap("Bird Buy Dialog/Cancel");
        Tap("Shop Dialog/Close");
        return isMale;
    };
    StartWithoutBirds(5);
    // Elements in braces are evaluated from left to right, so the vector keeps the order of the
    // visits. The outer parentheses keep the macro from splitting at the commas.
    EXPECT_THAT((std::vector{offersMale(), offersMale(), offersMale()}), ElementsAre(true, false, true));

    server.AddBird(PlayerId(), BUDGIE, Gender::Male);
    Reopen();
    EXPECT_THAT((std::vector{offersMale(), offersMale()}), ElementsAre(false, false));
}

TEST_F(BirdScreens, ABoughtBirdWithoutAPackOffersARestart) {
    StartWithoutBirds(5);
    // The purchase itself goes through on the server; only the answer loses a part the client
    // needs.
    server.EditAnswer("buy_parrot", [](Json& answer) { answer.erase("resources"); });
    ChooseInShop(0);
    const ExpectedErrors errors;
    Tap("Bird Buy Dialog/Buy");

    EXPECT_FALSE(Scene().loadingDialog->isOpen);
    EXPECT_TRUE(Shows(StringsConstants::JSON_ERROR));
    Tap(ALERT_CANCEL);
    WaitForAviary();
    // The one bird shows that the restart picks up the purchase although its answer could not be
    // used.
    EXPECT_THAT(DataManager::GetInstanse().birdObjects, SizeIs(1));
}

TEST_F(BirdScreens, AnEggIsHatchedAndTheChickRenamed) {
    Id egg = 0;
    // Multiplied before dividing: 3600 * 3 / 2 is 5400 seconds, while 3 / 2 on its own would round
    // down to 1.
    StartWithoutBirds(20, [&](Id me) { egg = AddWaitingBird(me, OWL, Gender::Male, Stage::Egg, HOUR * 3 / 2); });
    Tap(Bird(egg));
    Tap("Egg Dialog/Speed Up");
    Wait(1);
    EXPECT_EQ(Data(egg).age, BirdData::teenage);

    OpenPopup(egg);
    Tap("Bird Dialog/Rename");
    EXPECT_EQ(Text("RenameContainer/Name"), Data(egg).name);
    // An ampersand and a letter outside ASCII must survive the request, the storage and the
    // reload, which is why the name is compared again after reopening.
    Type("RenameContainer/Name", "A&B ü");
    Tap("RenameContainer/Rename");
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    EXPECT_EQ(Data(egg).name, "A&B ü");

    // Hatching this egg early costs 2 of the 25 feathers; renaming is free.
    ExpectLastingBalances(5000, 23);
    EXPECT_EQ(Data(egg).name, "A&B ü");
    EXPECT_EQ(Data(egg).age, BirdData::teenage);
}

// The answer to the first rename is held until the dialog has been opened for the second bird. It
// must then change the first bird only and leave the open dialog alone.
TEST_F(BirdScreens, ALateAnswerRenamesItsOwnBird) {
    Id first = 0, second = 0;
    StartWithoutBirds(5, [&](Id me) {
        first = server.AddBird(me, BUDGIE, Gender::Male);
        second = server.AddBird(me, BUDGIE, Gender::Female);
    });
    const std::string secondName = Data(second).name;
    server.HoldAnswer("set_parrot_name");
    Tap("Bird List Button");
    Tap({Row(first), "Rename"});
    Type("RenameContainer/Name", "Slow");
    Tap("RenameContainer/Rename");
    Tap("RenameContainer/Cancel");
    Tap({Row(second), "Rename"});
    // Ends the hold, so the first bird's answer arrives now, with the second bird's dialog on
    // screen.
    server.Behave("set_parrot_name");
    Settle();

    EXPECT_EQ(Text({Row(first), "Name"}), "Slow");
    EXPECT_EQ(Data(second).name, secondName);
    EXPECT_TRUE(IsOpen(LayoutManager::RENAME_CONTAINER));
}

TEST_F(BirdScreens, TheListFollowsItsBirdsThroughSpeedUpsAMoveAndASale) {
    Id egg = 0, teen = 0, resting = 0;
    // Added in a different order from the one the list should show, so a list that kept the order
    // of arrival would fail.
    StartWithoutBirds(20, [&](Id me) {
        egg = AddWaitingBird(me, OWL, Gender::Male, Stage::Egg, 20 * HOUR);
        resting = AddWaitingBird(me, BUDGIE, Gender::Female, Stage::Adult, 2 * HOUR);
        teen = AddWaitingBird(me, MACAW, Gender::Male, Stage::Teen, 4 * HOUR);
    });
    const auto heightOf = [](Id bird) { return Row(bird)->GetObject().GetLocalPosition().y; };
    Tap("Bird List Button");
    // A larger y is higher up, so the shortest wait leads: 2 hours, then 4, then 20.
    EXPECT_GT(heightOf(resting), heightOf(teen));
    EXPECT_GT(heightOf(teen), heightOf(egg));
    // Two counters joined as text: "2" males, the owl and the macaw, and "1" female. At the end
    // "10" means the owl alone is left.
    EXPECT_EQ(Text("Males") + Text("Females"), "21");

    Tap({Row(egg), "Sell"});
    EXPECT_TRUE(Shows(StringsConstants::CANT_SELL_EGG));
    Tap({Row(egg), "Move"});
    EXPECT_TRUE(Shows(StringsConstants::CANT_MOVE_TEEN));
    Tap({Row(egg), "Rename"});
    EXPECT_FALSE(IsOpen(LayoutManager::RENAME_CONTAINER));
    Tap({Row(egg), "Speed Up"});
    EXPECT_FALSE(IsVisible({Row(egg), "Speed Up"})) << "while it shakes";
    Wait(1);
    EXPECT_TRUE(IsVisible({Row(egg), "Pencil"}));
    EXPECT_EQ(Text("Males") + Text("Females"), "21");

    EXPECT_FALSE(IsVisible({Row(teen), "Video"}));
    Tap({Row(teen), "Speed Up"});
    Tap({Row(resting), "Video"});
    // The video's reward arrives in its own time, so the test polls for it instead of waiting a
    // fixed span.
    WaitUntil([&] { return Data(resting).canBreed; });
    EXPECT_FALSE(IsVisible({Row(resting), "Countdown"}));

    const int proceeds = Data(teen).sellPriceCoins;
    Tap({Row(teen), "Sell"});
    Tap({Row(resting), "Move"});
    Tap(ALERT_OK);
    EXPECT_EQ(Text("Males") + Text("Females"), "10");
    // The two paid speed-ups take 12 feathers together, leaving 13; the video costs none.
    ExpectLastingBalances(5000 + proceeds, 25 - 8 - 4);
    EXPECT_THAT(DataManager::GetInstanse().birdObjects, SizeIs(1));
}

TEST_F(BirdScreens, ANewCageIsBoughtFilledRenamedAndMadeFirst) {
    Id bird = 0;
    StartWithoutBirds(5, [&](Id me) {
        bird = server.AddBird(me, LOVEBIRD, Gender::Male);
        server.EditPlayer(me, [](Player& player) {
            std::ranges::find(player.items, GIFT_BOX, &backend::Item::kind)->place = backend::Place::Cage;
        });
    });
    Tap("Cage View Button");
    Tap("Cages Dialog/Cage 2");
    Tap(ALERT_OK);
    // The ids are taken before Make First changes the order, so home and annex keep naming the
    // same cages.
    const Id home = ServerPlayer().cages.at(0).id, annex = ServerPlayer().cages.at(1).id;
    const auto perchesIn = [this](Id cage) {
        return std::ranges::count_if(ServerPlayer().items,
                                     [=](const backend::Item& item) { return item.kind == PERCH && item.IsIn(cage); });
    };

    OpenPopup(bird);
    Tap("Bird Dialog/Move");
    Tap(ALERT_CANCEL);
    Tap("Cages Switch Panel/Cage 2");
    EXPECT_FALSE(Bird(bird));
    // A new cage may come with perches of its own, so the check below counts the gain and not a
    // total.
    const auto furnished = perchesIn(annex);
    MovePerchTo("Cage 2");
    // The second move is refused because it would take the last perch: home keeps 1 and the annex
    // has gained just one.
    MovePerchTo("Cage 2");
    EXPECT_TRUE(Shows(StringsConstants::stickCountForSwitch));
    EXPECT_EQ(perchesIn(home), 1);
    EXPECT_EQ(perchesIn(annex), furnished + 1);

    Tap("Cage View Button");
    EXPECT_EQ(Text("Cages Dialog/Cage 2/Count"), "1");
    SwitchTo("Cage 2");
    EXPECT_TRUE(Bird(bird));
    Tap("Cage Name Button");
    Type("CageRenameContainer/Name", "Attic & Co");
    Tap("CageRenameContainer/Rename");
    EXPECT_EQ(Text("Cage Name"), "Attic & Co");

    Tap("Cage View Button");
    MakeFirst("Cage 2");
    EXPECT_EQ(Text("Cages Dialog/Cage 1/Name"), "Attic & Co");
    // The gift box goes with the first cage. It appears in the annex on show once that becomes
    // first, and is gone when the annex drops back to second.
    EXPECT_TRUE(Scene().GetGiftBoxItem());
    // The cage cost 500 of the 5000 coins.
    ExpectLastingBalances(4500, 25);
    EXPECT_EQ(Text("Cage Name"), "Attic & Co");
    EXPECT_TRUE(Bird(bird));

    Tap("Cage View Button");
    MakeFirst("Cage 2");
    EXPECT_FALSE(Scene().GetGiftBoxItem());
    // Cage indexes start at 0, so 1 is the second slot, where the annex now stands: the view stays
    // with its cage when the order changes.
    EXPECT_EQ(DataManager::User().curCage, 1);
}

TEST_F(BirdScreens, AFullCageOrInventoryRefusesABird) {
    Id bird = 0;
    StartWithoutBirds(5, [&](Id me) {
        bird = server.AddBird(me, BUDGIE, Gender::Male);
        server.AddCage(me);
    });
    UserData& user = DataManager::User();
    // These limits are changed in the client's data only, so the refusals must come from the
    // client, before any request is sent.
    user.userInventoryBirdsLimit = 0;
    user.cages.at(1)->birdCountIfCageNotLoaded = Constants::BIRD_MAX_COUNT;

    Tap("Bird List Button");
    Tap({Row(bird), "Move"});
    Tap(ALERT_OK);
    EXPECT_TRUE(Shows(StringsConstants::INVENTORY_LIMITATION));
    Tap({Row(bird), "Move"});
    Tap(ALERT_CANCEL);
    Tap("Cages Switch Panel/Cage 2");
    EXPECT_TRUE(Shows("30 birds"));
    EXPECT_THAT(OpenDialogs(), SizeIs(2)) << "the panel, over the list";
    EXPECT_THAT(server.Sent("change_parrot_cage"), IsEmpty());
}

TEST_F(BirdScreens, ASlotThatUnlocksWhileTheGridIsOpenAsksForTheRealPrice) {
    StartWithoutBirds(5);
    Tap("Cage View Button");
    // The grid was drawn at level 5 with this slot locked. The tap must go by the level at that
    // moment and ask for the price, not repeat the notice.
    DataManager::User().level = 8;
    Tap("Cages Dialog/Cage 3");
    EXPECT_TRUE(Shows("500 coins"));
}

TEST_F(BirdScreens, ACageAboveThePlayersLevelIsANoticeAndNoError) {
    StartWithoutBirds(5);
    Tap("Cage View Button");
    Tap("Cages Dialog/Cage 3");
    EXPECT_TRUE(Shows("level 8"));
    Tap(ALERT_OK);
    EXPECT_THAT(OpenDialogs(), ElementsAre(LayoutManager::CAGES_DIALOG));
}

TEST_F(BirdScreens, AFeatherCageAsksForFeathers) {
    StartWithoutBirds(30, [&](Id me) {
        // With the cage the player starts with, four more make five, so Cage 6 is the next one to
        // buy.
        for (int cage = 0; cage < 4; ++cage) server.AddCage(me);
    });
    Tap("Cage View Button");
    Tap("Cages Dialog/Cage 6");
    EXPECT_TRUE(Shows("60 feathers"));
    // Agreeing with 25 feathers against a price of 60 must stop in the client.
    Tap(ALERT_OK);
    EXPECT_THAT(server.Sent("add_cage"), IsEmpty());

    Close();
    // Edited while the game is closed, so the next start loads it. With no coins at all, only
    // feathers can pay: 70 - 60 leaves 10.
    server.EditPlayer(PlayerId(), [](Player& player) { player.coins = 0, player.feathers = 70; });
    Reopen();
    Tap("Cage View Button");
    Tap("Cages Dialog/Cage 6");
    Tap(ALERT_OK);
    ExpectLastingBalances(0, 10);
}

TEST_F(BirdScreens, ARefusedCageOrCageNameLeavesTheGamePlayable) {
    StartWithoutBirds(5);
    const ExpectedErrors errors;
    // An answer that is valid JSON but holds no cage counts as a refusal, so the list must stay at
    // one cage.
    server.Answer("add_cage", "{}");
    server.Answer("set_cage_name", R"({"error":"no"})", 202);

    Tap("Cage View Button");
    Tap("Cages Dialog/Cage 3");
    EXPECT_TRUE(Shows("level 8"));
    Tap(ALERT_OK);
    Tap("Cages Dialog/Cage 2");
    Tap(ALERT_OK);
    EXPECT_THAT(DataManager::User().cages, SizeIs(1));
    {
        // A counter of its own, so errors from the first refusal are not mixed into the zero
        // expected below.
        const ExpectedErrors unreadable;
        server.Answer("add_cage", R"({"user_cage": "none"})");
        Tap("Cage View Button");
        Tap("Cages Dialog/Cage 2");
        Tap(ALERT_OK);
        EXPECT_THAT(DataManager::User().cages, SizeIs(1));
        EXPECT_EQ(unreadable.Count(), 0) << "a cage that cannot be read is refused as one that did not come";
    }

    const std::string name = Text("Cage Name");
    Tap("Cage Name Button");
    Type("CageRenameContainer/Name", "Never");
    Tap("CageRenameContainer/Rename");
    // The refused rename leaves its dialog open, so it has to be closed by hand.
    Tap("CageRenameContainer/Cancel");
    EXPECT_EQ(Text("Cage Name"), name);
}

TEST_F(BirdScreens, EveryScreenFitsInEveryLanguage) {
    Id egg = 0, teen = 0, adult = 0;
    StartWithoutBirds(10, [&](Id me) {
        server.AddCage(me);
        egg = AddWaitingBird(me, LOVEBIRD, Gender::Female, Stage::Egg, 20 * HOUR);
        teen = AddWaitingBird(me, MACAW, Gender::Male, Stage::Teen, 2 * HOUR);
        adult = server.AddBird(me, PEACOCK, Gender::Male);
        AddWaitingBird(me, BUDGIE, Gender::Female, Stage::Adult, 110);
    });
    for (const std::string language : {"English", "Spanish", "Russian"}) {
        LocalizationManager::SetNewLanguage(language);
        // A change of language loads the aviary again, so taps must wait until it is back.
        WaitForAviary();
        // Backs out of every open dialog after the shot, so the next screen starts from the bare
        // aviary.
        const auto shootAndLeave = [&](const std::string& screen) {
            Screenshot(screen + "-" + language);
            while (!OpenDialogs().empty()) PressBack();
        };
        Tap("Bird List Button");
        shootAndLeave("bird-list");
        Tap(Bird(egg));
        shootAndLeave("egg-popup");
        OpenPopup(teen);
        shootAndLeave("teen-popup");
        OpenPopup(adult);
        // This bird was added without a wait, so there is nothing to count down.
        EXPECT_FALSE(IsVisible("Bird Dialog/Countdown"));
        Screenshot("adult-popup-" + language);
        Tap("Bird Dialog/Move");
        Tap(ALERT_CANCEL);
        shootAndLeave("cage-switch");
        Tap("Cage View Button");
        Tap("Cages Dialog/Edit");
        shootAndLeave("cages");
        Tap("Cage Name Button");
        shootAndLeave("cage-rename");
        ChooseInShop(1);
        shootAndLeave("bird-buy");
    }
}

}  // namespace
}  // namespace nestvale::test
