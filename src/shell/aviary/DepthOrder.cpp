/*
 * Sorts a list of scene objects back to front and writes the order into their z. A key function
 * turns an entry into a tuple, Comparator compares two such tuples, and Sort does the shared work
 * for both public functions. The caller's vector itself is shortened and reordered. Keys are
 * computed anew at each comparison.
 */
#include "shell/aviary/DepthOrder.h"

#include <tuple>

#include "animation/BaseAnimation.h"
#include "creature/BirdController.h"
#include "creature/WalkingBird.h"
#include "data/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "util/Text.h"

namespace nestvale::DepthOrder {
namespace {

using Entry = Ref<BaseAnimation>;

constexpr float DEPTH_STEP = 0.03f;

// Of two entries, the one with the greater key is in front.

std::tuple<int, float> ItemKey(const Entry& entry) {
    const GameObject& object = entry->GetObject();
    const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>();
    float y = object.GetPosition().y;
    // Without a BirdController, half the scaled height comes off: y 2 with height 1 and scale 1
    // gives 1.5. An egg has the controller and keeps its y.
    if (!object.GetComponent<BirdController>()) y -= entry->getHeight() * object.GetLocalScale().y / 2;
    return {renderer ? renderer->sortingOrder : 0, -y};
}

std::tuple<float, float, std::int64_t> BirdKey(const Entry& entry) {
    Vec2 point = entry->GetObject().GetPosition();
    if (entry->GetObject().GetComponent<WalkingBird>()) point -= Vec2(entry->getWidth(), entry->getHeight()) / 2.0f;
    const std::string& id = entry->GetData()->GetUserItemId();
    // Negated, so of ids 7 and 12 the 7 is in front; an id that is no integer counts as 0.
    return {-point.y, -point.x, Util::isInteger(id) ? -Util::ParseLong(id) : 0};
}

template <auto KeyOf>
struct Comparator {
    bool operator()(const Entry& behind, const Entry& inFront) const { return KeyOf(behind) < KeyOf(inFront); }
};

using CoordComparator = Comparator<ItemKey>;
using BirdCoordComparator = Comparator<BirdKey>;

void Sort(std::vector<Entry>& entries, auto comparator) {
    std::erase(entries, nullptr);
    // Stable, so that entries with equal keys don't swap places from one sort to the next.
    std::ranges::stable_sort(entries, comparator);

    float z = 0;
    // The first entry gets -0.03 and the second -0.06: the smaller z is in front.
    for (const Entry& entry : entries) entry->GetObject().SetZ(z -= DEPTH_STEP);
}

}  // namespace

void SortItems(std::vector<Entry>& items) {
    Sort(items, CoordComparator());
}

void SortBirds(std::vector<Entry>& birds) {
    Sort(birds, BirdCoordComparator());
}

}  // namespace nestvale::DepthOrder
