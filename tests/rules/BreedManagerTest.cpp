/*
 * Plays courtships in the running game against a scripted server and checks what the breeding
 * singleton leaves behind: eggs in the cage data, requests sent, the game mode and the lab's log.
 * Each test first starts a player with one pair, which also fills the two bird references that the
 * rest of the test uses. Breeding then begins from the bird dialog or by a direct call, and waits
 * move the game on to the egg, the end or a refusal. The game mode is shared state: it shows
 * whether a pair is courting and which tool is active afterwards.
 */
#include "RulesFixture.h"
#include "data/BreedLogData.h"
#include "rules/BreedAnimation.h"
#include "rules/BreedManager.h"
#include "screens/breeding/BreedLabDialog.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale::test {
namespace {

using backend::Gender;

constexpr backend::Id OWL = 61, PEACOCK = 81, CANARY = 91;

class Courtship : public RulesFixture {
protected:
    /// Besides the two budgies that every player has.
    void StartWithPairOf(backend::Id kind) {
        backend::Id female = 0, male = 0;
        // The callback fills both ids while the player is being set up, so the lookups in the
        // scene have to come after this call.
        StartAsPlayer(5, [&](backend::Id me) {
            female = server.AddBird(me, kind, Gender::Female);
            male = server.AddBird(me, kind, Gender::Male);
        });
        hen = BirdWithId(female);
        cock = BirdWithId(male);
        Wait(5);
    }

    static BreedManager& Breeding() { return BreedManager::GetInstanse(); }
    static bool IsCourting() { return GameScene::gameMode == GameScene::game_mode_invalid_state; }
    std::size_t CountRequests() { return server.Sent("breeding_new").size(); }
    static auto CountEggs() { return std::ranges::count(Cage().birdDataList, BirdData::egg, &BirdData::age); }

    // Looks at x alone, to either side of 0: a bird at -5.3 is on screen, one at 5.4 is not.
    static bool IsOnScreen(const Ref<BirdController>& bird) { return std::abs(bird->getX()) < 5.4f; }

