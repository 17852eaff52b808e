/*
 * Plays the breeding lab from the choice of a pair to the laid egg, and follows the coins,
 * feathers, goals and club experience through restarts, refusals and lost answers. The helpers
 * keep to the order that the lab needs: open it, pick two parents, tap Start, which takes the
 * coins, spin, whose price is in feathers, and tap Finish, which asks the server for the egg.
 * `User()` is the game's own copy of the player and `ServerPlayer()` the server's, so tests settle
 * before they expect the two to agree. Many tests set the special probability to 0, since a wheel
 * that stops on the special band shows no egg.
 */
#include <limits>
#include <random>

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/ClanData.h"
#include "data/ClanLevelData.h"
#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Screen.h"
#include "engine/ui/SpriteArt.h"
#include "engine/ui/Widgets.h"
#include "rules/BreedManager.h"
#include "rules/GoalManager.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/BreedLabItem.h"
#include "screens/breeding/EggStick.h"
#include "screens/breeding/WheelArrow.h"
#include "server/HttpClientManager.h"
#include "server/Outbox.h"
#include "shell/GameScene.h"
#include "shell/dialog/LayoutManager.h"
#include "shell/dialog/Loading.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/game/ClubSteps.h"
#include "support/game/Journey.h"
#include "util/Constants.h"
#include "util/Files.h"
#include "util/Json.h"

namespace nestvale::test {
namespace {

using backend::Gender;
using backend::Id;

constexpr int FEATHERS = 500;
const std::string LAB = LayoutManager::BREED_LAB_DIALOG;
const std::string NOTICE = LayoutManager::SPECIAL_ROULETTE_DIALOG;
const std::string ALERT = LayoutManager::ALERT_DIALOG;

class BreedLabJourney : public Journey {
protected:
    static UserData& User() { return DataManager::User(); }
    // A reference into the live configuration, so a test sets the odds after the game has started
    // and before it taps Start.
    static BreedProbability& Odds() { return User().configData.breedProbabilitiesByType.at(1).at(1); }

    /// With the first pair, Kiwi and Skye, and no goal dialogs to come between.
    /// `goals`: what the server lists, as the answer to `get_goals`.
    void OpenLab(int level = 5, const std::function<void(Id)>& prepare = {}, const std::string& goals = "[]") {
        // Set before the start, during which the game asks for its goals.
        server.Answer("get_goals", goals);
        StartAsPlayer(level, [&](Id me) {
            // Comes before `prepare`, so that a test can replace the balance, as those that begin
            // at -10 feathers do.
            server.EditPlayer(me, [](backend::Player& player) { player.feathers = FEATHERS; });
            if (prepare) prepare(me);
        });
        Tap("Breed Button");
    }

    Id AddBird(Id me, const std::string& name, Id kind, Gender gender, backend::Stage stage = backend::Stage::Adult) {
        const Id id = server.AddBird(me, kind, gender, stage);
        // The server appends new birds, so the last one is the bird just added.
        server.EditPlayer(me, [&](backend::Player& player) { player.birds.back().name = name; });
        return id;
    }

    // Hidden rows count too, because tests look up birds that the filter has taken out of sight.
    // The first match wins, so a bird that is looked up needs a name of its own.
    Ref<BreedLabItem> Row(const std::string& name) {
        for (const auto& row : Find(LAB)->GetComponentsInChildren<BreedLabItem>(GameObject::Search::IncludeInactive)) {
            if (row->birdData->name == name) return row;
        }
        throw std::runtime_error("The lab does not list " + name);
    }

    void Pick(const std::string& name) { Tap({Row(name), "Picture"}); }

    // Kiwi is the mother and Skye the father.
    void PickPair() {
        Pick("Kiwi");
        Pick("Skye");
    }

    void PickElixir(const std::string& name) {
        Tap("Add Elixir");
        Tap(name);
        Screenshot("lab-elixirs");
        Tap("Elixir Dialog/Confirm");
    }

    // The first turn starts at the hub and later ones at the Spin Button. A turn is over when the
    // special band announces itself or when Finish can be tapped; Finish is looked up only once it
    // is visible.
    void Spin() {
        Tap(IsVisible("Spin Button") ? "Spin Button" : "Hub");
        WaitUntil([&] {
            return IsVisible("Special Label") || (IsVisible("Finish") && Find<ui::Button>("Finish")->IsEnabled());
        });
    }

    // A turn that ends with an egg on show missed the special band and is repeated at the price of
    // a further spin.
    void SpinUntilSpecial() {
        do Spin();
        while (IsVisible("Egg Stick"));
        Wait(0.5f);
        Screenshot("lab-special-burst");
        WaitUntil([&] { return IsOpen(NOTICE); });
    }

    int ShownEggType() { return Find<EggStick>("Egg Stick")->GetEggType(); }

    std::vector<Color> SegmentColors() {
        std::vector<Color> colors;
        for (const auto& segment : Find("Segments")->GetChildren()) {
            colors.push_back(segment->GetComponent<ui::Sprite>()->color);
        }
        return colors;
    }

    // The arrow gives an index into the children of "Segments", so their order must be that of the
    // wheel.
    Color ColorUnderArrow() { return SegmentColors().at(Find<WheelArrow>("Bg/Arrow")->GetSegment()); }

