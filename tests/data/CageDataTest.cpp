/*
 * Checks how birds, items and whole cages are built from JSON, and how much of them survives when
 * a part is bad. Most tests merge a few changed fields into a ready-made object, construct the
 * data object from it and compare its public fields. The cage tests look one level up, at the
 * lists and counts that a cage derives from its items and parrots. For claim times the test itself
 * adds the cage's timer to the scene loop and then runs frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "data/CageData.h"
#include "data/FriendData.h"
#include "data/ItemsData.h"
#include "support/ExpectedErrors.h"
#include "support/core/DataFixture.h"
#include "util/SceneLoop.h"
#include "util/Timer.h"

namespace nestvale {
namespace {

using namespace test;
using CageDataTest = DataFixture;
using testing::EndsWith;

TEST_F(CageDataTest, ABirdTakesItsDefaultsAndLongPeriodsDoNotOverflow) {
    const BirdData bird(BirdJson(R"({"stage": "baby", "colors": "NULL", "teen_period": 50000})"));
    EXPECT_EQ(bird.getAgeAsString(), std::nullopt);
    EXPECT_EQ(bird.color, "11");
    EXPECT_FALSE(bird.canBreed);
    EXPECT_TRUE(bird.isSpine);
    EXPECT_FALSE(bird.colours);
    EXPECT_EQ(bird.updateBreedTimeMillis, 300'000);
    EXPECT_EQ(bird.breedPeriod, 18'000'000);
    // The period arrives in minutes and is kept in milliseconds: 50000 * 60,000 = 3,000,000,000.
    // That is past the 2,147,483,647 of a 32-bit int, so the product has to be formed in 64 bits.
    EXPECT_EQ(bird.teenPeriod, 3'000'000'000);
    EXPECT_EQ(bird.updatedAtMillis, clock->LocalMilliseconds());

    // Each fault is merged into a bird that is otherwise readable, so the throw comes from that
    // one field: a fraction, an object without its keys, a null.
    for (const char* fault : {R"({"hunger": 1.5})", R"({"properties": {}})", R"({"scale": null})"}) {
        EXPECT_ANY_THROW(BirdData{BirdJson(fault)}) << fault;
    }
}

TEST_F(CageDataTest, AnItemsPositionIsScaledToTheScreenAndReadUpToItsFirstFault) {
    const ItemData item(ItemJson(
        R"({"position": "dir:0,x:400,y:240,onOff:true,flip:3,zoom:-0.4", "type": "food", "position_type": "side"})"));
    // x grows by 1.6 (400 becomes 640) and y by 1.5 (240 becomes 360). A flip of 3 comes out as 1,
    // while the zoom is taken as written.
    EXPECT_EQ(std::tuple(item.x, item.y, item.isFlipped, item.zoomValue), std::tuple(640.0f, 360.0f, 1.0f, -0.4f));
    EXPECT_TRUE(item.flip && item.isFeed && item.canOnOff && item.isAnimate);
    EXPECT_FALSE(item.onOff || item.isStandable);
    EXPECT_EQ(item.itemType, ItemData::TYPE_SIDES);
    EXPECT_THAT(item.Url, EndsWith("/items/12.png"));

    const ItemData cut(ItemJson(R"({"position": "x:800,zoom:0.5,onOff:1,flip:-1", "type": "background"})"));
    // The x before the fault is kept, 800 * 1.6 = 1280, but zoom and flip stay at 0 and 1 although
    // the text goes on to give 0.5 and -1.
    EXPECT_EQ(std::tuple(cut.x, cut.isFlipped, cut.zoomValue), std::tuple(1280.0f, 1.0f, 0.0f));
    EXPECT_THAT(cut.Url, EndsWith("/backgrounds/12.jpg"));
}

TEST_F(CageDataTest, ABrokenItemStaysButABrokenBirdEndsTheReading) {
    const ExpectedErrors errors("error in parsing cage json :");
    Json json = CageJson();
    json["items"] = {ItemJson(R"({"name": null})"), ItemJson(R"({"user_item_id": null})"), ItemJson()};
    json["parrots"] = {BirdJson(), BirdJson(R"({"name": null})"), BirdJson()};

    const CageData cage(json, 0);
    // Two items and one bird fail, and each failure is logged once.
    EXPECT_EQ(errors.Count(), 3);
    EXPECT_EQ(cage.itemDataList.at(0)->name, "Untitled");
    // A broken item keeps its place in the list, but one of the two is not found under item id 12.
    // The intact bird behind the broken one is lost, which leaves one bird of three.
    EXPECT_EQ(cage.getItemCount(), 3);
    EXPECT_EQ(cage.getItemCount(12), 2);
    EXPECT_EQ(cage.getBirdCount(), 1);
    EXPECT_FALSE(cage.claimTimer);
}

TEST_F(CageDataTest, IdsAreKeptAsTheServerWroteThemAndAnyTextDoes) {
    struct Case {
        const char* wire;
        const char* kept;
    };
    const Case cases[] = {{R"("b70")", "b70"}, {R"("p12")", "p12"}, {R"("012")", "012"}, {"70", "70"}, {"-1", "-1"}};
    Json json = CageJson();
    // Both lists start empty, so the entry at an index belongs to the case at the same index.
    json["items"] = json["parrots"] = Json::array();
    for (const auto& [wire, kept] : cases) {
        const Json id = Json::parse(wire);
        json["parrots"].push_back(BirdJson());
        json["parrots"].back()["user_parrot_id"] = id;
        json["items"].push_back(ItemJson());
        json["items"].back()["pack_id"] = id;
    }

    const CageData cage(json, 0);
    const int count = static_cast<int>(std::size(cases));
    // A bird that fails ends the reading, so a full count shows that every id was accepted. For
    // items the count proves less, because a broken item stays in the list; hence the check of
    // Path below.
    ASSERT_EQ(cage.getBirdCount(), count);
    ASSERT_EQ(cage.getItemCount(), count);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(cage.birdDataList.at(index)->GetUserItemId(), cases[index].kept);
        EXPECT_EQ(cage.itemDataList.at(index)->packId, cases[index].kept);
        EXPECT_FALSE(cage.itemDataList.at(index)->Path.empty()) << "read to its end";
    }
}

TEST_F(CageDataTest, ASummaryOnlyCountsAndKeepsTheNameNull) {
    CageData summary(Json::parse(R"({"user_cage_id": 6})"), 2);
    summary.addBirdData(std::make_shared<BirdData>());
    // Without a name the cage is called after its index plus one, so index 2 gives "Cage 3".
    EXPECT_EQ(summary.name, "Cage 3");
    // The bird just added shows up in the count alone; the list stays empty.
    EXPECT_EQ(summary.getBirdCount(), 7);
    EXPECT_TRUE(summary.birdDataList.empty());
    // The text "null" is replaced by the default name when the cage has its birds, and kept when
    // "parrots" is null.
    EXPECT_EQ(CageData(CageJson(R"({"name": "null", "parrots": null})"), 0).name, "null");
    EXPECT_EQ(CageData(CageJson(R"({"name": "null"})"), 0).name, "Cage 1");
}

TEST_F(CageDataTest, CountsRunsOfKindsAndColoursOfHatchedBirds) {
    CageData cage(CageJson(), 0);
    for (const char* stage : {"adult", "egg"}) {
        auto bird = std::make_shared<BirdData>(
            BirdJson(R"({"properties": {"egg_type": 2, "base_colour_names": ["Red", "red", "Blue"]}})"));
        bird->setAge(stage);
        cage.addBirdData(bird);
    }
    // Another id for the middle bird splits the equal ids around it, so runs in list order give 3
    // where distinct ids would give 2.
    cage.birdDataList.at(1)->birdId = "12";
    EXPECT_EQ(cage.getBirdTypeCount(), 3);
    // Red, red and Blue make two colours, since case is ignored. The egg has the same colours but
    // is not counted.
    EXPECT_EQ(cage.GetBirdCountByColorCntAndSpecie("1", 2), 1);
    EXPECT_EQ(cage.GetBirdWithExactColorCnt("1", {"blue", "RED"}), 1);
    // The whole set has to match, in whatever order and case; a subset finds nothing.
    EXPECT_EQ(cage.GetBirdWithExactColorCnt("1", {"blue"}), 0);
}

TEST_F(CageDataTest, ClaimTimesFallByOneASecondAlsoAfterAReload) {
    Json json = CageJson();
    json["items"][0]["claim_time"] = 3;
    CageData cage(json, 0);
    SceneLoop::Current()->AddUpdateable(cage.claimTimer);
    cage.init(json);
    // If the timers from before and after the reload both counted, the first frame would take off
    // 2 and leave 1 instead of 2.
    SceneLoop::Current()->AddUpdateable(cage.claimTimer);

    RunFrames(1);
    EXPECT_EQ(cage.itemDataList.at(0)->claimTime, 2);
    RunFrames(5);
    // Five more seconds pass with 2 left, and the time stops at 0 instead of going negative.
    EXPECT_EQ(cage.itemDataList.at(0)->claimTime, 0);
}

// The birds in the answer go to the first cage of the list, and the others stay unloaded. An empty
// list has no cage to take them, and throws.
TEST_F(CageDataTest, AVisitLoadsOnlyTheFriendsFirstCage) {
    FriendData host;
    host.SetCages(CageJson(R"({"cages": [{"user_cage_id": 5}, {"user_cage_id": 6}]})"));
    EXPECT_EQ(host.GetCageDataByUserCageId("5")->birdDataList.size(), 1u);
    EXPECT_FALSE(host.GetCageDataByUserCageId("6")->isLoaded);
    EXPECT_ANY_THROW(host.SetCages(CageJson(R"({"cages": []})")));
}

TEST(ItemsData, MarksAMissingPointAndRefusesAnIncompleteFrame) {
    pugi::xml_document xml;
    xml.load_string(R"(<item id="3" point1X="1.5"><keyframe index="2" delay="0" framerate="0.1"/><keyframe/></item>)");
    ItemsData items;
    items.AddItem(xml.first_child());
    items.AddFrame(xml.first_child().first_child());
    // The second keyframe lacks its attributes; it is refused before it is stored, which is why
    // one frame is counted below.
    EXPECT_ANY_THROW(items.AddFrame(xml.first_child().last_child()));

    const ItemsData::ItemParams* params = items.GetItemParamsById("3");
    ASSERT_TRUE(params);
    EXPECT_EQ(params->point1X, 1.5f);
    EXPECT_EQ(params->point2X, ItemsData::NO_POINT);
    EXPECT_EQ(params->keyFrameParams.size(), 1u);
}

}  // namespace
}  // namespace nestvale
