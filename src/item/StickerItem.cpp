/*
 * Sets up a perch: its grab area, its drawing order and the two points that birds stand between,
 * which are mirrored along with the picture.
 */
#include "item/StickerItem.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace nestvale {
namespace {

constexpr int SORTING_ORDER = 4;

}  // namespace

void StickerItem::initItemSettings() {
    ItemController::initItemSettings();
    if (spriteRegions.empty()) return;
    GetObject().GetComponent<BoxCollider>()->isCutToPicture = false;  // a thin perch is grabbed by its whole box
    // Only unset points get a default, so those already given stay.
    if (standingPoint1 == UNSET_POINT) standingPoint1 = {curRegion->offset.x, getHeight()};
    if (standingPoint2 == UNSET_POINT) standingPoint2 = standingPoint1 + Vec2(getWidth(), 0);
    sRenderer->sortingOrder = SORTING_ORDER;
}

void StickerItem::flip(bool isFlip) {
    // Mirrors only on a real change of side; repeating the same flip would otherwise move the
    // points back.
    if (isFlip != isFlipped) MirrorStandingPoints();
    ItemController::flip(isFlip);
}

void StickerItem::Start() {
    if (const Ref<BoxCollider> collider = GetObject().GetComponent<BoxCollider>()) {
        // A height of 0.2 becomes 0.75, while 1.2 stays.
        collider->size.y = std::max(collider->size.y, STICKER_HEIGHT);
    }
}

}  // namespace nestvale
