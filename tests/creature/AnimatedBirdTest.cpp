/*
 * Checks which frames a sprite-sheet bird shows, how it is scaled and turned, and where a trimmed
 * frame is placed. The fixture gives it 30 frames and a few keyframes; the tests start a move,
 * step the host and look at the result.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "creature/AnimatedBird.h"
#include "support/HostFixture.h"

namespace nestvale {
namespace {

using testing::ElementsAre;

class AnimatedBirdTest : public test::HostFixture {
protected:
    AnimatedBirdTest() {
        bird->birdData = std::make_shared<BirdData>();
        // The frames are 0 to 29, so the "fly" move below, with its end at 99, has to turn back at
        // 29.
        for (int i = 0; i < 30; ++i) bird->spriteRegions.push_back(texturePacker::AtlasRegion::Whole(Texture::White()));
        Describe(R"(<k name="stand" start="0" loop="0" end="1"/>
                    <k name="eat" start="10" loop="12" end="14" delay="0.08"/>
                    <k name="random" index="1" start="20" end="22"/>
                    <k name="fly" start="27" loop="28" end="99"/>
                    <k name="sleep"/>)");
        bird->initSettings();
    }

    void Describe(const char* keyframes) {
        pugi::xml_document document;
        document.load_string(keyframes);
        bird->addKeyframe({document.begin(), document.end()});
    }

    /// The frame on show after each of that many steps, each long enough for one.
    std::vector<int> Play(int steps) {
        std::vector<int> frames;
        for (int i = 0; i < steps; ++i) {
            Step(0.05f);
            frames.push_back(bird->curFrameIndex);
        }
        return frames;
    }

    const Ref<AnimatedBird> bird = GameObject::Create()->AddComponent<AnimatedBird>();
};

TEST_F(AnimatedBirdTest, MovesLoopHoldAndReturnToStanding) {
    bird->gotoAndPlay("eat");
    // Frame 12 is passed at normal speed the first time. After the jump back from 14 it is held
    // for three steps.
    EXPECT_THAT(Play(10), ElementsAre(11, 12, 13, 14, 12, 12, 12, 13, 14, 12));

    bird->gotoAndPlay("fly");  // during the hold, and with an end beyond the sheet
    EXPECT_THAT(Play(4), ElementsAre(28, 29, 28, 29));

    bird->PlayRandomMove();
    // Without a loop, the move ends at 22 and the bird stands again, between frames 0 and 1.
    EXPECT_THAT(Play(5), ElementsAre(21, 22, 0, 1, 0));

    Describe(R"(<k name="walk" start="24" end="25"/>)");
    bird->AnimateWalk();
    // This walk has no loop and is described after initSettings() has run; the frames go on past
    // its end at 25.
    EXPECT_THAT(Play(3), ElementsAre(25, 26, 27));

    // A start without an end is refused, while "sleep", with neither, is let through.
    EXPECT_ANY_THROW(Describe(R"(<k name="finger" start="3"/>)"));
}

TEST_F(AnimatedBirdTest, ATeenKeepsItsFacingAndGrowsToFullSize) {
    bird->birdData->age = BirdData::teenage;
    bird->flip(true);
    // The second call must change nothing: flip() sets the side and does not toggle it.
    bird->flip(true);
    Step();
    EXPECT_EQ(bird->GetObject().GetLocalScale(), Vec2(-0.7f, 0.7f));

    bird->TakeAdultShape();
    EXPECT_EQ(bird->GetObject().GetLocalScale(), Vec2(-1, 1));
}

TEST_F(AnimatedBirdTest, ATrimmedFrameKeepsItsPlaceEitherWayRound) {
    for (const auto& frame : bird->spriteRegions) frame->originalWH = frame->packedWH = {2, 2};
    bird->spriteRegions[1]->packedWH = {1, 1};  // the upper right quarter
    bird->spriteRegions[1]->offset = {1, 0};
    bird->gotoAndStop(1);
    Step();
    // The picture covers 1 to 2 of a frame 2 wide, so its centre is at 1.5, which is 0.5 right of
    // the frame's centre. Turned round, the same distance goes to the left.
    EXPECT_EQ(Vec2(bird->childObject->GetPosition()), Vec2(0.5f, 0.5f));

    bird->flip(true);
    Step();
    EXPECT_EQ(Vec2(bird->childObject->GetPosition()), Vec2(-0.5f, 0.5f));
}

}  // namespace
}  // namespace nestvale
