/*
 * Turns XML text into a tree of nodes that hold their own strings, and reports mistakes as a
 * LayoutError with file and line. Read loads a file and passes its text to Parse, which checks for
 * a single root and converts the elements recursively.
 */
#include "engine/ui/LayoutNode.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace nestvale::ui {
namespace {

int LineAt(std::string_view xml, std::ptrdiff_t offset) {
    return 1 + int(std::ranges::count(xml.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

LayoutNode Convert(const pugi::xml_node& element, std::string_view xml, const std::string& file) {
    LayoutNode node{.tag = element.name(), .file = file, .line = LineAt(xml, element.offset_debug())};
    if (element.type() != pugi::node_element) node.Fail("text belongs in an attribute");
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // The parser lets a repeated attribute through; emplace keeps the first and reports the
        // second.
        if (!node.attributes.emplace(attribute.name(), attribute.value()).second) {
            node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        }
    }
    for (const pugi::xml_node& child : element.children()) node.children.push_back(Convert(child, xml, file));
    return node;
}

}  // namespace

LayoutNode LayoutNode::Parse(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) LayoutNode{.file = file, .line = LineAt(xml, result.offset)}.Fail(result.description());
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        // Converted so that the error names the line of the second element.
        Convert(second, xml, file).Fail("a file has one root element");
    }
    return Convert(document.document_element(), xml, file);
}

LayoutNode LayoutNode::Read(const std::filesystem::path& path, const std::string& file) {
    std::ifstream stream(path, std::ios::binary);
    // On some platforms a directory opens as a stream, so the kind of path is checked as well.
    if (!stream || !is_regular_file(path)) throw LayoutError(file + ": there is no such file");
    return Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file);
}

std::optional<std::string> LayoutNode::Find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

std::string LayoutNode::Take(const std::string& attribute) {
    // Extracting takes the entry out of the map, so its text can be moved instead of copied.
    auto entry = attributes.extract(attribute);
    if (!entry) Fail(fmt::format("<{}> needs \"{}\"", tag, attribute));
    return std::move(entry.mapped());
}

void LayoutNode::Fail(std::string_view reason) const {
    throw LayoutError(fmt::format("{}:{}: {}", file, line, reason));
}

}  // namespace nestvale::ui
