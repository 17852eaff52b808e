/*
 * Plays with the things in a cage: perches, feeders, houses, lanterns, chests, producers, gift
 * boxes and dirt. Items::StartWith empties the cage on the server, places a known set of items and
 * birds and starts the game, and the tests then press, drag and wait on real screen points.
 * Helpers turn world bounds into screen rectangles and search an item's box for spots where its
 * picture is clear. Results are read from the scene, the client's data and the server, often again
 * after a Reopen, which shows what was really stored.
 */
#include "creature/BirdAI.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/ItemData.h"
#include "data/PreferenceManager.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Screen.h"
#include "engine/ui/Widgets.h"
#include "item/BirdHouseItem.h"
#include "item/ChestItem.h"
#include "item/FeederItem.h"
#include "item/ProducerItem.h"
#include "screens/shop/ItemPropertiesDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/game/Journey.h"

namespace nestvale::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr backend::Id TWIG_PERCH = 301, SWING = 302, BRANCH = 303, SEED_BOWL = 321, COTTAGE = 341, PRODUCER = 361,
                      LANTERN = 381, GIFT_BOX = 419, FERN = 501;

class Items : public Journey {
protected:
    // The index of an entry in the list given to StartWith is also its index in the server
    // player's items, and the tests rely on that when they edit food or times.
    struct Placed {
        backend::Id kind;
        /// The lower-left corner in the server's frame of 800 x 480.
        int x, y;
        int flip = 1;
    };

    /// Starts with only these items and that many well-fed birds. No goal or new level interrupts the play.
    void StartWith(
        const std::vector<Placed>& items, int birds = 0,
        const std::function<void(backend::Player&)>& edit = [](backend::Player&) {}) {
        // Has to be set before the start, because the start is what asks for the profile that this
        // edit changes.
        server.EditAnswer("get_user_info", [](Json& answer) { answer["config"]["show_goals"] = 0; });
        StartAsPlayer(20, [&](backend::Id me) {
            server.EditPlayer(me, [](backend::Player& player) {
                // Clears what stands in the cage and leaves the inventory alone, so the chosen
                // items are the only ones on show.
                std::erase_if(player.items, [](const auto& item) { return item.place == backend::Place::Cage; });
                player.birds.clear();
            });
            for (const Placed& item : items) server.AddItem(me, item.kind);
            for (int i = 0; i < birds; ++i) server.AddBird(me, 11, backend::Gender::Male);
            server.EditPlayer(me, [&](backend::Player& player) {
                // Brings the cage's items to the front, ahead of the inventory. The sort must be
                // stable: items of the same place keep the order in which they were added, so
                // entry i gets the position meant for it. A fern at 300, 100 becomes
                // "dir:1,x:300,y:100,onOff:false,flip:1,zoom:0".
                std::ranges::stable_sort(player.items, {}, &backend::Item::place);
                for (std::size_t i = 0; i < items.size(); ++i) {
                    player.items.at(i).position = Util::Substitute("dir:1,x:{0},y:{1},onOff:false,flip:{2},zoom:0",
                                                                   items[i].x, items[i].y, items[i].flip);
                }
                // Runs last, when the items are in their final order and have their positions, so
                // that an edit can address them by index.
                edit(player);
            });
        });
    }

    template <typename Kind = ItemController>
    Ref<Kind> Item(backend::Id kind) {
        // Scene objects are named after their kind, 301 giving "ItemObject301". Place one item of
        // a kind per test, as two would share the name.
        return Find<Kind>("ItemObject" + std::to_string(kind));
    }

    static Ref<BirdAI> Bird(std::size_t index) {
        // Looks the bird up anew at each call and throws if there is none at that index.
        return DataManager::GetInstanse().birdObjects.at(index)->getGameObject()->GetComponent<BirdAI>();
    }

    static Rect OnScreen(const Ref<ItemController>& item) {
        // Takes the bounds of the drawn picture, in screen coordinates, and not those of the touch
        // box.
        return Camera::Main().GetView().Apply(item->sRenderer->GetBounds());
    }

