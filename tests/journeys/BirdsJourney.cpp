/*
 * Runs the game against a local test server and checks how birds look, move, eat, hatch and answer
 * to touch, and how preview pictures get their skeletons. The Birds fixture seeds the server
 * before the game starts, then finds a bird through its place in `ids` and asks the scene for it
 * anew on each call, so a lookup still works after an egg's object has given way to a grown
 * bird's. The Previews fixture starts an ordinary game and talks to the preview manager directly,
 * counting the requests that reach the server. Time passes through the waits, frame steps and
 * fast-forwards that a test asks for.
 */
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "creature/OptimalSpine.h"
#include "creature/OptimalSpineManager.h"
#include "creature/SpineBird.h"
#include "creature/SpineEggBird.h"
#include "creature/WalkingBird.h"
#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Files.h"
#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "item/ItemController.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "support/game/Journey.h"
#include "util/Constants.h"

namespace nestvale::test {
namespace {

using backend::Gender;
using backend::Id;
using backend::Stage;
using skeleton::SkeletonPlayer;
using AI = BirdAI::AI;

constexpr Id BUDGIE = 11;
constexpr Id OWL = 61;
constexpr Id PEACOCK = 81;
constexpr Id CANARY = 91;

// Takes the first slot whose name contains "color1". A skeleton without one throws, so a test
// cannot go on to compare some default colour.
Color Plumes(const GameObject& bird) {
    for (const auto& slot : bird.GetComponent<SkeletonPlayer>()->skeleton.Slots()) {
        if (slot.data->name.find("color1") != std::string::npos) return slot.color;
    }
    throw std::logic_error("The skeleton has no colour slot");
}

float HeadScale(const GameObject& bird) {
    for (const auto& bone : bird.GetComponent<SkeletonPlayer>()->skeleton.Bones()) {
        if (bone.data->name.find("baby") != std::string::npos) return bone.scale.x;
    }
    throw std::logic_error("The skeleton has no head");
}

/// The local server has only adults drawn that way.
void DrawCanariesFromTheirSheet(Json& answer) {
    // nlohmann::json iterates over a plain value as a range of one that yields the value itself,
    // so without this check the recursion would never end at a number or a string.
    if (!answer.is_structured()) return;
    // `contains` is false for an array, so arrays are merely walked through. The key is written
    // before the loop below starts, since an insertion during it could invalidate its iterators.
    if (answer.contains("user_parrot_id") && answer.at("parrot_id") == CANARY) answer["spine"] = 0;
    for (Json& part : answer) DrawCanariesFromTheirSheet(part);
}

class Birds : public Journey {
protected:
    /// Starts with these birds alone, all well fed.
    void StartWith(const std::vector<Id>& kinds, Stage stage = Stage::Adult,
                   const std::function<void(backend::Player&)>& edit = {}) {
        StartAsPlayer(20, [&](Id me) {
            // The birds that a new player starts with go first, so that `ids[n]` and
            // `player.birds[n]` mean the same bird.
            server.EditPlayer(me, [](backend::Player& player) { player.birds.clear(); });
            for (const Id kind : kinds) ids.push_back(server.AddBird(me, kind, Gender::Male, stage));
            server.EditPlayer(me, [&](backend::Player& player) {
                for (backend::Bird& bird : player.birds) bird.hunger = 100;
                // Runs after the feeding, so a test can still make a bird hungry or give it
                // another look.
                if (edit) edit(player);
            });
        });
    }

    Ref<GameObject> Bird(std::size_t n) const { return GameScene::instance->getBirdById(std::to_string(ids.at(n))); }
    BirdAI& Behaviour(std::size_t n) const { return *Bird(n)->GetComponent<BirdAI>(); }
    BirdController& Controller(std::size_t n) const { return *Bird(n)->GetComponent<BirdController>(); }
    std::string_view Move(std::size_t n) const { return Bird(n)->GetComponent<SkeletonPlayer>()->state.Current(); }

