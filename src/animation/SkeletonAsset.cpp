/*
 * Pairs a skeleton's bones and moves with its page texture, from a downloaded folder or from the
 * built-in resources. The data is shared through a cache keyed by JSON path and scale, while the
 * texture comes from the DataLoader. The cache holds its data weakly, so a skeleton that nobody
 * shows any more is freed and has to be read again.
 */
#include "animation/SkeletonAsset.h"

#include <filesystem>
#include <map>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "loader/DataLoader.h"

namespace nestvale {
namespace {

namespace fs = std::filesystem;
using skeleton::SkeletonData;

struct CachedData {
    std::pair<fs::file_time_type, fs::file_time_type> written;
    std::weak_ptr<const SkeletonData> data;
};

std::shared_ptr<const SkeletonData> ReadShared(const fs::path& folder, const std::string& name, float scale) {
    static std::map<std::pair<fs::path, float>, CachedData> cache;

    const fs::path atlasFile = folder / "skeleton.atlas.txt";
    const fs::path jsonFile = folder / (name + ".json");
    // Asking for the times throws when either file is missing, before the cache gets an entry.
    const std::pair written(fs::last_write_time(atlasFile), fs::last_write_time(jsonFile));
    // A new key makes an empty entry, whose lock gives null, so it takes the reading path below.
    CachedData& cached = cache[{jsonFile, scale}];
    if (auto data = cached.data.lock(); data && cached.written == written) return data;

    auto data = SkeletonData::Read(Files::Read(atlasFile), Files::Read(jsonFile), scale);
    cached = {written, data};
    return data;
}

TexturePtr LoadPage(const std::string& path, bool isBuiltIn, bool featureIsActive) {
    return DataLoader::getInstance().GetMaterialByTexturePath(path, isBuiltIn, featureIsActive)->mainTexture;
}

}  // namespace

SkeletonAsset SkeletonAsset::FromPack(const std::string& folder, const std::string& name, float scale,
                                      bool featureIsActive) {
    return {ReadShared(folder, name, scale), LoadPage(folder + "/skeleton.png", false, featureIsActive)};
}

SkeletonAsset SkeletonAsset::BuiltIn(const std::string& folder, float scale) {
    return {ReadShared(Resources::GetPath(folder), "skeleton", scale), LoadPage(folder + "/skeleton", true, false)};
}

}  // namespace nestvale