    // Relies on new birds being appended to `birdObjects`.
    static const BirdData& NewestBird() { return *DataManager::GetInstanse().birdObjects.back()->birdData; }

    /// `get_goals` with one goal alone, which counts two breedings, so that one leaves it open.
    static constexpr const char* BREEDING_GOAL =
        R"([{"goal_id": 8, "goal_type": 22, "count": 2, "value": 0, "cage": 0, "min_level": 1, "max_level": 999,
             "released": 1, "title": "Two Eggs", "reward": "{}"}])";

    /// Picks the pair and starts its wheel, whose spins cost `spinPrices` in turn; gives the server's player from
    /// before.
    backend::Player StartWheel(std::vector<int> spinPrices) {
        // One entry for each spin: {3, 4} takes 3 feathers for the first and 4 for the second, and
        // an empty list means that there is no wheel.
        User().configData.breedSpinPricesByType.at(1).at(1) = std::move(spinPrices);
        // Read before Start, so it still holds the coins that the start takes.
        const backend::Player before = ServerPlayer();
        PickPair();
        Tap("Start");
        return before;
    }

    /// Starts the pair's wheel with no special spin, turns it once and settles; gives the server's player from before.
    backend::Player SpinOnce(std::vector<int> spinPrices) {
        Odds().specialProb = 0;
        const backend::Player before = StartWheel(std::move(spinPrices));
        Spin();
        Settle();
        return before;
    }

    /// The player's other device sells the bird that the lab lists as `name`: the server holds it no more.
    void SellElsewhere(const std::string& name) {
        // The game keeps ids as text and the server as numbers. The running game is not told of
        // the sale and goes on listing the bird.
        const Id sold = Util::ParseInt(Row(name)->birdData->userBirdId);
        server.EditPlayer(PlayerId(), [&](backend::Player& player) {
            std::erase_if(player.birds, [&](const backend::Bird& bird) { return bird.id == sold; });
        });
    }

    /// What the current goals that count breedings have counted.
    static std::vector<int> BreedingCounts() {
        std::vector<int> counts;
        for (const auto& goal : GoalManager::getInstance().GetCurrentGoals(false)) {
            if (goal->Type == GoalData::TYPE_BREED) counts.push_back(goal->CurCount);
        }
        return counts;
    }
};

TEST_F(BreedLabJourney, ARestartAfterALongAbsenceLaysThePaidEgg) {
    OpenLab(5, {}, BREEDING_GOAL);
    Odds().specialProb = 0;
    const int coins = User().coin;
    PickPair();
    // The mean of both parents' prices in whole coins: 25 and 40 would make 32.
    const int price = (Row("Kiwi")->birdData->breedPriceCoins + Row("Skye")->birdData->breedPriceCoins) / 2;
    Tap("Start");
    Spin();
    const int eggType = ShownEggType();
    const std::size_t birds = ServerPlayer().birds.size();

    // Finish is never tapped here. The absence is long enough for the game to start again, and the
    // egg has to come from what was kept of the paid breeding.
    MinimizeFor(31s);
    WaitForAviary();
    Settle();
    const backend::Player player = ServerPlayer();
    ASSERT_EQ(player.birds.size(), birds + 1) << "no egg after the restart";
    EXPECT_EQ(player.birds.back().look.eggType, eggType);
    EXPECT_EQ(player.breedLog.size(), 1u);
    EXPECT_EQ(User().coin, coins - price) << "charged once";
    EXPECT_EQ(BreedingCounts(), std::vector{1}) << "the egg laid at the start counts for the goals";
}

// A breeding kept for a cage that is not on screen waits for it; a new one in this cage returns what it cost.
TEST_F(BreedLabJourney, ANewStartReturnsWhatABreedingKeptForAnotherCageCost) {
    OpenLab();
    const Json kept{{"cage", "another cage"}, {"mother", "1"}, {"father", "2"}, {"coins", 20}, {"price", 20},
                    {"feathers", 3},          {"spins", 1}};
    // Filed under the player's id, where Start looks for an unfinished breeding.
    Outbox::Get().SetNote(User().id, "breeding", kept);
    const int coins = User().coin;
    const int feathers = User().feather;
    PickPair();
    const int price = (Row("Kiwi")->birdData->breedPriceCoins + Row("Skye")->birdData->breedPriceCoins) / 2;
    Tap("Start");

    // The 20 kept coins come back as the new price goes: with a price of 30, the balance would
    // fall by 10.
    EXPECT_EQ(User().coin, coins + 20 - price);
    EXPECT_EQ(User().feather, feathers + 3);
    Odds().specialProb = 0;
    Spin();
    Tap("Finish");
    MinimizeFor(31s);
    WaitForAviary();
    Settle();
    EXPECT_EQ(ServerPlayer().coins, coins + 20 - price) << "the kept breeding returned once, the new one paid once";
    EXPECT_EQ(ServerPlayer().feathers, User().feather);
}

