#pragma once

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace nestvale {

/// The parsed XML file of a pack. White space between elements is not a node.
class XmlDescription {
public:
    /// Throws when the file cannot be read or parsed.
    explicit XmlDescription(const std::string& path);

    pugi::xml_node GetRoot() const { return document.document_element(); }

    /// Hands `read` the elements of that name at any depth below the root, in document order. Its failure is logged
    /// and sent to the crash reporter, and goes no further.
    void ReadElements(const std::string& name,
                      const std::function<void(const std::vector<pugi::xml_node>&)>& read) const;

private:
    std::string path;
    pugi::xml_document document;
};

}  // namespace nestvale
