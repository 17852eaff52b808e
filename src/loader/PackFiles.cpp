/*
 * Turns manifests and single packs into a list of addresses with target folders, and can fetch
 * that list in order. The readers first note their folders in the shared DataManager, then pass
 * each list of paths through AddFiles to Add, which checks the file name. Download works on a copy
 * of the list, and each finished file starts the next.
 */
#include "loader/PackFiles.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/UserData.h"
#include "server/HttpClientManager.h"
#include "util/Global.h"
#include "util/Util.h"

namespace nestvale {
namespace {

std::string BirdXmlFolder() {
    return Constants::DATA_PATH() + "/birds/birds_xmls";
}

std::string UseBirdFolders(const Json& manifest) {
    DataManager& data = DataManager::GetInstanse();
    Global::currentFeature = Util::CheckedFeatureSuffix(Util::GetString(manifest, "current_feature_folder"));
    data.birdXmlPath = BirdXmlFolder();
    // The suffix follows "/birds" without a slash, so it names a sibling folder and not one inside
    // it. The XML folder does not depend on it.
    return data.birdPackPath = Constants::DATA_PATH() + "/birds" + Global::currentFeature;
}

std::string UseItemFolders() {
    DataManager& data = DataManager::GetInstanse();
    data.itemXmlPath = Constants::DATA_PATH() + "/items/items_xmls";
    return data.itemPackPath = Constants::DATA_PATH() + "/items";
}

void AddFiles(PackFiles& files, const Json& manifest, const Json& paths, const std::string& folder) {
    const std::string base = Util::GetString(manifest, "url");
    std::filesystem::create_directories(folder);
    // Nothing is put between the two parts, so any slash has to come from the manifest.
    for (const Json& path : paths) files.Add(base + Util::TextOf(path), folder);
}

/// The "images" of a pack go into the sub-folder of `parent` that the pack names under `nameKey`.
void AddPack(PackFiles& files, const Json& manifest, const Json& pack, const std::string& parent, const char* nameKey) {
    AddFiles(files, manifest, Util::GetList(pack, "images"), Util::JoinPath(parent, Util::GetString(pack, nameKey)));
}

void DownloadFrom(std::size_t position, std::shared_ptr<const PackFiles> files, Action onSuccess, Action onFailed) {
    // With two files the positions run 0, 1 and then 2, which equals the size and ends the chain
    // with `onSuccess`.
    if (position == files->downloadDataURL.size()) {
        onSuccess();
        return;
    }
    HttpClientManager::GetInstance().Download(
        files->downloadDataURL.at(position), files->downloadDataPath.at(position), /*isImportant=*/true,
        Unowned([=] { DownloadFrom(position + 1, files, onSuccess, onFailed); }), onFailed);
}

}  // namespace

void PackFiles::AddBirds(const Json& manifest) {
    const std::string folder = UseBirdFolders(manifest);
    if (const Json* birds = Util::OptList(manifest, "birds")) {
        for (const Json& bird : *birds) AddPack(*this, manifest, bird, folder, "specie");
    }
}

void PackFiles::AddBirdXmls(const Json& manifest) {
    AddFiles(*this, manifest, Util::GetList(manifest, "birds_xmls"), BirdXmlFolder());
}

void PackFiles::AddItems(const Json& manifest) {
    const std::string folder = UseItemFolders();
    if (const Json* description = Util::OptValue(manifest, "items_xmls")) {
        // The single description is wrapped in a list of one to suit AddFiles, and is queued ahead
        // of the item packs.
        AddFiles(*this, manifest, Json::array({*description}), DataManager::GetInstanse().itemXmlPath);
    }
    for (const Json& item : Util::GetList(manifest, "items")) AddPack(*this, manifest, item, folder, "name");
}

void PackFiles::AddBackground(const Json& manifest) {
    Global::themeURL = Util::GetString(manifest, "url");
    const Json& back = Util::GetObject(manifest, "back");
    const std::string name = Util::GetString(back, "name");

    DataManager& data = DataManager::GetInstanse();
    data.backgroundPath = Util::JoinPath(Constants::SHOP_BACKGROUND_PATH(), name);
    data.backGroundId = name;
    // A theme already in the profile keeps its flag; a new one counts as "spine" unless the
    // manifest says otherwise. Without a loaded profile this step is skipped.
    if (data.userData) data.userData->userThemeIdsDic.try_emplace(name, Util::OptFlag(back, "spine", true));
    AddFiles(*this, manifest, Util::GetList(back, "images"), data.backgroundPath);
}

void PackFiles::AddBirdPack(const Json& pack) {
    AddPack(*this, pack, Util::GetObject(pack, "bird"), UseBirdFolders(pack), "specie");
}

void PackFiles::AddItemPack(const Json& pack) {
    AddPack(*this, pack, Util::GetObject(pack, "item"), UseItemFolders(), "name");
}

void PackFiles::Add(const std::string& url, const std::string& folder) {
    // Checked before either list grows, so a refused name cannot leave them with different
    // lengths.
    Util::CheckedSegment(Util::LastSegment(url));
    downloadDataURL.push_back(url);
    downloadDataPath.push_back(folder);
}

void PackFiles::Announce() const {
    for (std::size_t position = 0; position < downloadDataURL.size(); ++position) {
        HttpClientManager::GetInstance().ExpectDownload(downloadDataURL[position], downloadDataPath.at(position));
    }
}

void PackFiles::Download(Action onSuccess, Action onFailed) const {
    // Without this, an empty list would pass for a finished download, since position 0 would
    // already equal the size.
    if (downloadDataURL.empty()) throw std::runtime_error("The pack names no files");
    Announce();
    // The copy is needed because the caller's PackFiles may be a local that is gone before the
    // first file arrives.
    DownloadFrom(0, std::make_shared<PackFiles>(*this), std::move(onSuccess), std::move(onFailed));
}

}  // namespace nestvale