// The club earns from a paid wheel as from its Finish: for colours, not for the parents' kind, and once.
TEST_F(BreedLabJourney, ARestartAfterALongAbsenceGivesTheClubItsExperienceForColours) {
    struct Case {
        bool isColoured, isAtTheElixirsAlert;
    };
    OpenLab();
    // The club is joined from outside the lab.
    PressBack();
    JoinClub(*this, "Early Birds");
    const Id club = ServerPlayer().clubId;
    for (const auto [isColoured, isAtTheElixirsAlert] : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(fmt::format("coloured {}, at the elixir's alert {}", isColoured, isAtTheElixirsAlert));
        Tap("Breed Button");
        Odds().specialProb = 0;
        // 100 makes the first spin give a coloured egg, type 2, and 0 an ordinary one, type 1.
        Odds().eggColoredProb1 = isColoured ? 100 : 0;
        PickPair();
        // With an elixir, Finish first asks in an alert. That round leaves the game while the
        // alert is still open.
        if (isAtTheElixirsAlert) PickElixir("Ember Elixir");
        Tap("Start");
        Spin();
        ASSERT_EQ(ShownEggType(), isColoured ? 2 : 1);
        const int exp = BreedManager::GetInstanse().clubExp;
        // Were this 0, the comparison after the restart could not tell a gift from none.
        ASSERT_GT(exp, 0);
        // Read before Finish, which may already send the experience, so that a second helping
        // after the restart would show.
        const std::int64_t before = server.ReadClub(club).experience;
        if (isAtTheElixirsAlert) {
            Tap("Finish");
            ASSERT_TRUE(IsOpen(ALERT));
            Settle();
        }

        MinimizeFor(31s);
        WaitForAviary();
        Settle();
        EXPECT_EQ(server.ReadClub(club).experience, before + (isColoured ? exp : 0));
        server.EditPlayer(PlayerId(), [](backend::Player& player) {
            // Ends the parents' rest on the server, and Reopen fetches it, so that the same pair
            // can breed in the next round.
            for (backend::Bird& bird : player.birds) bird.breedsAt = 0;
        });
        Reopen();
    }
}

TEST_F(BreedLabJourney, ARespinWidensTheBandAndTheShownEggLiesInTheNest) {
    // The colour of the segments that give a coloured egg.
    constexpr Color GREEN = Color::FromBytes(85, 171, 21);
    OpenLab(5, {}, BREEDING_GOAL);
    Odds().specialProb = 0;
    const int coins = User().coin;
    PickPair();
    const int price = (Row("Kiwi")->birdData->breedPriceCoins + Row("Skye")->birdData->breedPriceCoins) / 2;
    EXPECT_EQ(Text("Breed Price"), "Breed for " + std::to_string(price));

    Tap("Start");
    Spin();
    EXPECT_EQ(User().feather, FEATHERS) << "the first spin is free";
    EXPECT_EQ(std::ranges::count(SegmentColors(), GREEN), 9);
    EXPECT_EQ(Text("Probability"), "+5%");
    // The second spin costs one feather and turns one more segment green, from 9 to 10.
    Spin();
    EXPECT_EQ(std::ranges::count(SegmentColors(), GREEN), 10);
    const int eggType = ShownEggType();
    // The egg on show must agree with the segment under the arrow: type 2 on green, otherwise type
    // 1.
    EXPECT_EQ(eggType, ColorUnderArrow() == GREEN ? 2 : 1);
    Wait(0.5f);
    Screenshot("lab-result");

    Tap("Finish");
    Wait(1.5f);
    Screenshot("lab-hearts");
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(NewestBird().age, BirdData::egg);
    EXPECT_EQ(NewestBird().eggType, eggType);
    EXPECT_EQ(BreedingCounts(), std::vector{1}) << "the laid egg counts for the goals";
    Wait(5);
    EXPECT_FALSE(IsVisible("Breed Effect"));

    Reopen();
    EXPECT_EQ(User().coin, coins - price);
    EXPECT_EQ(User().feather, FEATHERS - 1);
    EXPECT_EQ(NewestBird().eggType, eggType);
}

TEST_F(BreedLabJourney, AnElixirIsPaidOnceAndTheLogShowsTheFamily) {
    OpenLab();
    Odds().specialProb = 0;
    Tap("Logs Tab");
    EXPECT_FALSE(IsVisible("Log Entry"));
    Tap("Lab Tab");
    PickPair();
    PickElixir("Blossom Elixir");
    Tap("Start");
    Spin();
    Tap("Finish");
    // Cancelling charges nothing and keeps the wheel, so Finish can be tapped again.
    Tap(ALERT + "/Cancel");
    Tap("Finish");
    Tap(ALERT + "/Ok");
    // The elixir's price alone, since the only spin was the free first one.
    EXPECT_EQ(User().feather, FEATHERS - 3);

    // Run once in the session that bred the egg and once after a restart, when the log has to come
    // from the server.
    const auto expectFamily = [&] {
        Tap("Breed Button");
        Tap("Logs Tab");
        Tap("Log Entry");
        EXPECT_EQ(Text("Log Mother/Name"), "Kiwi");
        EXPECT_EQ(Text("Log Father/Name"), "Skye");
        EXPECT_EQ(Text("Log Child/Name"), ServerPlayer().birds.back().name);
        EXPECT_TRUE(Find<ui::Picture>("Log Elixir")->texture);
    };
    expectFamily();
    // The log was opened twice by now, first empty and then with the new entry, yet it was
    // requested once.
    EXPECT_EQ(server.Sent("get_cross_breeded_parrots").size(), 1u);
    Reopen();
    expectFamily();
    Screenshot("lab-log");
    EXPECT_EQ(User().feather, FEATHERS - 3);
}