    /// Plays until it stands, failing on any frame in which it goes backwards.
    void WatchUntilItStands(std::size_t n) {
        // Holds the x of the previous frame. `std::exchange` below returns it and stores the new
        // one, so `step` is the way made since the last check.
        float x = Bird(n)->GetPosition().x;
        WaitUntil(
            [&] {
                const float step = Bird(n)->GetPosition().x - std::exchange(x, Bird(n)->GetPosition().x);
                // The sign of the x scale is the way the bird faces. A step of -0.2 at scale -1
                // gives 0.2 and passes, while the same step at scale 1 gives -0.2 and fails.
                EXPECT_GE(step * Bird(n)->GetLocalScale().x, 0) << "bird " << n;
                // A failure ends the wait too; otherwise a bird flying backwards would report
                // again on frame after frame until the limit.
                return Behaviour(n).ai.currentAction == AI::ACTION_FREE || HasFailure();
            },
            60);
    }

    // The standing points are offsets from the perch, so the feet are made relative to it first.
    // The bird must have an `interactingItem` when this is called.
    void ExpectOnItsPerch(std::size_t n) {
        const ItemController& perch = *Controller(n).interactingItem;
        const Vec2 feet = Vec2(Controller(n).getX(), Controller(n).getY()) - Vec2(perch.getX(), perch.getY());
        const Vec2 ends[] = {perch.standingPoint1, perch.standingPoint2};
        const Rect stretch = Rect::Around(ends);
        // The 0.1 is added to the whole size, which leaves 0.05 on either side. Points at (-1,
        // 0.5) and (1, 0.5) span 2 x 0, a stretch without height that rounding alone could miss;
        // it becomes 2.1 x 0.1.
        EXPECT_TRUE(Rect::FromCenter(stretch.Center(), stretch.Size() + 0.1f).Contains(feet))
            << "bird " << n << " at " << feet.x << ", " << feet.y;
    }

    // Valid for the current frame alone: ask again once the bird has moved.
    Vec2 TouchPoint(std::size_t n) const {
        return Camera::Main().WorldToScreen(Bird(n)->GetComponent<Collider>()->GetBounds().Center());
    }

