/*
 * Keeps every overlay in a list from its constructor to its destructor, and picks out the active
 * ones.
 */
#include "engine/Overlay.h"

#include "engine/Instances.h"

namespace nestvale {

Overlay::Overlay() {
    Instances<Overlay>().push_back(this);
}

Overlay::~Overlay() {
    std::erase(Instances<Overlay>(), this);
}

std::vector<Ref<Overlay>> Overlay::GetActive() {
    // A separate list, so overlays may come and go while a caller walks it.
    std::vector<Ref<Overlay>> overlays;
    for (Overlay* const overlay : Instances<Overlay>()) {
        if (overlay->IsActive()) overlays.emplace_back(overlay);
    }
    return overlays;
}

}  // namespace nestvale