    Ref<BirdController> hen, cock;
};

TEST_F(Courtship, APairMeetsAtTheNestAndLaysOneEgg) {
    StartWithPairOf(CANARY);
    Tap("Bird Tool");

    Tap(hen->getGameObject());
    Tap(std::string(LayoutManager::BIRD_DIALOG) + "/Breed");
    EXPECT_TRUE(IsCourting());
    // The request is not sent at the tap but later, so a courtship can still end without one.
    EXPECT_EQ(CountRequests(), 0u);
    WaitUntil([&] { return CountEggs() == 1; });
    EXPECT_EQ(server.Sent("breeding_new").at(0).params.at("breed_type"), "1");
    WaitFor("Hearts");
    Wait(3);
    EXPECT_FALSE(IsOnScreen(Bird(0)));
    Screenshot("courtship");

    WaitUntil([] { return !IsCourting(); }, 10);
    EXPECT_EQ(GameScene::gameMode, GameScene::game_mode_edit_bird);
    Wait(8);
    EXPECT_TRUE(IsOnScreen(Bird(0)));
    EXPECT_FALSE(IsVisible("Hearts"));
    EXPECT_TRUE(Breeding().curBird->isResLaded);

    // The courtship is over, so this skip has nothing to end. The cock is then refused, and the
    // request count stays at 1.
    Breeding().Skip();
    Breeding().CheckBreed(cock);
    EXPECT_TRUE(Shows(StringsConstants::breeded));
    Settle();
    EXPECT_EQ(CountRequests(), 1u);
    // Two budgies, the pair and one egg.
    EXPECT_EQ(ServerPlayer().birds.size(), 5u);
}

TEST_F(Courtship, ASkipStillBringsTheEggAndLeavesNothingRunning) {
    StartWithPairOf(OWL);

    Breeding().CheckBreed(hen);
    Tap("Skip Breeding Button");
    EXPECT_FALSE(IsCourting());
    EXPECT_EQ(CountEggs(), 1);

    Breeding().CheckBreed(Bird(0));
    WaitUntil([&] { return CountEggs() == 2; });
    Wait(6);
    Screenshot("courtship-budgies");
    Breeding().Skip();
    Breeding().Skip();
    // A leftover of the skipped animation would set the mode again when its time ran out. Picking
    // another tool and waiting that full time shows that none is left.
    Tap("Item Tool");
    Wait(BreedAnimation::ANIMATION_SECONDS);
    EXPECT_EQ(GameScene::gameMode, GameScene::game_mode_edit_item);
    EXPECT_EQ(CountRequests(), 2u);
}

TEST_F(Courtship, WalkersThatStandAtTheNestAlreadyCountAsArrived) {
    StartWithPairOf(PEACOCK);
    // Moves x alone, so the birds keep their height and have almost no way to walk.
    hen->getGameObject()->SetPosition(Vec2(Constants::NEST_X, hen->getGameObject()->GetPosition().y));
    cock->getGameObject()->SetPosition(Vec2(Constants::NEST_X + 0.5f, cock->getGameObject()->GetPosition().y));

    Breeding().CheckBreed(hen);
    Settle();
    EXPECT_EQ(CountEggs(), 1);
    WaitUntil([] { return !IsCourting(); }, BreedAnimation::ANIMATION_SECONDS + 1);
}

TEST_F(Courtship, ItEndsWhenOneOfThePairLeavesTheCage) {
    StartWithPairOf(OWL);

    Breeding().CheckBreed(hen);
    // The partner goes before the request is sent, so no egg may be asked for.
    GameScene::instance->RemoveBirdById(cock->birdData->userBirdId);
    Wait(10);
    EXPECT_FALSE(IsCourting());
    EXPECT_EQ(CountRequests(), 0u);
}

TEST_F(Courtship, ARefusalSaysWhyAndChangesNothing) {
    StartWithPairOf(OWL);
    // The result is taken before the wait, while the toast still shows. Making the hen adult again
    // removes the first cause, so that the next call meets the next one.
    const auto refuses = [&](const std::string& reason) {
        Breeding().CheckBreed(hen);
        const bool isRefused = Shows(reason) && !IsCourting() && hen->birdData->canBreed;
        hen->birdData->age = BirdData::adult;
        Wait(2);  // for the toast to go
        return isRefused;
    };

    hen->birdData->age = BirdData::teenage;
    EXPECT_TRUE(refuses(StringsConstants::breeded));
    cock->birdData->canBreed = false;
    EXPECT_TRUE(refuses(StringsConstants::breeded));
    cock->birdData->gender = BirdData::female;
    EXPECT_TRUE(refuses("There is no adult male Owl."));

    // A reference to the live list, which grows with each added bird and so ends the loop. The
    // clones are female like the changed cock, so a male is still missing, yet the limit is what
    // gets reported.
    auto& birds = DataManager::GetInstanse().birdObjects;
    while (birds.size() < Constants::BIRD_MAX_COUNT) GameScene::instance->AddBirdByData(cock->birdData->clone());
    EXPECT_TRUE(refuses("You can't have more"));
    // One bird above the limit has a message of its own.
    GameScene::instance->AddBirdByData(cock->birdData->clone());
    EXPECT_TRUE(refuses("You have more"));
}

TEST_F(Courtship, OnlyTheLabsOwnBreedingEntersItsLog) {
    StartWithPairOf(OWL);
    GameScene::instance->breedLabScript->isRequestSentFlag = true;
    // A chick's id is whatever text the server chose, and the log names it so.
    server.EditAnswer("breeding_new", [](Json& answer) {
        Json& id = answer.at("parrot").at("user_parrot_id");
        // A numeric id 105 becomes "b0105", which no longer reads as a number.
        id = "b0" + id.dump();
    });

    Breeding().newCrossBasketData = std::make_shared<BreedLogData>();
    Breeding().CheckBreed(hen, cock, nullptr, BreedManager::BREED_TYPE_COLORED1);
    Settle();
    // Kept now, because the next breeding puts its own chick in curBird.
    const auto owlet = Breeding().curBird;
    Breeding().CheckBreed(Bird(0));
    Breeding().Skip();
    Settle();

    EXPECT_EQ(CountEggs(), 2);
    ASSERT_EQ(User().logDataList.size(), 1u);
    const BreedLogData& entry = *User().logDataList.front();
    EXPECT_THAT(owlet->userBirdId, testing::StartsWith("b0"));
    EXPECT_EQ(entry.userPetId, owlet->userBirdId);
    EXPECT_EQ(entry.fatherName, cock->birdData->name);
    EXPECT_EQ(entry.motherProp.colors, hen->birdData->colours);
    EXPECT_EQ(entry.childProp.eggType, BreedManager::BREED_TYPE_COLORED1);
}

}  // namespace
}  // namespace nestvale::test