TEST_F(BreedLabJourney, TheSpecialBandLeadsToTheSpecialWheelWhichOutlastsARestart) {
    OpenLab();
    PickPair();
    Tap("Start");
    Wait(1);
    Screenshot("lab-wheel");
    SpinUntilSpecial();
    EXPECT_EQ(Text(NOTICE + "/Description"), "Breed Budgies with Glow Wheel for 30m ");
    Screenshot("lab-special-notice");
    // The back key closes the notice, and that alone must switch to the special wheel with a
    // single request.
    PressBack();
    Wait(1);
    EXPECT_EQ(server.Sent("activate_special_breed").size(), 1u);
    EXPECT_TRUE(IsVisible("rouletteNew"));
    EXPECT_FALSE(IsVisible("Bg/Special"));
    Spin();
    Wait(0.5f);
    Screenshot("lab-special-wheel");
    const int drawnEggType = ShownEggType();

    // The restart lays the egg that the wheel gave; the pair then rests, which this journey skips.
    Reopen(10min);
    Settle();
    EXPECT_EQ(ServerPlayer().breedLog.size(), 1u);
    EXPECT_EQ(ServerPlayer().birds.back().look.eggType, drawnEggType);
    server.EditPlayer(PlayerId(), [](backend::Player& player) {
        for (backend::Bird& bird : player.birds) bird.breedsAt = 0;
    });
    Reopen();
    // The notice promised 30 minutes and the game was closed for 10, which leaves 1200 seconds;
    // the 15 allow for the time played in between.
    EXPECT_NEAR(static_cast<double>(User().specialBreedRemainingTime), 20 * 60, 15);
    Tap("Breed Button");
    EXPECT_EQ(Text("Special Timer/Text"), "Glow Wheel is activated for Budgies");
    PickPair();
    Tap("Start");
    EXPECT_TRUE(IsVisible("rouletteNew"));
    // Spins until the wheel gives its own egg, type 3, instead of another one.
    do Spin();
    while (ShownEggType() != 3);
    Tap("Finish");
    EXPECT_EQ(NewestBird().eggType, 3);
}

TEST_F(BreedLabJourney, TheFireAndWinterWheelsLayTheirOwnEggs) {
    OpenLab(5, [&](Id me) {
        AddBird(me, "Hen", 11, Gender::Female);
        AddBird(me, "Rooster", 13, Gender::Male);
    });
    // Puts the special wheel in force directly, without winning it first.
    User().specialBreedSpecie = "1";
    User().specialBreedRemainingTime = 600;
    // Each wheel gets a pair of its own, because parents rest after breeding.
    for (const auto& [wheelId, mother, father] : {std::tuple{3, "Kiwi", "Skye"}, {4, "Hen", "Rooster"}}) {
        User().configData.specialRouletteId = wheelId;
        Pick(mother);
        Pick(father);
        Tap("Start");
        do Spin();
        while (ShownEggType() == 2);
        Wait(0.5f);
        Screenshot("lab-wheel-" + std::to_string(wheelId));
        Tap("Finish");
        // Wheel 3 lays type 4 and wheel 4 lays type 5.
        EXPECT_EQ(NewestBird().eggType, wheelId + 1);
        Tap("Breed Button");
    }
}

TEST_F(BreedLabJourney, RowsFilterRefuseAndSpeedUp) {
    OpenLab(2, [&](Id me) {
        AddBird(me, "Hoot", 61, Gender::Male);
        AddBird(me, "Sunny", 91, Gender::Female);
        AddBird(me, "Junior", 41, Gender::Male, backend::Stage::Teen);
        AddBird(me, "Peckish", 31, Gender::Female);
        // Changes the bird added last, so it must directly follow that bird's AddBird.
        server.EditPlayer(me, [](backend::Player& player) { player.birds.back().hunger = 5; });
        AddBird(me, "Tired", 21, Gender::Female);
        server.EditPlayer(
            me, [](backend::Player& player) { player.birds.back().breedsAt = player.birds.back().caredAt + 90 * 60; });
    });
    Screenshot("lab-lists");
    for (const auto& [name, toast] : {std::pair{"Junior", "baby bird"}, {"Tired", "so often"}}) {
        Pick(name);
        EXPECT_TRUE(Shows(toast)) << name;
    }
    Pick("Peckish");
    // The tap on the hungry female has chosen nobody.
    EXPECT_TRUE(IsVisible("Mother/Empty Label"));

    Tap({Row("Tired"), "Speed Up"});
    EXPECT_EQ(User().feather, FEATHERS - 2);
    Tap({Row("Junior"), "Speed Up"});
    EXPECT_FALSE(Row("Junior")->isBlocked);
    // A pick hides partners of another species: Tired is of kind 21, so Skye, a budgie,
    // disappears. Females stay listed, so Kiwi can take her place, and then Hoot, of kind 61,
    // disappears.
    Pick("Tired");
    EXPECT_FALSE(IsVisible(Row("Skye")));
    Pick("Kiwi");
    EXPECT_FALSE(IsVisible(Row("Hoot")));
    Pick("Skye");
    Wait(1.5f);
    Screenshot("lab-pair");
    Tap("Egg Types 1");
    Tap("Egg 3");
    Screenshot("lab-egg-types");
    PressBack();

    // A new opening forgets which sex came first.
    Tap(LAB + "/Close");
    Tap("Breed Button");
    // This time a male comes first, so it is the females of other species that have to go.
    Pick("Hoot");
    EXPECT_FALSE(IsVisible(Row("Kiwi")));
}

