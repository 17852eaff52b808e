/*
 * Finds a dialog object by name and picks the child that suits the screen's diagonal.
 * GetLayoutByName goes through FindVariant, which throws when the object or a fitting variant is
 * absent, so callers never receive an empty result.
 */
#include "shell/dialog/LayoutManager.h"

#include <stdexcept>

#include "shell/dialog/DialogTable.h"
#include "util/Constants.h"
#include "util/Global.h"

namespace nestvale {
namespace {

// Looks one level down only, so an object of the same name deeper in a layout is not mistaken for
// a dialog or variant. The first match wins; null if there is none.
Ref<GameObject> DirectChild(const GameObject& parent, std::string_view name) {
    for (const auto& child : parent.ViewChildren()) {
        if (child->name == name) return child.get();
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> LayoutManager::ChooseVariant(const GameObject& layout, float diagonal) {
    const Ref<GameObject> small = DirectChild(layout, "Small");
    const Ref<GameObject> medium = DirectChild(layout, "Medium");
    const Ref<GameObject> large = DirectChild(layout, "Large");
    if (diagonal > Constants::TABLET_DIAGONAL) {
        if (medium && small) return medium;
        if (large) return large;
    } else if (diagonal > Constants::MINI_TABLET_DIAGONAL && diagonal < Constants::TABLET_DIAGONAL) {
        if (medium) return medium;
        if (large && small) return large;
    }
    // Dialogs built by DialogTable have only "Small" and end up here.
    return small;
}

const GameObject& LayoutManager::FindVariant(std::string_view layoutName) {
    // The container must exist by now, as the result of Find is dereferenced at once;
    // DialogTable::Build makes it.
    const Ref<GameObject> layout = DirectChild(*GameObject::Find(DialogTable::CONTAINER), layoutName);
    const Ref<GameObject> variant = layout ? ChooseVariant(*layout, Global::SCREEN_DIAGONAL()) : nullptr;
    if (!variant) ThrowMissing(layoutName);
    return *variant;
}

void LayoutManager::ThrowMissing(std::string_view layoutName) {
    throw std::runtime_error("The scene has no dialog " + std::string(layoutName));
}

}  // namespace nestvale
