#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/LayoutNode.h"

namespace nestvale::ui {

/// Named styles, each used as an element of its own. Expanding a layout replaces its styles and includes with the plain
/// widgets that they stand for.
class StyleSheet {
public:
    using FileReader = std::function<LayoutNode(const std::string& file)>;

    /// Takes a <style name="..." is="..."> element.
    void Add(LayoutNode style);

    /// The <style> children of `root` hold for its file alone.
    LayoutNode Expand(LayoutNode root, const FileReader& readFile) const;

private:
    LayoutNode ExpandFile(LayoutNode root, const FileReader& readFile, int nesting) const;
    void ExpandNode(LayoutNode& node, const StyleSheet& local, const FileReader& readFile, int nesting) const;
    const LayoutNode* Find(const std::string& name) const;

    std::map<std::string, LayoutNode> styles;
};

}  // namespace nestvale::ui