    /// A point on the screen, inside the item's box, where its picture is clear.
    static Vec2 ClearPointOf(const ItemController& item) {
        constexpr float STEP = 3;
        BoxCollider& box = *item.GetObject().GetComponent<BoxCollider>();
        // With this flag the box refuses points where the picture is clear. A perch normally takes
        // its whole box, so the flag is switched on for the search to make the clear points show.
        const bool wasCut = std::exchange(box.isCutToPicture, true);
        const Rect area = Camera::Main().GetView().Apply(box.GetBounds());
        std::optional<Vec2> clear;
        // Goes through the box column by column from the lower left, in steps of 3, and stops at
        // the first point that lies within the bounds but is refused by the cut box.
        for (float x = area.Left() + STEP; x < area.Right() - STEP && !clear; x += STEP) {
            for (float y = area.Bottom() + STEP; y < area.Top() - STEP && !clear; y += STEP) {
                if (!box.Contains(Camera::Main().ScreenToWorld({x, y}))) clear = Vec2(x, y);
            }
        }
        // Restored before the result is unwrapped: value() throws when no clear point was found,
        // and the item must have its usual touch area back by then.
        box.isCutToPicture = wasCut;
        return clear.value();
    }

    /// A point on the screen where what lies behind is seen through a clear part of the front item's box.
    static Vec2 SeenThroughClearPart(const Collider& behind, const ItemController& front) {
        constexpr float STEP = 3;
        BoxCollider& box = *front.GetObject().GetComponent<BoxCollider>();
        const Rect area = Camera::Main().GetView().Apply(box.GetBounds());
        for (float y = area.Bottom() + STEP; y < area.Top() - STEP; y += STEP) {
            for (float x = area.Left() + STEP; x < area.Right() - STEP; x += STEP) {
                const Vec2 world = Camera::Main().ScreenToWorld({x, y});
                const bool wasCut = std::exchange(box.isCutToPicture, true);
                // Clear means inside the box's bounds but refused by the cut box. The flag is
                // changed just around this test, so the question to the item behind is asked with
                // the front one in its normal state.
                const bool isClear = box.GetBounds().Contains(world) && !box.Contains(world);
                box.isCutToPicture = wasCut;
                if (isClear && behind.Contains(world)) return {x, y};
            }
        }
        // Reports an arrangement in which the two do not overlap as needed, naming both objects,
        // instead of letting the test press on some other spot.
        throw std::logic_error(behind.GetObject().GetPath() + " is not seen through the clear parts of " +
                               front.GetObject().GetPath());
    }

    static std::size_t OpenEyes(const BirdHouseItem& house) {
        // The house has a pair of eyes for each bird that fits in, and a pair is active while its
        // bird is inside with open eyes. A blink therefore lowers the count too.
        return std::ranges::count_if(house.birdHouseEyes, [](const auto& eyes) { return eyes->IsActiveSelf(); });
    }

    void SendHome(const Ref<BirdAI>& bird) {
        // The bird's own choices are paused first, so that nothing replaces the order to go home.
        // It has arrived when its object is switched off.
        bird->pauseAI();
        bird->ai.DoAction(BirdAI::AI::ACTION_GOTO_BIRDHOUSE);
        WaitUntil([&] { return !bird->GetObject().IsActiveSelf(); });
    }
};

enum class Behind { Fern, Feeder, Bird };
enum class Press { Tap, Hold, Drag };

// One row of the table: which tool is chosen, what stands behind the perch and how it is pressed.
// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Pick {
    const char* name;
    const char* tool;
    Behind behind;
    Press press;
};

/// A perch takes touches by its whole box. What is seen through the box's clear corner stands behind it, and is what
/// a touch there takes, with every tool that acts on it.
class SeenThroughAPerch : public Items, public testing::WithParamInterface<Pick> {
protected:
    static constexpr Vec2 MOVE{-120, -40};

