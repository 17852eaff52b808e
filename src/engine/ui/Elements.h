#pragma once

#include <string_view>

namespace nestvale {
class GameObject;
}

namespace nestvale::ui {

class Attributes;
class Widget;
struct LayoutNode;

/// Where a length comes from when the layout gives none.
enum class Sizing { Parent, Drawing, Content };

/// A kind of layout element: it adds its widget to an object and reads the attributes that are its own.
struct Element {
    std::string_view tag;
    Sizing sizing;
    Widget& (*make)(GameObject&, Attributes&);
};

/// Throws for an unknown tag.
const Element& GetElement(const LayoutNode& node);

}  // namespace nestvale::ui
