/*
 * Gives widget tests a root object together with short ways to build a layout, find a widget and
 * measure it. Build and Get work under that one root, so paths are looked up among all that a test
 * has built.
 */
#pragma once

#include <string_view>

#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "support/HostFixture.h"

namespace nestvale::test {

/// A host with an empty widget root and the game's theme.
class WidgetFixture : public HostFixture {
protected:
    explicit WidgetFixture(HostOptions options = {}) : HostFixture(std::move(options)) {}
    // Both are static and would otherwise carry over into the next test.
    ~WidgetFixture() override {
        ui::Theme::Use(nullptr);
        ui::Label::SetTextResolver(nullptr);
    }

    template <typename T = ui::Widget>
    Ref<T> Build(std::string_view xml) {
        // The step gives the new widgets one update before the test looks at them.
        const Ref<T> widget = ui::Layout::Build(xml, root)->GetComponent<T>();
        Step();
        return widget;
    }

    template <typename T = ui::Widget>
    Ref<T> Get(std::string_view path) {
        return ui::Find<T>(root, path);
    }

    Vec2 CenterOf(std::string_view path) { return Get(path)->GetScreenRect().Center(); }

    /// In whole widget units from the screen's centre.
    Rect RectOf(std::string_view path) {
        const Rect world = Get(path)->GetWorldRect();
        // Rounding lets the tests compare rectangles exactly in spite of float error.
        const auto units = [](float length) { return std::round(length / ui::WORLD_PER_UNIT); };
        return {units(world.x), units(world.y), units(world.width), units(world.height)};
    }

    // The action keeps a reference, so the counter must outlive whatever holds the action.
    static Action Count(int& counter) {
        return Unowned([&counter] { ++counter; });
    }

    const Ref<GameObject> root = ui::Layout::CreateRoot("Root");
};

}  // namespace nestvale::test
