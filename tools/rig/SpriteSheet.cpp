#include "rig/SpriteSheet.h"

#include <cmath>

#include <fmt/core.h>

#include "common/Atlas.h"
#include "common/Files.h"
#include "rig/Pose.h"

namespace tools {
namespace {

/// A skeleton unit is 0.0023 world units, and a sheet has 200 pixels to the world unit.
constexpr double PIXELS_PER_UNIT = 0.0023 * 200;
/// The game holds a frame until more than 0.04 s have passed: three screen frames.
constexpr float FRAME_SECONDS = 0.05f;

struct BakedMove {
    const char* name;
    float share;  ///< how much of the move is baked
    float delay;  ///< seconds of rest between its loops
};

/// Standing is baked as its first breath only; the rest between loops costs no frames.
constexpr BakedMove LOOPS[]{{"stand", 0.5f, 1.2f}, {"walk", 1, 0}, {"fly", 1, 0}, {"eat", 1, 0}, {"finger", 1, 0}};
constexpr BakedMove SONG{"random1", 1, 0};

void Bake(const Rig& rig, const CatalogueBird& bird, const BakedMove& baked, std::vector<Image>& frames) {
    Pose pose{bird.colours, rig.moves.at(baked.name)};
    const float seconds = pose.move.duration * baked.share;
    const long count = std::lround(seconds / FRAME_SECONDS);
    for (long i = 0; i < count; ++i) {
        pose.time = seconds * i / count;
        frames.push_back(pose.Render(rig, PIXELS_PER_UNIT));
    }
}

/// What any frame covers. All frames keep this one size, as the game would place trimmed ones wrongly on a teen.
Rect SharedBounds(const std::vector<Image>& frames) {
    int left = frames.front().Width(), top = frames.front().Height(), right = 0, bottom = 0;
    for (const Image& frame : frames) {
        const Rect visible = frame.VisibleBounds();
        left = std::min(left, visible.x);
        top = std::min(top, visible.y);
        right = std::max(right, visible.x + visible.width);
        bottom = std::max(bottom, visible.y + visible.height);
    }
    return {left, top, right - left, bottom - top};
}

void WritePack(const std::string& id, const std::vector<Image>& frames, const std::filesystem::path& folder) {
    const Atlas atlas = PackAtlas(frames);
    std::vector<PackFrame> entries;
    for (const Rect place : atlas.places) {
        entries.push_back({id, static_cast<int>(entries.size()), place, place.width, place.height});
    }
    WriteFile(folder / "pack", PackText(id + ".png", entries));
    atlas.page.Save(folder / (id + ".png"));
}

}  // namespace

void WriteSpriteSheet(const std::string& id, const CatalogueBird& bird, const std::filesystem::path& packFolder,
                      const std::filesystem::path& description) {
    const Rig rig(bird.rigFolder);
    std::vector<Image> frames;
    std::string keyFrames;
    for (const BakedMove& loop : LOOPS) {
        const std::size_t start = frames.size();
        Bake(rig, bird, loop, frames);
        keyFrames += fmt::format("  <keyframe name=\"{0}\" start=\"{1}\" loop=\"{1}\" end=\"{2}\" delay=\"{3}\"/>\n",
                                 loop.name, start, frames.size() - 1, loop.delay);
    }
    const std::size_t start = frames.size();
    Bake(rig, bird, SONG, frames);
    keyFrames +=
        fmt::format("  <keyframe name=\"random\" index=\"1\" start=\"{}\" end=\"{}\"/>\n", start, frames.size() - 1);

    const Rect area = SharedBounds(frames);
    for (Image& frame : frames) frame = frame.Crop(area);
    WritePack(id, frames, packFolder);

    // The feet are the rig's origin, counted from the frame's bottom left.
    const Box view = rig.drawing.ViewBox();
    WriteFile(description,
              fmt::format("<bird footX=\"{:.1f}\" footY=\"{:.1f}\">\n{}</bird>\n", -view.x * PIXELS_PER_UNIT - area.x,
                          area.y + area.height + view.y * PIXELS_PER_UNIT, keyFrames));
}

}  // namespace tools
