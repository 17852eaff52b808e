#pragma once

#include <string_view>
#include <type_traits>

#include "engine/ui/LayoutNode.h"
#include "engine/ui/ObjectArg.h"

namespace nestvale::ui {

/// Throws a LayoutError that names the layout file of `root`.
[[noreturn]] void FailToFind(const GameObject& root, std::string_view path, bool objectExists);

/// The component T (or with T = GameObject, the object) of the nearest object with this name below `root`, hidden or
/// not. In a path such as "Buy/Caption", each name is looked for below the one before. Throws when there is none.
///
///     ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &Dialog::Hide);
template <typename T = GameObject>
Ref<T> Find(ObjectArg root, std::string_view path) {
    const Ref<GameObject> object = root->FindChild(path);
    if (!object) FailToFind(*root, path, false);
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        const Ref<T> component = object->GetComponent<T>();
        if (!component) FailToFind(*root, path, true);
        return component;
    }
}

/// The same into a field, whose type says what is wanted: ui::Find(*this, "Title", title);
template <typename T>
void Find(ObjectArg root, std::string_view path, Ref<T>& field) {
    field = Find<T>(root, path);
}

}  // namespace nestvale::ui