    /// The fern or the feeder stands behind the perch's corner; a budgie is put there.
    void Arrange(Behind behind) {
        std::vector<Placed> items;
        if (behind == Behind::Fern) items.push_back({FERN, 300, 100});
        if (behind == Behind::Feeder) items.push_back({SEED_BOWL, 300, 100});
        // The perch comes after the thing behind it, which leaves the feeder at index 0 for the
        // edit below.
        items.push_back({TWIG_PERCH, 330, 60});
        StartWith(items, behind == Behind::Bird ? 1 : 0, [&](backend::Player& player) {
            // Starts the bowl far from full and the bird far from happy, so that the effect of a
            // touch can be told from the state before it.
            if (behind == Behind::Feeder) player.items.at(0).food = 40;
            for (backend::Bird& bird : player.birds) bird.happiness = 30;
        });
        perch = Item(TWIG_PERCH);
        if (behind == Behind::Bird) PutBirdOnTheClearCorner();
        const GameObject& shown = behind == Behind::Bird ? Bird(0)->GetObject()
                                                         : Item(behind == Behind::Fern ? FERN : SEED_BOWL)->GetObject();
        // Found only after everything is in place, since the point depends on how the two pictures
        // overlap on the screen.
        point = SeenThroughClearPart(*shown.GetComponent<Collider>(), *perch);
    }

    void PutBirdOnTheClearCorner() {
        const Ref<BirdAI> bird = Bird(0);
        bird->pauseAI();
        // A paused bird may still be finishing a movement, which would carry it away from the
        // corner again.
        WaitUntil([&] { return bird->ai.currentAction == BirdAI::AI::ACTION_FREE; });
        GameObject& body = bird->GetObject();
        const Vec2 corner = Camera::Main().ScreenToWorld(ClearPointOf(*perch));
        // Moves the body by the distance between its collider's centre and the corner, because the
        // body's own position need not be that centre. The depth is left as it is.
        body.SetPosition(body.GetPosition() + Vec3(corner - body.GetComponent<Collider>()->GetBounds().Center(), 0));
        // The birds' depths, sorted among themselves now and then, lie among the items': a lone bird is behind the
        // nearest item.
        WaitUntil([&] { return body.GetPosition().z > perch->GetObject().GetPosition().z; });
    }

    void PressOn(Press press) {
        switch (press) {
            case Press::Tap: return Tap(point);
            case Press::Hold: return Hold(point, 1.5f);
            case Press::Drag: return DragBy(point, MOVE, 1);
        }
    }

    Ref<ItemController> perch;
    Vec2 point;
};

TEST_P(SeenThroughAPerch, IsWhatATouchTakes) {
    const Pick& pick = GetParam();
    Arrange(pick.behind);
    const Rect perchBefore = OnScreen(perch);
    const Rect fernBefore = pick.behind == Behind::Fern ? OnScreen(Item(FERN)) : Rect();
    Tap(pick.tool);
    PressOn(pick.press);

    // Holds for every row of the table: whatever the touch did, the perch in front must not have
    // moved.
    EXPECT_EQ(OnScreen(perch), perchBefore);
    switch (pick.behind) {
        case Behind::Fern:
            if (pick.press == Press::Drag) {
                // A drag must carry the fern along by MOVE, to within 3 pixels.
                EXPECT_LT(Distance(OnScreen(Item(FERN)).Min(), fernBefore.Min() + MOVE), 3);
            } else {
                EXPECT_THAT(OpenDialogs(), testing::ElementsAre(LayoutManager::ITEM_PROPERTIES));
                // The perch would open the same dialog, so the item that it shows has to be
                // compared as well.
                EXPECT_EQ(ItemPropertiesDialog::userItemId, Item(FERN)->itemData->userItemId);
            }
            break;
        case Behind::Feeder:
            EXPECT_EQ(Item(SEED_BOWL)->itemData->currentFullness, Item(SEED_BOWL)->itemData->maxFullness);
            break;
        case Behind::Bird:
            // The mode tells the glass from the hand: the glass opens the bird's dialog, while the
            // hand lets it sit on the finger, which raises its happiness to the maximum.
            if (GameScene::gameMode == GameScene::game_mode_edit_bird) {
                EXPECT_THAT(OpenDialogs(), testing::ElementsAre(LayoutManager::BIRD_DIALOG));
            } else {
                const BirdData& bird = *Bird(0)->birdController->birdData;
                EXPECT_EQ(bird.happy, bird.maxValue) << "it sat on the finger";
            }
            break;
    }
}

