/*
 * Checks the skeletons in the shared content against what the game needs of them: named animations
 * and parts, moves that end as they begin, and shop poses of a set size. Load() reads an atlas and
 * a skeleton from one folder; the tests then look into the data or pose a Skeleton made from it.
 * Birds are found by listing their folder, so a new species is covered at once, while eggs and
 * effects are listed by hand.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/skeleton/Skeleton.h"

namespace nestvale::skeleton {
namespace {

using testing::IsSupersetOf;

// The atlas is the same whichever skeleton file is asked for, so "shop.json" must use pictures of
// that atlas.
std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& folder, const char* file = "skeleton.json") {
    return SkeletonData::Read(Files::Read(folder / "skeleton.atlas.txt"), Files::Read(folder / file));
}

std::filesystem::directory_iterator SpeciesPacks() {
    return std::filesystem::directory_iterator(Resources::GetShareFolder() / "content/files/packs/birds");
}

bool Holds(const std::string& name, const std::string& part) {
    return name.find(part) != std::string::npos;
}

TEST(Rig, EverySpeciesHasWhatTheGameAsksOfABird) {
    for (const auto& pack : SpeciesPacks()) {
        SCOPED_TRACE(pack.path());
        const auto bird = Load(pack);
        EXPECT_THAT(bird->AnimationNames(), IsSupersetOf({"fly", "stand", "walk", "eat", "finger", "random1"}));
        EXPECT_EQ(Skeleton(bird).BoundingBoxes("bounds").size(), 1u);
        for (const char* colour : {"color1", "color2", "color3"}) {
            EXPECT_TRUE(std::ranges::any_of(bird->slots, [&](const auto& slot) { return Holds(slot.name, colour); }));
        }
        // Nested bones of that name would enlarge a teen's head twice.
        EXPECT_EQ(std::ranges::count_if(bird->bones, [](const auto& bone) { return Holds(bone.name, "baby"); }), 1);
    }
}

TEST(Rig, EveryMoveEndsAsItBegins) {
    for (const auto& pack : SpeciesPacks()) {
        const auto bird = Load(pack);
        for (const Animation& move : bird->animations) {
            SCOPED_TRACE(pack.path().string() + " " + move.name);
            // A repeated move would jump if its last pose differed from its first.
            for (const auto& turn : move.rotations) EXPECT_NEAR(turn.Blend(0), turn.Blend(move.duration), 0.1);
            for (const auto& size : move.scales) {
                if (bird->bones[size.target].name == "note") continue;  // unseen at both ends
                EXPECT_NEAR(size.Blend(0).y, size.Blend(move.duration).y, 0.01);
            }
        }
    }
}

TEST(Rig, ShopPosesAreCentredAndFillTheirSize) {
    for (const auto& pack : SpeciesPacks()) {
        SCOPED_TRACE(pack.path());
        Skeleton still(Load(pack, "shop.json"));
        // Works out the bones' placements, which the corners below are multiplied by.
        still.PlaceBones();
        // Starting from the origin does no harm, because the expected box reaches to both sides of
        // it.
        Vec2 low{0, 0}, high{0, 0};
        for (const auto& slot : still.Slots()) {
            // A slot may show nothing, and an empty picture must not be dereferenced.
            if (!slot.picture) continue;
            for (const Vec2 corner : slot.data->pictures.at(*slot.picture).corners) {
                const Vec2 point = still.Bones()[slot.data->bone].placement.Apply(corner);
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        // The pose is 300 high around the origin, and its width is that of the data: a width of
        // 200 must reach from -100 to 100.
        EXPECT_NEAR(high.y, 150, 0.5);
        EXPECT_NEAR(low.y, -150, 0.5);
        EXPECT_NEAR(high.x, still.GetData().size.x / 2, 0.5);
        EXPECT_NEAR(low.x, -high.x, 0.5);
    }
}

TEST(Rig, EggsAndEffectsHaveTheirAnimations) {
    for (int kind = 1; kind <= 5; ++kind) {
        const auto egg = Load(Resources::GetPath("Eggs/" + std::to_string(kind)));
        EXPECT_THAT(egg->AnimationNames(), IsSupersetOf({"animation", "animation2"})) << kind;
    }
    for (const char* effect : {"effects/fire", "effects/xmas"}) {
        EXPECT_THAT(Load(Resources::GetPath(effect))->AnimationNames(), testing::Contains("animation")) << effect;
    }
}

}  // namespace
}  // namespace nestvale::skeleton