/// In widget units, as the picture is drawn.
Vec2 DrawnSize(const ui::Picture& picture) {
    // How large one of the picture's own units appears on screen, so that a scale set on a parent
    // counts as well. A picture 100 units wide that covers 50 gives 0.5.
    const Vec2 shownPerUnit = picture.GetScreenRect().Size() / picture.GetSize() / Screen::PIXELS_PER_WIDGET_UNIT;
    return ui::FitInside(picture.texture->GetSize(), picture.GetLocalRect()).Size() * shownPerUnit;
}

// A row's slot is 60 x 60.
TEST_F(BreedLabJourney, ARowsPictureKeepsItsOwnSizeUnlessItIsLargerThanItsSlot) {
    struct Case {
        int width, height;
        Vec2 drawn;
    };
    // 40 x 40 fits and stays as it is. 120 x 96 shrinks by 60/120 to 60 x 48, and 80 x 100 by
    // 60/100 to 48 x 60.
    const Case cases[] = {{40, 40, {40, 40}}, {120, 96, {60, 48}}, {80, 100, {48, 60}}};
    const std::filesystem::path served = dataFolder.GetPath() / "served-bird.png";
    for (const auto& [width, height, drawn] : cases) {
        Image::Filled(width, height, Color::FromRgb(0xffe14d)).SavePng(served);
        // Set before the game starts, since it fetches the picture from there.
        server.Answer("birds/91.png", Files::Read(served));
        if (width == 40) {
            OpenLab(5, [&](Id me) { AddBird(me, "Sunny", 91, Gender::Female); });
        } else {
            Close();
            // Without its stored copy the game has to fetch the picture again, now in the new
            // size. The game is closed first, so that it does not go on with the one it has
            // loaded.
            std::filesystem::remove(Util::JoinPath(Constants::SHOP_BIRD_PATH(), "91.png"));
            Start();
            Tap("Breed Button");
        }
        Screenshot(fmt::format("lab-row-picture-{}x{}", width, height));
        const Ref<ui::Picture> bird = ui::Find<ui::Picture>(*Row("Sunny"), "Picture/Bird");
        EXPECT_NEAR(DrawnSize(*bird).x, drawn.x, 0.01f) << width << " x " << height;
        EXPECT_NEAR(DrawnSize(*bird).y, drawn.y, 0.01f) << width << " x " << height;
        EXPECT_LT(bird->GetObject().GetLocalScale().x, 0) << "a female is mirrored";
    }
}

TEST_F(BreedLabJourney, ClubExperienceComesOncePerPaidStart) {
    OpenLab();
    // This club is set up in the game's own data alone, so its two requests get fixed answers.
    User().clanData = std::make_shared<ClanData>();
    User().clanData->clanId = "1";
    User().clanData->clanLevel = 3;
    server.Answer("add_clan_exp", "{}");
    server.Answer("send_message", R"({"status": "ok"})");
    Odds().specialProb = 0;
    PickPair();
    PickElixir("Ember Elixir");
    Tap("Start");
    // Spins until the egg is coloured, since the club earns nothing from an ordinary one.
    do Spin();
    while (ShownEggType() != 2);
    EXPECT_EQ(Text("Club Boost Label"), "+5%");
    Tap("Colored Egg");
    Screenshot("lab-club");
    PressBack();
    // Finish is tapped twice and cancelled twice, yet the club is told once, as the counts below
    // show.
    for (int i = 0; i < 2; ++i) {
        Tap("Finish");
        Tap(ALERT + "/Cancel");
    }
    EXPECT_EQ(server.Sent("add_clan_exp").size(), 1u);
    EXPECT_EQ(server.Sent("send_message").size(), 1u);

    // The way out comes back with the next opening, and a level without boosts still gets its wheel.
    PressBack();
    User().GetClanLevelDataByLevel(3)->ClanBoostsList.clear();
    Tap("Breed Button");
    PickPair();
    EXPECT_TRUE(CanTap(LAB + "/Close") && CanTap("Logs Tab"));
    Tap("Start");
    Spin();
    EXPECT_FALSE(IsVisible("Club Boost Label"));
}

TEST_F(BreedLabJourney, AChickThatCannotBeReadEndsAtTheAlert) {
    const ExpectedErrors unreadable;
    OpenLab();
    // The request itself succeeds; it is the chick in its answer that cannot be read.
    server.EditAnswer("breeding_new", [](Json& answer) { answer.at("parrot")["specie"] = "many"; });
    Odds().specialProb = 0;
    PickPair();
    Tap("Start");
    Spin();
    Tap("Finish");
    Settle();
    EXPECT_TRUE(IsOpen(ALERT));
    // The loading dialog must not stay open behind the alert, where it would keep the player
    // waiting.
    EXPECT_FALSE(GameScene::instance->loadingDialog->isOpen);
}