// The house moves and shows items, the hand fills feeders and lets birds sit on the finger, the glass shows a bird.
constexpr Pick PICKS[] = {
    {"HouseTapsTheFern", "Item Tool", Behind::Fern, Press::Tap},
    {"HouseHoldsTheFern", "Item Tool", Behind::Fern, Press::Hold},
    {"HouseDragsTheFern", "Item Tool", Behind::Fern, Press::Drag},
    {"HandTapFillsTheFeeder", "Hand Tool", Behind::Feeder, Press::Tap},
    {"HandHoldFillsTheFeeder", "Hand Tool", Behind::Feeder, Press::Hold},
    {"HandTapTakesTheBird", "Hand Tool", Behind::Bird, Press::Tap},
    {"HandHoldTakesTheBird", "Hand Tool", Behind::Bird, Press::Hold},
    {"GlassTapShowsTheBird", "Bird Tool", Behind::Bird, Press::Tap},
    {"GlassHoldShowsTheBird", "Bird Tool", Behind::Bird, Press::Hold},
};
INSTANTIATE_TEST_SUITE_P(Items, SeenThroughAPerch, testing::ValuesIn(PICKS),
                         [](const testing::TestParamInfo<Pick>& info) { return std::string(info.param.name); });

TEST_F(Items, AHungryBirdEmptiesTheFeederAndARefillIsPaidOnce) {
    StartWith({{TWIG_PERCH, 45, 110}, {SEED_BOWL, 330, 80}}, 1, [](backend::Player& player) {
        player.items.at(1).food = 40;
        player.birds.at(0).hunger = 20;
    });
    const Ref<FeederItem> feeder = Item<FeederItem>(SEED_BOWL);
    EXPECT_EQ(feeder->curFrameIndex, 2);

    // The first meal takes 15 of the 40 units. The picture goes with the filling: frame 2 at 40, 1
    // at 25, 0 when empty and 4 when full.
    WaitUntil([&] { return feeder->itemData->currentFullness == 25; });
    EXPECT_EQ(feeder->curFrameIndex, 1);
    Screenshot("items-eating");
    WaitUntil([&] { return feeder->itemData->currentFullness == 0; });
    EXPECT_EQ(feeder->curFrameIndex, 0);
    // From 20 to 65 is a rise of 45 for 40 units of food, which fits three meals of 15 each where
    // the last one finds just 10 left.
    EXPECT_EQ(Bird(0)->birdController->birdData->hunger, 65);

    const int coins = DataManager::User().coin;
    const std::int64_t experience = DataManager::User().experience;
    Tap(feeder);
    // The second tap meets a full bowl and must cost nothing: the sums below allow for one refill,
    // 15 coins for 150 units and 12 points of experience.
    Tap(feeder);
    EXPECT_EQ(feeder->curFrameIndex, 4);
    EXPECT_EQ(DataManager::User().coin, coins - 15);
    EXPECT_EQ(DataManager::User().experience, experience + 12);

    Close();
    EXPECT_EQ(ServerPlayer().coins, coins - 15);
    EXPECT_EQ(ServerPlayer().items.at(1).food, 150);
}

// The bowl holds 150, so 41 units are missing. At a tenth of a coin each that rounds up to 5
// coins, one more than the player has, and the refill must be refused as a whole and not done in
// part.
TEST_F(Items, ARefillThatCannotBePaidChangesNothing) {
    StartWith({{SEED_BOWL, 330, 80}}, 0, [](backend::Player& player) {
        player.items.at(0).food = 109;  // 4.1 coins, rounded up
        player.coins = 4;
    });
    Tap(Item(SEED_BOWL));

    EXPECT_TRUE(Shows(StringsConstants::HAVE_NOT_MONEY_FEEDER));
    EXPECT_EQ(Item(SEED_BOWL)->itemData->currentFullness, 109);
    EXPECT_EQ(DataManager::User().coin, 4);
}

