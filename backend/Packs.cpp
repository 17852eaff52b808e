/*
 * Lists the files that a client has to download for birds, items and themes. A catalogue kind is
 * mapped to the name of its pack, the name to a folder below the packs folder, and the folder to
 * the files found there at that moment. Manifest does this for whole collections and drops packs
 * without files, while the calls for a single pack return it even when its list is empty.
 */
#include "backend/Packs.h"

#include <set>

namespace backend {
namespace {

const std::string PACKS = "packs/";

// No slash is added between the two parts, so filesAddress has to end with one.
std::string PacksAddress(const Content& content) {
    return content.filesAddress + PACKS;
}

/// The paths of a folder's files, relative to the packs' address and sorted.
std::set<std::string> FilesIn(const Content& content, const std::string& folder) {
    // Directory iteration has no defined order; the set makes the list the same each time.
    std::set<std::string> paths;
    // With an error code, a missing folder gives an empty list instead of an exception, which is
    // how PacksFor recognises a pack that is not there.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(content.filesFolder / PACKS / folder, absent)) {
        // Subfolders are skipped. A file a.png in "items/5" is listed as "items/5/a.png".
        if (entry.is_regular_file()) paths.insert(folder + "/" + entry.path().filename().string());
    }
    return paths;
}

std::string SpeciesOf(const Content& content, Id kind) {
    return AsText(content.BirdKind(kind).at("specie"));
}

std::string PackOf(const Content& content, Id kind) {
    return AsText(content.ItemKind(kind).at("pack_id"));
}

Json SpeciesFiles(const Content& content, const std::string& species) {
    return {{"specie", species}, {"images", FilesIn(content, "birds/" + species)}};
}

Json ItemFiles(const Content& content, const std::string& pack) {
    return {{"name", pack}, {"images", FilesIn(content, "items/" + pack)}};
}

// A theme's folder is named after its id: theme 12 is read from "backgrounds/12".
Json ThemeFiles(const Content& content, Id theme) {
    const std::string name = std::to_string(theme);
    return {{"name", name}, {"spine", SpineFlag(content, theme)}, {"images", FilesIn(content, "backgrounds/" + name)}};
}

/// One entry for each distinct pack that the goods need.
template <typename Kind>
Json PacksFor(const Content& content, std::span<const Kind> goods, std::string (*packOf)(const Content&, Id),
              Json (*filesOf)(const Content&, const std::string&)) {
    // Goods share packs, so names are collected first: three birds of two species give two
    // entries, and each folder is read once.
    std::set<std::string> names;
    for (const Good& good : goods) names.insert(packOf(content, good.kind));

    Json packs = Json::array();
    for (const std::string& name : names) {
        if (Json pack = filesOf(content, name); !pack.at("images").empty()) packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace

Json Manifest(const Content& content, std::span<const Bird> birds, std::span<const Item> items, Id theme) {
    // The "birds_xmls" list does not depend on the birds passed in, and the theme's entry stays
    // even if its folder has no files.
    return {{"url", PacksAddress(content)},
            {"current_feature_folder", ""},
            {"birds", PacksFor(content, birds, SpeciesOf, SpeciesFiles)},
            {"birds_xmls", FilesIn(content, "birds_xmls")},
            {"items_xmls", "items_xmls/items_data.xml"},
            {"items", PacksFor(content, items, PackOf, ItemFiles)},
            {"back", ThemeFiles(content, theme)}};
}

Json BirdPack(const Content& content, Id kind) {
    return {{"url", PacksAddress(content)},
            {"current_feature_folder", ""},
            {"bird", SpeciesFiles(content, SpeciesOf(content, kind))}};
}

Json ItemPack(const Content& content, Id kind) {
    return {{"url", PacksAddress(content)}, {"item", ItemFiles(content, PackOf(content, kind))}};
}

Json ThemePack(const Content& content, Id theme) {
    return {{"url", PacksAddress(content)}, {"back", ThemeFiles(content, theme)}};
}

// A theme whose "spine" is absent or null counts as 0.
std::int64_t SpineFlag(const Content& content, Id theme) {
    return WholeOr(content.Theme(theme), "spine");
}

}  // namespace backend