TEST_F(BreedLabJourney, WhatCannotGoOnChargesNothingAndLetsThePlayerOut) {
    OpenLab();
    ConfigData& config = User().configData;
    const int coins = User().coin;
    PickPair();
    // Without spin prices there is no wheel, which must come to light before the coins are taken.
    config.breedSpinPricesByType.at(1).at(1).clear();
    {
        const ExpectedErrors errors("has no wheel");
        Tap("Start");
    }
    EXPECT_EQ(User().coin, coins);

    // One feather more than the player has, so the hub cannot be turned, and leaving has to cost
    // nothing.
    config.breedSpinPricesByType.at(1).at(1) = {FEATHERS + 1};
    Tap("Start");
    Tap("Hub");
    Tap(LAB + "/Close");
    EXPECT_EQ(User().feather, FEATHERS);

    // A single free spin with no price after it, so the Spin Button does not come back.
    config.breedSpinPricesByType.at(1).at(1) = {0};
    Odds().specialProb = 0;
    Tap("Breed Button");
    PickPair();
    Tap("Start");
    Spin();
    EXPECT_FALSE(IsVisible("Spin Button"));
    // The mother leaves the cage between the spin and Finish, so no egg may be requested.
    GameScene::instance->RemoveBirdById(Row("Kiwi")->birdData->userBirdId);
    Tap("Finish");
    Tap(LAB + "/Close");
    EXPECT_TRUE(server.Sent("breeding_new").empty());
}

// The player's other device sells a parent between Start and Finish: the refused egg returns what the wheel took.
TEST_F(BreedLabJourney, AParentSoldElsewhereBetweenStartAndFinishTakesNothingForNothing) {
    OpenLab(5, {}, BREEDING_GOAL);
    const backend::Player before = SpinOnce({3, 4});
    // What the server took for the start, which the alert must name together with the 3 feathers
    // of the spin.
    const std::int64_t start = before.coins - ServerPlayer().coins;
    ASSERT_GT(start, 0) << "the start has reached the server";
    SellElsewhere("Kiwi");

    // The goals count an egg once it is laid, and this one never is.
    const std::vector<int> counted = BreedingCounts();
    ASSERT_FALSE(counted.empty()) << "no goal counts breedings";

    Tap("Finish");
    Settle();
    EXPECT_EQ(BreedingCounts(), counted) << "a refused egg counted for the goals";
    EXPECT_TRUE(Shows(Util::Substitute(StringsConstants::breedRefused, start, 3)));
    Screenshot("lab-refused");
    Tap("Alert Dialog/Ok");
    Reopen();
    Settle();
    const backend::Player after = ServerPlayer();
    EXPECT_EQ(std::tuple(after.coins, after.feathers), std::tuple(before.coins, before.feathers));
    // One fewer because Kiwi was sold; an egg laid in spite of the refusal would make up the
    // number.
    EXPECT_EQ(after.birds.size(), before.birds.size() - 1) << "an egg for nothing";
    EXPECT_EQ(std::tuple(User().coin, User().feather), std::tuple(after.coins, after.feathers));
}

// The club's share of a coloured egg goes with the egg: one that the server refuses, since a parent was sold on the
// player's other device, gives the club nothing, whether it is refused at once or when the next start sends it again.
TEST_F(BreedLabJourney, ARefusedColouredEggGivesTheClubNothing) {
    OpenLab(5, [&](Id me) {
        AddBird(me, "Hen", 11, Gender::Female);
        AddBird(me, "Rooster", 13, Gender::Male);
    });
    PressBack();
    JoinClub(*this, "Early Birds");
    const Id club = ServerPlayer().clubId;
    // Each case sells one parent, so the second needs a pair of its own.
    const struct {
        const char* name;
        const char* kept;
        const char* sold;
        bool isAnswerLost;
    } cases[] = {{"refused at once", "Kiwi", "Skye", false}, {"refused at the next start", "Hen", "Rooster", true}};
    for (const auto& [name, kept, sold, isAnswerLost] : cases) {
        SCOPED_TRACE(name);
        Tap("Breed Button");
        Odds().specialProb = 0;
        Odds().eggColoredProb1 = 100;
        Pick(kept);
        Pick(sold);
        Tap("Start");
        Spin();
        ASSERT_EQ(ShownEggType(), 2);
        Settle();
        const std::int64_t before = server.ReadClub(club).experience;
        SellElsewhere(sold);

        if (isAnswerLost) {
            // Errors are expected in this branch alone; a refusal that arrives normally must cause
            // none.
            const ExpectedErrors lost;
            server.Answer("breeding_new", "", 500);
            Tap("Finish");
            WaitUntil([&] { return Shows(StringsConstants::JSON_ERROR); });
            Settle();
            // Restored before the restart, so that the breeding sent again gets the server's real
            // refusal.
            server.Behave("breeding_new");
            Reopen();
        } else {
            Tap("Finish");
        }
        WaitUntil([&] { return Shows(StringsConstants::breedRefusedNothing); });
        Tap("Alert Dialog/Ok");
        Settle();
        EXPECT_EQ(server.ReadClub(club).experience, before) << "the club's share of a refused egg";
    }
}