TEST_F(Items, AFullBirdHidesInTheHouseBlinksAndComesOut) {
    StartWith({{TWIG_PERCH, 45, 110}, {COTTAGE, 400, 100}}, 1);
    const Ref<BirdHouseItem> house = Item<BirdHouseItem>(COTTAGE);
    const Ref<GameObject> bird = Bird(0)->GetObject();

    WaitUntil(
        [&] {
            // Set again at each check, because hunger changes with time and the bird must still be
            // full whenever it chooses what to do next. That choice is its own, hence the long
            // limit.
            Bird(0)->birdController->birdData->hunger = 100;
            return !bird->IsActiveSelf();
        },
        600);
    EXPECT_EQ(OpenEyes(*house), 1u);
    // Follows one blink: the eyes are shut 0.7 seconds after the bird was seen to be inside, and
    // open again 0.6 seconds later.
    Wait(0.7f);
    EXPECT_EQ(OpenEyes(*house), 0u);
    Wait(0.6f);
    EXPECT_EQ(OpenEyes(*house), 1u);

    WaitUntil([&] { return bird->IsActiveSelf(); }, 20);
    Wait(0.7f);
    EXPECT_THAT(house->birdsInside, IsEmpty());
    EXPECT_EQ(OpenEyes(*house), 0u);
}

TEST_F(Items, AFourthBirdClearsTheHouseAndARemovedOneLeavesNoEyes) {
    StartWith({{TWIG_PERCH, 45, 110}, {COTTAGE, 400, 100}}, 4);
    const Ref<BirdHouseItem> house = Item<BirdHouseItem>(COTTAGE);
    for (const std::size_t bird : {0, 1, 2}) SendHome(Bird(bird));
    EXPECT_EQ(OpenEyes(*house), 3u);

    // The house holds three. A fourth bird sends the others out and stays in alone, so one pair of
    // eyes is left and the first three birds are active again.
    SendHome(Bird(3));
    EXPECT_EQ(OpenEyes(*house), 1u);
    for (const std::size_t bird : {0, 1, 2}) EXPECT_TRUE(Bird(bird)->GetObject().IsActiveSelf());

    // Removes the bird while it is inside; its eyes must go with it although it never came out.
    GameScene::instance->RemoveBird(Bird(3)->birdController);
    Wait(0.1f);
    EXPECT_EQ(OpenEyes(*house), 0u);
}

TEST_F(Items, ADraggedPerchShedsItsBirdsAndStopsAtTheBars) {
    StartWith({{TWIG_PERCH, 120, 110}, {SWING, 500, 200}}, 3);
    const Ref<ItemController> perch = Item(TWIG_PERCH);
    const Ref<ItemController> swing = Item(SWING);
    Tap("Item Tool");

    // The swing may rise until it touches the top of the screen, whereas the perch below is
    // stopped 90 pixels short of it.
    DragBy(swing, {0, 250}, 2);
    EXPECT_NEAR(OnScreen(swing).Top(), Screen::HEIGHT, 4);
    for (const std::size_t bird : {0, 1, 2}) EXPECT_EQ(Bird(bird)->birdController->interactingItem, perch);

    DragBy(perch, {100, 300}, 2);
    EXPECT_NEAR(OnScreen(perch).Top(), Screen::HEIGHT - 90, 4);
    // The x of 120 in the server's frame is 192 on the screen, 1.6 times as much, and the drag
    // adds 100: 292.
    EXPECT_NEAR(OnScreen(perch).Left(), 292, 4);
    // The birds sat on the perch until it was moved; the swing is the only other place to sit, so
    // all three must have changed to it.
    for (const std::size_t bird : {0, 1, 2}) EXPECT_EQ(Bird(bird)->birdController->interactingItem, swing);

    // Asks for more than there is room for on both axes: 292 - 400 would lie beyond the left edge,
    // so the perch stops at 0 there and at 54 above the bottom.
    DragBy(perch, {-400, -400}, 2);
    const Rect dropped = OnScreen(perch);
    EXPECT_NEAR(dropped.Bottom(), 54, 4);
    EXPECT_NEAR(dropped.Left(), 0, 4);
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    // Gives the new place time to reach the server before the restart, which builds the cage from
    // what is stored there.
    Wait(11);
    Reopen();
    EXPECT_LT(Distance(OnScreen(Item(TWIG_PERCH)).Min(), dropped.Min()), 3);
}

