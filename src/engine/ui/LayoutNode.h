#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nestvale::ui {

/// A layout or theme file is wrong, or lacks what the code asks of it. The text starts with the file's name.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One element of a layout or theme file, with the place where it was written.
struct LayoutNode {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    /// The attributes that a style has taken as its parameters, so that the widget need not know them.
    std::set<std::string, std::less<>> parameters;
    std::vector<LayoutNode> children;
    std::string file;
    int line = 0;

    /// `file` is the name that errors give.
    static LayoutNode Parse(std::string_view xml, const std::string& file);
    static LayoutNode Read(const std::filesystem::path& path, const std::string& file);

    std::optional<std::string> Find(std::string_view attribute) const;
    /// Removes an attribute that must be there, and returns it.
    std::string Take(const std::string& attribute);
    [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace nestvale::ui
