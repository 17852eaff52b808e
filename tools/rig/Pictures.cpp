/*
 * Renders birds by posing their rigs: either one bird at rest in a square, or a sheet of frames
 * from the moves with a row for each bird.
 */
#include "rig/Pictures.h"

#include "rig/Pose.h"

namespace tools {
namespace {

constexpr int PORTRAIT_SIZE = 384;
constexpr int PORTRAIT_MARGIN = 8;
/// Pixels per unit at which the game shows a bird in a window of 1280 x 720.
constexpr double GAME_SCALE = 0.276;
constexpr int FRAMES_PER_MOVE = 4;

std::vector<Image> FramesOf(const CatalogueBird& subject) {
    const Rig rig(subject.rigFolder);
    std::vector<Image> frames;
    for (const auto& [name, move] : rig.moves) {
        for (int i = 0; i < FRAMES_PER_MOVE; ++i) {
            // A move of duration 2 is shown at 0, 0.5, 1 and 1.5; its very end is left out.
            frames.push_back(Pose{subject.colours, move, move.duration * i / FRAMES_PER_MOVE}.Render(rig, GAME_SCALE));
        }
    }
    return frames;
}

}  // namespace

Image Portrait(const CatalogueBird& bird) {
    const Rig rig(bird.rigFolder);
    const Pose pose{bird.colours};
    const Rect natural = pose.Render(rig, 1).VisibleBounds();
    // The render at scale 1 only serves to measure. The longer side has to fill 384 - 2 * 8 = 368
    // pixels, so a bird 500 high gets the scale 0.736.
    const double scale = (PORTRAIT_SIZE - 2.0 * PORTRAIT_MARGIN) / std::max(natural.width, natural.height);
    const Image figure = pose.Render(rig, scale).Trimmed();
    Image portrait(PORTRAIT_SIZE, PORTRAIT_SIZE);
    portrait.Blit(figure, (PORTRAIT_SIZE - figure.Width()) / 2, (PORTRAIT_SIZE - figure.Height()) / 2);
    return portrait;
}

Image ContactSheet(const std::vector<CatalogueBird>& subjects) {
    std::vector<std::vector<Image>> rows;
    int width = 0, height = 0;
    for (const CatalogueBird& subject : subjects) {
        const auto& row = rows.emplace_back(FramesOf(subject));
        // The first frame stands for the whole row, so the frames of one rig are taken to be
        // equally large. For a rig without moves, at() throws.
        width = std::max(width, row.at(0).Width() * static_cast<int>(row.size()));
        height += row.at(0).Height();
    }
    Image sheet(width, height);
    int y = 0;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) sheet.Blit(row[i], static_cast<int>(i) * row[i].Width(), y);
        y += row.front().Height();
    }
    return sheet;
}

}  // namespace tools
