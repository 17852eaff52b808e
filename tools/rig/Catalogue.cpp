/*
 * Flattens the nested records of birds.json and makes birds of them, each with the folder of its
 * rig and its colours.
 */
#include "rig/Catalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace tools {
namespace {

using nlohmann::json;

// Reads hexadecimal RRGGBB: 8fc9c0 gives 0x8f, 0xc9 and 0xc0, as each cast keeps the lowest byte.
Pixel ReadColour(const std::string& text) {
    const auto rgb = std::stoul(text, nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

// Carries the defaults of the outer groups down to each record, where the innermost value wins.
// The fields are passed by value, so a group's defaults do not reach its siblings. The update is
// shallow: a record's own "properties" replaces the default one whole.
void Flatten(const json& entry, json fields, std::vector<json>& records) {
    if (!entry.contains("records")) {
        fields.update(entry);
        records.push_back(fields);
        return;
    }
    fields.update(entry.value("defaults", json::object()));
    for (const json& inner : entry.at("records")) Flatten(inner, fields, records);
}

}  // namespace

std::map<std::string, CatalogueBird> ReadCatalogue(const std::filesystem::path& content) {
    std::vector<json> records;
    Flatten(json::parse(std::ifstream(content / "birds.json")), json::object(), records);
    std::map<std::string, CatalogueBird> birds;
    for (const json& record : records) {
        CatalogueBird& bird = birds[record.at("parrot_id").dump()];
        bird.rigFolder = content / "birds" / record.at("specie").dump();
        for (const json& colour : record.at("properties").at("colours")) bird.colours.push_back(ReadColour(colour));
    }
    return birds;
}

}  // namespace tools