// After a free spin only the start's coins were paid, and the refusal names no more.
TEST_F(BreedLabJourney, ARefusedEggAfterAFreeSpinReturnsAndNamesOnlyTheStartsCoins) {
    OpenLab();
    // The first spin costs nothing and the 4 is never reached, so coins are all there is to
    // return.
    const backend::Player before = SpinOnce({0, 4});
    const std::int64_t start = before.coins - ServerPlayer().coins;
    ASSERT_GT(start, 0) << "the start has reached the server";
    SellElsewhere("Kiwi");

    Tap("Finish");
    Settle();
    EXPECT_TRUE(Shows(Util::Substitute(StringsConstants::breedRefusedCoins, start)));
    Screenshot("lab-refused-after-a-free-spin");
    Tap("Alert Dialog/Ok");
    Settle();
    EXPECT_EQ(std::tuple(ServerPlayer().coins, ServerPlayer().feathers), std::tuple(before.coins, before.feathers));
}

// The refusal comes in the same frame as another answer, which counted what it returns as pending already.
TEST_F(BreedLabJourney, ARefusedEggReturnsOnceBesideAnotherAnswer) {
    OpenLab();
    const backend::Player before = SpinOnce({3, 4});
    SellElsewhere("Kiwi");

    // Holding the refusal back lets a second request go out meanwhile, so that both answers can be
    // released for the same frame, the cage's first.
    server.HoldAnswer("breeding_new");
    Tap("Finish");
    WaitUntil([&] { return !server.Sent("breeding_new").empty(); });
    HttpClientManager::GetInstance().GetCageInfo(NewRequest());
    server.HoldAnswer("sync_cage");  // the one that the refund starts
    ReleaseUnhandled("get_cage_info");
    ReleaseUnhandled("breeding_new");
    WaitUntil([&] { return IsOpen(ALERT); });
    // The refund's own sync is still held, so these are the game's figures before the server has
    // confirmed them. A refund counted twice would show here.
    EXPECT_EQ(std::tuple(User().coin, User().feather), std::tuple(before.coins, before.feathers));
    EXPECT_EQ(Text(GameScene::instance->coinsLabel), std::to_string(before.coins));

    server.Behave("sync_cage");
    Settle();
    const backend::Player after = ServerPlayer();
    EXPECT_EQ(std::tuple(after.coins, after.feathers), std::tuple(before.coins, before.feathers));
    EXPECT_EQ(std::tuple(User().coin, User().feather), std::tuple(after.coins, after.feathers));
}

// The sync that carries the start's price is refused: the server took nothing, so the next start returns nothing for
// it. The refusal stops the game at the failure alert, so the player leaves the lab by starting again.
TEST_F(BreedLabJourney, ARefusedStartReturnsNothing) {
    OpenLab();
    Odds().specialProb = 0;
    const backend::Player before = ServerPlayer();
    PickPair();
    {
        const ExpectedErrors refusal("Bad response from web server");
        // The server refuses the sync in the body of its answer and applies nothing.
        server.Answer("sync_cage", R"({"error":"balance_out_of_range"})", 202);
        Tap("Start");
        Settle();
        // Restored before the restart, whose own syncs have to succeed.
        server.Behave("sync_cage");
    }
    ASSERT_EQ(ServerPlayer().coins, before.coins) << "the start's sync was applied";
    WaitUntil([&] { return IsOpen(ALERT); });
    Screenshot("lab-start-refused");

    Reopen();
    Settle();
    const backend::Player after = ServerPlayer();
    EXPECT_EQ(std::tuple(after.coins, after.feathers), std::tuple(before.coins, before.feathers))
        << "coins and feathers, on the server";
    EXPECT_EQ(std::tuple(User().coin, User().feather), std::tuple(after.coins, after.feathers));
    EXPECT_FALSE(Outbox::Get().Note(User().id, "breeding")) << "the note outlived the start";
}

// Feathers spent on two devices leave the balance below zero: a free spin still turns, and the wheel says what a paid
// one needs.
TEST_F(BreedLabJourney, AWheelThatCannotBePaidSaysSoAndAFreeSpinStillTurns) {
    OpenLab(5, [&](Id me) { server.EditPlayer(me, [](backend::Player& player) { player.feathers = -10; }); });
    Odds().specialProb = 0;
    const backend::Player before = StartWheel({0, 5});
    Spin();
    Tap("Spin Button");
    // The message names the price of 5 and the balance of -10.
    EXPECT_TRUE(Shows(Util::Substitute(StringsConstants::spinNeedsFeathers, 5, -10)));
    Tap("Finish");
    Settle();
    EXPECT_EQ(ServerPlayer().birds.size(), before.birds.size() + 1) << "the free spin's egg";
    // The free egg is laid and the debt stays as it was.
    EXPECT_EQ(ServerPlayer().feathers, -10);
}

TEST_F(BreedLabJourney, AWheelLeftBeforeItTurnsReturnsItsStart) {
    OpenLab(5, [&](Id me) { server.EditPlayer(me, [](backend::Player& player) { player.feathers = -10; }); });
    // Here the first spin already has a price, so the wheel cannot turn at all.
    const backend::Player before = StartWheel({5});
    Tap("Hub");
    EXPECT_TRUE(Shows(Util::Substitute(StringsConstants::spinNeedsFeathers, 5, -10)));
    Tap(LAB + "/Close");
    Settle();
    EXPECT_EQ(ServerPlayer().coins, before.coins) << "the start of a wheel that never turned";
    EXPECT_EQ(User().coin, before.coins);
    Reopen();
    Settle();
    // Checked again after a restart, which must not return the start a second time.
    EXPECT_EQ(ServerPlayer().coins, before.coins);
}