    // The server's ids, in the order of the kinds given to StartWith.
    std::vector<Id> ids;
};

TEST_F(Birds, FlyAndWalkFacingForwardsAndStandOnTheirPerches) {
    StartWith({BUDGIE, CANARY});
    for (const std::size_t n : {0, 1}) {
        // Paused so that the bird's own choices do not mix with the moves that the test orders.
        Behaviour(n).pauseAI();
        const Ref<ItemController> left = Controller(n).interactingItem;
        Behaviour(n).changePosition();
        WatchUntilItStands(n);
        EXPECT_NE(Controller(n).interactingItem, left);
        ExpectOnItsPerch(n);

        // Collects the distinct x positions after twenty random actions. The bird has to stay on
        // its perch after each of them and yet be seen in more than one place.
        std::set<float> places;
        for (int i = 0; i < 20; ++i) {
            Behaviour(n).ai.DoAction(AI::ACTION_RANDOM);
            Wait(10);
            ExpectOnItsPerch(n);
            places.insert(Bird(n)->GetPosition().x);
        }
        EXPECT_GT(places.size(), 1u);
    }
    EXPECT_EQ(Move(0), "stand");
}

TEST_F(Birds, AGroundBirdWalksAndNeverEats) {
    StartWith({PEACOCK}, Stage::Adult, [](backend::Player& player) { player.birds[0].hunger = 40; });
    ASSERT_TRUE(Bird(0)->GetComponent<WalkingBird>());
    const float ground = Bird(0)->GetPosition().y;
    // A tween still running from the start would carry the bird away from the position set next.
    Tween::StopAll(Bird(0));
    Bird(0)->SetPosition(Vec2(-5, ground));  // far from both perches
    Bird(0)->GetComponent<WalkingBird>()->changePosition();
    EXPECT_EQ(Move(0), "walk");
    WatchUntilItStands(0);
    FastForward(2min);

    // Compared exactly: walking may change x but must leave y untouched.
    EXPECT_EQ(Bird(0)->GetPosition().y, ground);
    // A high value means well fed. The bird starts at 40, below the 100 that StartWith gives, and
    // its hunger may fall with time but must not rise.
    EXPECT_LE(Controller(0).birdData->hunger, 40);
}

TEST_F(Birds, WearTheirOwnColoursOnOneSharedSkeletonAndTheSpecialOnesShimmer) {
    StartWith({11, 12, 11, 11, 11}, Stage::Adult, [](backend::Player& player) {
        // Birds 2, 3 and 4 get egg types 3, 4 and 5, while the first two keep the look they were
        // added with.
        for (const int n : {2, 3, 4}) player.birds[n].look.eggType = n + 1;
        player.birds[3].look.colours[0].value = "0xFF6000";
    });
    for (const std::size_t n : {0, 1}) {
        EXPECT_EQ(Plumes(*Bird(n)), Util::HexToColor(Controller(n).birdData->colours->at(0)));
    }
    // Comparing addresses shows that the two kinds use one loaded skeleton, so a bird's tint has
    // to live in its own slots and not in the shared data.
    EXPECT_EQ(&Bird(0)->GetComponent<SkeletonPlayer>()->skeleton.GetData(),
              &Bird(1)->GetComponent<SkeletonPlayer>()->skeleton.GetData());
    EXPECT_FALSE(Bird(2)->FindChild("Fire"));
    EXPECT_TRUE(Bird(4)->FindChild("Fire/xmas"));

    // A set keeps its hues sorted, so its ends give the span of a shimmer and `lower_bound` finds
    // the gaps in it.
    std::set<float> plain, glow, fire;
    for (int frame = 0; frame < 240; ++frame) {
        Window().Step();
        plain.insert(Plumes(*Bird(0)).ToHsv().h);
        glow.insert(Plumes(*Bird(2)).ToHsv().h);
        fire.insert(Plumes(*Bird(3)).ToHsv().h);
    }
    EXPECT_EQ(plain.size(), 1u);
    // Hues run from 0 to 1, so this bird passes through nearly the whole circle.
    EXPECT_GT(*glow.rbegin() - *glow.begin(), 0.95f);
    // Together these two lines bound the fire colours: they reach about 0.2, and no hue lies from
    // 0.21 up to 0.99. Hues from 0.99 on are allowed, because red wraps around there. A single
    // frame at 0.5 would make the two lookups differ.
    EXPECT_NEAR(*fire.lower_bound(0.19f), 0.2f, 0.011f);
    EXPECT_EQ(fire.lower_bound(0.21f), fire.lower_bound(0.99f));
}

TEST_F(Birds, AFireBirdThatHasVanishedInItsBlazeIsBackForTheNextFlight) {
    StartWith({BUDGIE}, Stage::Adult, [](backend::Player& player) { player.birds[0].look.eggType = 4; });
    Behaviour(0).pauseAI();
    const Ref<SkeletonPlayer> body = Bird(0)->GetComponent<SkeletonPlayer>();
    WaitUntil([&] { return !body->isShown; });
    EXPECT_TRUE(IsVisible({Bird(0), "fire"}));

    // No frame is stepped between this call and the checks, so the body must be back as soon as
    // the flight starts.
    Behaviour(0).changePosition();
    EXPECT_TRUE(body->isShown);
    EXPECT_FALSE(IsVisible({Bird(0), "fire"}));
}

TEST_F(Birds, ATouchedBirdSitsOnTheFingerIsLovedOnceAndFliesOff) {
    // Starts low enough for the touch to raise it to 100 and to earn experience.
    StartWith({OWL}, Stage::Adult, [](backend::Player& player) { player.birds[0].happiness = 30; });
    Behaviour(0).pauseAI();
    WatchUntilItStands(0);
    const auto expBefore = DataManager::User().experience;

    Window().Press(TouchPoint(0));
    Wait(0.4f);
    EXPECT_EQ(Move(0), "finger");
    EXPECT_EQ(Controller(0).birdData->happy, 100);
    const auto expLoved = DataManager::User().experience;
    EXPECT_GT(expLoved, expBefore);
    Screenshot("bird-on-finger");
    Window().Release();
    EXPECT_EQ(Move(0), "fly");
    // Owl 61 belongs to species 6, whose sound is refused while a call of that species is still
    // playing.
    EXPECT_FALSE(SoundManager::getInstance().AllowPlayingSpecieSound("6")) << "it is calling";

    // A tap on a bird in flight must not bring it back to the finger.
    Window().Tap(TouchPoint(0));
    EXPECT_EQ(Move(0), "fly");
    WatchUntilItStands(0);

    // A long press that stays within one minute of the clock
    WaitUntil([&] { return clock->LocalMilliseconds() / 1000 % 60 < 50; });
    // The wait above leaves at least ten seconds of the minute, room enough for this hold of 3 and
    // the 1.1 after it.
    Window().Hold(TouchPoint(0), 3);
    EXPECT_EQ(Move(0), "finger");
    Wait(1.1f);
    EXPECT_EQ(Move(0), "fly");
    // The second visit to the finger earns nothing, although the bird sat there again.
    EXPECT_EQ(DataManager::User().experience, expLoved);
}

TEST_F(Birds, WithoutPerchesAFedBirdStaysAtItsFeeder) {
    StartWith({BUDGIE}, Stage::Adult, [](backend::Player& player) {
        // Leaves the feeder alone in the cage, so that after its meal the bird has no perch to fly
        // to.
        std::erase_if(player.items, [](const backend::Item& item) { return item.kind != 321; });
        player.birds[0].hunger = 90;
    });
    WaitUntil([&] { return Move(0) == "eat"; });
    const Vec2 atFeeder = Bird(0)->GetPosition();
    WatchUntilItStands(0);

    EXPECT_EQ(Controller(0).birdData->hunger, 100);
    EXPECT_EQ(Vec2(Bird(0)->GetPosition()), atFeeder);
    // A bird that stays where it ate must be open to touch again once the meal is over.
    EXPECT_FALSE(Behaviour(0).blockTouch);
}

TEST_F(Birds, AMealDoesNotCallBackABirdThatHasBeenSentElsewhere) {
    StartWith({BUDGIE}, Stage::Adult, [](backend::Player& player) { player.birds[0].hunger = 90; });
    WaitUntil([&] { return Move(0) == "eat"; });
    bool hasArrived = false;
    // The flight starts in the middle of the meal, and the wait below gives it time to end. Its
    // callback tells whether it got there.
    Behaviour(0).setPositionFly({-5, 2}, Unowned([&] { hasArrived = true; }));
    Wait(6);
    EXPECT_TRUE(hasArrived);
}

TEST_F(Birds, EggsHatchIntoSmallLargeHeadedTeensThatGrowUp) {
    // Registered before the start, because the answer that lists the birds comes during it.
    server.EditAnswer("get_user_info", &DrawCanariesFromTheirSheet);
    StartWith({BUDGIE, CANARY}, Stage::Egg);
    Wait(1);
    EXPECT_TRUE(Bird(0)->GetComponent<SpineEggBird>());
    EXPECT_FLOAT_EQ(Bird(1)->GetPosition().y, Constants::NEST_Y);
    Screenshot("bird-eggs");

    const auto growTo = [&](std::size_t n, int age) {
        Controller(n).birdData->ageChangeTimeSeconds = 1;
        // The age alone is not enough: WatchUntilItStands reads the BirdAI at once, so the object
        // that carries it must be in the scene as well.
        WaitUntil([&] { return Controller(n).birdData->age == age && Bird(n)->GetComponent<BirdAI>(); });
        WatchUntilItStands(n);
    };
    for (const std::size_t n : {0, 1}) growTo(n, BirdData::teenage);
    Screenshot("bird-teens");
    // Measured in y, since x changes its sign with the way the bird faces.
    const float teenScale = Bird(0)->GetLocalScale().y;
    EXPECT_FLOAT_EQ(HeadScale(*Bird(0)), 1.3f);
    EXPECT_NEAR(teenScale / Controller(0).birdData->scale, BirdData::BABY_SCALE, 0.03f);

    for (const std::size_t n : {0, 1}) growTo(n, BirdData::adult);
    EXPECT_EQ(HeadScale(*Bird(0)), 1);
    EXPECT_FLOAT_EQ(Bird(0)->GetLocalScale().y, teenScale / BirdData::BABY_SCALE);
    EXPECT_EQ(Bird(1)->GetLocalScale().y, 1);
}

TEST_F(Birds, AFullCageLivesForAnHourAndLosesNoBird) {
    StartAsPlayer(20, [&](Id me) {
        const Id items[] = {301, 302, 303, 304, 305, 321, 322, 323, 341, 342, 343, 361, 381, 391, 501, 507};
        for (int i = 0; i < 28; ++i) {
            // Runs through species 1 to 8 and then a canary. For i = 0 this gives 11, for i = 10
            // it gives 20 + 1 + 1 = 22, and i = 8 is a canary. Eggs are i = 6, 13, 20 and 27.
            const Id kind = i % 9 == 8 ? CANARY : (i % 9 + 1) * 10 + i / 9 % 3 + 1;
            server.AddBird(me, kind, Gender(i % 2), i % 7 == 6 ? Stage::Egg : Stage::Adult);
        }
        for (std::size_t i = 0; i < 37; ++i) server.AddItem(me, items[i % std::size(items)]);
        server.EditPlayer(me, [](backend::Player& player) {
            for (std::size_t i = 0; i < player.birds.size(); ++i) player.birds[i].look.eggType = i % 5 + 1;
            for (std::size_t i = 0; i < player.items.size(); ++i) {  // from edge to edge, every other one mirrored
                // Ten columns to a row. Item 23 stands at 3/10 of the width and 3/7 of the height,
                // mirrored.
                player.items[i].position = fmt::format("x:{},y:{},flip:{}", i % 10 * ItemData::REFERENCE_WIDTH / 10,
                                                       (i / 10 + 1) * ItemData::REFERENCE_HEIGHT / 7, i % 2 ? -1 : 1);
            }
        });
    });
    Wait(8);
    Screenshot("bird-full-cage");

    // 120 checks of 30 seconds make the hour.
    for (int check = 0; check < 120; ++check) {
        FastForward(30s);
        const auto& birds = DataManager::GetInstanse().birdObjects;
        // The 28 birds added above and the two that the player starts with.
        ASSERT_EQ(birds.size(), 30u);
        for (const Ref<BirdController>& bird : birds) {
            ASSERT_TRUE(Camera::Main().GetBounds().Contains(bird->getGameObject()->GetPosition()))
                << bird->birdData->birdId;
        }
    }
}

class Previews : public Journey {
protected:
    Previews() {
        StartAsPlayer();
        // Forgets what the start itself sent, so that the counts below cover the previews alone.
        server.ForgetExchanges();
        root = ui::Layout::CreateRoot("Previews");
    }

