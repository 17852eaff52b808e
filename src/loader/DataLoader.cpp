/*
 * Runs the shared download of a cage and keeps the pictures and materials loaded from disk. The
 * manifest's answer fills `sharedFiles`, then StartDownload and DownloadCompleted call each other,
 * one file at a time, until `current` reaches the end of the list and `onSuccess` is raised. The
 * callbacks on the way are bound to `run`, so a new Run cuts off the old chain.
 */
#include "loader/DataLoader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Guard.h"
#include "engine/Resources.h"
#include "server/HttpClientManager.h"
#include "util/Global.h"
#include "util/services/Services.h"

namespace nestvale {

DataLoader& DataLoader::getInstance() {
    static DataLoader instance;
    return instance;
}

void DataLoader::loadCageResourcesAsync(OnDataLoadSuccess onLoaded) {
    if (const auto aviary = Services::GetAviary(); aviary->IsGamePaused()) {
        // Back from a long absence: pictures are read afresh, and the download goes on from where it stood.
        ClearCaches();
        aviary->RefreshShop();
        aviary->ClearGamePaused();
        // Only the callbacks are replaced: `sharedFiles` and `current` stay, and the files of the
        // new manifest queue up behind those already listed.
        run = std::make_shared<Run>();
    } else {
        Reset();
    }
    // Comes after Reset, which would clear it.
    onSuccess.Set(std::move(onLoaded));

    HttpClientManager& client = HttpClientManager::GetInstance();
    const Request request = NewRequest();
    // Checked on the answer's own thread, where a failure ends in the alert.
    request->onSuccess += Bind(run, [](const Json& manifest) { Util::AsObject(manifest); });
    request->onSuccess += OnMainThread(run, [this, sender = client.GetLifetime()](const Json& manifest) {
        // The client may have gone while the answer waited for the main thread; the answer is then
        // dropped.
        if (sender.IsAlive()) processResources(manifest);
    });
    client.GetResources(Global::sizeString, "high", request);
}

void DataLoader::processResources(const Json& manifest) {
    const bool isRead = Guard("Reading the resource manifest", [&] {
        processBirdResources(manifest);
        processItemResources(manifest);
        processBackResources(manifest);
    });
    if (!isRead) Services::GetFailures()->ShowFailureAlert();
    sharedFiles.Announce();
    // After a failed reading, the files added before the failure are still fetched. With none
    // waiting, StartDownload is not called, because it would raise `onSuccess` at once.
    if (isRead || current < sharedFiles.downloadDataURL.size()) StartDownload();
}

void DataLoader::DownloadBirdResources(const Json& pack, OnDataLoadSuccess onLoaded, Action onFailed) {
    PackFiles files;
    files.AddBirdPack(pack);
    files.Download(std::move(onLoaded), std::move(onFailed));
}

void DataLoader::DownloadItemsResources(const Json& pack, OnDataLoadSuccess onLoaded, Action onFailed) {
    PackFiles files;
    files.AddItemPack(pack);
    files.Download(std::move(onLoaded), std::move(onFailed));
}

void DataLoader::Reset() {
    sharedFiles = {};
    onSuccess.Clear();
    current = 0;
    // Without a new Run, a file still on its way would advance `current` in the emptied list.
    run = std::make_shared<Run>();
}

void DataLoader::processBirdResources(const Json& manifest) {
    sharedFiles.AddBirds(manifest);
}

void DataLoader::processItemResources(const Json& manifest) {
    // AddItems accepts a manifest without this entry, but a cage needs it, so it is checked before
    // any item is queued.
    if (!Util::OptValue(manifest, "items_xmls")) throw std::runtime_error("The manifest names no items description");
    sharedFiles.AddItems(manifest);
}

void DataLoader::processBackResources(const Json& manifest) {
    sharedFiles.AddBackground(manifest);
}

void DataLoader::StartDownload() {
    // `current` stays at the end afterwards, so files added later are fetched without repeating
    // the earlier ones.
    if (current >= sharedFiles.downloadDataURL.size()) {
        onSuccess();
        return;
    }
    HttpClientManager::GetInstance().Download(sharedFiles.downloadDataURL.at(current),
                                              sharedFiles.downloadDataPath.at(current), /*isImportant=*/true,
                                              Bind(run, [this] { DownloadCompleted(); }));
}

void DataLoader::DownloadCompleted() {
    ++current;
    StartDownload();
}

TexturePtr DataLoader::FindTexture(const std::string& path) const {
    const auto found = textures.find(path);
    return found == textures.end() ? nullptr : found->second;
}

TexturePtr DataLoader::LoadTexture(const std::string& path) {
    // The right side is evaluated first, so when the reading throws, the cached picture is still
    // the old one.
    return textures[path] = Texture::FromFile(path);
}

std::shared_ptr<Material> DataLoader::GetMaterialByTexturePath(const std::string& path, bool loadFromResources,
                                                               bool featureIsActive) {
    TexturePtr picture = loadFromResources ? Resources::LoadTexture(path) : FindTexture(path);
    if (!picture) picture = LoadTexture(path);

    std::shared_ptr<Material>& material = allMaterials[path];
    // The shader is chosen once, when the material is made; later calls with another
    // `featureIsActive` only renew the picture.
    if (!material) {
        material = std::make_shared<Material>();
        material->shader = featureIsActive ? Material::Shader::Sprite : Material::Shader::Skeleton;
    }
    material->mainTexture = std::move(picture);
    return material;
}

void DataLoader::ClearCaches() {
    textures.clear();
    allMaterials.clear();
    readAhead.Clear();
}

void DataLoader::ClearDir(const std::string& path) {
    // A missing folder is no error here, but a failing removal throws.
    std::filesystem::remove_all(path);
}

}  // namespace nestvale
