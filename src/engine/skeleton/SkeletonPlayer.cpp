/*
 * Moves a skeleton on by one frame and draws its pictures as textured quads. Update advances the
 * animation first and poses the skeleton second, so the pose belongs to the new time. Draw and
 * GetLocalBounds then only read the placements and picture choices it left.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <stdexcept>

#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"

namespace nestvale::skeleton {

SkeletonPlayer::SkeletonPlayer(const std::shared_ptr<const SkeletonData>& data, TexturePtr page)
    : skeleton(data), state(data), data(data), page(std::move(page)) {
    // The parameter has been moved from, so the member is tested. Null data has already thrown in
    // the skeleton's constructor.
    if (!this->page) throw std::invalid_argument("A skeleton needs its page picture");
}

void SkeletonPlayer::Update() {
    state.Advance(Clock::DeltaTime());
    state.Pose(skeleton);
}

Rect SkeletonPlayer::GetLocalBounds() const {
    std::vector<Vec2> points;
    // Colour and alpha are ignored, so a picture that has faded out still counts.
    for (const Skeleton::Slot& slot : skeleton.Slots()) {
        if (!slot.picture) continue;
        const Affine& placement = skeleton.Bones()[slot.data->bone].placement;
        for (const Vec2 corner : slot.data->pictures[*slot.picture].corners) points.push_back(placement.Apply(corner));
    }
    return points.empty() ? Rect() : Rect::Around(points);
}

void SkeletonPlayer::Draw(DrawList& list) const {
    if (!isShown) return;
    // Slots run from back to front, so later quads belong over earlier ones.
    for (const Skeleton::Slot& slot : skeleton.Slots()) {
        const Color tint = slot.color.WithAlpha(slot.color.a * slot.alpha);
        if (!slot.picture || tint.a <= 0) continue;

        const Affine& placement = skeleton.Bones()[slot.data->bone].placement;
        const Picture& picture = slot.data->pictures[*slot.picture];
        const auto [topLeft, bottomRight] = picture.region;
        // Bone space counts y upwards but the page counts it downwards, so the bottom corners take
        // `bottomRight.y`.
        const Vertex corners[] = {{placement.Apply(picture.corners[0]), {topLeft.x, bottomRight.y}, tint},
                                  {placement.Apply(picture.corners[1]), bottomRight, tint},
                                  {placement.Apply(picture.corners[2]), {bottomRight.x, topLeft.y}, tint},
                                  {placement.Apply(picture.corners[3]), topLeft, tint}};
        list.DrawQuad(page, corners);
    }
}

void SkeletonPlayer::CopyTo(GameObject& copy) const {
    SkeletonPlayer& player = *copy.AddComponent<SkeletonPlayer>(data, page);
    // Copies colours, bone scales and the present pose. Its pointers stay valid because the copy
    // holds the same data.
    player.skeleton = skeleton;
    player.sortingOrder = sortingOrder;
    player.color = color;
    player.isShown = isShown;
}

}  // namespace nestvale::skeleton