// An item that the cage's answer gives an empty pack is reported by its key, and the rest of the cage is shown.
TEST_F(Items, AnItemWithAnEmptyPackIsReportedAndTheRestOfTheCageShown) {
    const ExpectedErrors refused("\"pack_id\"");
    StartWith({{FERN, 300, 100}, {TWIG_PERCH, 330, 60}});
    server.EditAnswer("get_user_info", [](Json& answer) {
        // A std::function, so that the lambda can call itself through its own name. It walks the
        // entire answer, because the fern may appear at any depth.
        const std::function<void(Json&)> blankTheFern = [&](Json& part) {
            if (!part.is_structured()) return;
            // Compares the id as JSON text, so the number 501 matches and an entry without an id
            // gives "null" and does not.
            if (part.contains("pack_id") && part.value("item_id", Json()).dump() == std::to_string(FERN)) {
                part["pack_id"] = "";
            }
            for (Json& inner : part) blankTheFern(inner);
        };
        blankTheFern(answer);
    });
    Reopen();
    WaitForAviary();

    EXPECT_GE(refused.Count(), 1);
    EXPECT_TRUE(Item(TWIG_PERCH));
    const auto isTheFern = [](const Ref<GameObject>& item) {
        const Ref<ItemController> controller = item->GetComponent<ItemController>();
        // The controller is tested first, because an object in this list need not have one.
        return controller && controller->itemData->itemId == std::to_string(FERN);
    };
    EXPECT_FALSE(std::ranges::any_of(DataManager::GetInstanse().itemObjects, isTheFern));
}

// The same kind of point is tapped on both items. The lantern is touched by its picture, so the
// tap passes through; the perch takes its whole box and opens its properties.
TEST_F(Items, ATapOnAClearPartOfAnItemGoesThroughButAPerchTakesItsWholeBox) {
    StartWith({{LANTERN, 500, 200}, {TWIG_PERCH, 100, 100}});
    Tap("Item Tool");
    Tap(ClearPointOf(*Item(LANTERN)));
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    Tap(ClearPointOf(*Item(TWIG_PERCH)));
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre(LayoutManager::ITEM_PROPERTIES));
}

TEST_F(Items, AnItemBeyondTheScreenIsBroughtInAndReported) {
    StartWith({{TWIG_PERCH, 790, 470}});
    // At 790, 470 in a frame of 800 x 480 nearly all of the perch would lie outside. It is moved
    // until its upper right corner meets that of the screen, and the corrected place must later
    // reach the server.
    EXPECT_LT(Distance(OnScreen(Item(TWIG_PERCH)).Max(), Screen::BOUNDS.Max()), 1);

    Wait(11);
    EXPECT_THAT(ServerPlayer().items.at(0).position, testing::Not(testing::HasSubstr("x:790")));
}

TEST_F(Items, StandingPointsAndEyesFollowAMirroredItem) {
    StartWith({{BRANCH, 0, 230}, {COTTAGE, 400, 100, -1}});
    const Ref<ItemController> branch = Item(BRANCH);
    const float fromLeft = branch->standingPoint1.x;
    branch->TurnRound();
    // Mirroring measures the standing point from the other side: a point that was fromLeft away
    // from the left edge is now as far from the right one.
    EXPECT_FLOAT_EQ(branch->standingPoint1.x, branch->getWidth() - fromLeft);

    const Ref<BirdHouseItem> house = Item<BirdHouseItem>(COTTAGE);
    const Rect eyes = house->birdHouseEyes.at(0)->GetComponent<SpriteRenderer>()->GetBounds();
    // This cottage is placed with flip -1, so its eyes must end where the mirrored standing point
    // is, not at the place they have in the unturned picture.
    EXPECT_NEAR(eyes.Right(), house->getX() + house->standingPoint1.x, 0.001);

    Wait(11);
    Reopen();
    EXPECT_FLOAT_EQ(Item(BRANCH)->standingPoint1.x, Item(BRANCH)->getWidth() - fromLeft);
}

TEST_F(Items, TheHandSwitchesALanternAndLeavesItWhereItHangs) {
    StartWith({{LANTERN, 300, 250}});
    const Ref<ItemController> lantern = Item(LANTERN);
    const Rect before = OnScreen(lantern);

    Tap(lantern);
    EXPECT_EQ(lantern->curFrameIndex, 1);
    DragBy(lantern, {100, 0});
    // With the hand a drag counts as one more press: it switches the lantern from frame 1 back to
    // 0 and does not move it.
    EXPECT_EQ(lantern->curFrameIndex, 0);
    EXPECT_EQ(OnScreen(lantern), before);
}