// A pair's price comes from the server: the largest prices must not wrap around, and none may pay the player.
TEST_F(BreedLabJourney, APairsPriceNeitherOverflowsNorPays) {
    OpenLab();
    const int coins = User().coin;
    PickPair();
    // Beyond the purse, so the lab stays as it is; then below nothing, which is free.
    for (const int price : {std::numeric_limits<int>::max(), -600}) {
        // With equal parents the mean is the price itself. Twice 2147483647 is 4294967294, which
        // 32 bits would hold as -2, a price that looks affordable. At -600 the start must cost 0
        // instead of paying 600.
        Row("Kiwi")->birdData->breedPriceCoins = Row("Skye")->birdData->breedPriceCoins = price;
        Tap("Start");
        EXPECT_EQ(User().coin, coins) << "a price of " << price;
    }
    Settle();
    EXPECT_EQ(ServerPlayer().coins, coins);
}

TEST_F(BreedLabJourney, ASpeciesWithoutANameGetsNoSpecialBand) {
    OpenLab();
    // The wheel must still open with its hub, just without the band that would need the name.
    User().configData.specie.clear();
    PickPair();
    Tap("Start");
    Wait(1);
    EXPECT_TRUE(IsVisible("Hub"));
    EXPECT_FALSE(IsVisible("Bg/Special"));
}

TEST_F(BreedLabJourney, AFullCageRefusesTheStart) {
    OpenLab(5, [&](Id me) {
        // Beside the first pair.
        for (int i = 2; i < Constants::BIRD_MAX_COUNT; ++i) AddBird(me, "Owl", 61, Gender::Male);
    });
    const int coins = User().coin;
    PickPair();
    Tap("Start");
    EXPECT_FALSE(IsVisible("Roulette Container"));
    EXPECT_EQ(User().coin, coins);
}

TEST_F(BreedLabJourney, NoOrderOfTapsAndBackKeysShutsThePlayerIn) {
    const std::vector<std::string> controls{"Start",
                                            "Hub",
                                            "Spin Button",
                                            "Finish",
                                            "Add Elixir",
                                            "Logs Tab",
                                            "Lab Tab",
                                            "Colored Egg",
                                            "Ember Elixir",
                                            "Egg Types 2",
                                            "Elixir Dialog/Confirm",
                                            NOTICE + "/Ok",
                                            ALERT + "/Ok",
                                            ALERT + "/Cancel",
                                            LAB + "/Close"};
    // Tried in this order: the notice covers the lab, a waiting wheel has to turn before Finish
    // appears, and the alert covers Finish.
    const std::vector<std::string> waysOut{NOTICE + "/Ok", "Hub", "Finish", ALERT + "/Ok", LAB + "/Close"};
    // A fixed seed gives the same sequence of draws on every run, so a failing round can be
    // repeated.
    std::mt19937 whim(3);
    OpenLab(2);
    // Often enough for the special band to come up among the ordinary results.
    Odds().specialProb = 30;

    for (int round = 0; round < 8; ++round) {
        PickPair();
        Tap("Start");
        for (int step = 0; step < 30 && IsOpen(LAB); ++step) {
            // A random point on the 1280 x 720 screen comes first, so the list is never empty and
            // the remainder below never divides by zero.
            std::vector<Vec2> points{{static_cast<float>(whim() % 1280), static_cast<float>(whim() % 720)}};
            for (const Target control : controls) {
                if (const auto point = control.FindTouchPoint()) points.push_back(*point);
            }
            // One draw in four presses the back key; the others tap one of the points that can be
            // touched now.
            whim() % 4 == 0 ? PressBack() : Tap(points.at(whim() % points.size()));
            // Pauses from 0 to 1.4 in steps of 0.2, so that some taps fall in the middle of an
            // animation.
            Wait(static_cast<float>(whim() % 8) * 0.2f);
        }

        // Leaving is given twenty attempts that use the ways out and the back key alone. A lab
        // still open after them has shut the player in.
        for (int attempt = 0; attempt < 20 && IsOpen(LAB); ++attempt) {
            Wait(1);
            for (const Target way : waysOut) {
                if (const auto point = way.FindTouchPoint()) Tap(*point);
            }
            if (IsOpen(LAB)) PressBack();
        }
        ASSERT_FALSE(IsOpen(LAB)) << "round " << round;

        // Clears the birds' rest so that the same pair can breed in the next round.
        for (const auto& bird : DataManager::GetInstanse().birdObjects) bird->birdData->canBreed = true;
        // Alternates between no special wheel and one with a single second left, which can run out
        // while the lab is in use.
        User().specialBreedRemainingTime = round % 2;
        User().coin += 100;
        Wait(1.5f);
        Tap("Breed Button");
    }
    // The count stops at 6, however many spins the eight rounds made.
    EXPECT_EQ(PreferenceManager::getInstance().getFreeBreedSpinCount(), 6) << "a beginner's luck ends after five spins";
}

}  // namespace
}  // namespace nestvale::test
