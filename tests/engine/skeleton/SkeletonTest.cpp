/*
 * Checks reading a skeleton from an atlas and a JSON text, and playing its animations. The state
 * advances in time, raises events and completions, and then poses a skeleton built from the same
 * shared data. The tests step it by hand without a host and look at bones, slots and the list of
 * notices. The refusal test damages one place of the valid text at a time.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace nestvale::skeleton {
namespace {

using testing::ElementsAre;

constexpr const char* ATLAS = "skeleton.png 64 32\nopen 0 0 32 32\nclosed 32 0 32 32\n";
// Keys start with their time, then the values, then perhaps an ease. "nod" lasts 2 s by its last
// key, while "hop" has a single key at 0 and so states its duration.
constexpr const char* SKELETON = R"({
    "width": 100, "height": 200,
    "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 100}],
    "slots": [{"name": "eye", "bone": "head", "attachment": "open"}, {"name": "bounds", "bone": "head"}],
    "skins": {
        "default": {"eye": {"open": {"width": 10, "height": 10}, "closed": {"width": 10, "height": 10}}},
        "other": {"bounds": {"bounds": {"polygon": [0, 0, 10, 0, 0, 10]}}}
    },
    "animations": {
        "nod": {
            "bones": {"head": {"rotate": [[0, 0, "in"], [1, 40], [2, 0]], "scale": [[0, 2, 2]]}},
            "slots": {"eye": {"attachment": [[0, "open"], [1, "closed"]]}},
            "events": [[0, "start"], [1.5, "call"]]
        },
        "hop": {"duration": 1, "bones": {"root": {"translate": [[0, 0, 50]]}}}
    }
})";

struct SkeletonTest : testing::Test, Tracked {
    // Read at a scale of 0.5, so the lengths below are half of those in the text.
    std::shared_ptr<const SkeletonData> data = SkeletonData::Read(ATLAS, SKELETON, 0.5f);
    Skeleton skeleton{data};
    AnimationState state{data};
    // Refers into the skeleton's own bones, so it shows each new pose without being fetched again.
    Skeleton::Bone& head = skeleton.Bones()[1];
    std::vector<std::string> notices;

    SkeletonTest() {
        state.onEvent += Bind(this, [this](const std::string& name) { notices.push_back(name); });
        state.onComplete += Bind(this, [this] { notices.emplace_back("complete"); });
    }

    void Step(float seconds) {
        // Advancing comes first, so that the pose shows the new time and what the handlers have
        // changed.
        state.Advance(seconds);
        state.Pose(skeleton);
    }
};

TEST_F(SkeletonTest, PosesFollowEasedKeysAndKeepTheOwnersScaleAndColour) {
    // Holds before an animation has played: the halved polygon sits on the head, whose y of 100
    // has become 50.
    EXPECT_THAT(skeleton.BoundingBoxes("bounds"), ElementsAre(ElementsAre(Vec2(0, 50), Vec2(5, 50), Vec2(0, 55))));
    // The owner's scale is multiplied by the animation's: 1.5 * 2 = 3 is the length of the axis
    // checked below.
    head.scale = {1.5f, 1.5f};
    skeleton.Slots()[0].color = Color::BLACK;

    state.Play("nod");
    Step(0.5f);
    // Halfway to 40 a straight line would give 20; the eased key gives 40 * (1 - cos 45°) = 11.7.
    EXPECT_NEAR(head.pose.rotation, 11.7f, 0.1f);
    Step(1);
    EXPECT_FLOAT_EQ(head.pose.rotation, 20);
    EXPECT_NEAR(Length(head.placement.xAxis), 3, 1e-5);
    EXPECT_EQ(skeleton.Slots()[0].picture, 1u);
    EXPECT_EQ(skeleton.Slots()[0].color, Color::BLACK);
    // The colour belongs to one skeleton, so another made from the same data still has its own.
    EXPECT_EQ(Skeleton(data).Slots()[0].color, Color::WHITE);
}

TEST_F(SkeletonTest, CrossFadesAndAddsUpTwoTracks) {
    state.Play("hop");
    state.Play("nod", {.fadeSeconds = 1});
    Step(0.25f);
    // "hop" lifts the root by 100 * 0.5 / 2 = 25, wait for the fade: a quarter of it has passed,
    // so three quarters of the lift remain.
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].pose.position.y, 25 * 0.75f);

    state.Play("hop", {.track = 1});
    Step(0.75f);
    // The fade is over, so the first track no longer lifts the root and the 25 come from the
    // second. The head is at its key of 40 at 1 s.
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].pose.position.y, 25);
    EXPECT_FLOAT_EQ(head.pose.rotation, 40);
}

TEST_F(SkeletonTest, NoticesComeOncePerRoundAndAHandlerMayChangeTheAnimation) {
    state.Play("nod", {.speed = 2});
    for (int frame = 0; frame < 5; ++frame) Step(0.25f);
    // Five steps at double speed reach 2.5 s: the call at 1.5, the end at 2, and the start of the
    // next round. A key at time 0 is thus heard again in each round.
    EXPECT_THAT(notices, ElementsAre("start", "call", "complete", "start"));

    // Replaces the animation from inside its own notice. The step ends exactly at 4 s, which
    // counts as the end of the second round, and "hop" does not turn the head, so its rotation
    // falls back to 0.
    state.onComplete += Bind(this, [this] { state.Play("hop"); });
    Step(0.75f);
    EXPECT_EQ(state.Current(), "hop");
    EXPECT_FLOAT_EQ(head.pose.rotation, 0);
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndAndItsDelay) {
    state.Play("hop", {.loop = false});
    // "hop" ends at 1 s and the delay adds another, so "nod" takes over at 2 s and not at 1.5 s.
    state.Queue("nod", 1);
    for (int frame = 0; frame < 3; ++frame) Step(0.5f);
    EXPECT_EQ(state.Current(), "hop");
    EXPECT_THAT(notices, ElementsAre("complete"));
    Step(0.5f);
    EXPECT_EQ(state.Current(), "nod");
    EXPECT_THROW(state.Play("dance"), std::out_of_range);
}

TEST(SkeletonData, RefusesMalformedFiles) {
    // Each value is valid JSON but breaks a rule of the format, such as a bone that is its own
    // parent, a number too large for a float, an odd count of coordinates, or keys that go back in
    // time.
    const std::pair<const char*, const char*> faults[] = {
        {"/width", "0"},
        {"/bones/1/parent", R"("head")"},
        {"/bones/1/y", "1e300"},
        {"/slots/0/bone", R"("tail")"},
        {"/slots/0/attachment", R"("wink")"},
        {"/slots/0/color", R"("red")"},
        {"/skins/default/eye/open/region", R"("absent")"},
        {"/skins/other/bounds/bounds/polygon", "[0, 0, 1, 1, 2]"},
        {"/animations/nod/bones/head/rotate", "[]"},
        {"/animations/nod/bones/head/rotate", "[[1, 0], [0, 5]]"},
        {"/animations/nod/bones/head/rotate", R"([[0, 0, "wobble"]])"},
        {"/animations/nod/events", "{}"},
    };
    for (const auto& [place, value] : faults) {
        // Parsed afresh for each fault, so that they do not pile up. The pointer also adds members
        // that the text lacks, such as the slot's color.
        auto json = nlohmann::json::parse(SKELETON);
        json[nlohmann::json::json_pointer(place)] = nlohmann::json::parse(value);
        EXPECT_ANY_THROW(SkeletonData::Read(ATLAS, json.dump())) << place << " = " << value;
    }
    // No page at all, a region with a number missing, and one that reaches 40 + 32 = 72 on a page
    // 64 wide.
    for (const char* atlas : {"", "skeleton.png 64 32\nopen 0 0 32", "skeleton.png 64 32\nopen 40 0 32 32"}) {
        EXPECT_ANY_THROW(SkeletonData::Read(atlas, SKELETON)) << atlas;
    }
}

}  // namespace
}  // namespace nestvale::skeleton