TEST_F(Items, TheChestPaysOnce) {
    StartWith({});
    const backend::Player before = ServerPlayer();
    // With the item tool neither a tap nor a drag may open the chest. The hand then taps it twice
    // and once more after a restart, and one command and one reward must come of it all.
    Tap("Item Tool");
    Tap("ItemObjectChest");
    DragBy("ItemObjectChest", {-200, 0});
    Wait(11);
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    Tap("Hand Tool");
    Tap("ItemObjectChest");
    Screenshot("items-chest");
    Tap("ItemObjectChest");
    Reopen();
    Tap("ItemObjectChest");

    EXPECT_EQ(Find<ChestItem>("ItemObjectChest")->curFrameIndex, 1);
    EXPECT_THAT(server.Sent("set_open_chest"), SizeIs(1));
    EXPECT_EQ(DataManager::User().coin, before.coins + 50);
    EXPECT_EQ(DataManager::User().feather, before.feathers + 1);
    EXPECT_EQ(DataManager::User().experience, before.experience + 10);
}

TEST_F(Items, TheProducerCountsDownOpensAndPaysOnce) {
    StartWith({{PRODUCER, 300, 100}}, 0,
              [&](backend::Player& player) { player.items.at(0).producesAt = clock->UtcSeconds() + 70; });
    const Ref<ProducerItem> producer = Item<ProducerItem>(PRODUCER);
    const int feathers = DataManager::User().feather;

    Tap(producer);
    EXPECT_THAT(Text("Time"), testing::MatchesRegex("1m [0-9]+s"));
    Screenshot("items-producer-bubble");
    Wait(30);
    // Some 40 of the 70 seconds are left by now; the pattern allows 30 to 49, since the taps and
    // the screenshot take time too.
    EXPECT_THAT(Text("Time"), testing::MatchesRegex("[34][0-9]s"));
    EXPECT_LE(producer->curFrameIndex, 19);

    WaitUntil([&] { return producer->IsOpen; }, 60);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    // Time for the opening to be played: the picture stays at frame 19 or below while counting
    // down and has to reach 29 or more once open.
    Wait(5);
    EXPECT_GE(producer->curFrameIndex, 29);

    Tap(producer);
    // The first tap collects. The second finds the producer counting again, so it opens the time
    // bubble and sends no second claim.
    Tap(producer);
    EXPECT_TRUE(IsOpen(LayoutManager::PRODUCER_ITEM_DIALOG));
    EXPECT_THAT(server.Sent("claim_pearl"), SizeIs(1));
    Reopen();
    EXPECT_EQ(DataManager::User().feather, feathers + 1);
    EXPECT_FALSE(Item<ProducerItem>(PRODUCER)->IsOpen);
}

