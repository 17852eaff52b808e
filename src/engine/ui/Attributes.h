#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LayoutNode.h"

namespace nestvale::ui {

class Theme;

/// Reads the attributes of an element as typed values, and remembers which were asked for, so that a misspelt one is
/// an error rather than a surprise.
class Attributes {
public:
    Attributes(const LayoutNode& node, const Theme& theme) : node(node), theme(theme) {}

    const LayoutNode& node;

    template <typename T>
    std::optional<T> Get(std::string_view name) {
        const auto found = node.attributes.find(name);
        if (found == node.attributes.end()) return std::nullopt;
        asked.insert(found->first);
        T value{};
        if (!Parse(found->second, value)) Reject(name);
        return value;
    }

    /// Leaves the field alone when the attribute is absent.
    template <typename T>
    void Read(std::string_view name, T& field) {
        if (auto value = Get<T>(name)) field = std::move(*value);
    }

    template <typename T>
    void Read(std::string_view name, std::optional<T>& field) {
        if (auto value = Get<T>(name)) field = std::move(value);
    }

    bool IsOn(std::string_view name) { return Get<bool>(name).value_or(false); }

    /// The place of the attribute's word among `words`.
    template <typename Enum>
    Enum Choose(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) {
        const auto text = Get<std::string>(name);
        if (!text) return fallback;
        for (const std::string_view& word : words) {
            if (word == *text) return Enum(&word - words.begin());
        }
        Reject(name);
    }

    void RejectUnread() const;

private:
    [[noreturn]] void Reject(std::string_view name) const;

    static bool Parse(const std::string& text, std::string& value);
    static bool Parse(const std::string& text, bool& value);
    static bool Parse(const std::string& text, int& value);
    static bool Parse(const std::string& text, float& value);
    static bool Parse(const std::string& text, Vec2& value);
    static bool Parse(const std::string& text, Insets& value);
    bool Parse(const std::string& text, Color& value) const;

    const Theme& theme;
    std::set<std::string_view> asked;
};

}  // namespace nestvale::ui