    Ref<ui::Picture> NewWidget() {
        const Ref<ui::Picture> widget = GameObject::Create("Preview", root)->AddComponent<ui::Picture>();
        widget->SetSize({100, 120});
        return widget;
    }

    // Returns at once with an empty widget; the preview appears in it later, when the species is
    // ready. The first colour is the one that Plumes reads back.
    Ref<ui::Picture> Ask(const std::string& specie, int eggType = 1, bool female = false, float size = 1) {
        const Ref<ui::Picture> widget = NewWidget();
        Manager().LoadOptimal(specie, {{{"0x3366CC", "0xFF0000", "0xFFFFFF"}}, eggType}, widget, female, size);
        return widget;
    }

    static OptimalSpineManager& Manager() { return OptimalSpineManager::GetInstance(); }
    // Null unless there is exactly one child, so two previews piled up in one widget count as a
    // failure too.
    static Ref<GameObject> Shown(const Ref<ui::Picture>& widget) {
        return widget->GetObject().GetChildCount() == 1 ? widget->GetObject().GetChild(0) : nullptr;
    }
    static std::filesystem::path Pack(const std::string& specie) {
        return std::filesystem::path(DataManager::GetInstanse().birdPackPath) / specie;
    }

    Ref<GameObject> root;
};

TEST_F(Previews, ManyOfAnAbsentSpeciesCauseOneDownload) {
    ASSERT_FALSE(exists(Pack("4")));
    // Four requests wait for the same species. One loses its widget and one is reset before the
    // download ends, and neither may disturb the others.
    const auto closed = Ask("4"), reused = Ask("4"), fire = Ask("4", 4), female = Ask("4", 1, true, 0.5f);
    closed->GetObject().Destroy();
    Manager().ResetTexture(reused);
    WaitUntil([&] { return exists(Pack("4")); });
    // Asked when the folder is already on disk but the preview cannot be shown yet, which is the
    // gap between download and loading.
    const auto late = Ask("4");
    ASSERT_FALSE(Shown(late));
    Settle();

    EXPECT_EQ(server.Sent("get_bird_resources").size(), 1u);
    EXPECT_FALSE(Shown(reused));
    EXPECT_TRUE(Shown(fire)->FindChild("Fire"));
    EXPECT_FALSE(Shown(female)->FindChild("Fire"));
    EXPECT_EQ(Plumes(*Shown(late)), Color::FromRgb(0x3366cc));
    const Vec2 full = Shown(late)->GetLocalScale();
    // A female is mirrored, so half size means -0.5 in x and 0.5 in y.
    EXPECT_EQ(Shown(female)->GetLocalScale(), full * Vec2(-0.5f, 0.5f));

    Manager().UpdateObjects();
    // After the update the preview stands at full size and is still mirrored.
    EXPECT_EQ(Shown(female)->GetLocalScale(), full * Vec2(-1, 1));
}

TEST_F(Previews, ABrokenPackIsFetchedAgainOnce) {
    const ExpectedErrors unreadable("Reading a species");
    // The pack of species 4 is broken on disk, but the server can replace it. That of species 5
    // comes broken from the server itself.
    Files::WriteAtomically(Pack("4") / "shop.json", "{");
    const auto mended = Ask("4");
    server.Answer("5/shop.json", "{");
    const auto hopeless = Ask("5");
    Settle();

    EXPECT_TRUE(Shown(mended));
    EXPECT_FALSE(Shown(hopeless));
    // One request for each species: a pack that is still broken after its download is not asked
    // for again.
    EXPECT_EQ(server.Sent("get_bird_resources").size(), 2u);
}

TEST_F(Previews, AFailedRequestOrDownloadDoesNotBlockTheNext) {
    const ExpectedErrors failures;
    struct Fault {
        const char* specie;
        const char* command;
        const char* answer;
        int status;
    };
    // An answer without content, one that does not parse, and a file that is missing from an
    // otherwise good pack.
    for (const Fault& fault : {Fault{"3", "get_bird_resources", "{}", 200}, Fault{"4", "get_bird_resources", "{", 200},
                               Fault{"5", "5/skeleton.png", "", 404}}) {
        server.Answer(fault.command, fault.answer, fault.status);
        const auto failed = Ask(fault.specie);
        Wait(60);
        // The server answers normally again, so the second widget succeeds while the first, whose
        // request has already failed, stays empty.
        server.Behave(fault.command);
        const auto next = Ask(fault.specie);
        Settle();
        EXPECT_FALSE(Shown(failed)) << fault.specie;
        EXPECT_TRUE(Shown(next)) << fault.specie;
    }
}

TEST_F(Previews, ASpeciesCannotNameAnotherFolder) {
    const ExpectedErrors refused("Loading a preview");
    EXPECT_FALSE(Shown(Ask("..")));
    // Species ".." would lead out of the pack folder. The pack of species 1 must still be there,
    // and the server must not have been asked.
    EXPECT_TRUE(exists(Pack("1")));
    EXPECT_THAT(server.Sent("get_bird_resources"), testing::IsEmpty());
}

}  // namespace
}  // namespace nestvale::test
