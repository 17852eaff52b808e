#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "animation/SkeletonAsset.h"
#include "data/BirdProperties.h"
#include "engine/Singleton.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class OptimalSpine;
class SpineEggBird;

/// How dialogs show birds and eggs: as still skeletons inside a texture widget. A species is read once, and fetched
/// first if its pack is not on disk. A failure is logged and leaves the widget without a picture.
class OptimalSpineManager : public Singleton<OptimalSpineManager> {
public:
    /// Adds the picture to the widget, at once or when its pack has arrived. A female is mirrored, and a `sizeCoef` of
    /// 1 fills the widget.
    void LoadOptimal(const std::string& specie, const BirdProperties& birdProps, const Ref<ui::Picture>& birdTexture,
                     bool female = false, float sizeCoef = 1);
    Ref<SpineEggBird> LoadRouletteEgg(int eggType, const Ref<ui::Picture>& texture,
                                      const std::optional<std::vector<std::string>>& colors);
    /// Destroys all that is below the widget, and forgets a picture that it is still waiting for.
    void ResetTexture(const Ref<ui::Picture>& texture);

    /// Builds every picture anew, at full size, after the packs have been reloaded.
    void UpdateObjects();
    void OptimalSpineDestroyed(const OptimalSpine& picture);

private:
    struct DownloadOptimalData {
        std::string specie;
        BirdProperties birdProps;
        Ref<ui::Picture> birdTexture;
        bool isFlipped;
        float sizeCoef;
    };

    void LoadOptimalSpine(const DownloadOptimalData& wanted);
    bool SetOptimalSpine(const std::string& specie);
    void CloneOptimalSpine(const DownloadOptimalData& wanted);
    void DownloadSpine(const std::string& specie);
    void DownloadPack(const std::string& specie, const Json& answer);
    void ServeWaiting(const std::string& specie);
    void StopWaiting(const Ref<ui::Picture>& texture);
    void ClearSpineObjects() { spineBirdObjects.clear(); }

    /// By species: what its pictures are made from.
    std::map<std::string, SkeletonAsset> spineBirdObjects;
    std::vector<Ref<OptimalSpine>> allSpineObjectsList;
    /// By species; its download is under way for as long as it has an entry.
    std::map<std::string, std::vector<DownloadOptimalData>> downloadDatas;
};

}  // namespace nestvale
