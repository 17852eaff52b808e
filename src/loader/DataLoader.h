#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "loader/PackFiles.h"
#include "server/ReadAhead.h"
#include "server/TextureCache.h"

namespace nestvale {

/// What a skeleton is drawn with.
struct Material {
    enum class Shader { Skeleton, Sprite };

    Shader shader = Shader::Skeleton;
    std::shared_ptr<Texture> mainTexture;
};

/// Fetches the packs of a cage, a bird or an item, and keeps the loaded pictures by the path of their file. It lives as
/// long as the process, so its caches survive a restart. Main thread only.
///
/// A cage's packs and those of the breed log go through the one shared download, of which only the latest counts; a
/// single pack has a queue of its own.
class DataLoader {
public:
    using OnDataLoadSuccess = Action;

    static DataLoader& getInstance();

    /// Asks for the manifest of the cage that the client's SyncUserCageId names, and fetches all that it lists.
    void loadCageResourcesAsync(OnDataLoadSuccess onLoaded);

    /// These throw for a malformed or empty pack. `onFailed` comes with the no-network dialog.
    void DownloadBirdResources(const Json& pack, OnDataLoadSuccess onLoaded, Action onFailed = {});
    void DownloadItemsResources(const Json& pack, OnDataLoadSuccess onLoaded, Action onFailed = {});

    /// Abandons the shared download, with its files and its `onSuccess`. The caches stay.
    void Reset();
    // These add to the shared download and fetch nothing.
    void processBirdResources(const Json& manifest);
    void processItemResources(const Json& manifest);
    void processBackResources(const Json& manifest);
    /// Fetches what has been added to the shared download, then raises `onSuccess`; at once when there is nothing.
    void StartDownload();

    /// The cached picture of that file; null when there is none.
    std::shared_ptr<Texture> FindTexture(const std::string& path) const;
    /// Reads the file, replacing the cached picture. Throws when it cannot be read.
    std::shared_ptr<Texture> LoadTexture(const std::string& path);
    /// One material per path. Its picture is the built-in one of that name, or else the file's, loaded if need be.
    std::shared_ptr<Material> GetMaterialByTexturePath(const std::string& path, bool loadFromResources,
                                                       bool featureIsActive);
    /// Whoever still shows a picture keeps it. Also drops what was read ahead.
    void ClearCaches();

    /// Removes a folder with everything in it.
    static void ClearDir(const std::string& path);

    PackFiles sharedFiles;
    Event<> onSuccess;
    TextureCache textures;
    /// What the download queue of the server's client takes its pictures from, and notes them in.
    ReadAhead readAhead;
    std::map<std::string, std::shared_ptr<Material>> allMaterials;

private:
    /// Owns the callbacks of one shared download, so that replacing it silences those still on their way.
    struct Run : Tracked {};

    void processResources(const Json& manifest);
    void DownloadCompleted();

    std::size_t current = 0;
    std::shared_ptr<Run> run = std::make_shared<Run>();
};

}  // namespace nestvale
