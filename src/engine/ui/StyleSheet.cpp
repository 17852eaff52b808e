/*
 * Rewrites a layout tree until no styled element or include is left. ExpandFile moves a file's own
 * styles into a local sheet, then ExpandNode works down the tree, where a local style wins over
 * one of this sheet with the same name. Each use takes a copy of the style, which Substitution
 * fills from the user's attributes and Merge joins with the user's node. An include merges the
 * root of another file in the same way and goes through ExpandFile again, so local styles do not
 * pass from one file to the other.
 */
#include "engine/ui/StyleSheet.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

namespace nestvale::ui {
namespace {

// Levels of plain children count as well as styles and includes, so this also limits how deep a
// layout may be.
constexpr int MAX_NESTING = 64;

/// Fills the {parameters} of a style from the attributes of the element that uses it.
class Substitution {
public:
    Substitution(LayoutNode& user, const LayoutNode& style) : user(user), values(user.attributes) {
        // Inserting leaves existing keys alone, so the style's attributes serve as defaults: a
        // user's width of 40 wins over the style's 20.
        values.insert(style.attributes.begin(), style.attributes.end());
    }

    /// An attribute that names a parameter which was not given is dropped.
    void FillAttributes(LayoutNode& node) {
        for (auto entry = node.attributes.begin(); entry != node.attributes.end();) {
            entry = Fill(entry->second) ? std::next(entry) : node.attributes.erase(entry);
        }
    }

    void FillChildren(LayoutNode& node) {
        for (LayoutNode& child : node.children) {
            // A mistake in a parameter is the user's, so errors point there.
            child.file = user.file;
            child.line = user.line;
            FillAttributes(child);
            FillChildren(child);
        }
        std::erase_if(node.children, [this](const LayoutNode& child) { return !IsWanted(child); });
        // The condition has done its work and must not stay behind as an attribute of the widget.
        for (LayoutNode& child : node.children) child.attributes.erase("if");
    }

private:
    const std::string* Use(const std::string& parameter) {
        user.parameters.insert(parameter);
        const auto found = values.find(parameter);
        return found == values.end() ? nullptr : &found->second;
    }

    bool IsWanted(const LayoutNode& node) {
        const auto parameter = node.Find("if");
        if (!parameter) return true;
        const std::string* value = Use(*parameter);
        return value && *value != "false";
    }

    // Replaces names of lower-case letters and hyphens in braces; other braces stay as text. With
    // size = 40, "{size}px" becomes "40px". False means a value was missing, and the text may then
    // be half filled.
    bool Fill(std::string& text) {
        for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const size_t close = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", open + 1);
            if (close == std::string::npos || close == open + 1 || text[close] != '}') {
                ++open;
                continue;
            }
            const std::string* value = Use(text.substr(open + 1, close - open - 1));
            if (!value) return false;
            text.replace(open, close - open + 1, *value);
            // Going on behind the inserted value keeps braces inside it from being filled in turn,
            // which could go on without end.
            open += value->size();
        }
        return true;
    }

    LayoutNode& user;
    decltype(LayoutNode::attributes) values;
};

/// Puts `content` in place of the <children/> marker. False when there is none.
bool FillSlot(LayoutNode& node, std::vector<LayoutNode>& content) {
    const auto slot = std::ranges::find(node.children, "children", &LayoutNode::tag);
    if (slot == node.children.end()) {
        // The search stops at the first marker filled. The content is moved out, so a second
        // marker would get only emptied nodes.
        return std::ranges::any_of(node.children, [&](LayoutNode& child) { return FillSlot(child, content); });
    }
    node.children.insert(node.children.erase(slot), std::move_iterator(content.begin()),
                         std::move_iterator(content.end()));
    return true;
}

/// Turns `node` into `base`, keeping its own attributes and children.
void Merge(LayoutNode& node, LayoutNode base) {
    // Without a marker, the node's children follow those of the base.
    if (!FillSlot(base, node.children)) std::ranges::move(node.children, std::back_inserter(base.children));
    node.tag = std::move(base.tag);
    node.children = std::move(base.children);
    // Merging skips keys that the node already has, so its own attributes win.
    node.attributes.merge(base.attributes);
}

void ApplyStyle(LayoutNode& node, LayoutNode style) {
    Substitution substitution(node, style);
    substitution.FillAttributes(style);
    substitution.FillChildren(style);
    Merge(node, std::move(style));
}

}  // namespace

void StyleSheet::Add(LayoutNode style) {
    const std::string name = style.Take("name");
    style.tag = style.Take("is");
    if (Find(name)) style.Fail(fmt::format("the style \"{}\" exists already", name));
    styles.emplace(name, std::move(style));
}

LayoutNode StyleSheet::Expand(LayoutNode root, const FileReader& readFile) const {
    return ExpandFile(std::move(root), readFile, 0);
}

LayoutNode StyleSheet::ExpandFile(LayoutNode root, const FileReader& readFile, int nesting) const {
    StyleSheet local;
    // The list is emptied first, so that the children to keep can go back into it during the loop.
    for (LayoutNode& child : std::exchange(root.children, {})) {
        if (child.tag == "style") {
            local.Add(std::move(child));
        } else {
            root.children.push_back(std::move(child));
        }
    }
    ExpandNode(root, local, readFile, nesting);
    return root;
}

void StyleSheet::ExpandNode(LayoutNode& node, const StyleSheet& local, const FileReader& readFile, int nesting) const {
    if (nesting > MAX_NESTING) node.Fail(fmt::format("<{}> contains itself", node.tag));

    const LayoutNode* style = local.Find(node.tag) ? local.Find(node.tag) : Find(node.tag);
    if (style) {
        ApplyStyle(node, *style);
        // The new tag may name another style, so the node is expanded again until its tag has
        // none.
        return ExpandNode(node, local, readFile, nesting + 1);
    }

    // Children written inside an include belong to this file, so they are expanded with its local
    // styles before the other file is merged in.
    for (LayoutNode& child : node.children) ExpandNode(child, local, readFile, nesting + 1);
    if (node.tag != "include") return;

    LayoutNode included;
    const std::string file = node.Take("file");
    try {
        included = readFile(file);
    } catch (const LayoutError& error) {
        // Raised again from the including node, so the error leads to the include.
        node.Fail(error.what());
    }
    node.file = included.file;
    node.line = included.line;
    Merge(node, std::move(included));
    node = ExpandFile(std::move(node), readFile, nesting + 1);
}

const LayoutNode* StyleSheet::Find(const std::string& name) const {
    const auto found = styles.find(name);
    return found == styles.end() ? nullptr : &found->second;
}

}  // namespace nestvale::ui
