/*
 * Builds the error for a failed Find, taking the layout file from a widget below the root, even an
 * inactive one, or else from one among its parents.
 */
#include "engine/ui/Find.h"

#include <fmt/format.h>

#include "engine/ui/Widget.h"

namespace nestvale::ui {

void FailToFind(const GameObject& root, std::string_view path, bool objectExists) {
    Ref<Widget> widget = root.GetComponentInChildren<Widget>(GameObject::Search::IncludeInactive);
    if (!widget) widget = root.GetComponentInParents<Widget>();
    throw LayoutError(fmt::format("{}: \"{}\" below \"{}\" {}", widget ? widget->layoutFile : "no layout", path,
                                  root.GetPath(), objectExists ? "is of another kind" : "does not exist"));
}

}  // namespace nestvale::ui
