#pragma once

#include <string>
#include <string_view>

#include "engine/ui/LayoutNode.h"
#include "engine/ui/ObjectArg.h"

/// Makes scene objects and their widgets from layout files; docs/layouts.md describes the format. A mistake in a file
/// throws a LayoutError, and leaves nothing half made.
namespace nestvale::ui::Layout {

/// A root object on the UI layer whose local units are widget units and whose widget covers the screen.
Ref<GameObject> CreateRoot(std::string name);

/// `file` is named below assets/layouts. The result is the last child of `parent`, or of its content if it scrolls.
Ref<GameObject> Instantiate(const std::string& file, ObjectArg parent);
/// As a root of the scene, with the scale that makes its local units widget units.
Ref<GameObject> Instantiate(const std::string& file);

/// From a text instead of a file.
Ref<GameObject> Build(std::string_view xml, ObjectArg parent);

}  // namespace nestvale::ui::Layout
