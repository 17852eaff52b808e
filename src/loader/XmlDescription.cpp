/*
 * Loads an XML file and hands its elements of a given name to a reader, whose exceptions it
 * contains.
 */
#include "loader/XmlDescription.h"

#include "engine/Log.h"
#include "server/HttpClientManager.h"

namespace nestvale {

XmlDescription::XmlDescription(const std::string& path) : path(path) {
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (!result) throw std::runtime_error(fmt::format("Cannot read {}: {}", path, result.description()));
}

void XmlDescription::ReadElements(const std::string& name,
                                  const std::function<void(const std::vector<pugi::xml_node>&)>& read) const {
    // The descendant axis leaves out the root itself, even if it bears the name.
    pugi::xpath_node_set found = GetRoot().select_nodes(("descendant::" + name).c_str());
    // A query result has no guaranteed order until it is sorted.
    found.sort();
    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node& match : found) elements.push_back(match.node());

    try {
        read(elements);
    } catch (const std::exception& failure) {
        HttpClientManager::SendLog(failure);
        Log::Error("Reading {} failed: {}", path, failure.what());
    }
}

}  // namespace nestvale
