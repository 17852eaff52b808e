/*
 * Turns a loaded skeleton into a painted picture with a collider, and advances its shimmer on
 * every update. When destroyed, it has itself struck from the manager's list.
 */
#include "creature/OptimalSpine.h"

#include "creature/OptimalSpineManager.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace nestvale {

Vec2 OptimalSpine::Init(const SkeletonAsset& asset, const BirdProperties& props) {
    constexpr int SORTING_ORDER = 3;
    Show(asset);
    playerAnim->sortingOrder = SORTING_ORDER;
    InitColor(props);
    return GetObject().AddComponent<BoxCollider>(GetSkeletonSize())->size;
}

void OptimalSpine::InitColor(const BirdProperties& props) {
    // Kept because the manager reads it back when it builds the picture anew.
    Properties = props;
    plumage.Paint(playerAnim->skeleton, props.colors, props.eggType);
}

float OptimalSpine::getDeltaY(const texturePacker::AtlasRegion& region) const {
    // A trim of 10 at a vertical scale of 0.5 gives 5.
    return region.GetTrimY() * GetObject().GetLocalScale().y;
}

void OptimalSpine::Update() {
    plumage.Shimmer(playerAnim->skeleton);
}

void OptimalSpine::OnDestroy() {
    // The lookup can give null, and then there is no list to leave.
    if (OptimalSpineManager* const manager = OptimalSpineManager::FindInstance()) manager->OptimalSpineDestroyed(*this);
}

}  // namespace nestvale