TEST_F(Items, TheBubbleOfAProducerInACornerStaysOnTheScreen) {
    StartWith({{PRODUCER, 0, 300}}, 0,
              [&](backend::Player& player) { player.items.at(0).producesAt = clock->UtcSeconds() + 40'000; });
    Tap(Item(PRODUCER));
    Screenshot("items-producer-corner");

    // 40,000 seconds are 11 hours, 6 minutes and 40 seconds; the seconds are left open because
    // some pass before the text is read.
    EXPECT_THAT(Text("Time"), testing::MatchesRegex("11h 6m [0-9]+s"));
    const Rect bubble = Find<ui::Widget>({Find(LayoutManager::PRODUCER_ITEM_DIALOG), "Frame"})->GetScreenRect();
    EXPECT_TRUE(Screen::BOUNDS.Contains(bubble.Min()) && Screen::BOUNDS.Contains(bubble.Max()));
}

TEST_F(Items, AnExpiredProducerPaysNothing) {
    StartWith({{PRODUCER, 300, 100}});
    const Ref<ProducerItem> producer = Item<ProducerItem>(PRODUCER);
    // No waiting time is left, so nothing but the expiry can hold back the payment. Zero is tried
    // besides a negative value, as the limit itself already counts as expired.
    producer->itemData->claimTime = 0;
    for (const int expireTime : {0, -5}) {
        producer->itemData->expireTime = expireTime;
        Tap(producer);
        EXPECT_TRUE(Shows("has expired"));
        Wait(3);
    }
    EXPECT_THAT(server.Sent("claim_pearl"), IsEmpty());
}

TEST_F(Items, TheGiftBoxShowsHowManyGiftsItHolds) {
    StartWith({{GIFT_BOX, 300, 100}}, 0, [](backend::Player& player) { player.gifts.clear(); });
    Tap(Item(GIFT_BOX));
    EXPECT_EQ(Item(GIFT_BOX)->curFrameIndex, 0);
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    // Each round adds two gifts: two in the box show frame 2, four show frame 3. The restart is
    // needed because the gifts are added on the server behind the running game's back.
    for (const int frame : {2, 3}) {
        for (const int coins : {10, 20}) server.AddGift(PlayerId(), "coin", coins);
        Reopen();
        EXPECT_EQ(Item(GIFT_BOX)->curFrameIndex, frame);
    }
}

TEST_F(Items, AFriendsChestPaysLessAndTheirGiftBoxWaitsBetweenGifts) {
    StartWith({});
    UserData& user = DataManager::User();
    const auto maple =
        *std::ranges::find_if(user.friendsDataList, [&](auto& one) { return one != user.userFriendData; });
    GameScene::instance->setCage(maple, std::nullopt);
    // The box must exist and the black loading screen be gone, or the first tap would not reach
    // the friend's cage.
    WaitUntil([] { return GameScene::instance->GetGiftBoxItem() && !GameScene::instance->loadingBlackDialog->isOpen; });
    EXPECT_THAT(Item(GIFT_BOX)->curFrameIndex, testing::AnyOf(1, 2, 3));

    const int coins = user.coin, feathers = user.feather;
    Tap("ItemObjectChest");
    EXPECT_EQ(user.coin, coins + 25);
    EXPECT_EQ(user.feather, feathers);

    // A gift sent 90 seconds ago leaves 58 minutes and 30 seconds of the hour. Further down,
    // exactly 3600 seconds have passed, and the box must open again at that limit.
    PreferenceManager::getInstance().SetSentGifByReceiver(maple->Id, clock->UtcSeconds() - 90);
    Tap(Item(GIFT_BOX));
    EXPECT_TRUE(Shows("again in 58m "));
    EXPECT_THAT(OpenDialogs(), IsEmpty());

    PreferenceManager::getInstance().SetSentGifByReceiver(maple->Id, clock->UtcSeconds() - 3600);
    Tap(Item(GIFT_BOX));
    EXPECT_THAT(OpenDialogs(), SizeIs(1));
}

TEST_F(Items, WipingTheDirtCleansTheCageOnce) {
    StartWith({{TWIG_PERCH, 45, 110}}, 1, [](backend::Player& player) { player.cages.at(0).dirtyAt = 0; });
    const auto& dirts = DataManager::GetInstanse().dirts;
    // The same kind of stroke without the clean tool must leave all 41 spots where they are.
    Drag(Vec2(250, 360), Vec2(1030, 360));
    Wait(1);
    EXPECT_THAT(dirts, SizeIs(41));

    // One long stroke, quick enough for many spots to fade in the same frame.
    Tap("Clean Tool");
    // The positions are copied before the stroke, because wiping takes entries out of the list
    // that dirts refers to, and a loop over it would then be invalid.
    std::vector<Vec2> spots;
    for (const Ref<GameObject>& dirt : dirts) spots.push_back(Camera::Main().WorldToScreen(dirt->GetPosition()));
    Window().Press(spots.back());
    for (const Vec2 spot : spots) Window().MovePointer(spot);
    Window().Release();
    WaitUntil([&] { return IsOpen(LayoutManager::ALL_CLEAN_DIALOG); });
    EXPECT_TRUE(Shows("+ 30 COIN"));
    Screenshot("items-all-clean");

    EXPECT_THAT(dirts, IsEmpty());
    // However many spots vanish together in the last frame, the cage may be reported clean, and
    // the reward announced, a single time.
    EXPECT_THAT(server.Sent("clean_cage"), SizeIs(1));
    Tap({Find(LayoutManager::ALL_CLEAN_DIALOG), "Ok"});
    EXPECT_THAT(OpenDialogs(), IsEmpty());
}

}  // namespace
}  // namespace nestvale::test
