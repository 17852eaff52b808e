#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ObjectArg.h"

namespace nestvale::test {

/// What a player looks at or points at: a name or a path of names ("Shop Dialog/Close": each anywhere below the one
/// before), an object or one of its components, or a point in screen pixels.
class Target {
public:
    Target(std::string path) : path(std::move(path)) {}
    Target(const char* path) : path(path) {}
    Target(Vec2 screenPoint) : point(screenPoint) {}
    template <typename T>
    Target(const Ref<T>& handle) : object(*ui::ObjectArg(handle)) {}
    /// A path below an object, such as the button of one row.
    template <typename T>
    Target(const Ref<T>& handle, std::string path)
        : path(std::move(path)), object(*ui::ObjectArg(handle)), isBelow(true) {}

    /// The objects that it names and that are not hidden, in the order of the tree.
    std::vector<Ref<GameObject>> FindVisible() const;
    /// Where a finger would reach the first of them that it can reach; none while all are hidden or covered.
    std::optional<Vec2> FindTouchPoint() const;

    std::string Describe() const;
    std::string WhyUnreachable() const;

private:
    std::string path;
    Ref<GameObject> object;
    bool isBelow = false;
    std::optional<Vec2> point;
};

}  // namespace nestvale::test
